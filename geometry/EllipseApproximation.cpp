// CVQGeoOpr: an ellipse approximated by circular arcs through its points.

#include <utility>

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbEllipse.h"
#include "host/ed/CommandLine.h"
#include "host/ge/AcGeCircArc2d.h"
#include "support/arxbase/GUtilDb.h"
#include "support/arxbase/SetMyLayer.h"
#include "support/arxbase/VqAcDbOpenAction.h"

namespace {

// Below this many arcs the approximation strays visibly from the ellipse.
constexpr int kFewestArcs = 3;
const wchar_t* const kArcLayer = L"tempLayerName";

// The 2·count + 1 points at evenly spaced parameters from the ellipse's start to its end.
bool SampleEllipse(const AcDbEllipse& ellipse, int count, AcGePoint3dArray& points) {
    double startParam = 0.0;
    double endParam = 0.0;
    AcGePoint3d point;
    if (ellipse.getStartParam(startParam) != Acad::eOk ||
        ellipse.getEndParam(endParam) != Acad::eOk || ellipse.getStartPoint(point) != Acad::eOk) {
        return false;
    }
    points.append(point);
    const int steps = 2 * count;
    for (int i = 1; i < steps; ++i) {
        if (ellipse.getPointAtParam(startParam + (endParam - startParam) * i / steps, point) !=
            Acad::eOk) {
            return false;
        }
        points.append(point);
    }
    if (ellipse.getEndPoint(point) != Acad::eOk) return false;
    points.append(point);
    return true;
}

// The arc entity in the XY plane through three points, running counter-clockwise from the
// first to the last or, when they turn clockwise, from the last to the first. Null when the
// points make no circle.
AcDbArc* ArcThrough(const AcGePoint3d& first, const AcGePoint3d& middle, const AcGePoint3d& last) {
    AcGe::ErrorCondition error = AcGe::kOk;
    AcGeCircArc2d circle;
    circle.set(first.convert2d(), middle.convert2d(), last.convert2d(), error);
    if (error != AcGe::kOk) return nullptr;
    const AcGePoint2d centre = circle.center();
    double startAngle = (first.convert2d() - centre).angle();
    double endAngle = (last.convert2d() - centre).angle();
    const double turn = (middle - first).crossProduct(last - middle).z;
    if (turn < 0.0) std::swap(startAngle, endAngle);
    return new AcDbArc(AcGePoint3d(centre.x, centre.y, 0.0), AcGeVector3d::kZAxis, circle.radius(),
                       startAngle, endAngle);
}

}  // namespace

int CVQGeoOpr::ExplodeEllipse(AcDbObjectId id, AcDbObjectIdArray& arcs, int count) {
    SLPubCls::GjLayerParam_T layer;
    layer.lineType = L"CONTINUOUS";
    layer.layerName = kArcLayer;
    layer.colorIndex = 1;
    const SLPubCls::CSetMyLayer currentLayer(layer);

    AcGePoint3dArray points;
    {
        CVqAcDbOpenAction<AcDbEllipse> open;
        if (open.OpenObject(id, AcDb::kForRead) != Acad::eOk) return 0;
        if (count < kFewestArcs) {
            acutPrintf(L"分解的段数过少，不建议少于3段");
            return 0;
        }
        if (!SampleEllipse(*open.object(), count, points)) return 0;
    }
    for (int k = 0; k < count; ++k) {
        AcDbArc* arc = ArcThrough(points[2 * k], points[2 * k + 1], points[2 * k + 2]);
        if (arc == nullptr) return 0;
        AcDbObjectId arcId;
        if (!CGUtilDb::append(arc, kArcLayer, arcId)) {
            delete arc;
            return 0;
        }
        arc->close();
        arcs.append(arcId);
    }
    return 1;
}
