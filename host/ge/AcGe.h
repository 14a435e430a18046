#pragma once
// Names shared by the geometry classes: the kinds of geometric entity and the outcome of
// a construction.

namespace AcGe {

enum EntityId {
    kEntity2d,
    kCurve2d,
    kLinearEnt2d,
    kLine2d,
    kRay2d,
    kLineSeg2d,
    kCircArc2d,
    kEntity3d,
    kCurve3d,
    kLinearEnt3d,
    kLine3d,
    kLineSeg3d,
    kCircArc3d,
    kSurface,
    kPlanarEnt,
    kPlane,
};

enum ErrorCondition {
    kOk,
    // The points are equal, collinear or not numbers, or a radius is not positive.
    kDegenerateGeometry,
};

}  // namespace AcGe
