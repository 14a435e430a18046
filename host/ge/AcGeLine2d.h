#pragma once
// An unbounded straight line of the plane. The parameter runs along the direction as
// given: the point at t is pointOnLine() + t·direction.

#include "host/ge/AcGeLinearEnt2d.h"

class AcGeLine2d : public AcGeLinearEnt2d {
  public:
    // The X axis.
    AcGeLine2d();
    // The line through both points, p1 at parameter 0 and p2 at 1.
    AcGeLine2d(const AcGePoint2d& p1, const AcGePoint2d& p2);
    AcGeLine2d(const AcGePoint2d& point, const AcGeVector2d& direction);

    AcGeLine2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2);
    AcGeLine2d& set(const AcGePoint2d& point, const AcGeVector2d& direction);

    AcGe::EntityId type() const override { return AcGe::kLine2d; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kLine2d || AcGeLinearEnt2d::isKindOf(kind);
    }
    AcGeLine2d* copy() const override { return new AcGeLine2d(*this); }
    void getInterval(double& startParam, double& endParam) const override;
};
