/*
 * Judges an edge by its bulge and its two end points; StraightEdgeIndex asks this before it
 * divides by an edge's length.
 */
#include "shapes/StraightEdge.h"

#include <cmath>

#include "shapes/CPolyline_BianInfo.h"
#include "shapes/CPolyline_VertexInfo.h"
#include "shapes/RepairTolerances.h"
#include "support/baseclass/NumberHelpers.h"

namespace vqshapes {

namespace {

bool IsFinite(const AcGePoint3d& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace

bool HasDirection(const CPolyline_BianInfo& edge) {
    const AcGePoint3d start = edge.GetStartPointInfo()->GetPointPt3d();
    const AcGePoint3d end = edge.GetEndPointInfo()->GetPointPt3d();
    // The finite checks are needed because a NaN distance would pass the negated comparison.
    return vqcommon::GetAbs(edge.GetBugle()) <= kStraightBulge && IsFinite(start) &&
           IsFinite(end) && !(start.distanceTo(end) < kShortEdge);
}

}  // namespace vqshapes
