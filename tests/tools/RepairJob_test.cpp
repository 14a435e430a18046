/*
 * Saves a table of outlines as polylines in one drawing, runs the vqcad repair command on it and
 * reads the result back. Each row of the table holds an input and the vertices and area it must
 * have afterwards, and its position ties together the polyline, its handle and its line in the
 * report. The tests repair the whole drawing, then a single polyline picked by handle, then try
 * arguments that must fail without leaving an output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/tools/JobDrawings.h"

namespace {

using vqtest::Outline;
using vqtest::Quoted;
using vqtest::ReadOutline;
using vqtest::Vertex;
using vqtest::Vqcad;

// Stands above kCases, whose last area uses it: both are set up at run time, in the order they are
// written.
const double kPi = std::acos(-1.0);
// Coordinates of these drawings stay below 10^3 units; repaired vertices are input vertices.
constexpr double kTolerance = 1e-6;

struct RepairCase {
    const char* name;
    Outline input;
    std::vector<Vertex> repaired;
    double area;  // of the repaired outline
};

// The report texts expected below spell out 4 polylines, 3 changed and 4 vertices removed (0 + 2 +
// 1 + 1), so a new row changes them too. In the last row the rectangle of 200 by 100 loses a half
// circle of radius 50, because the arc from (100, 0) to (200, 0) dips into it: 20000 - 1250π is
// about 16073.
const RepairCase kCases[] = {
    {"a clean square stays",
     {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
     {{0, 0}, {100, 0}, {100, 100}, {0, 100}},
     10000},
    {"a spike out of the right side is cut at its base",
     {{{0, 0}, {100, 0}, {100, 50}, {150, 50}, {100, 50}, {100, 100}, {0, 100}}},
     {{0, 0}, {100, 0}, {100, 50}, {100, 100}, {0, 100}},
     10000},
    {"a repeated vertex of an open polyline goes",
     {{{0, 0}, {50, 0}, {50, 0}, {50, 50}}, false},
     {{0, 0}, {50, 0}, {50, 50}},
     1250},
    {"a repeated vertex after an arc goes, the arc into the outline stays",
     {{{0, 0}, {100, 0, 1.0}, {200, 0}, {200, 0}, {200, -100}, {0, -100}}},
     {{0, 0}, {100, 0, 1.0}, {200, 0}, {200, -100}, {0, -100}},
     20000 - 1250 * kPi},
};

class RepairJob : public vqtest::JobTest {
  protected:
    // The base fixture is set up first, since the drawing is saved to its m_drawing. A failed
    // ASSERT here keeps the test body from running, so the tests can index m_handles by row.
    void SetUp() override {
        JobTest::SetUp();
        std::vector<Outline> outlines;
        for (const RepairCase& c : kCases) outlines.push_back(c.input);
        m_handles = vqtest::SaveOutlines(m_drawing, outlines);
        ASSERT_EQ(m_handles.size(), std::size(kCases));
    }

    std::vector<std::string> m_handles;
};

TEST_F(RepairJob, CutsTheFaultsOutOfEveryPolylineAndSaysHowManyVerticesWent) {
    const auto output = m_folder / "repaired.dwg";
    const vqtest::JobRun run = Vqcad("repair " + Quoted(m_drawing) + " " + Quoted(output));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(
        run.output.find("saved " + output.string() + ": 4 vertices removed from 3 of 4 polylines"),
        std::string::npos)
        << run.output;

    const std::vector<ReadOutline> read = vqtest::ReadOutlines(output);
    ASSERT_EQ(read.size(), std::size(kCases));
    for (std::size_t i = 0; i < read.size(); ++i) {
        const RepairCase& c = kCases[i];
        SCOPED_TRACE(c.name);
        const std::size_t before = c.input.vertices.size();
        const std::size_t after = c.repaired.size();
        // The numbering in the report starts at 1, and a polyline with nothing to cut still gets
        // its line, "removed 0 of 4 vertices" for the clean square.
        EXPECT_NE(run.output.find("[" + std::to_string(i + 1) + "/4] polyline " + m_handles[i] +
                                  ": removed " + std::to_string(before - after) + " of " +
                                  std::to_string(before) + " vertices\n"),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(read[i].handle, m_handles[i]);
        EXPECT_EQ(read[i].outline.closed, c.input.closed);
        // Fatal, because the loop below indexes both lists up to this size.
        ASSERT_EQ(read[i].outline.vertices.size(), after);
        for (std::size_t v = 0; v < after; ++v) {
            EXPECT_NEAR(read[i].outline.vertices[v].x, c.repaired[v].x, kTolerance) << v;
            EXPECT_NEAR(read[i].outline.vertices[v].y, c.repaired[v].y, kTolerance) << v;
            EXPECT_NEAR(read[i].outline.vertices[v].bulge, c.repaired[v].bulge, kTolerance) << v;
        }
        // Areas are compared for closed outlines only. The tolerance is relative: 0.01 for an area
        // of 10000.
        if (c.input.closed) {
            EXPECT_NEAR(read[i].area, c.area, 1e-6 * c.area);
        }
    }
    // The tip of the spike stood at x = 150.
    EXPECT_NEAR(read[1].max.x, 100, kTolerance) << "the spike is gone";
}

TEST_F(RepairJob, OnlyThePolylineWithTheHandle) {
    const auto output = m_folder / "repaired.dxf";
    const vqtest::JobRun run =
        Vqcad("repair " + Quoted(m_drawing) + " " + Quoted(output) + " --handle " + m_handles[1]);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The count runs over the chosen polylines, hence 1/1 although this is the second in the
    // drawing. Both the tip of the spike and the second visit to its base go, which makes 2 of 7.
    EXPECT_NE(run.output.find("[1/1] polyline " + m_handles[1] + ": removed 2 of 7 vertices"),
              std::string::npos)
        << run.output;
    const std::vector<ReadOutline> read = vqtest::ReadOutlines(output);
    ASSERT_EQ(read.size(), std::size(kCases));
    EXPECT_EQ(read[1].outline.vertices.size(), kCases[1].repaired.size());
    // This outline has a repeated vertex that a full repair would remove, so keeping all 4 shows
    // that it was not touched.
    EXPECT_EQ(read[2].outline.vertices.size(), kCases[2].input.vertices.size())
        << "the other polylines stay as they were";
}

TEST_F(RepairJob, BadInputExitsNonZeroWithTheReasonAndWritesNothing) {
    const auto output = m_folder / "out.dxf";
    const std::string out = " " + Quoted(output);
    // "12G" fails as text, since G is no hexadecimal digit, while "FFFFF" is well formed but
    // belongs to no object in the drawing. The last case names a folder that does not exist.
    const struct {
        std::string arguments;
        std::string reason;
    } cases[] = {
        {"repair " + Quoted(m_folder / "missing.dxf") + out, "missing.dxf: cannot open"},
        {"repair " + Quoted(m_drawing) + out + " --handle 12G", "the handle \"12G\" is no handle"},
        {"repair " + Quoted(m_drawing) + out + " --handle FFFFF",
         "plan.dxf: no object has the handle \"FFFFF\""},
        {"repair " + Quoted(m_drawing) + " " + Quoted(m_folder / "no" / "out.dxf"),
         "out.dxf: cannot create"},
    };
    for (const auto& c : cases) {
        const vqtest::JobRun run = Vqcad(c.arguments);
        EXPECT_NE(run.exitCode, 0) << c.arguments;
        EXPECT_NE(run.output.find("vqcad repair: "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << c.arguments << "\n"
                                                                << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
