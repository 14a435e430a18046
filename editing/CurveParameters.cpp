/*
 * Converts between points and parameters of a curve, answering the two ends from the curve's own
 * end data before falling back on its general calculation. Host statuses are reduced to 1 or 0.
 */
#include "editing/CurveParameters.h"

#include "host/db/entities/AcDbCurve.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace VqFun {
namespace ent {

int GetPointAtParam(const AcDbCurve* curve, double param, AcGePoint3d& point) {
    if (curve == nullptr) return 0;
    if (vqcommon::CompareDbl(param, 0.0) == 0) {
        return curve->getStartPoint(point) == Acad::eOk ? 1 : 0;
    }
    double endParam = 0.0;
    // If the end parameter cannot be read, the curve's own calculation below decides.
    if (curve->getEndParam(endParam) == Acad::eOk && vqcommon::CompareDbl(param, endParam) == 0) {
        return curve->getEndPoint(point) == Acad::eOk ? 1 : 0;
    }
    return curve->getPointAtParam(param, point) == Acad::eOk ? 1 : 0;
}

int GetParamAtPoint(const AcDbCurve* curve, const AcGePoint3d& point, double& param) {
    if (curve == nullptr) return 0;
    AcGePoint3d curvePoint;
    // The start is tested first, so on a closed curve, where both ends meet, the start parameter
    // wins.
    if (curve->getStartPoint(curvePoint) == Acad::eOk &&
        vqcommon::Compare(point, curvePoint) == 1) {
        return curve->getStartParam(param) == Acad::eOk ? 1 : 0;
    }
    if (curve->getEndPoint(curvePoint) == Acad::eOk && vqcommon::Compare(point, curvePoint) == 1) {
        return curve->getEndParam(param) == Acad::eOk ? 1 : 0;
    }
    return curve->getParamAtPoint(point, param) == Acad::eOk ? 1 : 0;
}

}  // namespace ent
}  // namespace VqFun
