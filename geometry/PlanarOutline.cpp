/*
 * Reads a flat polyline as bare vertices and answers two geometric questions about it: how far its
 * box reaches, and how near a point is to one segment. PlanarOutlineFor decides whether a polyline
 * qualifies and hands out a view of its vertex array, which the other functions then work on. Both
 * answers first try a cheap bound on an arc's bulge-out and derive the real circle through
 * CircleOf only when that bound cannot settle the matter.
 */
#include "geometry/PlanarOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/ge/AcGeContext.h"

namespace vqgeo {
namespace {

void Grow(OutlineBox& box, double x, double y) {
    box.minX = std::min(box.minX, x);
    box.minY = std::min(box.minY, y);
    box.maxX = std::max(box.maxX, x);
    box.maxY = std::max(box.maxY, y);
}

// Widens the box by the points of the arc segment from a to b that lie farthest out.
void AddArcExtremes(OutlineBox& box, const OutlineVertex& a, const OutlineVertex& b) {
    // An arc that stays inside the box cannot widen it.
    const double reach = ArcReach(a, b, nullptr);
    if (std::min(a.x, b.x) - reach >= box.minX && std::max(a.x, b.x) + reach <= box.maxX &&
        std::min(a.y, b.y) - reach >= box.minY && std::max(a.y, b.y) + reach <= box.maxY)
        return;
    const std::optional<BulgeCircle> circle = CircleOf(a.x, a.y, b.x, b.y, a.bulge);
    if (!circle) return;
    // Between its ends an arc can only be outermost where its circle is, at these four points.
    // From (0,0) to (2,0) with bulge 1 the circle is centred on (1,0) with radius 1; (1,-1) lies
    // on the arc and lowers minY to -1, while (1,1) is on the other half and is skipped.
    const double extremes[4][2] = {{circle->cx + circle->radius, circle->cy},
                                   {circle->cx - circle->radius, circle->cy},
                                   {circle->cx, circle->cy + circle->radius},
                                   {circle->cx, circle->cy - circle->radius}};
    for (const auto& p : extremes)
        if (OnArcSide(a.x, a.y, b.x, b.y, a.bulge, p[0], p[1])) Grow(box, p[0], p[1]);
}

}  // namespace

std::optional<PlanarOutline> PlanarOutlineFor(const AcDbPolyline& polyline,
                                              const AcGePoint3d& point) {
    const std::vector<OutlineVertex>& vertices = polyline.vertices();
    // The height is compared exactly, so the slightest difference in z yields an empty result.
    if (vertices.size() < 2 || polyline.normal() != AcGeVector3d::kZAxis ||
        point.z != polyline.elevation())
        return std::nullopt;
    // The outline borrows the vertex array, so it must not outlive the polyline or a change to its
    // vertices.
    return PlanarOutline{vertices.data(), vertices.size(), polyline.isClosed()};
}

std::optional<BulgeCircle> CircleOf(double ax, double ay, double bx, double by, double bulge) {
    if (bulge == 0.0) return std::nullopt;
    const double dx = bx - ax, dy = by - ay;
    const double chord = std::hypot(dx, dy);
    // Written as a negation so that a NaN chord is refused as well.
    if (!(chord > AcGeContext::gTol.equalPoint())) return std::nullopt;
    // The centre lies on the chord's perpendicular bisector, (1 - b²) / 2b half-chords to
    // the left of the chord.
    const double toCentre = (1.0 - bulge * bulge) / (4.0 * bulge);
    // From (0,0) to (2,0) with bulge 0.5, toCentre is 0.375, giving centre (1, 0.75) and radius
    // 1.25.
    return BulgeCircle{(ax + bx) / 2.0 - dy * toCentre, (ay + by) / 2.0 + dx * toCentre,
                       chord * (1.0 + bulge * bulge) / (4.0 * std::abs(bulge))};
}

OutlineBox ExtentsOf(const PlanarOutline& outline) {
    const OutlineVertex& first = outline.vertices[0];
    OutlineBox box{first.x, first.y, first.x, first.y};
    for (size_t i = 1; i < outline.count; ++i)
        Grow(box, outline.vertices[i].x, outline.vertices[i].y);
    // The box only ever grows by points of the outline, so an arc found inside it is inside
    // the final one too.
    for (size_t item = 0; item < outline.count; ++item)
        if (outline.vertices[item].bulge != 0.0 && outline.HasSegment(item))
            AddArcExtremes(box, outline.vertices[item], outline.SegmentEnd(item));
    return box;
}

// The item must have a segment: on an open outline, SegmentEnd of the last vertex wraps to the
// first.
double SegmentDistanceWithin(const PlanarOutline& outline, size_t item, double x, double y,
                             double reach) {
    const OutlineVertex& a = outline.vertices[item];
    const OutlineVertex& b = outline.SegmentEnd(item);
    const double spread = reach + (a.bulge == 0.0 ? 0.0 : ArcReach(a, b, nullptr));
    if (x < std::min(a.x, b.x) - spread || x > std::max(a.x, b.x) + spread ||
        y < std::min(a.y, b.y) - spread || y > std::max(a.y, b.y) + spread)
        return std::numeric_limits<double>::infinity();
    const std::optional<BulgeCircle> circle = CircleOf(a.x, a.y, b.x, b.y, a.bulge);
    if (circle) {
        const double fromCentre = std::hypot(x - circle->cx, y - circle->cy);
        // At the exact centre there is no direction to project along, but the ends are a radius
        // away like the rest of the arc.
        if (fromCentre > 0.0) {
            const double scale = circle->radius / fromCentre;
            const double px = circle->cx + (x - circle->cx) * scale;
            const double py = circle->cy + (y - circle->cy) * scale;
            if (OnArcSide(a.x, a.y, b.x, b.y, a.bulge, px, py))
                return std::abs(fromCentre - circle->radius);
        }
        return std::min(std::hypot(x - a.x, y - a.y), std::hypot(x - b.x, y - b.y));
    }
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // Clamping keeps the foot on the segment: for (0,0) to (10,0) and the point (12,3), 1.2
    // becomes 1 and the distance runs to the end. A zero-length segment is measured from its
    // start.
    const double along =
        lengthSquared > 0.0
            ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / lengthSquared, 0.0, 1.0)
            : 0.0;
    return std::hypot(x - (a.x + along * dx), y - (a.y + along * dy));
}

}  // namespace vqgeo
