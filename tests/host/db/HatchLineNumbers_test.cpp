#include <gtest/gtest.h>

#include <vector>

#include "host/db/entities/HatchGeometry.h"

namespace {

// Pattern lines far from the origin, where doubles no longer step by one, are refused
// rather than counted through for ever (or cast to a line number out of range).
TEST(HatchLineNumbers, LinesBeyondExactNumbersAreRefused) {
    const struct {
        const char* what;
        double at;
        double size;  // a few lines of spacing 1 across
        bool clipped;
    } cases[] = {
        {"near the origin", 0.0, 10.0, true},
        {"at 1e6", 1e6, 10.0, true},
        // 2^60: the next double is 256 further, so a step of one stays where it is.
        {"at 2^60", 1152921504606846976.0, 256.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::vector<AcGePoint2d>> square = {{{c.at, c.at},
                                                               {c.at + c.size, c.at},
                                                               {c.at + c.size, c.at + c.size},
                                                               {c.at, c.at + c.size}}};
        const vqdb::PatternLine family{0.0, AcGePoint2d(0, 0), AcGeVector2d(0, 1)};
        std::vector<vqdb::HatchLine> lines;
        EXPECT_EQ(vqdb::clipPatternLines(square, family, 1000, lines), c.clipped);
        EXPECT_EQ(lines.empty(), !c.clipped);
    }
}

}  // namespace
