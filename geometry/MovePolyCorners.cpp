// The corner where the offsets of two neighbouring edges meet: their crossing as they stand,
// else the crossing of their unbounded lines and circles.

#include <algorithm>
#include <cmath>

#include "geometry/MovePoly.h"
#include "geometry/MovePolyMeeting.h"
#include "geometry/MovePolyTolerances.h"
#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeContext.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/GeMath.h"
#include "support/cadbase/VqGeFun.h"

namespace {

// A line and an arc that run on from their shared vertex v within angTol of one direction
// (either way round), as two lines that the parallel test takes as parallel.
bool TangentAt(const AcGePoint3d& v, const CGeBorder& e1, const CGeBorder& e2, double angTol) {
    if (e1.IsArc() == e2.IsArc()) return false;
    const double angle = e1.GetTanVct(v).angleTo(e2.GetTanVct(v));
    return std::min(angle, gemath::kPi - angle) < angTol;
}

}  // namespace

int CMovePoly::MoveBorder(const CGeBorder& e1, double d1, const CGeBorder& e2, double d2,
                          AcGePoint3d& corner, double angTol, double distTol) {
    return Corner(e1, OffsetOf(e1, d1), d1, e2, OffsetOf(e2, d2), d2, corner, angTol, distTol);
}

int CMovePoly::Corner(const CGeBorder& e1, const CGeBorder& moved1, double d1, const CGeBorder& e2,
                      const CGeBorder& moved2, double d2, AcGePoint3d& corner, double angTol,
                      double distTol) {
    const AcGePoint3d v = e1.GetPointEnd();
    if (CrossingOfOffsets(v, moved1, moved2, corner)) return 1;
    if (e1.IsParallelTo(e2, angTol, distTol)) return 0;
    // Offsets of a tangent join by unequal distances run side by side: a step joins them, so
    // that a symmetric outline stays symmetric.
    if (d1 != d2 && TangentAt(v, e1, e2, angTol)) return 0;
    if (!e1.IsArc() && !e2.IsArc()) return MoveLineLine(e1, d1, e2, d2, corner);
    if (e1.IsArc() && !e2.IsArc()) return MoveArcLine(v, e1, d1, e2, d2, 1, corner);
    if (!e1.IsArc()) return MoveArcLine(v, e2, d2, e1, d1, 0, corner);
    return MoveArcArc(v, e1, d1, e2, d2, corner);
}

int CMovePoly::IntersectNotExtend(const CGeBorder& e1, double d1, const CGeBorder& e2, double d2,
                                  AcGePoint3d& corner) {
    return CrossingOfOffsets(e1.GetPointEnd(), OffsetOf(e1, d1), OffsetOf(e2, d2), corner);
}

int CMovePoly::CrossingOfOffsets(const AcGePoint3d& v, const CGeBorder& moved1,
                                 const CGeBorder& moved2, AcGePoint3d& corner) {
    int count = 0;
    AcGePoint3dArray points;
    if (!moved1.IntersectWith(moved2, count, points, movepoly::kTouchTol)) return 0;
    VqGeFun::SortByDist(v, points);
    // The crossing test allows a gap; the corner taken lies on both offsets' curves. Two
    // lines meet once, where the gap closes; a circle meets the other curve twice, and a
    // crossing counts only where it lies on both offsets as they stand, else the corner is
    // found with the edges extended.
    const bool curved = moved1.IsArc() || moved2.IsArc();
    for (int k = 0; k < points.length(); ++k)
        if (movepoly::ExactMeeting(moved1, moved2, points[k], movepoly::kTouchTol, corner) &&
            (!curved || (movepoly::OnEdge(moved1, corner) && movepoly::OnEdge(moved2, corner))))
            return 1;
    return 0;
}

int CMovePoly::MoveLineLine(const CGeBorder& e1, double d1, const CGeBorder& e2, double d2,
                            AcGePoint3d& corner) {
    const AcGeLine3d line1(e1.GetPointBegin() + e1.GetLeftVector() * d1, e1.GetDirectVct());
    const AcGeLine3d line2(e2.GetPointBegin() + e2.GetLeftVector() * d2, e2.GetDirectVct());
    return line1.intersectWith(line2, corner, AcGeContext::gTol) ? 1 : 0;
}

