/*
 * The offset job is run on a drawing of four known outlines, and the polylines it appends are
 * compared with figures worked out by hand. The fixture saves the drawing and keeps the handles in
 * outline order, so the same index leads to an outline, its handle and its expected offset.
 * Results are appended after the sources, which is why tests look for them from index
 * kOutlines.size() on or at the back. The later tests cover distances per edge, the choice of
 * engine, and failures that must leave the output untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/tools/JobDrawings.h"

namespace {

using vqtest::Outline;
using vqtest::Quoted;
using vqtest::ReadOutline;
using vqtest::Vqcad;

const double kPi = std::acos(-1.0);
// Coordinates of these drawings stay below 10^3 units; results are exact up to rounding.
constexpr double kTolerance = 1e-6;

// A counter-clockwise square 0..100, a clockwise square 200..300, a disc of radius 50 round
// (500, 0) made of two arcs, and an open polyline, which the job leaves out.
const std::vector<Outline> kOutlines = {
    {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
    {{{200, 200}, {200, 300}, {300, 300}, {300, 200}}},
    {{{450, 0, 1.0}, {550, 0, 1.0}}},
    {{{0, 0}, {300, 300}}, false},
};

// What one offset must look like: its vertex count, area and world box. Together they fix size and
// place without depending on which vertex comes first.
struct Expected {
    int vertices;
    double area;
    AcGePoint2d min;
    AcGePoint2d max;
};

// The offsets of the three closed outlines by d.
std::vector<Expected> OffsetsBy(double d) {
    // The disc stays two arcs, and only its radius changes: d = 10 gives radius 60, area 3600 pi
    // and x from 440 to 560; d = -10 gives radius 40.
    const double radius = 50 + d;
    return {
        {4, (100 + 2 * d) * (100 + 2 * d), {-d, -d}, {100 + d, 100 + d}},
        {4, (100 + 2 * d) * (100 + 2 * d), {200 - d, 200 - d}, {300 + d, 300 + d}},
        {2, kPi * radius * radius, {500 - radius, -radius}, {500 + radius, radius}},
    };
}

void ExpectOutline(const ReadOutline& read, const Expected& expected, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(read.outline.closed);
    EXPECT_EQ(static_cast<int>(read.outline.vertices.size()), expected.vertices);
    // The tolerance grows with the area: 14400 may be off by 0.0144. The expected area must be
    // above zero, or the allowed difference would be nothing.
    EXPECT_NEAR(read.area, expected.area, kTolerance * expected.area);
    EXPECT_NEAR(read.min.x, expected.min.x, kTolerance);
    EXPECT_NEAR(read.min.y, expected.min.y, kTolerance);
    EXPECT_NEAR(read.max.x, expected.max.x, kTolerance);
    EXPECT_NEAR(read.max.y, expected.max.y, kTolerance);
}

class OffsetJob : public vqtest::JobTest {
  protected:
    void SetUp() override {
        JobTest::SetUp();
        m_handles = vqtest::SaveOutlines(m_drawing, kOutlines);
        // A fatal failure in SetUp keeps the test body from running, so the tests may index
        // m_handles without a check of their own.
        ASSERT_EQ(m_handles.size(), kOutlines.size());
    }

    std::vector<std::string> m_handles;
};

TEST_F(OffsetJob, AppendsTheOffsetOfEveryClosedPolylineOutwardsOrInwards) {
    // A positive distance moves outwards whichever way the vertices run: at 10 both squares get
    // sides of 120, at -10 sides of 80.
    for (const double distance : {10.0, -10.0}) {
        for (const char* name : {"out.dxf", "out.dwg"}) {
            SCOPED_TRACE(std::string(name) + " by " + std::to_string(distance));
            const auto output = m_folder / name;
            const vqtest::JobRun run = Vqcad("offset " + Quoted(m_drawing) + " " + Quoted(output) +
                                             " --distance=" + std::to_string(distance));
            ASSERT_EQ(run.exitCode, 0) << run.output;
            // The open polyline is not counted, so the disc is number 3 of 3 though the drawing
            // holds four outlines.
            EXPECT_NE(run.output.find("[3/3] polyline " + m_handles[2]), std::string::npos)
                << run.output;
            EXPECT_NE(run.output.find("saved " + output.string() + " with 3 offsets"),
                      std::string::npos)
                << run.output;

            const std::vector<ReadOutline> read = vqtest::ReadOutlines(output);
            // Four sources plus three offsets make 7 polylines: indexes 0 to 3 are the sources and
            // 4 to 6 the offsets in source order.
            ASSERT_EQ(read.size(), kOutlines.size() + 3);
            for (std::size_t i = 0; i < kOutlines.size(); ++i) {
                // Equal handles at equal positions show that the sources were neither written anew
                // nor put in another order.
                EXPECT_EQ(read[i].handle, m_handles[i]) << "the sources stay as they were";
                EXPECT_EQ(read[i].outline.vertices.size(), kOutlines[i].vertices.size());
            }
            const std::vector<Expected> expected = OffsetsBy(distance);
            for (std::size_t i = 0; i < expected.size(); ++i) {
                ExpectOutline(read[kOutlines.size() + i], expected[i],
                              "offset of polyline " + m_handles[i]);
            }
        }
    }
}

TEST_F(OffsetJob, OnlyThePolylineWithTheHandle) {
    const auto output = m_folder / "out.dxf";
    const vqtest::JobRun run = Vqcad("offset " + Quoted(m_drawing) + " " + Quoted(output) +
                                     " -d 25 --handle " + m_handles[1]);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<ReadOutline> read = vqtest::ReadOutlines(output);
    // One offset only, so the other closed outlines were left out by the handle.
    ASSERT_EQ(read.size(), kOutlines.size() + 1);
    // At 25 the square 200..300 becomes 175..325, with an area of 150 * 150 = 22500.
    ExpectOutline(read.back(), OffsetsBy(25)[1], "offset of the second square");
}

TEST_F(OffsetJob, AnOutlineWithNoSoundOffsetIsNamedAndTheOutputIsLeftAsItWas) {
    const auto input = m_folder / "point.dxf";
    // A point, and two squares moved in past their middles, which would turn inside out.
    const std::vector<std::string> handles =
        vqtest::SaveOutlines(input, {{{{5, 5}}}, kOutlines[0], kOutlines[1]});
    ASSERT_EQ(handles.size(), 3u);
    const auto output = m_folder / "out.dxf";
    // The output exists beforehand with contents of its own, so a run that truncates or replaces
    // it is noticed.
    vqtest::SaveOutlines(output, {kOutlines[3]});
    const std::string before = vqtest::FileText(output);
    // FileText gives an empty string for a file it cannot read, and two of those would compare
    // equal at the end of the test.
    ASSERT_FALSE(before.empty());
    // Moved in by 60, a side of 100 would become 100 - 2 * 60 = -20, so neither square has an
    // offset left.
    const vqtest::JobRun run = Vqcad("offset " + Quoted(input) + " " + Quoted(output) + " -d -60");
    EXPECT_NE(run.exitCode, 0);
    // The handles are indexed from 0, while the job numbers its polylines from 1.
    for (int k : {0, 1, 2}) {
        EXPECT_NE(run.output.find("[" + std::to_string(k + 1) + "/3] polyline " + handles[k] +
                                  ": no sound offset by the outward engine"),
                  std::string::npos)
            << run.output;
    }
    EXPECT_NE(run.output.find("vqcad offset: " + input.string() +
                              ": 3 of 3 polylines have no sound offset; " + output.string() +
                              " is left as it was"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(vqtest::FileText(output), before);
}

TEST_F(OffsetJob, OneDistancePerEdge) {
    const auto output = m_folder / "out.dxf";
    // The distances follow the edges in vertex order, starting at the edge from (0, 0) to (100,
    // 0). The width becomes 40 + 100 + 20 = 160 and the height 10 + 100 + 30 = 140.
    const vqtest::JobRun run = Vqcad("offset " + Quoted(m_drawing) + " " + Quoted(output) +
                                     " --distances 10,20,30,40 --handle " + m_handles[0]);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<ReadOutline> read = vqtest::ReadOutlines(output);
    ASSERT_EQ(read.size(), kOutlines.size() + 1);
    // Bottom out by 10, right by 20, top by 30, left by 40.
    ExpectOutline(read.back(), {4, 160.0 * 140.0, {-40, -10}, {120, 130}}, "the square");

    // The count of distances must equal the count of edges. A closed outline has as many edges as
    // vertices, here 4, so three distances are refused.
    const vqtest::JobRun wrong = Vqcad("offset " + Quoted(m_drawing) + " " + Quoted(output) +
                                       " --distances 10,20,30 --handle " + m_handles[0]);
    EXPECT_NE(wrong.exitCode, 0);
    EXPECT_NE(wrong.output.find("polyline " + m_handles[0] + ": 3 distances for 4 edges"),
              std::string::npos)
        << wrong.output;
}

TEST_F(OffsetJob, EveryEngineOffsetsTheSquares) {
    for (const char* engine : {"outward", "border", "simple"}) {
        SCOPED_TRACE(engine);
        const auto output = m_folder / (std::string(engine) + ".dxf");
        // The clockwise square is used, so each engine must find the outward side from the outline
        // itself and not from a counter-clockwise order.
        const vqtest::JobRun run = Vqcad("offset " + Quoted(m_drawing) + " " + Quoted(output) +
                                         " -d 10 --engine " + engine + " --handle " + m_handles[1]);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("offset by the " + std::string(engine) + " engine"),
                  std::string::npos)
            << run.output;
        // On a convex square moved outwards no edge disappears, so all three engines must agree on
        // the same four corners.
        const std::vector<ReadOutline> read = vqtest::ReadOutlines(output);
        ASSERT_EQ(read.size(), kOutlines.size() + 1);
        ExpectOutline(read.back(), OffsetsBy(10)[1], "the clockwise square");
    }
}

TEST_F(OffsetJob, TheSimpleEngineWarnsOfAResultThatCrossesItself) {
    // A square with a cut corner: moved in by 20 the cut edge turns round, and the simple
    // engine, which keeps every edge, leaves a swallowtail there. The outward engine drops
    // the edge.
    const auto input = m_folder / "cut.dxf";
    const std::vector<std::string> handles =
        vqtest::SaveOutlines(input, {{{{0, 0}, {100, 0}, {100, 90}, {90, 100}, {0, 100}}}});
    ASSERT_EQ(handles.size(), 1u);
    const std::string warning = "warning: the offset of polyline " + handles[0] + " crosses itself";
    const auto output = m_folder / "out.dxf";
    // Moved in by 20, the right and top edges lie at x = 80 and y = 80, and the cut line x + y =
    // 190 moves to about 161.7. It meets them at (80, 81.7) and (81.7, 80), so the cut edge now
    // runs the opposite way. This is only a warning, and the job still exits with 0.
    const vqtest::JobRun simple =
        Vqcad("offset " + Quoted(input) + " " + Quoted(output) + " -d -20 --engine simple");
    ASSERT_EQ(simple.exitCode, 0) << simple.output;
    EXPECT_NE(simple.output.find(warning), std::string::npos) << simple.output;
    // Without --engine the outward engine is used. It writes to the same output, so the drawing
    // read below is its result and not the simple engine's.
    const vqtest::JobRun outward =
        Vqcad("offset " + Quoted(input) + " " + Quoted(output) + " -d -20");
    ASSERT_EQ(outward.exitCode, 0) << outward.output;
    EXPECT_EQ(outward.output.find("warning"), std::string::npos) << outward.output;
    const std::vector<ReadOutline> read = vqtest::ReadOutlines(output);
    ASSERT_EQ(read.size(), 2u);
    // Four vertices instead of the source's five: the corner (80, 80) lies inside the moved cut
    // line, so the cut edge has no part in the result.
    ExpectOutline(read.back(), {4, 60.0 * 60.0, {20, 20}, {80, 80}}, "the square moved in");
}

TEST_F(OffsetJob, BadInputExitsNonZeroWithTheReasonAndWritesNothing) {
    const std::string input = Quoted(m_drawing);
    const auto output = m_folder / "out.dxf";
    const std::string out = " " + Quoted(output);
    // Each case is refused for a reason of its own: a missing input, no distance or both kinds at
    // once, a bad number, an unknown engine, an open polyline or an output folder that does not
    // exist. "nan" has its own message because it parses as a number and is refused only for not
    // being finite. An open polyline is passed over when all are offset, but is an error when
    // named by its handle.
    const struct {
        std::string arguments;
        std::string reason;
    } cases[] = {
        {"offset " + Quoted(m_folder / "missing.dxf") + out + " -d 1", "missing.dxf: cannot open"},
        {"offset " + input + out, "give the distance with --distance D or --distances a,b,c,..."},
        {"offset " + input + out + " -d 1 --distances 1,2,3,4", "excludes"},
        {"offset " + input + out + " --distances 1,x,3,4", "x"},
        {"offset " + input + out + " --distances 1,nan,3,4",
         "--distances: \"nan\" is not a finite number"},
        {"offset " + input + out + " -d 1 --engine mitre", "mitre"},
        {"offset " + input + out + " -d ten", "ten"},
        {"offset " + input + out + " -d nan", "--distance: \"nan\" is not a finite number"},
        {"offset " + input + out + " -d 1 --handle " + m_handles[3],
         "plan.dxf: the polyline " + m_handles[3] + " is not closed"},
        {"offset " + input + " " + Quoted(m_folder / "no" / "out.dxf") + " -d 1",
         "out.dxf: cannot create"},
    };
    for (const auto& c : cases) {
        const vqtest::JobRun run = Vqcad(c.arguments);
        EXPECT_NE(run.exitCode, 0) << c.arguments;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << c.arguments << "\n"
                                                                << run.output;
    }
    // One check after the loop is enough, as a file written by any of the cases would still be
    // there.
    EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
