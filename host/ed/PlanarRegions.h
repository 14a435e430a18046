#pragma once
// Regions of the plane bounded by straight and circular edges, found the way the host's
// boundary search finds them: the edges are split wherever they meet, loose ends are
// dropped, the rest is traced into loops, and the region around a point is the smallest
// loop that holds it, with the loops of other figures lying directly inside it (islands).

#include <vector>

#include "host/ge/AcGePoint2d.h"

namespace vqed {

// Ends closer than this are one point. Millimetre drawings of buildings with coordinates up
// to 10^6: computed crossings are good to about 10^-9, and nothing drawn is this small.
constexpr double kRegionPointTolerance = 1e-6;

// A straight edge (bulge 0) or a circular arc from start to end whose bulge is the tangent
// of a quarter of its included angle, positive counter-clockwise.
struct BulgeEdge {
    AcGePoint2d start;
    AcGePoint2d end;
    double bulge = 0.0;
};

// A closed loop: the edge from vertex i to the next (the last to the first) has bulge i.
struct RegionLoop {
    std::vector<AcGePoint2d> vertices;
    std::vector<double> bulges;
    double area = 0.0;  // enclosed area, positive (loops are counter-clockwise)
};

struct Region {
    RegionLoop outer;
    std::vector<RegionLoop> islands;
};

// The region around `point`. False when the point lies in no closed loop of the edges.
// Every loop starts at its lowest-leftmost vertex and runs counter-clockwise.
bool FindRegionAround(const std::vector<BulgeEdge>& edges, const AcGePoint2d& point,
                      bool withIslands, Region& region);

}  // namespace vqed
