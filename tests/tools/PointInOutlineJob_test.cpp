/*
 * Checks what vqcad ptin prints for points against closed outlines made of straight sides and
 * arcs. The fixture saves four small outlines and keeps their handles; tests that need denser or
 * odder shapes save a drawing of their own in the same folder. Expected answers are built as whole
 * text blocks, a heading with handle and vertex count and then a line for each point in the order
 * given. The cases go from plain points, through the tolerance band and outlines where the ray
 * test gives up and the winding number takes over, to input that must be refused.
 */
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

// A ring round `centre` with a vertex every `spacing` along it, each segment a chord or,
// with `arcs`, an arc of the circle. With vertices closer than 1, every ray from inside
// crosses it within 1 of a vertex, so the module's ray test gives no answer there.
Outline DenseRing(AcGePoint2d centre, double radius, double spacing, bool arcs = false,
                  bool clockwise = false) {
    Outline ring;
    // The spacing is rounded to a whole number of segments, so it is only met nearly: radius 10
    // and spacing 0.39 give 62.83 / 0.39 = 161.1, hence 161 vertices. Rounding rather than
    // truncating also keeps a quotient just below a whole number from losing a vertex.
    const int count = static_cast<int>(std::lround(2.0 * kPi * radius / spacing));
    // The sign gives the direction: a negative step runs clockwise and, through the tangent below,
    // also makes the bulges negative, so the arcs still lie on the circle.
    const double step = (clockwise ? -2.0 : 2.0) * kPi / count;
    // Stops before a full turn, since the outline is closed and the last segment leads back to the
    // first vertex; a repeated vertex would add a segment of no length.
    for (int i = 0; i < count; ++i) {
        const double angle = step * i;
        // A bulge is the tangent of a quarter of the arc's angle. With 161 segments the step is
        // 0.0390, so the bulge is about 0.0098; 0 stands for a straight chord.
        ring.vertices.push_back({centre.x + radius * std::cos(angle),
                                 centre.y + radius * std::sin(angle),
                                 arcs ? std::tan(step / 4.0) : 0.0});
    }
    return ring;
}

// The spacing is the circumference divided by 160, about 0.393, which gives exactly 160 vertices.
// As 160 is divisible by 4, one vertex falls at the very top, (1000, 10).
Outline DenseRing() { return DenseRing(AcGePoint2d(1000, 0), 10, 2.0 * kPi * 10 / 160); }

class PointInOutlineJob : public vqtest::JobTest {
  protected:
    void SetUp() override {
        JobTest::SetUp();
        m_handles = vqtest::SaveOutlines(m_drawing, kOutlines);
        // Fatal, so the test body is skipped and never indexes a handle that is not there.
        ASSERT_EQ(m_handles.size(), kOutlines.size());
    }

    // The text expected for one outline. The lines must come in the order of the points on the
    // command line, each with its two leading spaces and its newline.
    std::string Block(int outline, int vertices, const std::string& lines) const {
        return "polyline " + m_handles[outline] + " (" + std::to_string(vertices) +
               " vertices):\n" + lines;
    }

    // In the order of kOutlines; index 3 is the open polyline.
    std::vector<std::string> m_handles;
};

// No tolerance is given, so the default applies: (500, 50.0005) is 0.0005 off the disc and counts
// as on it, while (500, 50.01) does not. The point -0.5,50 also shows that a leading minus is not
// taken for an option.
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
    // The clockwise square must answer like a counter-clockwise one. Only the first four lines are
    // compared; the remaining points lie round the disc.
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
    // The handle is searched for without what follows it, so neither a block nor a one-line remark
    // about the open polyline may appear.
    EXPECT_EQ(run.output.find("polyline " + m_handles[3]), std::string::npos)
        << "the open polyline has no inside";
}

