#include "geometry/RayCrossings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/db/entities/AcDbPolyline.h"
#include "host/db/entities/AcDbXline.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace vqgeo {
namespace {

const AcGeVector3d kFirstRayDirection(3.0, 7.0, 0.0);
// Ten degrees.
constexpr double kRayTurn = 0.17453292519943295;
constexpr int kRayDirections = 35;
// A crossing closer than this to a vertex rejects the ray. Drawings are in millimetres; one
// millimetre is far below any drawn edge length and far above the host's rounding.
constexpr double kVertexClearance = 1.0;
// Slack of the band search below against the rounding of crossings computed at coordinates
// up to 10^6 (some 10^-9); the exact distance decides.
constexpr double kBandSlack = 1e-6;

// The crossings of the polyline with the unbounded line through `point`, ahead of it along
// `direction`. A failed intersection gives none.
AcGePoint3dArray CrossingsAhead(const AcGePoint3d& point, const AcGeVector3d& direction,
                                const AcDbPolyline& polyline) {
    AcDbXline ray;
    ray.setBasePoint(point);
    ray.setUnitDir(direction);
    AcGePoint3dArray crossings;
    if (polyline.intersectWith(&ray, AcDb::kOnBothOperands, crossings) != Acad::eOk) {
        return AcGePoint3dArray();
    }
    AcGePoint3dArray ahead;
    for (const AcGePoint3d& crossing : crossings) {
        if (vqcommon::CompareDbl((crossing - point).angleTo(direction), 0.0) == 0) {
            ahead.append(crossing);
        }
    }
    return ahead;
}

// Whether any crossing lies closer than kVertexClearance to any vertex. The crossings lie on
// one line, so only vertices in a band around it are compared, each with the crossings
// whose position along the line is near its own: one pass over the vertices.
bool AnyCrossingNearVertex(const AcGePoint3d& point, const AcGeVector3d& direction,
                           const AcGePoint3dArray& crossings,
                           const std::vector<AcGePoint3d>& vertices) {
    if (crossings.isEmpty()) return false;
    const AcGeVector3d along = AcGeVector3d(direction.x, direction.y, 0.0).normal();
    const auto alongOf = [&](const AcGePoint3d& p) {
        return (p.x - point.x) * along.x + (p.y - point.y) * along.y;
    };
    std::vector<std::pair<double, int>> byPosition;
    byPosition.reserve(static_cast<size_t>(crossings.length()));
    for (int i = 0; i < crossings.length(); ++i) byPosition.emplace_back(alongOf(crossings[i]), i);
    std::sort(byPosition.begin(), byPosition.end());

    const double reach = kVertexClearance + kBandSlack;
    for (const AcGePoint3d& vertex : vertices) {
        const double across = (vertex.y - point.y) * along.x - (vertex.x - point.x) * along.y;
        if (!(std::abs(across) < reach)) continue;
        const double position = alongOf(vertex);
        auto it = std::lower_bound(byPosition.begin(), byPosition.end(),
                                   std::make_pair(position - reach, -1));
        for (; it != byPosition.end() && it->first <= position + reach; ++it) {
            if (crossings[it->second].distanceTo(vertex) < kVertexClearance) return true;
        }
    }
    return false;
}

}  // namespace

std::optional<int> CountRayCrossings(const AcGePoint3d& point, const AcDbPolyline& polyline) {
    std::vector<AcGePoint3d> vertices(polyline.numVerts());
    for (unsigned int i = 0; i < polyline.numVerts(); ++i) polyline.getPointAt(i, vertices[i]);

    AcGeVector3d direction = kFirstRayDirection;
    for (int attempt = 0; attempt < kRayDirections; ++attempt) {
        if (attempt > 0) {
            direction.rotateBy(kRayTurn, AcGeVector3d::kZAxis);
            direction.z = 0.0;
        }
        const AcGePoint3dArray ahead = CrossingsAhead(point, direction, polyline);
        if (!AnyCrossingNearVertex(point, direction, ahead, vertices)) return ahead.length();
    }
    return std::nullopt;
}

}  // namespace vqgeo
