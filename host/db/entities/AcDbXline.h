#pragma once
// An xline: the unbounded construction line through a base point along a unit direction.
// Its parameter is the signed distance from the base point; it has no start or end point.

#include "host/db/entities/RayCurve.h"

class AcDbXline : public vqdb::RayCurve<AcDbXline> {
  public:
    ACRX_DECLARE_MEMBERS(AcDbXline);
    static constexpr const wchar_t* kSubclassName = L"AcDbXline";
    AcDbXline() = default;

    vqdb::CurvePath curvePath(bool extend) const;
};
