// CVQGeoOpr: lengthening lines, arcs and polylines at one end.

#include "geometry/CVQGeoOpr.h"
#include "geometry/CVqGeCurve.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/arxbase/VqAcDbOpenAction.h"
#include "support/cadbase/VqPoly.h"

int CVQGeoOpr::ExtendPoly(AcDbObjectId id, int which, double dist) {
    CVqAcDbOpenAction<AcDbEntity> open;
    if (open.OpenObject(id, AcDb::kForWrite) != Acad::eOk) return 0;
    AcDbPolyline* polyline = AcDbPolyline::cast(open.object());
    return polyline != nullptr ? VqPoly::ExtendPoly(*polyline, which, dist) : 0;
}

int CVQGeoOpr::ExtendLineOrArc(AcDbObjectId id, int which, double dist) {
    CVqAcDbOpenAction<AcDbEntity> open;
    if (open.OpenObject(id, AcDb::kForWrite) != Acad::eOk) return 0;
    AcDbLine* line = AcDbLine::cast(open.object());
    AcDbArc* arc = AcDbArc::cast(open.object());
    if ((line == nullptr && arc == nullptr) || (which != 0 && which != 1)) return 0;

    // The edge runs as the entity does, so its start is the entity's start.
    const bool atStart = which == 1;
    CVqGeCurve edge(open.object());
    AcGePoint2d moved;
    if (!edge.ExtendByLength(dist, atStart ? 0 : 1, moved)) return 0;
    if (line != nullptr) {
        // The moved end keeps its height.
        const AcGePoint3d old = atStart ? line->startPoint() : line->endPoint();
        const AcGePoint3d end(moved.x, moved.y, old.z);
        return (atStart ? line->setStartPoint(end) : line->setEndPoint(end)) == Acad::eOk ? 1 : 0;
    }
    // The arc entity runs counter-clockwise about its own normal from its start angle to its
    // end angle, so the edge's turn by dist / radius widens those angles.
    const double turn = dist / arc->radius();
    const Acad::ErrorStatus status = atStart ? arc->setStartAngle(arc->startAngle() - turn)
                                             : arc->setEndAngle(arc->endAngle() + turn);
    return status == Acad::eOk ? 1 : 0;
}

int CVQGeoOpr::Extend(AcDbObjectId id, int which, double dist) {
    bool isPolyline = false;
    {
        CVqAcDbOpenAction<AcDbEntity> open;
        if (open.OpenObject(id, AcDb::kForRead) != Acad::eOk) return 0;
        const AcDbEntity* entity = open.object();
        if (AcDbLine::cast(entity) == nullptr && AcDbArc::cast(entity) == nullptr) {
            if (AcDbPolyline::cast(entity) == nullptr) return 0;
            isPolyline = true;
        }
    }
    return isPolyline ? ExtendPoly(id, which, dist) : ExtendLineOrArc(id, which, dist);
}
