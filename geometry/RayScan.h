#pragma once
// One ray of the inside and outside tests over a planar outline: the crossings ahead of the
// point, and whether the ray has to be given up because it passes a vertex too closely
// (a crossing ahead closer than kVertexClearance to a vertex, or a vertex right on the ray
// ahead). The items of the outline are visited in any order, each at most once.
//
// All work is done in the ray's own frame: `along` the ray from the point and `across` it
// (positive to the left), so that crossings stay exact at shallow angles whatever the
// coordinates.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "geometry/PlanarOutline.h"
#include "host/ge/AcGeVector2d.h"

namespace vqgeo {

constexpr int kRayDirections = 35;
// A crossing closer than this to a vertex rejects the ray. Drawings are in millimetres; one
// millimetre is far below any drawn edge length and far above the host's rounding.
constexpr double kVertexClearance = 1.0;

// The unit directions of the rays in the order they are tried: (3, 7) turned by 10 degrees
// counter-clockwise each time.
const std::array<AcGeVector2d, kRayDirections>& RayDirections();

// Room reused from ray to ray, so that a ray makes no allocation of its own once it has grown.
struct RayScratch {
    std::vector<double> crossingsAhead;               // along the ray
    std::vector<std::array<double, 2>> nearVertices;  // along and across, within the clearance
};

class RayScan {
  public:
    RayScan(const PlanarOutline& outline, double x, double y, const AcGeVector2d& direction,
            RayScratch& scratch);

    void Visit(size_t item) {
        const OutlineVertex& a = m_outline.vertices[item];
        const double acrossA = Across(a);
        VisitVertex(a, acrossA);
        if (!m_outline.HasSegment(item)) return;
        const OutlineVertex& b = m_outline.SegmentEnd(item);
        VisitSegment(a, b, acrossA, Across(b));
    }
    // Visits every item in one pass, calling near(item) for every segment whose extent
    // across the ray comes within `reach` of it.
    template <class Near>
    void VisitAll(double reach, Near near);
    // After every item that can matter was visited.
    bool Rejected();
    int Crossings() const { return m_crossings; }

  private:
    double Along(const OutlineVertex& v) const { return m_dx * (v.x - m_x) + m_dy * (v.y - m_y); }
    double Across(const OutlineVertex& v) const { return m_dx * (v.y - m_y) - m_dy * (v.x - m_x); }
    static double Reach(const OutlineVertex& a, const OutlineVertex& b) {
        return a.bulge == 0.0 ? 0.0 : ArcReach(a, b, nullptr);
    }
    void VisitVertex(const OutlineVertex& a, double acrossA) {
        if (std::abs(acrossA) < kNearBand) NoteNearVertex(a, acrossA);
    }
    void VisitSegment(const OutlineVertex& a, const OutlineVertex& b, double acrossA,
                      double acrossB) {
        VisitSegment(a, b, acrossA, acrossB, Reach(a, b));
    }
    // `reach`: how far the segment strays from its chord, 0 for a line.
    void VisitSegment(const OutlineVertex& a, const OutlineVertex& b, double acrossA,
                      double acrossB, double reach) {
        if (a.bulge == 0.0) {
            if ((acrossA < 0.0 && acrossB > 0.0) || (acrossA > 0.0 && acrossB < 0.0))
                CrossLine(a, b, acrossA, acrossB);
        } else if (std::min(acrossA, acrossB) <= reach && std::max(acrossA, acrossB) >= -reach) {
            VisitArc(a, b, acrossA, acrossB);
        }
    }
    void NoteNearVertex(const OutlineVertex& a, double acrossA);
    void CrossLine(const OutlineVertex& a, const OutlineVertex& b, double acrossA, double acrossB);
    void VisitArc(const OutlineVertex& a, const OutlineVertex& b, double acrossA, double acrossB);
    void CrossAhead(double along);

    // Vertices closer than this across the ray are compared with the crossings; the slack
    // covers the rounding of positions along the ray.
    static constexpr double kNearBand = kVertexClearance + 1e-6;

    const PlanarOutline& m_outline;
    double m_x;
    double m_y;
    double m_dx;
    double m_dy;
    RayScratch& m_scratch;
    int m_crossings = 0;
    bool m_vertexOnRay = false;
};

template <class Near>
void RayScan::VisitAll(double reach, Near near) {
    const OutlineVertex* vertices = m_outline.vertices;
    const size_t count = m_outline.count;
    // Kept apart from the members, which the rare calls below change.
    const double x = m_x, y = m_y, dx = m_dx, dy = m_dy;
    const auto across = [&](const OutlineVertex& v) { return dx * (v.y - y) - dy * (v.x - x); };
    // Lines wholly farther than this on one side of the ray have nothing to tell.
    const double clear = std::max(reach, kNearBand);
    double acrossA = across(vertices[0]);
    const auto segment = [&](size_t item, const OutlineVertex& a, const OutlineVertex& b) {
        const double acrossB = across(b);
        if (a.bulge == 0.0 &&
            ((acrossA > clear && acrossB > clear) || (acrossA < -clear && acrossB < -clear))) {
            acrossA = acrossB;
            return;
        }
        const double arcReach = Reach(a, b);
        VisitVertex(a, acrossA);
        VisitSegment(a, b, acrossA, acrossB, arcReach);
        const double spread = reach + arcReach;
        if (std::min(acrossA, acrossB) <= spread && std::max(acrossA, acrossB) >= -spread)
            near(item);
        acrossA = acrossB;
    };
    for (size_t item = 0; item + 1 < count; ++item)
        segment(item, vertices[item], vertices[item + 1]);
    if (m_outline.closed)
        segment(count - 1, vertices[count - 1], vertices[0]);
    else
        VisitVertex(vertices[count - 1], acrossA);
}

}  // namespace vqgeo
