#pragma once
// The outline cases of a text file under tests/data (format at the top of the file), and an
// SVG picture of an outline and its result for a case that fails.

#include <string>
#include <vector>

#include "support/cadbase/PolyVertices.h"

namespace cadbase_test {

struct CleanExpectation {
    int mode = 0;
    std::vector<int> kept;  // indices of the input vertices that remain
};

struct OutlineCase {
    std::string name;
    int line = 0;  // where the block starts
    cadbase::PolyVertices poly;
    int crosses = -1;  // -1 when the block does not say
    std::vector<CleanExpectation> cleanUps;
};

// Reads every block of the file; a malformed block fails the test that reads it.
std::vector<OutlineCase> ReadOutlineCases(const std::string& path);

// Writes `<name>.svg` in the working folder: the input in blue, the result in red.
void WriteSvg(const std::string& name, const cadbase::PolyVertices& input,
              const cadbase::PolyVertices& result);

}  // namespace cadbase_test
