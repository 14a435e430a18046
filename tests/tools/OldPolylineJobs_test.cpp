/*
 * Runs the vqcad jobs offset, ptin, repair and info on a drawing that holds one old-style polyline
 * for each row of a shared case table. The fixture writes that drawing before each test and keeps
 * the handles in table order, so a row's index leads to its expected values and to its lines in
 * the output. Each row also says whether offset and ptin take the polyline or pass over it. The
 * tests match the text a job prints, and check a written drawing by reading its outlines back and
 * by a second run of info.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/tools/JobDrawings.h"
#include "tests/tools/R12Drawing.h"

namespace {

using vqtest::OldKind;
using vqtest::OldPolyline;
using vqtest::Quoted;
using vqtest::ReadOutline;
using vqtest::Vertex;
using vqtest::Vqcad;

const double kPi = std::acos(-1.0);
constexpr double kTolerance = 1e-6;
// The first row of kCases has this distance worked into its literals (110 = 100 + 10, 120 = 100 +
// 2 * 10, 60 = 50 + 10), so a change here must be carried over there by hand.
constexpr double kDistance = 10.0;

// The offset of a square with a side of `side` by `d`: mitred corners keep it a square.
double GrownSquare(double side, double d) { return (side + 2 * d) * (side + 2 * d); }

// The position of a row is its identity: kPoints, kRefusals and the repair test refer to rows by
// number, so reordering breaks them. A further row can also change the totals that the repair test
// expects.
struct OldCase {
    const char* name;
    OldPolyline polyline;
    bool outline;      // taken by offset and ptin
    double grownArea;  // after the offset by kDistance (outlines only)
};

// The square 0..100 whose right side is a half circle bulging out to x = 150 meets it along
// its tangents: its offset is a rectangle 110 by 120 and a half circle of radius 60.
const OldCase kCases[] = {
    {"a closed square with a half-circle side",
     {{{{0, 0}, {100, 0, 1.0}, {100, 100}, {0, 100}}}, OldKind::Simple, "Walls"},
     true,
     110.0 * 120.0 + kPi * 60.0 * 60.0 / 2.0},
    {"a mirrored closed square",
     {{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true, true}},
     true,
     GrownSquare(100, kDistance)},
    {"a closed square with a repeated vertex",
     {{{{200, 0}, {250, 0}, {250, 0}, {250, 50}, {200, 50}}}, OldKind::Simple, "Slabs"},
     true,
     GrownSquare(50, kDistance)},
    {"a spline-fit square",
     {{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}}, OldKind::SplineFit},
     false,
     0.0},
    {"a closed 3D polyline",
     {{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}}, OldKind::Polyline3d},
     false,
     0.0},
    {"an open simple polyline", {{{{0, 0}, {100, 0}, {100, 100}}, false}}, false, 0.0},
};

class OldPolylineJobs : public vqtest::JobTest {
  protected:
    void SetUp() override {
        JobTest::SetUp();
        std::vector<OldPolyline> polylines;
        for (const OldCase& c : kCases) polylines.push_back(c.polyline);
        m_handles = vqtest::WriteR12Polylines(m_drawing, polylines);
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with
        // handles that are out of step with kCases.
        ASSERT_EQ(m_handles.size(), std::size(kCases));
    }

    // Looks for the handle together with what follows it in a heading, a colon or a space and
    // bracket, so that a handle 2A is not found inside 2A1. The repair lines have the colon, the
    // ptin blocks the bracket.
    bool Names(const std::string& output, std::size_t k) const {
        return output.find("polyline " + m_handles[k] + ":") != std::string::npos ||
               output.find("polyline " + m_handles[k] + " (") != std::string::npos;
    }

    // m_handles[k] belongs to kCases[k].
    std::vector<std::string> m_handles;
};

TEST_F(OldPolylineJobs, OffsetGrowsEachClosedSimpleOneAndSkipsTheOthers) {
    const auto output = m_folder / "offset.dxf";
    const vqtest::JobRun run = Vqcad("offset " + Quoted(m_drawing) + " " + Quoted(output) +
                                     " --distance " + std::to_string(kDistance));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The results are the only lightweight polylines, in the order of their sources.
    const std::vector<ReadOutline> results = vqtest::ReadOutlines(output);
    // Index of the next unread result. It moves on only for rows with an outline, so rows 0, 1 and
    // 2 pair with results 0, 1 and 2 and the skipped rows use up none.
    std::size_t next = 0;
    for (std::size_t k = 0; k < std::size(kCases); ++k) {
        const OldCase& c = kCases[k];
        SCOPED_TRACE(c.name);
        // Checked both ways: a taken polyline must be named, and a skipped one must not be.
        EXPECT_EQ(Names(run.output, k), c.outline) << run.output;
        if (!c.outline) continue;
        ASSERT_LT(next, results.size());
        const ReadOutline& result = results[next++];
        EXPECT_NEAR(result.area, c.grownArea, kTolerance);
        // A mirrored source has its normal along -Z, and the result must keep that rather than
        // come out turned over.
        EXPECT_EQ(result.normalZ, c.polyline.outline.mirrored ? -1.0 : 1.0);
    }
    // Catches surplus results, such as an outline made from a polyline that should have been
    // skipped.
    EXPECT_EQ(next, results.size());
    // Each result is on the layer of its source.
    const vqtest::JobRun info = Vqcad("info " + Quoted(output));
    EXPECT_NE(info.output.find("LWPOLYLINE on Walls: 1\n"), std::string::npos) << info.output;
    EXPECT_NE(info.output.find("LWPOLYLINE on Slabs: 1\n"), std::string::npos) << info.output;
}

// The point is kept as text because it goes into the command line as it stands and is expected
// back unchanged in the answer.
struct PointCase {
    std::size_t polyline;  // index into kCases
    const char* point;
    const char* answer;
};

// Row 0 reaches x = 150 at the middle of its half circle, centre (100, 50) and radius 50: x = 140
// is 40 from the centre, 160 is 60. Row 1 is mirrored, which negates x, so its square covers
// -100..0 and (50, 50) is outside it.
const PointCase kPoints[] = {
    {0, "50,50", "inside"},          {0, "140,50", "inside"},          {0, "160,50", "outside"},
    {0, "150,50", "on the outline"}, {0, "50,-10", "outside"},         {1, "-50,50", "inside"},
    {1, "50,50", "outside"},         {1, "-100,50", "on the outline"}, {2, "225,25", "inside"},
    {2, "50,50", "outside"},
};

TEST_F(OldPolylineJobs, PtinAnswersForEachClosedSimpleOne) {
    std::string points;
    for (const PointCase& p : kPoints) points += std::string(" ") + p.point;
    const vqtest::JobRun run = Vqcad("ptin " + Quoted(m_drawing) + points);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (std::size_t k = 0; k < std::size(kCases); ++k) {
        SCOPED_TRACE(kCases[k].name);
        EXPECT_EQ(Names(run.output, k), kCases[k].outline) << run.output;
    }
    for (const PointCase& p : kPoints) {
        SCOPED_TRACE(std::string(kCases[p.polyline].name) + " at " + p.point);
        const std::string handle = m_handles[p.polyline];
        // The same point has different answers for different outlines (50,50 is inside row 0 and
        // outside row 1), so the search is limited to the block of this handle. For the last block
        // the end is npos, and substr then runs to the end of the output.
        const std::size_t block = run.output.find("polyline " + handle + " (");
        ASSERT_NE(block, std::string::npos) << run.output;
        const std::size_t end = run.output.find("polyline ", block + 1);
        const std::string lines = run.output.substr(block, end - block);
        // The two leading spaces anchor the point at the start of its line; without them 50,50
        // would also match the tail of -50,50.
        EXPECT_NE(lines.find(std::string("  ") + p.point + " " + p.answer + "\n"),
                  std::string::npos)
            << lines;
    }
}

TEST_F(OldPolylineJobs, RepairReplacesASimpleOneThatLosesVerticesByALightweightPolyline) {
    const auto output = m_folder / "repaired.dxf";
    const vqtest::JobRun run = Vqcad("repair " + Quoted(m_drawing) + " " + Quoted(output));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("polyline " + m_handles[0] + ": removed 0 of 4 vertices\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("polyline " + m_handles[2] +
                              ": removed 1 of 5 vertices; replaced by lightweight polyline "),
              std::string::npos)
        << run.output;
    // The 4 are the simple polylines, rows 0, 1, 2 and 5; the spline-fit and the 3D one are not
    // counted.
    EXPECT_NE(run.output.find("1 vertices removed from 1 of 4 polylines"), std::string::npos)
        << run.output;
    for (std::size_t k = 3; k < 5; ++k) EXPECT_FALSE(Names(run.output, k)) << run.output;

    const std::vector<ReadOutline> read = vqtest::ReadOutlines(output);
    ASSERT_EQ(read.size(), 1u);
    // The square of row 2 with its second (250, 0) dropped; the order and the starting vertex
    // stay.
    const std::vector<Vertex> repaired = {{200, 0}, {250, 0}, {250, 50}, {200, 50}};
    ASSERT_EQ(read[0].outline.vertices.size(), repaired.size());
    EXPECT_TRUE(read[0].outline.closed);
    for (std::size_t i = 0; i < repaired.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(read[0].outline.vertices[i].x, repaired[i].x, kTolerance);
        EXPECT_NEAR(read[0].outline.vertices[i].y, repaired[i].y, kTolerance);
    }
    // The replaced one is gone, its replacement on its layer; the others stay as they were.
    const vqtest::JobRun info = Vqcad("info " + Quoted(output));
    EXPECT_NE(info.output.find("LWPOLYLINE on Slabs: 1\n"), std::string::npos) << info.output;
    EXPECT_EQ(info.output.find("POLYLINE (2D) on Slabs"), std::string::npos) << info.output;
    // The 3 are rows 1, 3 and 5, which name no layer; row 4 is a 3D polyline and is not listed as
    // 2D.
    EXPECT_NE(info.output.find("POLYLINE (2D) on 0: 3\n"), std::string::npos) << info.output;
    EXPECT_NE(info.output.find("POLYLINE (2D) on Walls: 1\n"), std::string::npos) << info.output;
}

struct RefusalCase {
    const char* name;
    std::size_t polyline;
    const char* reason;
};

const RefusalCase kRefusals[] = {
    {"a spline-fit one", 3, " is curve- or spline-fit"},
    {"a 3D one", 4, " names no polyline"},
};

// Without a handle ptin passes over these polylines and succeeds; asked for one by its handle, it
// must fail and give the reason.
TEST_F(OldPolylineJobs, AHandleOfAPolylineOfAnotherKindIsRefused) {
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.name);
        const vqtest::JobRun run =
            Vqcad("ptin " + Quoted(m_drawing) + " 1,2 --handle " + m_handles[c.polyline]);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
    }
}

}  // namespace
