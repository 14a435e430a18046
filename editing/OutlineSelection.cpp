#include "editing/OutlineSelection.h"

#include "editing/PointLists.h"
#include "geometry/CVQGeoOpr.h"
#include "support/arxbase/ArxDbgSelSet.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace VqFun {
namespace ent {

namespace {

constexpr int kSamplesPerArc = 10;
constexpr double kCloseOutlinePoints = 1.0;  // drawing units (millimetres)

void SelectInside(AcGePoint2dArray& outline, AcDbObjectIdArray& ids) {
    MoveSamePoints(outline, kCloseOutlinePoints);
    AcGePoint3dArray polygon;
    vqcommon::Change2DptsTo3D(outline, polygon);
    cad::ArxDbgSelSet selection;
    selection.crossingPolygonSelect(polygon, nullptr);
    AcDbObjectIdArray selected;
    selection.asArray(selected);
    ids.append(selected);
}

}  // namespace

int GetObjInView(AcDbObjectId polylineId, AcDbObjectIdArray& ids) {
    AcGePoint2dArray outline;
    if (CVQGeoOpr::Instance()->GetNearVertex(polylineId, outline, kSamplesPerArc) == 0) return 0;
    SelectInside(outline, ids);
    return 1;
}

int GetObjInView(const AcDbPolyline& polyline, AcDbObjectIdArray& ids) {
    AcGePoint2dArray outline;
    if (CVQGeoOpr::Instance()->GetNearVertex(polyline, outline, kSamplesPerArc) == 0) return 0;
    SelectInside(outline, ids);
    return 1;
}

}  // namespace ent
}  // namespace VqFun
