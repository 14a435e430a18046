#pragma once
// The inside and outside tests done the plain way, through the host's curve calls: every
// crossing of the host's intersection ahead of the point against every vertex, the host's
// extents, closest point and point-on-curve test. The reference for the faster paths.
//
// The ray meets each segment on its own: the host's intersection of a whole polyline keeps
// one of two crossings that fall on one point, so a run that doubles back along itself
// would count once and turn the even-odd answer round.

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "editing/CurveParameters.h"
#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/entities/AcDbXline.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace vqtest {

// Each segment of the polyline as a polyline of its own.
inline std::vector<std::unique_ptr<AcDbPolyline>> Segments(const AcDbPolyline& polyline) {
    std::vector<std::unique_ptr<AcDbPolyline>> segments;
    const unsigned int count = polyline.numVerts();
    const unsigned int segmentCount = count == 0 ? 0 : polyline.isClosed() ? count : count - 1;
    for (unsigned int i = 0; i < segmentCount; ++i) {
        AcGePoint2d start, end;
        double bulge = 0.0;
        polyline.getPointAt(i, start);
        polyline.getPointAt((i + 1) % count, end);
        polyline.getBulgeAt(i, bulge);
        auto segment = std::make_unique<AcDbPolyline>();
        segment->addVertexAt(0, start, bulge);
        segment->addVertexAt(1, end);
        segment->setNormal(polyline.normal());
        segment->setElevation(polyline.elevation());
        segments.push_back(std::move(segment));
    }
    return segments;
}

// Whether a segment lies so far to one side of the line through `point` along `direction`
// that it cannot meet it: both ends farther than the segment's arc could bulge.
inline bool FarToOneSide(const AcDbPolyline& segment, const AcGePoint3d& point,
                         const AcGeVector3d& direction) {
    AcGePoint3d start, end;
    double bulge = 0.0;
    segment.getPointAt(0, start);
    segment.getPointAt(1, end);
    segment.getBulgeAt(0, bulge);
    const AcGeVector3d across = AcGeVector3d(-direction.y, direction.x, 0.0).normal();
    const double a = (start - point).dotProduct(across);
    const double b = (end - point).dotProduct(across);
    const double bulging = (std::fabs(bulge) + 1.0) * start.distanceTo(end) + 1.0;
    return (a > bulging && b > bulging) || (a < -bulging && b < -bulging);
}

// The plain ray test: the crossings ahead on the first ray none of whose crossings ahead
// lies within 1.0 of a vertex, turning by 10 degrees, at most 35 rays.
inline std::optional<int> PlainRayCount(const AcGePoint3d& point, const AcDbPolyline& polyline) {
    const std::vector<std::unique_ptr<AcDbPolyline>> segments = Segments(polyline);
    AcGeVector3d direction(3, 7, 0);
    for (int attempt = 0; attempt < 35; ++attempt) {
        if (attempt > 0) {
            direction.rotateBy(0.17453292519943295, AcGeVector3d::kZAxis);
            direction.z = 0;
        }
        AcDbXline ray;
        ray.setBasePoint(point);
        ray.setUnitDir(direction);
        AcGePoint3dArray crossings;
        for (const auto& segment : segments) {
            if (FarToOneSide(*segment, point, direction)) continue;
            AcGePoint3dArray found;
            if (segment->intersectWith(&ray, AcDb::kOnBothOperands, found) == Acad::eOk)
                crossings.append(found);
        }
        int ahead = 0;
        bool rejected = false;
        for (const AcGePoint3d& q : crossings) {
            if (vqcommon::CompareDbl((q - point).angleTo(direction), 0) != 0) continue;
            ++ahead;
            for (unsigned int i = 0; i < polyline.numVerts() && !rejected; ++i) {
                AcGePoint3d vertex;
                polyline.getPointAt(i, vertex);
                rejected = q.distanceTo(vertex) < 1.0;
            }
            if (rejected) break;
        }
        if (!rejected) return ahead;
    }
    return std::nullopt;
}

inline bool OutsideBox(const AcGePoint3d& p, const AcDbPolyline& polyline, double margin) {
    AcDbExtents box;
    polyline.getGeomExtents(box);
    return p.x < box.minPoint().x - margin || p.y < box.minPoint().y - margin ||
           p.x > box.maxPoint().x + margin || p.y > box.maxPoint().y + margin;
}

// IsPtIn and IsPtOut on the plain ray test's `count`.
inline int PlainIsPtIn(const AcGePoint3d& p, const AcDbPolyline& polyline,
                       std::optional<int> count) {
    if (OutsideBox(p, polyline, 2.0)) return 0;
    double param = 0;
    if (VqFun::ent::GetParamAtPoint(&polyline, p, param) == 1) return 0;
    return count && *count % 2 == 1 ? 1 : 0;
}

inline int PlainIsPtOut(const AcGePoint3d& p, const AcDbPolyline& polyline, double tol,
                        std::optional<int> count) {
    if (OutsideBox(p, polyline, tol)) return 1;
    AcGePoint3d closest;
    polyline.getClosestPointTo(p, closest);
    if (p.distanceTo(closest) < tol) return 0;
    return count && *count % 2 == 0 ? 1 : 0;
}

}  // namespace vqtest
