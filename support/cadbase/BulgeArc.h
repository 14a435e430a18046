#pragma once
// The circle of an edge given by its two end points and its bulge, in the XY plane.
//
// The bulge b is tan(θ/4), θ being the included angle; b > 0 runs counter-clockwise. With
// chord length L the arc's middle point lies b·L/2 to the right of the chord's middle.

#include "host/ge/AcGePoint2d.h"

namespace cadbase {

struct BulgeArc {
    AcGePoint2d centre;
    double radius = 0.0;
    double startAngle = 0.0;  // of the start point about the centre, in [0, 2π)
    double sweep = 0.0;       // signed included angle: > 0 counter-clockwise
};

// False where the host makes no arc of them (coincident end points, a zero bulge).
bool MakeBulgeArc(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, BulgeArc& arc);

// The bulge of an arc with this signed included angle.
double BulgeFromSweep(double sweep);

// The angle swept from `fromAngle` to `toAngle` turning counter-clockwise (or clockwise), in
// [0, 2π).
double SweepBetween(double fromAngle, double toAngle, bool counterClockwise);

// The signed area between the chord and the arc: positive for a positive bulge, which adds
// to a counter-clockwise ring's shoelace area.
double ArcSegmentArea(double chordLength, double bulge);

// The length along an edge with this chord and bulge (the chord itself for a zero bulge).
double ArcLength(double chordLength, double bulge);

// The middle point of the edge (of the arc for a non-zero bulge).
AcGePoint2d EdgeMiddle(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);

}  // namespace cadbase
