#pragma once
// One ray of the inside and outside tests over a planar outline: the crossings ahead of the
// point, and whether the ray has to be given up because it passes a vertex too closely
// (a crossing ahead closer than kVertexClearance to a vertex, or a vertex right on the ray
// ahead). The items of the outline are visited in any order, each at most once.
//
// All work is done in the ray's own frame: `along` the ray from the point and `across` it
// (positive to the left), so that crossings stay exact at shallow angles whatever the
// coordinates.

#include <array>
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

    void Visit(size_t item);
    // After every item that can matter was visited.
    bool Rejected();
    int Crossings() const { return m_crossings; }

  private:
    double Along(const OutlineVertex& v) const { return m_dx * (v.x - m_x) + m_dy * (v.y - m_y); }
    double Across(const OutlineVertex& v) const { return m_dx * (v.y - m_y) - m_dy * (v.x - m_x); }
    void CrossAhead(double along);
    void VisitArc(const OutlineVertex& a, const OutlineVertex& b, double acrossA, double acrossB);

    const PlanarOutline& m_outline;
    double m_x;
    double m_y;
    double m_dx;
    double m_dy;
    RayScratch& m_scratch;
    int m_crossings = 0;
    bool m_vertexOnRay = false;
};

}  // namespace vqgeo