// With a tolerance of 1 the point (-0.5, 50), outside by default, is on the outline because it is
// 0.5 from the left side.
TEST_F(PointInOutlineJob, OnlyTheOutlineWithTheHandleWithinTheTolerance) {
    const vqtest::JobRun run = Vqcad("ptin " + Quoted(m_drawing) + " 50,50 -0.5,50 --handle " +
                                     m_handles[0] + " --tolerance 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The whole output is compared, so a block for any other outline would fail the test.
    EXPECT_EQ(run.output, Block(0, 4, "  50,50 inside\n  -0.5,50 on the outline\n"));
}

// The default tolerance is 0.001 and the limit itself still belongs to the outline: 0.001 on
// either side is on it, 0.0011 is not. At the corner the straight distance counts: (100.0007,
// 100.0007) is 0.0007 * 1.414 = 0.00099 away and just within.
TEST_F(PointInOutlineJob, OnTheOutlineWithinTheToleranceOnEitherSide) {
    const vqtest::JobRun run =
        Vqcad("ptin " + Quoted(m_drawing) + " --handle " + m_handles[0] +
              " 50,-0.0005 50,0.0005 50,0.001 50,-0.001 50,0.0011 50,-0.0011 -0.0005,50 "
              "0.0005,50 100.0005,50 99.9995,50 0,0 100.0007,100.0007");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, Block(0, 4,
                                "  50,-0.0005 on the outline\n"
                                "  50,0.0005 on the outline\n"
                                "  50,0.001 on the outline\n"
                                "  50,-0.001 on the outline\n"
                                "  50,0.0011 inside\n"
                                "  50,-0.0011 outside\n"
                                "  -0.0005,50 on the outline\n"
                                "  0.0005,50 on the outline\n"
                                "  100.0005,50 on the outline\n"
                                "  99.9995,50 on the outline\n"
                                "  0,0 on the outline\n"
                                "  100.0007,100.0007 on the outline\n"));
    // The disc of two arcs, radius 50 round (500, 0): inside and outside its top.
    const vqtest::JobRun disc = Vqcad("ptin " + Quoted(m_drawing) + " --handle " + m_handles[2] +
                                      " 500,49.9995 500,50.0005 500,49.998 500,50.002");
    // On an arc the distance is taken from the curve, not from a chord: the chord between the two
    // vertices of the disc runs through its centre, 50 below these points.
    ASSERT_EQ(disc.exitCode, 0) << disc.output;
    EXPECT_EQ(disc.output, Block(2, 2,
                                 "  500,49.9995 on the outline\n"
                                 "  500,50.0005 on the outline\n"
                                 "  500,49.998 inside\n"
                                 "  500,50.002 outside\n"));
}

TEST_F(PointInOutlineJob, WhereNoRayIsClearTheWindingNumberDecidesAndSaysSo) {
    // A separate drawing, because the outlines of the fixture have few vertices and leave the rays
    // clear.
    const auto rings = m_folder / "rings.dxf";
    // Chords every 0.39 round (1000, 0), the same run clockwise round (2000, 0), and arcs
    // every 0.39 round (3000, 0): the arcs lie up to 0.0019 outside their chords.
    const std::vector<std::string> handles = vqtest::SaveOutlines(
        rings, {DenseRing(), DenseRing(AcGePoint2d(2000, 0), 10, 0.39, false, true),
                DenseRing(AcGePoint2d(3000, 0), 10, 0.39, true)});
    // The handles are used by position below: 0 is the ring of chords, 1 the clockwise one, 2 the
    // one of arcs.
    ASSERT_EQ(handles.size(), 3u);
    // (3000, 9.9988) lies 0.0012 inside the arc at the top, 0.0007 outside its chord.
    const vqtest::JobRun run = Vqcad("ptin " + Quoted(rings) + " --handle " + handles[2] +
                                     " 3000,0 3000,9 3000,9.9988 3000,10.0005 3000,10.0015 3020,0");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The remark belongs to the answers that the winding number decided. Points on the outline and
    // points beyond the ring are expected without it, so the comparison also checks which way each
    // answer was found.
    const std::string byWinding = " (winding number 1; every test ray passes near a vertex)\n";
    // With the default tolerance of 0.001, 9.9988 is too far inside the arc to be on it, 10.0005
    // is on it and 10.0015 is past it.
    EXPECT_EQ(run.output, "polyline " + handles[2] + " (161 vertices):\n" + "  3000,0 inside" +
                              byWinding + "  3000,9 inside" + byWinding + "  3000,9.9988 inside" +
                              byWinding +
                              "  3000,10.0005 on the outline\n"
                              "  3000,10.0015 outside\n"
                              "  3020,0 outside\n");

    // The point (1000, 10) is a vertex of this ring, so it must be on the outline before any ray
    // or winding number is asked.
    const vqtest::JobRun chords =
        Vqcad("ptin " + Quoted(rings) + " --handle " + handles[0] + " 1000,0 1000,10 1020,0");
    ASSERT_EQ(chords.exitCode, 0) << chords.output;
    EXPECT_EQ(chords.output, "polyline " + handles[0] +
                                 " (160 vertices):\n"
                                 "  1000,0 inside (winding number 1; every test ray passes "
                                 "near a vertex)\n"
                                 "  1000,10 on the outline\n"
                                 "  1020,0 outside\n");
    // A clockwise ring winds -1 times round its centre, and that must count as inside just as +1
    // does. Testing for a positive number would turn this answer over.
    const vqtest::JobRun clockwise =
        Vqcad("ptin " + Quoted(rings) + " --handle " + handles[1] + " 2000,0");
    ASSERT_EQ(clockwise.exitCode, 0) << clockwise.output;
    EXPECT_NE(clockwise.output.find(
                  "  2000,0 inside (winding number -1; every test ray passes near a vertex)\n"),
              std::string::npos)
        << clockwise.output;
}

