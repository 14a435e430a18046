#include "host/db/CurveEntityGeometry.h"

#include "host/ge/AcGeContext.h"

namespace vqdb {

double pointTolerance() { return AcGeContext::gTol.equalPoint(); }

Acad::ErrorStatus piecePointAtParam(const CurvePiece& piece, double param, AcGePoint3d& point) {
    if (!std::isfinite(param) || !piece.containsParam(param, pointTolerance()))
        return Acad::eInvalidInput;
    point = piece.pointAt(param);
    return Acad::eOk;
}

Acad::ErrorStatus pieceParamAtPoint(const CurvePiece& piece, const AcGePoint3d& point,
                                    double& param) {
    const double t = piece.isDegenerate() ? piece.lower : piece.closestParam(point);
    if (!(point.distanceTo(piece.pointAt(t)) <= pointTolerance())) return Acad::eInvalidInput;
    param = t;
    return Acad::eOk;
}

Acad::ErrorStatus pieceClosestPoint(const CurvePiece& piece, const AcGePoint3d& point,
                                    AcGePoint3d& closest, bool extend) {
    if (piece.isDegenerate()) {
        closest = piece.startPoint();
        return Acad::eOk;
    }
    closest = (extend ? piece.extended() : piece).closestPoint(point);
    return Acad::eOk;
}

Acad::ErrorStatus pieceExtents(const CurvePiece& piece, AcDbExtents& extents) {
    if (piece.isLinear() && !piece.isBounded()) return Acad::eInvalidExtents;
    const Box3d box = piece.box();
    extents = AcDbExtents(box.min, box.max);
    return Acad::eOk;
}

}  // namespace vqdb
