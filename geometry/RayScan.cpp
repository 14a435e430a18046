#include "geometry/RayScan.h"

#include <algorithm>
#include <cmath>

#include "host/ge/AcGeContext.h"
#include "host/ge/AcGeVector3d.h"

namespace vqgeo {
namespace {

// Ten degrees.
constexpr double kRayTurn = 0.17453292519943295;
// Slack of the near-vertex band against the rounding of positions along the ray.
constexpr double kBandSlack = 1e-6;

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
    if (!(along > 0.0)) return;
    ++m_crossings;
    m_scratch.crossingsAhead.push_back(along);
}

void RayScan::Visit(size_t item) {
    const OutlineVertex& a = m_outline.vertices[item];
    const double acrossA = Across(a);
    if (std::abs(acrossA) < kVertexClearance + kBandSlack) {
        const double alongA = Along(a);
        // A vertex on the ray is met there, whatever its edges do.
        if (std::abs(acrossA) <= AcGeContext::gTol.equalPoint() && alongA > 0.0)
            m_vertexOnRay = true;
        m_scratch.nearVertices.push_back({alongA, acrossA});
    }
    if (!m_outline.HasSegment(item)) return;
    const OutlineVertex& b = m_outline.SegmentEnd(item);
    const double acrossB = Across(b);
    if (a.bulge != 0.0) {
        VisitArc(a, b, acrossA, acrossB);
        return;
    }
    if ((acrossA < 0.0 && acrossB > 0.0) || (acrossA > 0.0 && acrossB < 0.0)) {
        const double alongA = Along(a);
        CrossAhead(alongA + (Along(b) - alongA) * (acrossA / (acrossA - acrossB)));
    }
}

void RayScan::VisitArc(const OutlineVertex& a, const OutlineVertex& b, double acrossA,
                       double acrossB) {
    const double reach = ArcReach(a, b, nullptr);
    if (std::min(acrossA, acrossB) > reach || std::max(acrossA, acrossB) < -reach) return;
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
    const double half = std::sqrt((circle->radius - height) * (circle->radius + height));
    for (const double along : {circle->cx - half, circle->cx + half})
        if (OnArcSide(alongA, acrossA, alongB, acrossB, a.bulge, along, 0.0)) CrossAhead(along);
}

bool RayScan::Rejected() {
    if (m_vertexOnRay) return true;
    std::vector<double>& crossings = m_scratch.crossingsAhead;
    if (crossings.empty() || m_scratch.nearVertices.empty()) return false;
    std::sort(crossings.begin(), crossings.end());
    const double reach = kVertexClearance + kBandSlack;
    for (const auto& [along, across] : m_scratch.nearVertices) {
        for (auto it = std::lower_bound(crossings.begin(), crossings.end(), along - reach);
             it != crossings.end() && *it <= along + reach; ++it) {
            const double gap = *it - along;
            if (gap * gap + across * across < kVertexClearance * kVertexClearance) return true;
        }
    }
    return false;
}

}  // namespace vqgeo
