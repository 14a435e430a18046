#pragma once
// The geometry operations with their protected offset procedures opened for the tests.

#include "geometry/CVQGeoOpr.h"

namespace vqtest {

class OffsetProcedures : public CVQGeoOpr {
  public:
    using CVQGeoOpr::FindPtOnPoly;
    using CVQGeoOpr::GeneratePoly_Close;
    using CVQGeoOpr::GeneratePoly_NotClose;
    using CVQGeoOpr::GetIntersection;
    using CVQGeoOpr::MatchPoly_Close;
    using CVQGeoOpr::MovePoly_Close;
    using CVQGeoOpr::MovePoly_NotClose;
};

}  // namespace vqtest
