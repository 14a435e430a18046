#pragma once
// Quick geometric bounds on two edges of a polyline, worked straight from their end points
// and bulges: how far apart they surely are, and whether two neighbours surely meet nowhere
// but at their joint. Each answer errs only towards "not sure", so a caller falls back to
// the full intersection whenever a bound does not settle the question.

#include "host/ge/AcGePoint2d.h"

namespace cadbase {

struct PlainEdge {
    AcGePoint2d start;
    AcGePoint2d end;
    double bulge = 0.0;
};

// A distance that the two edges are not closer than (0 when nothing better is known).
double DistanceAtLeast(const PlainEdge& a, const PlainEdge& b);

// True only when `from` and `to`, where `to` starts at the very point where `from` ends,
// share no point within `tol` away from that joint, nor give one in the full intersection
// of their lines or circles, computed with rounding relative to `scale`.
bool MeetOnlyAtJoint(const PlainEdge& from, const PlainEdge& to, double tol, double scale);

}  // namespace cadbase
