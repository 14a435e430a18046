// Whether a point lies inside or outside a polyline: a box check on the extents, a check
// against the outline itself, then the ray test.
//
// A polyline in the XY plane, with the point at its height, is read straight from its vertex
// array: the first query makes one pass that gathers the extents, the nearest edge and the
// first ray; an index (OutlineIndex) is built at the next query of the unchanged polyline and
// kept with it. Any other polyline goes through the host's curve calls.

#include <cmath>
#include <limits>

#include "editing/CurveParameters.h"
#include "geometry/CVQGeoOpr.h"
#include "geometry/OpenedPolyline.h"
#include "geometry/OutlineIndex.h"
#include "geometry/PlanarOutline.h"
#include "geometry/RayCrossings.h"
#include "geometry/RayScan.h"
#include "host/db/core/AcDbExtents.h"
#include "host/ge/AcGeContext.h"
#include "support/cadbase/VqCommonGeometry.h"
#include "support/projectdb/Timing.h"

namespace {

// IsPtIn runs the ray test only for points within this distance of the extents (drawing
// units, millimetres); the ray test itself then tells the points near the outline apart.
constexpr double kInsideBoxMargin = 2.0;

bool OutsideBox(const AcGePoint3d& point, const AcDbExtents& box, double margin) {
    const AcGePoint3d lo = box.minPoint();
    const AcGePoint3d hi = box.maxPoint();
    return point.x < lo.x - margin || point.y < lo.y - margin || point.x > hi.x + margin ||
           point.y > hi.y + margin;
}

// What both tests ask of a planar outline before the ray test.
struct OutlineFacts {
    // The distance to the nearest segment when it is at most the reach asked for.
    double nearest;
    // Ray 0, when it was scanned along with the rest.
    std::optional<int> firstRay;
    bool firstRayRejected;
};

class PlanarTest {
  public:
    PlanarTest(const AcDbPolyline& polyline, const vqgeo::PlanarOutline& outline,
               const AcGePoint3d& point)
        : m_outline(outline), m_x(point.x), m_y(point.y), m_index(IndexFor(polyline, outline)) {}

    OutlineFacts Facts(double reach) {
        if (m_index != nullptr)
            return {m_index->NearestWithin(m_outline, m_x, m_y, reach), {}, false};
        // One pass for the nearest segment and ray 0 together; the extents are left out (see
        // PlanarIsPtIn and PlanarIsPtOut).
        double nearest = std::numeric_limits<double>::infinity();
        vqgeo::RayScan ray(m_outline, m_x, m_y, vqgeo::RayDirections()[0], Scratch());
        // A segment within `reach` of the point comes within `reach` of the ray's line.
        ray.VisitAll(reach, [&](size_t item) {
            nearest =
                std::min(nearest, vqgeo::SegmentDistanceWithin(m_outline, item, m_x, m_y, reach));
        });
        const bool rejected = ray.Rejected();
        return {nearest, ray.Crossings(), rejected};
    }

    // Whether an index holds the extents, so that the box test costs nothing.
    bool Indexed() const { return m_index != nullptr; }
    vqgeo::OutlineBox Box() const {
        return m_index != nullptr ? m_index->Box() : vqgeo::ExtentsOf(m_outline);
    }

    // The crossings on the first ray that keeps clear of every vertex; empty when none does.
    std::optional<int> ClearRayCrossings(const OutlineFacts& facts) {
        if (facts.firstRay && !facts.firstRayRejected) return facts.firstRay;
        for (int k = facts.firstRay ? 1 : 0; k < vqgeo::kRayDirections; ++k) {
            vqgeo::RayScan ray(m_outline, m_x, m_y, vqgeo::RayDirections()[static_cast<size_t>(k)],
                               Scratch());
            if (m_index != nullptr && k < vqgeo::OutlineIndex::kIndexedRays) {
                m_index->ForItemsNear(m_outline, k, m_x, m_y, vqgeo::kVertexClearance,
                                      [&](size_t item) { ray.Visit(item); });
            } else {
                ray.VisitAll(-1.0, [](size_t) {});
            }
            if (!ray.Rejected()) return ray.Crossings();
        }
        return std::nullopt;
    }

    // Within the library tolerance of the polyline's start or end point.
    bool AtStartOrEnd() const {
        const vqgeo::OutlineVertex& first = m_outline.vertices[0];
        const vqgeo::OutlineVertex& last =
            m_outline.closed ? first : m_outline.vertices[m_outline.count - 1];
        return std::hypot(m_x - first.x, m_y - first.y) <= vqcommon::kLibraryTolerance ||
               std::hypot(m_x - last.x, m_y - last.y) <= vqcommon::kLibraryTolerance;
    }

  private:
    // The first query of an unchanged polyline leaves a mark; the next one builds the index.
    class QueriedOnce : public vqdb::DerivedData {};

    static vqgeo::OutlineIndex* IndexFor(const AcDbPolyline& polyline,
                                         const vqgeo::PlanarOutline& outline) {
        vqdb::DerivedData* kept = polyline.derivedData();
        if (auto* index = dynamic_cast<vqgeo::OutlineIndex*>(kept)) return index;
        if (dynamic_cast<QueriedOnce*>(kept) == nullptr) {
            polyline.keepDerivedData(std::make_unique<QueriedOnce>());
            return nullptr;
        }
        auto index = std::make_unique<vqgeo::OutlineIndex>(outline);
        vqgeo::OutlineIndex* built = index.get();
        polyline.keepDerivedData(std::move(index));
        return built;
    }

