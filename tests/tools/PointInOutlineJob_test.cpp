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

// A random outline with arcs whose test ray meets one edge at a shallow angle far from
// the ray's start: the crossing must not be missed, or the answer flips.
TEST_F(PointInOutlineJob, AShallowCrossingFarAlongTheRayIsCounted) {
    const Outline outline{{{-2216.5372354950223, -6110.590540254889, -0.1714974183537591},
                           {-1079.7482662643688, -7107.781155816255, 0.0},
                           {-2189.225812951642, -6979.743702960183, -0.11776232633843997},
                           {-1926.48549359336, -9110.022367486645, 0.0},
                           {-1594.07768400323, -9770.77468568687, -0.02951693158376429},
                           {-3256.8354943792556, -8423.90184046485, 0.09797115514545049},
                           {-2660.270765298596, -9403.384629487768, 0.09490289748176994},
                           {-2685.4394984788946, -10708.10596826974, -0.2192499409016706},
                           {-2777.372328657456, -10734.785900599378, 0.22316895084327315},
                           {-3922.793182620785, -11517.631128929756, 0.0},
                           {-5366.284275275873, -12670.577960011871, 0.0},
                           {-8142.341574595761, -11062.885879222114, 0.0},
                           {-8376.215908159564, -10069.128200744175, 0.45362876107554173},
                           {-9266.542991105296, -8996.95410563678, 0.0},
                           {-9743.838176417245, -8594.271845589985, 0.20325943770906785},
                           {-9224.169809548986, -7922.759268859219, 0.045389906421265384},
                           {-11310.043600471852, -8313.239177433672, -0.23448468988652316},
                           {-10934.471126160988, -7888.901951527933, 0.0},
                           {-9815.01507718748, -7228.608874823563, 0.33614635524652753},
                           {-11313.318256979244, -4708.588481276464, -0.10259721300656843},
                           {-5980.345448624678, -1978.3699078681657, 0.0},
                           {-5325.9568994136725, -2157.863372025554, -0.5735796403834196},
                           {-3758.4452083324686, -2627.67289989356, 0.0},
                           {-3430.993096517333, -1855.5600754358147, 0.030981930137115615},
                           {-4082.7017462641234, -3883.296498928492, 0.0},
                           {-1279.556990869983, -2439.7782791408645, 0.03552465976130781},
                           {-589.229373004292, -3800.457581798925, -0.08250442377143531},
                           {-2591.560400788991, -5287.446518271839, -0.5175400277879602}}};
    const auto file = m_folder / "shallow.dxf";
    const std::vector<std::string> handles = vqtest::SaveOutlines(file, {outline});
    ASSERT_EQ(handles.size(), 1u);
    const vqtest::JobRun run =
        Vqcad("ptin " + Quoted(file) + " -6008.8573196550005,-7872.544667773422");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "polyline " + handles[0] +
                              " (28 vertices):\n  -6008.85731966,-7872.54466777 inside\n");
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
