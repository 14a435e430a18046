#pragma once
// An unbounded straight line in space. The point at t is pointOnLine() + t·direction as
// given.

#include "host/ge/AcGeLinearEnt3d.h"

class AcGePlane;

class AcGeLine3d : public AcGeLinearEnt3d {
  public:
    // The X axis.
    AcGeLine3d();
    // The line through both points, p1 at parameter 0 and p2 at 1.
    AcGeLine3d(const AcGePoint3d& p1, const AcGePoint3d& p2);
    AcGeLine3d(const AcGePoint3d& point, const AcGeVector3d& direction);

    AcGeLine3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2);
    AcGeLine3d& set(const AcGePoint3d& point, const AcGeVector3d& direction);
    // The plane through `point` perpendicular to this line.
    void getPerpPlane(const AcGePoint3d& point, AcGePlane& plane) const;

    AcGe::EntityId type() const override { return AcGe::kLine3d; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kLine3d || AcGeLinearEnt3d::isKindOf(kind);
    }
    AcGeLine3d* copy() const override { return new AcGeLine3d(*this); }
    void getInterval(double& startParam, double& endParam) const override;
};
