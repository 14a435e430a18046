#pragma once
// An unbounded plane.

#include "host/ge/AcGePlanarEnt.h"

class AcGePlane : public AcGePlanarEnt {
  public:
    static const AcGePlane kXYPlane;
    static const AcGePlane kYZPlane;
    static const AcGePlane kZXPlane;

    // The XY plane.
    AcGePlane() = default;
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal);
    // The plane through the three points, its normal (p2 − p1) × (p3 − p1) by the
    // right-hand rule. Collinear points give a degenerate plane.
    AcGePlane(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);

    AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& normal);
    AcGePlane& set(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
    // Positive on the side the normal points to.
    double signedDistanceTo(const AcGePoint3d& point) const;

    AcGe::EntityId type() const override { return AcGe::kPlane; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kPlane || AcGePlanarEnt::isKindOf(kind);
    }
    AcGePlane* copy() const override { return new AcGePlane(*this); }
};
