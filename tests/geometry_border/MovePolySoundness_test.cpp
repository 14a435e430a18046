// Results of CMovePoly that would be wrong steel: inverted or unfinished rings reported as
// success, and connectors that pass closer to the outline than its cover.

#include <cmath>
#include <functional>

#include "geometry/MovePoly.h"
#include "tests/geometry_border/BorderCases.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::MakePolyline;
using vqtest::PolyVertex;

constexpr double kPi = 3.14159265358979323846;

// The ring's signed area and length for straight edges, and the sum of tan(θ/2) over its
// vertices, θ the signed turn there: a mitred offset of a ring by d, with no edge vanishing,
// encloses area + length·d + d²·turns.
struct StraightRing {
    double area = 0.0;
    double length = 0.0;
    double turns = 0.0;
};

StraightRing MeasureStraightRing(const std::vector<PolyVertex>& v) {
    StraightRing ring;
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        const PolyVertex& a = v[i];
        const PolyVertex& b = v[(i + 1) % n];
        const PolyVertex& c = v[(i + 2) % n];
        ring.area += ((a.x - v[0].x) * (b.y - v[0].y) - (b.x - v[0].x) * (a.y - v[0].y)) / 2.0;
        ring.length += std::hypot(b.x - a.x, b.y - a.y);
        const double turn = std::atan2((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x),
                                       (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y));
        ring.turns += std::tan(turn / 2.0);
    }
    return ring;
}

