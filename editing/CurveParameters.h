#pragma once
// Points and parameters of host curves, with the curve's own start and end answered
// exactly: a point that equals the start (or end) point gets the start (or end)
// parameter without asking the curve, and the parameter 0 or the end parameter gets the
// start or end point.

#include "frame/VqExport.h"
#include "host/ge/AcGePoint3d.h"

class AcDbCurve;

namespace VqFun {
namespace ent {

// The point at `param`: the start point for a parameter equal to 0, the end point for one
// equal to the end parameter (by vqcommon::CompareDbl), else the curve's getPointAtParam.
// 1 when the point was found; 0 (point unchanged) otherwise or for a null curve.
VQ_EXPORT int GetPointAtParam(const AcDbCurve* curve, double param, AcGePoint3d& point);

// The parameter of `point`: the start parameter when it equals the start point, the end
// parameter when it equals the end point (vqcommon::Compare), else the curve's
// getParamAtPoint. 1 when the point lies on the curve; 0 (param unchanged) otherwise or for
// a null curve.
VQ_EXPORT int GetParamAtPoint(const AcDbCurve* curve, const AcGePoint3d& point, double& param);

}  // namespace ent
}  // namespace VqFun