int CMovePoly::MoveArcLine(const AcGePoint3d& v, const CGeBorder& arc, double da,
                           const CGeBorder& line, double dl, int arcFirst, AcGePoint3d& corner) {
    AcGePoint3d c;
    if (!arc.GetPointCent(c)) return 0;
    const double r = arc.GetPointBegin().distanceTo(c);
    const AcGeVector3d N = line.GetLeftVector();
    const AcGeVector3d t = line.GetVectorBegin();
    // The line through the centre across the line's direction: where v lies against it tells
    // which of the two crossings is the corner.
    const CGeBorder across(c - N * r, c + N * r);
    const int onAcross = across.IsPtOn(v, movepoly::kTouchTol);
    const int left = across.IsLeft(v);

    const double radius = GetRadiusNew(arc, r, da);
    // From the centre to the foot of the perpendicular on the offset line.
    const AcGeVector3d w = (line.GetClosestPoint(c, 1) - c) + N * dl;
    if (w.length() > radius) return 0;
    const double h = std::sqrt(radius * radius - w.lengthSqrd());
    const AcGePoint3d ahead = c + w + t * h;
    const AcGePoint3d behind = c + w - t * h;
    // Where the line is tangent to the arc at v, both crossings lie alike about the vertex
    // and the one ahead along the line is taken, whichever edge comes first.
    corner = left && !onAcross ? behind : ahead;
    // Between the two crossings the offset line runs within the arc's distance of its circle.
    // Of a crossing whose kept part of the line begins that way, the other one is taken when
    // its kept part stays clear of the arc.
    const AcGeVector3d kept = arcFirst ? t * h : -t * h;
    const auto clear = [&](const AcGePoint3d& x) {
        const AcGePoint3d p = x + kept;
        return p.distanceTo(arc.GetClosestPoint(p, 0)) >=
               std::fabs(da) * (1.0 - movepoly::kClearanceSlack);
    };
    const AcGePoint3d& other = corner == ahead ? behind : ahead;
    if (!clear(corner) && clear(other)) corner = other;
    return 1;
}

int CMovePoly::MoveArcArc(const AcGePoint3d& v, const CGeBorder& arc1, double d1,
                          const CGeBorder& arc2, double d2, AcGePoint3d& corner) {
    AcGePoint3d c1;
    AcGePoint3d c2;
    if (!arc1.GetPointCent(c1) || !arc2.GetPointCent(c2)) return 0;
    // Concentric arcs have no centre line, and their offset circles meet nowhere or everywhere.
    if (c1.isEqualTo(c2, AcGeContext::gTol)) return 0;
    const double r1 = arc1.GetPointBegin().distanceTo(c1);
    const double r2 = arc2.GetPointBegin().distanceTo(c2);
    const AcGeVector3d u = (c2 - c1).normal();
    const CGeBorder centreLine(c1 - u * r1, c2 + u * r2);
    const int onCentreLine = centreLine.IsPtOn(v, movepoly::kTouchTol);
    const int left = centreLine.IsLeft(v);

    const double radius1 = GetRadiusNew(arc1, r1, d1);
    const double radius2 = GetRadiusNew(arc2, r2, d2);
    // An offset that has shrunk through its centre has no circle to cross.
    if (radius1 <= 0.0 || radius2 <= 0.0) return 0;
    const AcGeCircArc2d circle1(AcGePoint2d(c1.x, c1.y), radius1);
    const AcGeCircArc2d circle2(AcGePoint2d(c2.x, c2.y), radius2);
    int count = 0;
    AcGePoint2d p1;
    AcGePoint2d p2;
    if (!circle1.intersectWith(circle2, count, p1, p2, AcGeContext::gTol) || count == 0) return 0;
    const AcGePoint3d q1(p1.x, p1.y, 0.0);
    const AcGePoint3d q2(p2.x, p2.y, 0.0);
    if (count == 1) {
        corner = q1;
    } else if (onCentreLine) {
        corner = PickPrior(arc1, d1, 0, q1, q2);
    } else {
        // The crossing on the same side of the centre line as v.
        corner = (left != 0) == (centreLine.IsLeft(q1) != 0) ? q1 : q2;
    }
    return 1;
}

AcGePoint3d CMovePoly::PickPrior(const CGeBorder& edge, double d, int useStart,
                                 const AcGePoint3d& a, const AcGePoint3d& b) {
    const CGeBorder moved = OffsetOf(edge, d);
    const AcGePoint3d reference = useStart ? moved.GetPointBegin() : moved.GetPointEnd();
    return a.distanceTo(reference) > b.distanceTo(reference) ? b : a;
}

double CMovePoly::GetRadiusNew(const CGeBorder& arc, double r, double d) {
    return arc.GetBulge() > 0.0 ? r - d : r + d;
}
