#include "support/arxbase/VqFunGeo.h"

#include <cmath>

#include "host/db/entities/AcDbArc.h"

namespace VqFun {
namespace geo {

int GetArcBugle(const AcDbArc* arc, double& bulge) {
    if (arc == nullptr) return 0;
    const double magnitude = std::tan(arc->totalAngle() / 4);
    bulge = arc->normal().z < 0 ? -magnitude : magnitude;
    return 1;
}

}  // namespace geo
}  // namespace VqFun
