#pragma once
// A ray: the half line from a base point along a unit direction. Its parameter is the
// distance from the base point, its start point; it has no end point. Extended, it is
// the whole line.

#include "host/db/entities/RayCurve.h"

class AcDbRay : public vqdb::RayCurve<AcDbRay> {
  public:
    ACRX_DECLARE_MEMBERS(AcDbRay);
    static constexpr const wchar_t* kSubclassName = L"AcDbRay";
    AcDbRay() = default;

    vqdb::CurvePath curvePath(bool extend) const;
};