// A square 0..10 whose sides are arcs 0.5 long bulging outwards by 0.0025: points on a chord,
// or between a chord and its arc, lie inside; the vertices leave no ray clear.
TEST_F(PointInOutlineJob, BetweenAnArcAndItsChordIsInside) {
    // Built by hand rather than with DenseRing, as the sides of a square make it easy to place
    // points between a chord and its arc.
    Outline square;
    const AcGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // The remainder takes the last side from (0, 10) back to the first corner. Each side adds its
    // starting corner and 19 points but not its end, which the next side adds, so there are 4 * 20
    // = 80 vertices and none is repeated.
    for (int side = 0; side < 4; ++side) {
        const AcGePoint2d from = corners[side];
        const AcGeVector2d along = (corners[(side + 1) % 4] - from) / 20.0;
        for (int i = 0; i < 20; ++i) {
            const AcGePoint2d vertex = from + along * i;
            // The height of an arc over its chord is bulge * chord / 2, here 0.01 * 0.5 / 2 =
            // 0.0025. A positive bulge on a counter-clockwise outline curves outwards.
            square.vertices.push_back({vertex.x, vertex.y, 0.01});
        }
    }
    const auto file = m_folder / "arcs.dxf";
    const std::vector<std::string> handles = vqtest::SaveOutlines(file, {square});
    ASSERT_EQ(handles.size(), 1u);
    const vqtest::JobRun run =
        Vqcad("ptin " + Quoted(file) +
              " 0.25,0 0,5.25 7.25,10 0.25,-0.0011 0.25,-0.004 10.0011,2.25 5,5 5,10.003");
    // At x = 0.25, the middle of the first chord, the arc reaches y = -0.0025. So y = 0 is 0.0025
    // from it, -0.0011 is 0.0014 inside it and -0.004 is 0.0015 past it: none is within the
    // tolerance of 0.001, and each has to be decided as inside or outside.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string in = " inside (winding number 1; every test ray passes near a vertex)\n";
    const std::string out = " outside\n";  // beyond the extents: the module decides
    EXPECT_EQ(run.output, "polyline " + handles[0] + " (80 vertices):\n" +  //
                              "  0.25,0" + in +                             // on chords
                              "  0,5.25" + in +                             //
                              "  7.25,10" + in +                            //
                              "  0.25,-0.0011" + in +                       // past a chord
                              "  0.25,-0.004" + out +                       // past the arc
                              "  10.0011,2.25" + in +                       //
                              "  5,5" + in +                                //
                              "  5,10.003" + out);
}

