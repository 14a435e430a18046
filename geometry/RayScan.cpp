/*
 * Follows one ray across an outline and judges whether its crossing count can be believed. Visits
 * turn vertices into ray coordinates and fill two lists in the caller's scratch, crossings and
 * near vertices; Rejected then matches one against the other, so it comes after the visits. The
 * constructor empties the scratch, so two scans cannot use one at the same time.
 */
#include "geometry/RayScan.h"

#include <algorithm>
#include <cmath>

#include "host/ge/AcGeContext.h"
#include "host/ge/AcGeVector3d.h"

namespace vqgeo {
namespace {

// Ten degrees.
constexpr double kRayTurn = 0.17453292519943295;

}  // namespace

const std::array<AcGeVector2d, kRayDirections>& RayDirections() {
    static const std::array<AcGeVector2d, kRayDirections> directions = [] {
        std::array<AcGeVector2d, kRayDirections> turned;
        AcGeVector3d direction(3.0, 7.0, 0.0);
        for (int k = 0; k < kRayDirections; ++k) {
            if (k > 0) {
                direction.rotateBy(kRayTurn, AcGeVector3d::kZAxis);
                direction.z = 0.0;
            }
            turned[static_cast<size_t>(k)] = AcGeVector2d(direction.x, direction.y).normal();
        }
        return turned;
    }();
    return directions;
}

RayScan::RayScan(const PlanarOutline& outline, double x, double y, const AcGeVector2d& direction,
                 RayScratch& scratch)
    : m_outline(outline), m_x(x), m_y(y), m_dx(direction.x), m_dy(direction.y), m_scratch(scratch) {
    m_scratch.crossingsAhead.clear();
    m_scratch.nearVertices.clear();
}

void RayScan::CrossAhead(double along) {
    // Negated so that a NaN is dropped along with crossings behind or at the point.
    if (!(along > 0.0)) return;
    ++m_crossings;
    m_scratch.crossingsAhead.push_back(along);
}

void RayScan::NoteNearVertex(const OutlineVertex& a, double acrossA) {
    const double alongA = Along(a);
    // A vertex on the ray is met there, whatever its edges do.
    if (std::abs(acrossA) <= AcGeContext::gTol.equalPoint() && alongA > 0.0) m_vertexOnRay = true;
    // Vertices behind the point are kept too: one at along -0.3 can still be too close to a
    // crossing at 0.2.
    m_scratch.nearVertices.push_back({alongA, acrossA});
}

// The ends must lie strictly on opposite sides, which keeps the divisor from zero. With across -1
// and 3 and along 10 and 14, the fraction is 0.25 and the crossing lies at 11.
void RayScan::CrossLine(const OutlineVertex& a, const OutlineVertex& b, double acrossA,
                        double acrossB) {
    const double alongA = Along(a);
    CrossAhead(alongA + (Along(b) - alongA) * (acrossA / (acrossA - acrossB)));
}

void RayScan::VisitArc(const OutlineVertex& a, const OutlineVertex& b, double acrossA,
                       double acrossB) {
    const double alongA = Along(a), alongB = Along(b);
    // The frame (along, across) is a turn of (x, y): bulges keep their sense.
    const std::optional<BulgeCircle> circle = CircleOf(alongA, acrossA, alongB, acrossB, a.bulge);
    if (!circle) {
        if ((acrossA < 0.0 && acrossB > 0.0) || (acrossA > 0.0 && acrossB < 0.0))
            CrossAhead(alongA + (alongB - alongA) * (acrossA / (acrossA - acrossB)));
        return;
    }
    const double height = std::abs(circle->cy);
    if (!(height < circle->radius)) return;
    // The product form loses less precision than a difference of squares when the ray nearly
    // touches the circle; radius 5 and height 3 give 4.
    const double half = std::sqrt((circle->radius - height) * (circle->radius + height));
    for (const double along : {circle->cx - half, circle->cx + half})
        if (OnArcSide(alongA, acrossA, alongB, acrossB, a.bulge, along, 0.0)) CrossAhead(along);
}

bool RayScan::Rejected() {
    if (m_vertexOnRay) return true;
    std::vector<double>& crossings = m_scratch.crossingsAhead;
    if (crossings.empty() || m_scratch.nearVertices.empty()) return false;
    std::sort(crossings.begin(), crossings.end());
    for (const auto& [along, across] : m_scratch.nearVertices) {
        // Sorting narrows the search to a band along the ray; the true distance then decides. A
        // vertex at 10, across 0.8, rejects a crossing at 10.5 (0.89) but not one at 10.7 (1.13).
        for (auto it = std::lower_bound(crossings.begin(), crossings.end(), along - kNearBand);
             it != crossings.end() && *it <= along + kNearBand; ++it) {
            const double gap = *it - along;
            if (gap * gap + across * across < kVertexClearance * kVertexClearance) return true;
        }
    }
    return false;
}

}  // namespace vqgeo
