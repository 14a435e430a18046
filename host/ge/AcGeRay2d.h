#pragma once
// A ray of the plane: from its start point along its direction, without end. The start is
// at parameter 0.

#include "host/ge/AcGeLinearEnt2d.h"

class AcGeRay2d : public AcGeLinearEnt2d {
  public:
    // From the origin along +X.
    AcGeRay2d();
    // From `start` through `through` and past it; `through` is at parameter 1.
    AcGeRay2d(const AcGePoint2d& start, const AcGePoint2d& through);
    AcGeRay2d(const AcGePoint2d& start, const AcGeVector2d& direction);

    AcGeRay2d& set(const AcGePoint2d& start, const AcGePoint2d& through);
    AcGeRay2d& set(const AcGePoint2d& start, const AcGeVector2d& direction);

    AcGe::EntityId type() const override { return AcGe::kRay2d; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kRay2d || AcGeLinearEnt2d::isKindOf(kind);
    }
    AcGeRay2d* copy() const override { return new AcGeRay2d(*this); }
    void getInterval(double& startParam, double& endParam) const override;
};
