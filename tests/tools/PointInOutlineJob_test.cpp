#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/tools/JobDrawings.h"

namespace {

using vqtest::Outline;
using vqtest::Quoted;
using vqtest::Vqcad;

const double kPi = std::acos(-1.0);

// A counter-clockwise square 0..100, a clockwise square 200..300, a disc of radius 50 round
// (500, 0) made of two arcs, and an open polyline, which the job leaves out.
const std::vector<Outline> kOutlines = {
    {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
    {{{200, 200}, {200, 300}, {300, 300}, {300, 200}}},
    {{{450, 0, 1.0}, {550, 0, 1.0}}},
    {{{0, 0}, {300, 300}}, false},
};

// A ring of radius 10 round (1000, 0) with a vertex every 0.4 units: every ray from its
// centre crosses it within 1 of a vertex, so the module's ray test gives no answer there.
Outline DenseRing() {
    Outline ring;
    const int count = 160;
    for (int i = 0; i < count; ++i) {
        const double angle = 2.0 * kPi * i / count;
        ring.vertices.push_back({1000.0 + 10.0 * std::cos(angle), 10.0 * std::sin(angle)});
    }
    return ring;
}

class PointInOutlineJob : public vqtest::JobTest {
  protected:
    void SetUp() override {
        JobTest::SetUp();
        m_handles = vqtest::SaveOutlines(m_drawing, kOutlines);
        ASSERT_EQ(m_handles.size(), kOutlines.size());
    }

    std::string Block(int outline, int vertices, const std::string& lines) const {
        return "polyline " + m_handles[outline] + " (" + std::to_string(vertices) +
               " vertices):\n" + lines;
    }

    std::vector<std::string> m_handles;
};

TEST_F(PointInOutlineJob, SaysForEveryClosedPolylineWhereEachPointLies) {
    const vqtest::JobRun run = Vqcad("ptin " + Quoted(m_drawing) +
                                     " 50,50 0,50 -0.5,50 250,250 500,49 500,50.0005 500,50.01");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(Block(0, 4,
                                    "  50,50 inside\n"
                                    "  0,50 on the outline\n"
                                    "  -0.5,50 outside\n"
                                    "  250,250 outside\n"
                                    "  500,49 outside\n"
                                    "  500,50.0005 outside\n"
                                    "  500,50.01 outside\n")),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(Block(1, 4,
                                    "  50,50 outside\n"
                                    "  0,50 outside\n"
                                    "  -0.5,50 outside\n"
                                    "  250,250 inside\n")),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(Block(2, 2,
                                    "  50,50 outside\n"
                                    "  0,50 outside\n"
                                    "  -0.5,50 outside\n"
                                    "  250,250 outside\n"
                                    "  500,49 inside\n"
                                    "  500,50.0005 on the outline\n"
                                    "  500,50.01 outside\n")),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("polyline " + m_handles[3]), std::string::npos)
        << "the open polyline has no inside";
}

TEST_F(PointInOutlineJob, OnlyTheOutlineWithTheHandleWithinTheTolerance) {
    const vqtest::JobRun run = Vqcad("ptin " + Quoted(m_drawing) + " 50,50 -0.5,50 --handle " +
                                     m_handles[0] + " --tolerance 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, Block(0, 4, "  50,50 inside\n  -0.5,50 on the outline\n"));
}

TEST_F(PointInOutlineJob, APointTheRaysCannotDecideIsNotCalledOnTheOutline) {
    const auto ring = m_folder / "ring.dxf";
    const std::vector<std::string> handles = vqtest::SaveOutlines(ring, {DenseRing()});
    ASSERT_EQ(handles.size(), 1u);
    const vqtest::JobRun run = Vqcad("ptin " + Quoted(ring) + " 1000,0 1000,10 1020,0");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "polyline " + handles[0] +
                              " (160 vertices):\n"
                              "  1000,0 undecided (every test ray passes near a vertex)\n"
                              "  1000,10 on the outline\n"
                              "  1020,0 outside\n");
}

TEST_F(PointInOutlineJob, BadInputExitsNonZeroWithTheReason) {
    const auto lines = m_folder / "lines.dxf";
    vqtest::SaveOutlines(lines, {{{{0, 0}, {10, 0}}, false}});
    const std::string drawing = Quoted(m_drawing);
    const struct {
        std::string arguments;
        std::string reason;
    } cases[] = {
        {"ptin " + Quoted(m_folder / "missing.dxf") + " 1,2", "missing.dxf: cannot open"},
        {"ptin " + drawing + " '1;2'", "\"1;2\" is no point: write it X,Y"},
        {"ptin " + drawing + " 1,2,3", "\"1,2,3\" is no point: write it X,Y"},
        {"ptin " + drawing + " x,2", "\"x,2\" is no point: X and Y must be finite numbers"},
        {"ptin " + drawing + " 1,nan", "\"1,nan\" is no point: X and Y must be finite numbers"},
        {"ptin " + drawing + " 1,1e999", "\"1,1e999\" is no point"},
        {"ptin " + drawing + " 1,", "\"1,\" is no point"},
        {"ptin " + drawing + " 1,2 --handle zz", "plan.dxf: the handle \"zz\" is no handle"},
        {"ptin " + drawing + " 1,2 --handle FFFFF", "plan.dxf: no object has the handle \"FFFFF\""},
        {"ptin " + drawing + " 1,2 --handle 1", "plan.dxf: the handle \"1\" names no polyline"},
        {"ptin " + drawing + " 1,2 --handle " + m_handles[3],
         "plan.dxf: the polyline " + m_handles[3] + " is not closed"},
        {"ptin " + Quoted(lines) + " 1,2", "lines.dxf: model space holds no closed polyline"},
    };
    for (const auto& c : cases) {
        const vqtest::JobRun run = Vqcad(c.arguments);
        EXPECT_NE(run.exitCode, 0) << c.arguments;
        EXPECT_NE(run.output.find("vqcad ptin: "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << c.arguments << "\n"
                                                                << run.output;
    }
}

}  // namespace
