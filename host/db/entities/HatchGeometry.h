#pragma once
// The plane geometry of hatches: loops of vertices with bulges, their areas, and families
// of parallel pattern lines clipped to the loops by the even-odd rule.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGeVector2d.h"

namespace vqdb {

// A closed loop: edge i runs from vertex i to vertex i + 1 (the last back to the first)
// with bulge i.
struct HatchLoop {
    std::int32_t type = 0;
    std::vector<AcGePoint2d> vertices;
    std::vector<double> bulges;  // one per vertex
};

// Continuous parallel lines along `angle` through `base`, one every `offset` (the vector
// from a line to the next).
struct PatternLine {
    double angle;
    AcGePoint2d base;
    AcGeVector2d offset;
};

struct HatchLine {
    AcGePoint2d start;
    AcGePoint2d end;
};

// The loop as a closed polygon: straight edges as they are, arcs as chords of at most one
// degree each (their points are on the arc).
std::vector<AcGePoint2d> flattenLoop(const HatchLoop& loop);

// The signed area of the loop, arcs included (positive counter-clockwise).
double loopArea(const HatchLoop& loop);

// The area inside an odd number of the loops (loops that do not cross each other).
double evenOddArea(const std::vector<const HatchLoop*>& loops);

// Appends to `lines` the pieces of the family's lines that lie inside an odd number of
// the polygons, line by line and along each line. False (with `lines` as it was) when that
// would make more than `limit` lines in all.
bool clipPatternLines(const std::vector<std::vector<AcGePoint2d>>& polygons,
                      const PatternLine& family, size_t limit, std::vector<HatchLine>& lines);

}  // namespace vqdb