    static vqgeo::RayScratch& Scratch() {
        static thread_local vqgeo::RayScratch scratch;
        return scratch;
    }

    const vqgeo::PlanarOutline& m_outline;
    double m_x;
    double m_y;
    vqgeo::OutlineIndex* m_index;
};

// Whether the rays find a point that lies farther than `margin` outside the extents of a
// closed outline outside as surely as the box test does: every crossing then lies on one
// side of the point, and a closed outline crosses a line an even number of times. True when
// the margin is well above the rounding of positions along a ray. The extents then need no
// pass of their own.
bool RaysSettleBeyond(const vqgeo::PlanarOutline& outline, double margin,
                      const AcGePoint3d& point) {
    constexpr double kRelativeRounding = 1e-9;
    return outline.closed &&
           margin > kRelativeRounding * (1.0 + std::abs(point.x) + std::abs(point.y));
}

int PlanarIsPtIn(const AcDbPolyline& polyline, const vqgeo::PlanarOutline& outline,
                 const AcGePoint3d& point) {
    PlanarTest test(polyline, outline, point);
    const double onOutline = AcGeContext::gTol.equalPoint();
    const OutlineFacts facts = test.Facts(onOutline);
    // Outside the box, on the outline and an even count all answer 0.
    if ((test.Indexed() || !RaysSettleBeyond(outline, kInsideBoxMargin, point)) &&
        test.Box().Outside(point.x, point.y, kInsideBoxMargin))
        return 0;
    if (test.AtStartOrEnd() || facts.nearest <= onOutline) return 0;
    const std::optional<int> crossings = test.ClearRayCrossings(facts);
    return crossings && *crossings % 2 == 1 ? 1 : 0;
}

int PlanarIsPtOut(const AcDbPolyline& polyline, const vqgeo::PlanarOutline& outline,
                  const AcGePoint3d& point, double tol) {
    PlanarTest test(polyline, outline, point);
    const OutlineFacts facts = test.Facts(tol);
    const auto outsideBox = [&] { return test.Box().Outside(point.x, point.y, tol); };
    // Where the rays settle it, the box decides only near the outline and where no ray keeps
    // clear of the vertices; elsewhere the rays answer as it would.
    const bool boxFirst = test.Indexed() || !RaysSettleBeyond(outline, tol, point);
    if (boxFirst && outsideBox()) return 1;
    if (facts.nearest < tol) return !boxFirst && outsideBox() ? 1 : 0;
    const std::optional<int> crossings = test.ClearRayCrossings(facts);
    if (crossings) return *crossings % 2 == 0 ? 1 : 0;
    return !boxFirst && outsideBox() ? 1 : 0;
}

}  // namespace

int CVQGeoOpr::IsPtIn(const AcGePoint3d& point, const AcDbPolyline* polyline) {
    CTiming timing(L"CVQGeoOpr::IsPtIn", true, L"CVQGeoOpr");
    if (polyline == nullptr) return 0;
    if (const auto outline = vqgeo::PlanarOutlineFor(*polyline, point))
        return PlanarIsPtIn(*polyline, *outline, point);
    AcDbExtents box;
    if (polyline->getGeomExtents(box) != Acad::eOk) return 0;
    if (OutsideBox(point, box, kInsideBoxMargin)) return 0;
    double param = 0.0;
    if (VqFun::ent::GetParamAtPoint(polyline, point, param) == 1) return 0;
    const std::optional<int> crossings = vqgeo::CountRayCrossings(point, *polyline);
    return crossings && *crossings % 2 == 1 ? 1 : 0;
}

int CVQGeoOpr::IsPtIn(const AcGePoint3d& point, AcDbObjectId polylineId) {
    return vqgeo::OnOpenedPolyline(polylineId, AcDb::kForRead, [&](const AcDbPolyline* polyline) {
        return IsPtIn(point, polyline);
    });
}

int CVQGeoOpr::IsPtOut(const AcGePoint3d& point, const AcDbPolyline* polyline, double tol) {
    if (polyline == nullptr) return 0;
    if (const auto outline = vqgeo::PlanarOutlineFor(*polyline, point))
        return PlanarIsPtOut(*polyline, *outline, point, tol);
    AcDbExtents box;
    if (polyline->getGeomExtents(box) != Acad::eOk) return 0;
    if (OutsideBox(point, box, tol)) return 1;
    AcGePoint3d closest;
    if (polyline->getClosestPointTo(point, closest) != Acad::eOk) return 0;
    if (point.distanceTo(closest) < tol) return 0;
    const std::optional<int> crossings = vqgeo::CountRayCrossings(point, *polyline);
    return crossings && *crossings % 2 == 0 ? 1 : 0;
}

int CVQGeoOpr::IsPtOut(const AcGePoint3d& point, AcDbObjectId polylineId, double tol) {
    return vqgeo::OnOpenedPolyline(polylineId, AcDb::kForRead, [&](const AcDbPolyline* polyline) {
        return IsPtOut(point, polyline, tol);
    });
}
