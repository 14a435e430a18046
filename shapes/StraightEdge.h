#pragma once
// Whether an outline edge has a direction that overlaps can be judged by: straight (bulge
// within kStraightBulge), with finite ends at least kShortEdge apart.

class CPolyline_BianInfo;

namespace vqshapes {

bool HasDirection(const CPolyline_BianInfo& edge);

}  // namespace vqshapes
