/*
 * Packs distances into the array type the offset calls take, and builds a fixed open segment as a
 * sentinel output that is rebuilt for comparison afterwards.
 */
#include "tests/geometry_offset/OffsetInputs.h"

#include "tests/geometry_offset/OffsetCases.h"

namespace vqtest {

AcGeDoubleArray Distances(const std::vector<double>& values) {
    AcGeDoubleArray distances;
    for (double d : values) distances.append(d);
    return distances;
}

std::unique_ptr<AcDbPolyline> Untouched() { return MakePolyline({{-7, -7}, {-3, -7}}, false); }

::testing::AssertionResult IsUntouched(const AcDbPolyline& output) {
    return SameOutline(VerticesOf(output), VerticesOf(*Untouched()), false, true, 1.0);
}

}  // namespace vqtest
