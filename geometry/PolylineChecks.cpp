// Thin wrappers over the CAD base library's polyline checks, and the trace header.

#include "geometry/CVQGeoOpr.h"
#include "geometry/OpenedPolyline.h"
#include "support/cadbase/VqPoly.h"

int CVQGeoOpr::RemoveVertexNotNeed(AcDbObjectId polylineId, int mode) {
    return vqgeo::OnOpenedPolyline(polylineId, AcDb::kForWrite, [mode](AcDbPolyline* polyline) {
        return VqPoly::RemoveVertexNotNeed(*polyline, mode);
    });
}

int CVQGeoOpr::IsSelfIntersect(AcDbObjectId polylineId) {
    return vqgeo::OnOpenedPolyline(polylineId, AcDb::kForRead, [](const AcDbPolyline* polyline) {
        return VqPoly::IsSelfIntersect(*polyline);
    });
}

CString CVQGeoOpr::TracePoly(const AcDbPolyline* polyline) { return L"\n 追踪poly 开始 <信息: "; }
