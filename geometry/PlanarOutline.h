#pragma once
// A polyline that lies in the XY plane, read straight from its vertex array: the pieces the
// inside and outside tests need, edge by edge, with no object made per edge.
//
// Item i of the outline is vertex i together with segment i (from vertex i to the next one)
// when that segment exists: every vertex and every segment once.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "host/db/entities/AcDbPolyline.h"

namespace vqgeo {

using OutlineVertex = AcDbPolyline::Vertex;

struct PlanarOutline {
    const OutlineVertex* vertices = nullptr;
    size_t count = 0;
    bool closed = false;

    bool HasSegment(size_t item) const { return item + 1 < count || (closed && count > 1); }
    const OutlineVertex& SegmentEnd(size_t item) const {
        return vertices[item + 1 == count ? 0 : item + 1];
    }
};

// The outline of a polyline of two or more vertices whose normal is +Z, for a point at the
// polyline's height: there its world coordinates are the vertices' own. Empty otherwise.
std::optional<PlanarOutline> PlanarOutlineFor(const AcDbPolyline& polyline,
                                              const AcGePoint3d& point);

// The circle of an arc segment, in whatever frame the ends are given. A segment whose ends
// lie closer than the host's point tolerance is straight, as the host takes it.
struct BulgeCircle {
    double cx;
    double cy;
    double radius;
};
std::optional<BulgeCircle> CircleOf(double ax, double ay, double bx, double by, double bulge);

// Whether the point (x, y) of the arc's circle lies on the arc from a to b: the arc is the
// part of the circle to the right of the chord for a positive bulge, to the left for a
// negative one.
inline bool OnArcSide(double ax, double ay, double bx, double by, double bulge, double x,
                      double y) {
    const double side = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
    return bulge > 0.0 ? side <= 0.0 : side >= 0.0;
}

// A bound on how far an arc strays from its chord's box, in both directions.
inline double ArcReach(const OutlineVertex& a, const OutlineVertex& b, const BulgeCircle* circle) {
    const double chordBound = std::abs(b.x - a.x) + std::abs(b.y - a.y);
    if (std::abs(a.bulge) <= 1.0) return std::abs(a.bulge) * chordBound / 2.0;
    return circle != nullptr ? 2.0 * circle->radius : (std::abs(a.bulge) + 1.0) * chordBound;
}

struct OutlineBox {
    double minX;
    double minY;
    double maxX;
    double maxY;

    bool Outside(double x, double y, double margin) const {
        return x < minX - margin || y < minY - margin || x > maxX + margin || y > maxY + margin;
    }
};

// The extents of an outline, arcs included.
OutlineBox ExtentsOf(const PlanarOutline& outline);

// The distance from (x, y) to segment `item` of the outline when it is at most `reach`
// (larger otherwise: only the comparison with `reach` is exact).
double SegmentDistanceWithin(const PlanarOutline& outline, size_t item, double x, double y,
                             double reach);

}  // namespace vqgeo
