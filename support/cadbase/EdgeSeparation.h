#pragma once
// Quick geometric bounds on two edges of a polyline, worked straight from their end points
// and bulges: how far apart they surely are, and whether two neighbours surely meet nowhere
// but at their joint. Each answer errs only towards "not sure", so a caller falls back to
// the full intersection whenever a bound does not settle the question.

#include <cmath>

#include "host/ge/AcGePoint2d.h"
#include "support/cadbase/VqTolerance.h"

namespace cadbase {

struct PlainEdge {
    AcGePoint2d start;
    AcGePoint2d end;
    double bulge = 0.0;
};

// A distance that the two edges are not closer than (0 when nothing better is known).
double DistanceAtLeast(const PlainEdge& a, const PlainEdge& b);

// An edge the host takes as a line: its bulge is 0 within the library tolerance, as
// vqcommon::CompareDbl has it.
inline bool IsStraight(const PlainEdge& e) {
    return std::fabs(e.bulge) <= vqcommon::kLibraryTolerance;
}

// Whether c lies farther than `distance` from the line through a and b.
inline bool FartherFromLine(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c,
                            double distance) {
    const double alongX = b.x - a.x, alongY = b.y - a.y;
    const double cross = alongX * (c.y - a.y) - alongY * (c.x - a.x);
    return cross * cross > distance * distance * (alongX * alongX + alongY * alongY);
}

// MeetOnlyAtJoint where one edge at least is an arc.
bool CurvesMeetOnlyAtJoint(const PlainEdge& from, const PlainEdge& to, double tol, double scale);

// True only when `from` and `to`, where `to` starts at the very point where `from` ends,
// share no point within `tol` away from that joint, nor give one in the full intersection
// of their lines or circles, computed with rounding relative to `scale`. Two lines are
// asked inline: a pass along an outline asks it of every joint.
inline bool MeetOnlyAtJoint(const PlainEdge& from, const PlainEdge& to, double tol, double scale) {
    if (!IsStraight(from) || !IsStraight(to)) return CurvesMeetOnlyAtJoint(from, to, tol, scale);
    // A clear turn: neither end lies near the other's line, so the edges are not taken as
    // one line, and their lines cross at the joint alone.
    const double clear = 2.0 * tol;
    return FartherFromLine(from.start, from.end, to.end, clear) &&
           FartherFromLine(from.end, to.end, from.start, clear);
}

}  // namespace cadbase