double PointSegmentDistance(const PolyVertex& p, const PolyVertex& a, const PolyVertex& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    const double t =
        squared > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// The least distance between two straight outlines that do not cross: between their
// segments, at an end point of one of them.
double Clearance(const std::vector<PolyVertex>& result, bool resultClosed,
                 const std::vector<PolyVertex>& input, bool inputClosed) {
    const auto edges = [](const std::vector<PolyVertex>& v, bool closed) {
        return closed ? v.size() : v.size() - 1;
    };
    double least = INFINITY;
    for (size_t i = 0; i < edges(result, resultClosed); ++i) {
        const PolyVertex& a = result[i];
        const PolyVertex& b = result[(i + 1) % result.size()];
        for (size_t j = 0; j < edges(input, inputClosed); ++j) {
            const PolyVertex& c = input[j];
            const PolyVertex& d = input[(j + 1) % input.size()];
            least = std::min({least, PointSegmentDistance(a, c, d), PointSegmentDistance(b, c, d),
                              PointSegmentDistance(c, a, b), PointSegmentDistance(d, a, b)});
        }
    }
    return least;
}

class MovePolySoundness : public vqtest::HostSession {
  protected:
    CMovePoly engine;
};

TEST_F(MovePolySoundness, InvertedOrUnfinishedRingsAreFailures) {
    const std::vector<PolyVertex> square = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    // 100 x 10 with half-round short sides bulging out: moved in by 6, its long sides pass
    // each other.
    const std::vector<PolyVertex> roundEnds = {
        {0, 0, 0}, {100, 0, 0.5}, {100, 10, 0}, {0, 10, 0.5}};
    // The straight gear with edges of 0.6 mm, and the same 1000 times larger: moved out by
    // 1 % of its radius, edges at its inner corners are passed by their neighbours' offsets
    // and fold back, which no crossing shows.
    const std::vector<PolyVertex> gear = vqtest::StraightGear(10000, 1.0);
    const std::vector<PolyVertex> largeGear = vqtest::StraightGear(10000, 1000.0);
    struct Case {
        const char* name;
        const std::vector<PolyVertex>& outline;
        double dist;
        // Small outlines also run clockwise and through the region form.
        bool everyForm;
    };
    const Case cases[] = {
        {"square 1000 moved in by 600: a 200 square run clockwise", square, -600, true},
        {"square 1000 moved in by 500: a ring of area 0", square, -500, true},
        {"rectangle with round ends moved in by 6: run clockwise", roundEnds, -6, true},
        {"gear of 10^4 vertices moved out by 10", gear, 10, false},
        {"gear of 10^4 vertices, radius 10^6, moved out by 10^4", largeGear, 1e4, false},
    };
    for (const Case& c : cases) {
        for (int cut : {0, 1}) {
            for (bool clockwise : {false, true}) {
                if (clockwise && !c.everyForm) continue;
                const std::vector<PolyVertex> outline =
                    clockwise ? vqtest::Reversed(c.outline, true) : c.outline;
                const auto input = MakePolyline(outline, true);
                AcDbPolyline out;
                EXPECT_EQ(engine.MovePolyClosed(*input, c.dist, out, cut, 0.087, 1.0), 0)
                    << c.name << ", cut " << cut << ", clockwise " << clockwise;
                if (!c.everyForm) continue;
                CGeArea region;
                ASSERT_TRUE(region.ResignFrom(*input));
                CGeArea moved;
                EXPECT_EQ(engine.MovePolyClosed(region, c.dist, moved, cut), 0) << c.name;
            }
        }
    }
}

TEST_F(MovePolySoundness, DentSmallerThanTheCoverIsFilledOnlyByCuttingTheCrossings) {
    // 1000 x 600 with a half-round dent of radius 20 in its bottom edge, moved out by 25: the
    // dent's arc shrinks through its centre and runs backwards. As it stands the ring is no
    // result; with its crossings cut, the loop of the arc goes and the rectangle is left.
    const std::vector<PolyVertex> dented = {{0, 0},    {480, 0, -1}, {520, 0},
                                            {1000, 0}, {1000, 600},  {0, 600}};
    for (bool clockwise : {false, true}) {
        const auto input = MakePolyline(clockwise ? vqtest::Reversed(dented, true) : dented, true);
        AcDbPolyline out;
        EXPECT_EQ(engine.MovePolyClosed(*input, 25.0, out, 0, 0.087, 1.0), 0) << clockwise;
        ASSERT_EQ(engine.MovePolyClosed(*input, 25.0, out, 1, 0.087, 1.0), 1) << clockwise;
        const vqtest::OutlineMeasure m = vqtest::Measure(out);
        EXPECT_NEAR(std::fabs(m.area), 1050.0 * 650.0, 1e-6) << clockwise;
        EXPECT_GT(clockwise ? -m.area : m.area, 0.0);
        EXPECT_NEAR(m.minX, -25.0, 1e-9);
        EXPECT_NEAR(m.minY, -25.0, 1e-9);
        EXPECT_NEAR(m.maxX, 1025.0, 1e-9);
        EXPECT_NEAR(m.maxY, 625.0, 1e-9);
    }
}

TEST_F(MovePolySoundness, RoundEndsMovedInLessThanHalfTheirWidthKeepTheirOrientation) {
    const auto input = MakePolyline({{0, 0, 0}, {100, 0, 0.5}, {100, 10, 0}, {0, 10, 0.5}}, true);
    AcDbPolyline out;
    ASSERT_EQ(engine.MovePolyClosed(*input, -4.0, out, 0, 0.087, 1.0), 1);
    const vqtest::OutlineMeasure m = vqtest::Measure(out);
    EXPECT_EQ(m.vertices, 4);
    EXPECT_GT(m.area, 0.0);
    EXPECT_NEAR(m.minY, 4.0, 1e-9);
    EXPECT_NEAR(m.maxY, 6.0, 1e-9);
}

TEST_F(MovePolySoundness, GearMovedOutByLessThanItsEdgesIsTheMitredRing) {
    // Edges about 530 mm long at radius 850 000, moved out by 100: every corner is mitred
    // (the slight turns along the rims through their connectors), so the area follows from
    // the outline alone.
    const std::vector<PolyVertex> gear = vqtest::StraightGear(10000, 1000.0);
    const StraightRing ring = MeasureStraightRing(gear);
    const double d = 100.0;
    const double expected = ring.area + ring.length * d + d * d * ring.turns;
    for (int cut : {0, 1}) {
        AcDbPolyline out;
        ASSERT_EQ(engine.MovePolyClosed(*MakePolyline(gear, true), d, out, cut, 0.087, 1.0), 1);
        // Sums of 10^4 terms of up to 10^12 mm^2.
        EXPECT_NEAR(vqtest::Measure(out).area, expected, 1e-9 * expected) << cut;
    }
}

TEST_F(MovePolySoundness, ConnectorsAtSpikesKeepTheirDistance) {
    struct Case {
        const char* name;
        std::vector<PolyVertex> outline;
        bool closed;
        double dist;
    };
    // Edges within 5 degrees of running back on each other count as parallel: no corner,
    // a connector, which passed about 0.1 and 0.3 from the tips.
    const Case cases[] = {
        {"open spike turning back by 179.4 degrees", {{0, 0}, {1000, 0}, {0, -10}}, false, 25},
        {"thin triangle moved out", {{0, -30}, {1000, 0}, {0, 30}}, true, 10},
    };
    for (const Case& c : cases) {
        const auto input = MakePolyline(c.outline, c.closed);
        AcDbPolyline out;
        const int ok = c.closed ? engine.MovePolyClosed(*input, c.dist, out, 0, 0.087, 1.0)
                                : engine.MovePolyUnClosed(*input, c.dist, out);
        ASSERT_EQ(ok, 1) << c.name;
        const double clearance = Clearance(vqtest::VerticesOf(out), c.closed, c.outline, c.closed);
        EXPECT_GE(clearance, c.dist * (1 - 1e-9)) << c.name;
        if (::testing::Test::HasFailure()) vqtest::WriteSvg("border_spike", *input, &out);
    }
}

}  // namespace
