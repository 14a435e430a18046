#include "host/db/entities/AcDbRay.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbRay, AcDbCurve, L"RAY", vqdb::NewObject<AcDbRay>);

vqdb::CurvePath AcDbRay::curvePath(bool extend) const {
    const vqdb::CurvePiece piece = vqdb::CurvePiece::ray(ray().base, ray().unitDir);
    return vqdb::CurvePath::single(extend ? piece.extended() : piece);
}
