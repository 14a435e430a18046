/*
 * Prepares an edge as a segment or arc with its bounding box, and finds the points two such edges
 * share. The constructor settles once whether the edge is null, straight or curved, and the search
 * branches on that. Boxes rule out distant pairs first. Edges on one line or circle then give the
 * ends of their common stretch, other pairs their crossings, and both are gathered without
 * duplicates.
 */
#include "support/cadbase/EdgeCurve.h"

#include <algorithm>
#include <cmath>

#include "host/ge/AcGeLine2d.h"
#include "host/ge/GeMath.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace cadbase {
namespace {

// The directions of the circle's extreme points in x and y.
constexpr double kAxisAngles[] = {0.0, 0.5 * gemath::kPi, gemath::kPi, 1.5 * gemath::kPi};

// Measures from the start in the arc's own turning direction, so one comparison serves both
// directions. With start 0 and sweep -π, the angle 3π/2 lies π/2 along and is covered; π/2 lies
// 3π/2 along and is not.
bool ArcCoversAngle(const BulgeArc& circle, double angle) {
    const double along = SweepBetween(circle.startAngle, angle, circle.sweep > 0.0);
    return along <= std::fabs(circle.sweep);
}

// Replaces only the point tolerance; the vector tolerance stays the global one.
AcGeTol ToleranceOf(double tol) { return AcGeTol(tol, AcGeContext::gTol.equalVector()); }

// Each end of either curve that lies on the other: the ends of the stretch they share.
void AddSharedStretch(const EdgeCurve& a, const EdgeCurve& b, double tol, CommonPoints& found) {
    const AcGeTol tolerance = ToleranceOf(tol);
    // Segments from x = 0 to 4 and from 2 to 6 on one line give 4, then 2. Collinear segments that
    // lie apart give nothing.
    for (const AcGePoint2d& p : {a.Start(), a.End()})
        if (b.Curve().isOn(p, tolerance)) found.Add(p);
    for (const AcGePoint2d& p : {b.Start(), b.End()})
        if (a.Curve().isOn(p, tolerance)) found.Add(p);
}

// The lines are unbounded, so this says nothing about overlap. Either edge may serve as the base,
// since a short edge fixes its line's direction less exactly than a long one.
bool OnOneLine(const EdgeCurve& a, const EdgeCurve& b, double tol) {
    const AcGeLine2d lineA(a.Start(), a.End());
    const AcGeLine2d lineB(b.Start(), b.End());
    const AcGeTol tolerance = ToleranceOf(tol);
    return (lineA.isOn(b.Start(), tolerance) && lineA.isOn(b.End(), tolerance)) ||
           (lineB.isOn(a.Start(), tolerance) && lineB.isOn(a.End(), tolerance));
}

// Compares whole circles; the two arcs may still cover different parts.
bool OnOneCircle(const EdgeCurve& a, const EdgeCurve& b, double tol) {
    return a.Circle().centre.distanceTo(b.Circle().centre) <= tol &&
           std::fabs(a.Circle().radius - b.Circle().radius) <= tol;
}

void AddCrossings(int n, const AcGePoint2d& p1, const AcGePoint2d& p2, CommonPoints& found) {
    if (n > 0) found.Add(p1);
    if (n > 1) found.Add(p2);
}

}  // namespace

void Box2d::Include(const AcGePoint2d& p) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
}

// Boxes that just touch count as overlapping, as do those whose gap equals the margin.
bool Box2d::Overlaps(const Box2d& other, double margin) const {
    return minX <= other.maxX + margin && other.minX <= maxX + margin &&
           minY <= other.maxY + margin && other.minY <= maxY + margin;
}

EdgeCurve::EdgeCurve(const AcGePoint2d& start, const AcGePoint2d& end, double bulge)
    : m_start(start), m_end(end), m_segment(start, end) {
    m_isNull = vqcommon::Compare(start, end) != 0;
    // m_circle is filled only for a real arc. A bulge that compares equal to zero, or one the host
    // makes no arc of, leaves the edge straight.
    m_isArc = !m_isNull && vqcommon::CompareDbl(bulge, 0.0) != 0 &&
              MakeBulgeArc(start, end, bulge, m_circle);
    m_box = Box2d{start.x, start.y, start.x, start.y};
    m_box.Include(end);
    if (!m_isArc) return;
    m_arc.set(start, end, bulge);
    // The end points alone do not bound an arc. From (0,0) to (2,0) with bulge 1 it passes 3π/2
    // about (1,0), so the box must reach down to y = -1.
    for (double angle : kAxisAngles) {
        if (!ArcCoversAngle(m_circle, angle)) continue;
        m_box.Include(m_circle.centre +
                      AcGeVector2d(std::cos(angle), std::sin(angle)) * m_circle.radius);
    }
}

// The reference points into this edge and is valid only while the edge lives.
const AcGeCurve2d& EdgeCurve::Curve() const {
    if (m_isArc) return m_arc;
    return m_segment;
}

void CommonPoints::Add(const AcGePoint2d& p) {
    // Once the list is full, further points are dropped silently.
    if (count == kMax) return;
    for (int i = 0; i < count; ++i)
        if (vqcommon::Compare(points[i], p)) return;
    points[count++] = p;
}

CommonPoints FindCommonPoints(const EdgeCurve& a, const EdgeCurve& b, double tol) {
    CommonPoints found;
    // The margin keeps pairs whose boxes are apart by no more than the tolerance, which may still
    // touch.
    if (a.IsNull() || b.IsNull() || !a.Box().Overlaps(b.Box(), tol)) return found;
    const AcGeTol tolerance = ToleranceOf(tol);
    int n = 0;
    AcGePoint2d p1;
    AcGePoint2d p2;
    if (!a.IsArc() && !b.IsArc()) {
        // Tested before intersecting, because overlapping segments share a stretch and not one
        // crossing point.
        if (OnOneLine(a, b, tol)) {
            AddSharedStretch(a, b, tol, found);
        } else if (a.Segment().intersectWith(b.Segment(), p1, tolerance)) {
            found.Add(p1);
        }
    } else if (a.IsArc() && b.IsArc()) {
        if (OnOneCircle(a, b, tol)) {
            AddSharedStretch(a, b, tol, found);
        } else {
            a.Arc().intersectWith(b.Arc(), n, p1, p2, tolerance);
            AddCrossings(n, p1, p2, found);
        }
    } else {
        // Sorting the pair by kind lets one call serve both argument orders.
        const EdgeCurve& arc = a.IsArc() ? a : b;
        const EdgeCurve& line = a.IsArc() ? b : a;
        arc.Arc().intersectWith(line.Segment(), n, p1, p2, tolerance);
        AddCrossings(n, p1, p2, found);
    }
    return found;
}

}  // namespace cadbase
