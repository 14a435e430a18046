#pragma once
// The offset cases of a text file under tests/data/offset (format at the top of each file),
// their metamorphic variants, comparisons of outlines by their points and by their measures,
// and an SVG picture of a case that fails.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/geometry/PolylineShapes.h"

namespace vqtest {

struct OffsetCase {
    std::string name;
    int line = 0;  // where the block starts
    bool closed = false;
    std::vector<PolyVertex> vertices;
    std::vector<double> distances;
    bool fails = false;
    // The result depends on the direction of travel (a merged run keeps the distance of its
    // first edge), so the case is not run reversed.
    bool oneWay = false;
    std::vector<PolyVertex> result;
    std::vector<int> map;  // the index map of an outward offset, when the block gives one
    int mode = 0;          // the mode of an outward offset
    int flags = 0;         // the flags of a checked outward offset
};

// Reads every block of the file; a malformed block fails the test that reads it.
std::vector<OffsetCase> ReadOffsetCases(const std::string& path);

// How a distance follows an edge when the outline is run the other way round: where a
// positive distance moves an edge to its left it changes sign; where it moves a ring
// outwards (whatever its orientation) it stays on a ring.
enum class Reversal { kNegatesDistances, kKeepsRingDistances };

struct OffsetVariant {
    std::string name;
    OffsetCase offset;
    // The result must start where the case's result starts; other variants may start
    // their ring anywhere.
    bool sameStart = false;
    // The index map still holds: the variant keeps the case's edges in their order.
    bool keepsMap = false;
    // The size of the case's unit in drawing units.
    double scale = 1.0;
};

// The case as given, run the other way round (unless one-way), started at every vertex of a ring,
// moved far from the origin and scaled up.
std::vector<OffsetVariant> VariantsOf(const OffsetCase& c, Reversal reversal);

// The same outline: as many vertices, the same signed area, length and extents within the
// tolerances below, and the same points and bulges one by one (from any start of a ring when
// `sameStart` is false). `scale` is the size of the case's unit in drawing units.
::testing::AssertionResult SameOutline(const std::vector<PolyVertex>& actual,
                                       const std::vector<PolyVertex>& expected, bool closed,
                                       bool sameStart, double scale);

// Writes `<name>.svg` in the working folder: the input outline and the offset result.
void WriteSvg(const std::string& name, const AcDbPolyline& input, const AcDbPolyline& result);

}  // namespace vqtest
