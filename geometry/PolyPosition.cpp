// Where a polyline lies against a line or an arc: on one side of it, or crossing it.

#include <memory>

#include "geometry/CVQGeoOpr.h"
#include "geometry/VqGeoFun.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/ge/GeMath.h"
#include "support/arxbase/VqAcDbOpenAction.h"
#include "support/cadbase/VqCommonGeometry.h"
#include "support/cadbase/VqPoly.h"

namespace {

constexpr int kLeftOrInside = -1;
constexpr int kRightOrOutside = 1;
constexpr int kClearOnLeft = 10;
constexpr int kClearOnRight = -10;
constexpr int kCrossingOnPolyline = 100;
constexpr int kOtherCrossing = 0;

// The first vertex against the entity when not even the extended entity meets the polyline.
int SideOfFirstVertex(const AcDbPolyline& polyline, const AcDbEntity& entity) {
    AcGePoint3d vertex;
    if (polyline.getPointAt(0, vertex) != Acad::eOk) return kOtherCrossing;
    const AcGePoint2d v(vertex.x, vertex.y);
    if (const AcDbLine* line = AcDbLine::cast(&entity)) {
        const AcGePoint3d start = line->startPoint();
        const AcGePoint3d end = line->endPoint();
        const AcGeVector3d run(end.x - start.x, end.y - start.y, 0.0);
        if (run.isZeroLength()) return kRightOrOutside;
        const AcGePoint2d foot = VqFun::geo::GetProjectionPoint(
            AcGeLine2d(AcGePoint2d(start.x, start.y), AcGePoint2d(end.x, end.y)), v);
        const AcGeVector3d toVertex(v.x - foot.x, v.y - foot.y, 0.0);
        return toVertex.angleTo(run, AcGeVector3d::kZAxis) > gemath::kPi ? kLeftOrInside
                                                                         : kRightOrOutside;
    }
    if (const AcDbArc* arc = AcDbArc::cast(&entity)) {
        const AcGePoint2d centre(arc->center().x, arc->center().y);
        return v.distanceTo(centre) < arc->radius() ? kLeftOrInside : kRightOrOutside;
    }
    return kRightOrOutside;
}

// The ends of a line or arc entity; false for other entities.
bool EndsOf(const AcDbEntity& entity, AcGePoint3d& start, AcGePoint3d& end) {
    if (const AcDbLine* line = AcDbLine::cast(&entity)) {
        start = line->startPoint();
        end = line->endPoint();
        return true;
    }
    if (const AcDbArc* arc = AcDbArc::cast(&entity)) {
        return arc->getStartPoint(start) == Acad::eOk && arc->getEndPoint(end) == Acad::eOk;
    }
    return false;
}

// Whether the polyline misses the entity, extended, once the entity is moved by `shift`.
// An intersection that fails tells nothing, so it does not count as a miss.
bool MissesAfterShift(const AcDbPolyline& polyline, AcDbEntity& entity, const AcGeVector3d& shift) {
    entity.transformBy(AcGeMatrix3d::translation(shift));
    AcGePoint3dArray crossings;
    return polyline.intersectWith(&entity, AcDb::kExtendArg, crossings) == Acad::eOk &&
           crossings.isEmpty();
}

bool OnPolyline(const AcDbPolyline& polyline, const AcGePoint3d& point) {
    AcGePoint3d found;
    const int place = VqPoly::GetPtIndex(polyline, point, found);
    return place == 1 || place == 3;
}

// The entity crosses the polyline, extended, at `crossings`.
int CrossingPosition(const AcDbPolyline& polyline, AcDbEntity& entity,
                     const AcGePoint3dArray& crossings) {
    AcGePoint3d start;
    AcGePoint3d end;
    if (!EndsOf(entity, start, end) || vqcommon::Compare(start, end) == 1) return kOtherCrossing;
    // The tangent at the middle of a line or arc runs along its chord, from start to end.
    const AcGeVector3d along = AcGeVector3d(end.x - start.x, end.y - start.y, 0.0).normal();
    const AcGeVector3d left(-along.y, along.x, 0.0);
    if (MissesAfterShift(polyline, entity, left)) return kClearOnLeft;
    if (MissesAfterShift(polyline, entity, -2.0 * left)) return kClearOnRight;
    if (crossings.length() < 2) return kOtherCrossing;
    return OnPolyline(polyline, crossings[0]) && OnPolyline(polyline, crossings[1])
               ? kCrossingOnPolyline
               : kOtherCrossing;
}

}  // namespace

int CVQGeoOpr::GetPolyPosition(const AcDbPolyline* polyline, AcDbEntity* entity) {
    if (polyline == nullptr || entity == nullptr) return kOtherCrossing;
    AcGePoint3dArray crossings;
    if (polyline->intersectWith(entity, AcDb::kExtendArg, crossings) != Acad::eOk ||
        crossings.isEmpty()) {
        return SideOfFirstVertex(*polyline, *entity);
    }
    return CrossingPosition(*polyline, *entity, crossings);
}

int CVQGeoOpr::GetPolyPosition(const AcDbPolyline* polyline, AcDbObjectId entityId) {
    if (polyline == nullptr) return kOtherCrossing;
    CVqAcDbOpenAction<AcDbEntity> opened;
    if (opened.OpenObject(entityId, AcDb::kForRead) != Acad::eOk) return kOtherCrossing;
    const std::unique_ptr<AcRxObject> copy(opened->clone());
    opened.CloseAction();
    AcDbEntity* entity = AcDbEntity::cast(copy.get());
    return entity != nullptr ? GetPolyPosition(polyline, entity) : kOtherCrossing;
}
