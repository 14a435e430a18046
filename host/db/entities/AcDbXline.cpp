/*
 * Describes an xline as one line piece, the same with or without extension.
 */
#include "host/db/entities/AcDbXline.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbXline, AcDbCurve, L"XLINE", vqdb::NewObject<AcDbXline>);

vqdb::CurvePath AcDbXline::curvePath(bool) const {
    return vqdb::CurvePath::single(vqdb::CurvePiece::line(ray().base, ray().unitDir));
}