// A ring of 2,000 vertices 1.3 apart (radius about 414): every point of a grid across it,
// each at least 5 from the ring, is decided, inside exactly when nearer the centre than the
// ring. (The rays leave some of them undecided.)
TEST_F(PointInOutlineJob, ADenseRingDecidesEveryPoint) {
    // Chosen so that the circumference is 2600, which DenseRing divides by 1.3 into the 2000
    // vertices named in the heading.
    const double radius = 2000 * 1.3 / (2.0 * kPi);
    const auto ring = m_folder / "dense.dxf";
    const std::vector<std::string> handles =
        vqtest::SaveOutlines(ring, {DenseRing(AcGePoint2d(0, 0), radius, 1.3)});
    ASSERT_EQ(handles.size(), 1u);
    std::string points;
    std::string expected = "polyline " + handles[0] + " (2000 vertices):\n";
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            const double x = -450.0 + 215.0 * i;
            const double y = -430.0 + 205.0 * j;
            const double fromRing = std::hypot(x, y) - radius;
            // Near the ring the distance from the centre would be a poor judge, since the sides
            // are chords and the tolerance plays a part. One grid point drops out: (410, -20) is
            // 410.5 from the centre and so 3.3 from the ring.
            if (std::fabs(fromRing) < 5.0) continue;
            char text[64];
            // The grid values are whole numbers, which %g writes without a decimal point or
            // trailing zeros, so the text sent is also the text expected back.
            std::snprintf(text, sizeof text, "%g,%g", x, y);
            points += std::string(" ") + text;
            expected += std::string("  ") + text + (fromRing < 0 ? " inside" : " outside");
            expected += "\n";
        }
    }
    const vqtest::JobRun run = Vqcad("ptin " + Quoted(ring) + points);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The ray tests or the winding number: the answer is the same word first.
    std::string answers;
    // Counts the answers that came with the winding number remark, to show that the grid reaches
    // that path at all.
    int byWinding = 0;
    std::size_t start = 0;
    while (start < run.output.size()) {
        std::size_t end = run.output.find('\n', start);
        // A last line without a newline is still taken as a line, and the loop then ends.
        if (end == std::string::npos) end = run.output.size();
        const std::string line = run.output.substr(start, end - start);
        // Cuts the remark off so that both ways of deciding compare alike. A line without it is
        // kept whole, because find then gives npos and substr takes everything.
        answers += line.substr(0, line.find(" (winding number")) + "\n";
        if (line.find("(winding number") != std::string::npos) ++byWinding;
        start = end + 1;
    }
    // If the rays alone settled every point, the comparison below would pass without having tested
    // the winding number.
    EXPECT_GT(byWinding, 0) << "the rays decide every point: the ring is not dense enough";
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(run.output.find("undecided"), std::string::npos);
}

// A random outline with arcs whose test ray meets one edge at a shallow angle far from
// the ray's start: the crossing must not be missed, or the answer flips.
TEST_F(PointInOutlineJob, AShallowCrossingFarAlongTheRayIsCounted) {
    // Zero bulges are straight edges, and the signs are mixed, so arcs curve to both sides. The
    // coordinates keep their full digits, as the case depends on the exact angle at which the ray
    // meets an edge and rounding could move the crossing.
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
    // The point is printed back with 12 significant digits, so -6008.8573196550005 is expected as
    // -6008.85731966. The line has no winding number remark: the ray test itself must find the
    // answer.
    EXPECT_EQ(run.output, "polyline " + handles[0] +
                              " (28 vertices):\n  -6008.85731966,-7872.54466777 inside\n");
}

TEST_F(PointInOutlineJob, BadInputExitsNonZeroWithTheReason) {
    const auto lines = m_folder / "lines.dxf";
    // This drawing holds nothing but an open polyline, for the last row: with no closed outline to
    // answer for, the job must fail rather than print nothing.
    vqtest::SaveOutlines(lines, {{{{0, 0}, {10, 0}}, false}});
    const std::string drawing = Quoted(m_drawing);
    // The point 1;2 is quoted because the shell would end the command at the semicolon. The handle
    // rows go step by step: zz is not hexadecimal, FFFFF is well formed but belongs to no object,
    // 1 belongs to an object that is no polyline, and the last one names a polyline that is open.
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
        // The message must also name the program and the job, ahead of the reason that the next
        // check looks for.
        EXPECT_NE(run.output.find("vqcad ptin: "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << c.arguments << "\n"
                                                                << run.output;
    }
}

}  // namespace
