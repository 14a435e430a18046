// CMovePoly's operations: failures that leave the output alone, dropped null edges, gap
// connectors where no corner exists, the region forms and the cutting of self-crossing
// results.

#include "geometry/MovePoly.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "support/cadbase/AreaOpr.h"
#include "tests/geometry_border/BorderCases.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::MakePolyline;
using vqtest::PolyVertex;

// Exact inputs of some 10^2 mm give points far closer than this to the expected ones.
constexpr double kPointTol = 1e-6;

AcArray<double> Dists(std::initializer_list<double> values) {
    AcArray<double> dists;
    for (double d : values) dists.append(d);
    return dists;
}

::testing::AssertionResult HasVertices(const AcDbPolyline& polyline,
                                       const std::vector<PolyVertex>& expected) {
    const std::vector<PolyVertex> got = vqtest::VerticesOf(polyline);
    if (got.size() != expected.size())
        return ::testing::AssertionFailure() << got.size() << " vertices, not " << expected.size();
    for (size_t i = 0; i < got.size(); ++i) {
        if (std::hypot(got[i].x - expected[i].x, got[i].y - expected[i].y) > kPointTol ||
            std::fabs(got[i].bulge - expected[i].bulge) > kPointTol)
            return ::testing::AssertionFailure() << "vertex " << i << " is (" << got[i].x << ", "
                                                 << got[i].y << ", " << got[i].bulge << ")";
    }
    return ::testing::AssertionSuccess();
}

const std::vector<PolyVertex> kSquare = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
const std::vector<PolyVertex> kCorner = {{0, 0}, {100, 0}, {100, 100}};

// A 200 x 100 block with a notch 20 wide cut from the top at x = 60: moved 15 inward, the
// notch's bottom passes below the block's bottom edge, so the offset crosses itself. The
// largest loop is the block's right part.
std::vector<PolyVertex> NotchedBlock() {
    return {{0, 0}, {200, 0}, {200, 100}, {80, 100}, {80, 20}, {60, 20}, {60, 100}, {0, 100}};
}

class MovePoly : public vqtest::HostSession {
  protected:
    CMovePoly engine;
};

TEST_F(MovePoly, FailuresLeaveTheOutputAlone) {
    const auto square = MakePolyline(kSquare, true);
    const auto block = MakePolyline(NotchedBlock(), true);
    const auto corner = MakePolyline(kCorner, false);
    const auto point = MakePolyline({{5, 5}}, false);
    const auto collapsed = MakePolyline({{5, 5}, {5, 5}}, false);
    const std::vector<PolyVertex> untouched = {{1, 2}, {3, 4}};
    struct Case {
        const char* name;
        std::function<int(AcDbPolyline&)> run;
    };
    const std::vector<Case> cases = {
        {"open offset, too few distances",
         [&](AcDbPolyline& out) { return engine.MovePolyUnClosed(*corner, Dists({10}), out); }},
        {"open offset, too many distances",
         [&](AcDbPolyline& out) {
             return engine.MovePolyUnClosed(*corner, Dists({10, 10, 10}), out);
         }},
        {"open offset of a lone vertex",
         [&](AcDbPolyline& out) { return engine.MovePolyUnClosed(*point, 10.0, out); }},
        {"open offset with every edge null",
         [&](AcDbPolyline& out) { return engine.MovePolyUnClosed(*collapsed, 10.0, out); }},
        {"closed offset of an open polyline",
         [&](AcDbPolyline& out) {
             return engine.MovePolyClosed(*corner, 10.0, out, 1, 0.087, 1.0);
         }},
        {"closed offset, too few distances",
         [&](AcDbPolyline& out) {
             return engine.MovePolyClosed(*square, Dists({10, 10, 10}), out, 1, 0.087, 1.0);
         }},
        {"closed offset that crosses itself, not cut",
         [&](AcDbPolyline& out) {
             return engine.MovePolyClosed(*block, -15.0, out, 0, 0.087, 1.0);
         }},
        {"self-crossing cut of a square that does not cross itself",
         [&](AcDbPolyline& out) { return CMovePoly::DealWithSelfIntersect(*square, out); }},
    };
    for (const Case& c : cases) {
        const auto out = MakePolyline(untouched, false);
        EXPECT_EQ(c.run(*out), 0) << c.name;
        EXPECT_TRUE(HasVertices(*out, untouched)) << c.name;
    }
}

TEST_F(MovePoly, EdgeListFormAppendsAndFailsWithoutTouchingTheList) {
    const auto square = MakePolyline(kSquare, true);
    CArray<CGeBorder> out;
    out.Add(CGeBorder(AcGePoint3d(7, 7, 0), AcGePoint3d(8, 8, 0)));
    ASSERT_EQ(engine.MovePolyClosed(*square, Dists({10, 10, 10, 10}), out, 0.087, 1.0), 1);
    ASSERT_EQ(out.GetSize(), 5);
    EXPECT_EQ(out[0].GetPointBegin(), AcGePoint3d(7, 7, 0));
    EXPECT_EQ(out[1].GetPointBegin(), AcGePoint3d(-10, -10, 0));
    EXPECT_EQ(out[4].GetPointEnd(), AcGePoint3d(-10, -10, 0));

    EXPECT_EQ(engine.MovePolyClosed(*square, Dists({10}), out, 0.087, 1.0), 0);
    EXPECT_EQ(engine.MovePolyClosed(*MakePolyline(kCorner, false), Dists({10, 10}), out, 0.087, 1.0),
              0);
    EXPECT_EQ(out.GetSize(), 5);
}

TEST_F(MovePoly, NullEdgesAreDroppedWithTheirOwnDistances) {
    // The repeated vertex gives a null edge between the bottom and the right edge; its
    // distance of 99 must not shift the others.
    const auto square = MakePolyline({{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    AcDbPolyline out;
    ASSERT_EQ(engine.MovePolyClosed(*square, Dists({10, 99, 20, 30, 40}), out, 0, 0.087, 1.0), 1);
    EXPECT_TRUE(HasVertices(out, {{-40, -10}, {120, -10}, {120, 130}, {-40, 130}}));
}

TEST_F(MovePoly, OffsetsThatMeetNowhereAreJoinedByAStraightConnector) {
    // A half circle after a line, both moved to the right: the circle grows to radius 60 and
    // its centre lies 70 from the offset line, so the two never meet.
    const auto outline = MakePolyline({{0, 0}, {100, 0, 1}, {100, 20}}, false);
    AcDbPolyline out;
    ASSERT_EQ(engine.MovePolyUnClosed(*outline, Dists({-60, -50}), out), 1);
    EXPECT_TRUE(HasVertices(out, {{0, -60}, {100, -60}, {100, -50, 1}, {100, 70}}));
}

TEST_F(MovePoly, ConcentricNeighboursWithoutAParallelTestGetConnectors) {
    // A circle in three arcs moved by three distances: with a distance tolerance of 0 the
    // parallel test lets the concentric arcs through to the arc-arc corner, which has none.
    const double b = std::tan(3.14159265358979323846 * 2 / 3 / 4);
    const double h = 50 * std::sqrt(3.0) / 2;
    const auto circle = MakePolyline({{50, 0, b}, {-25, h, b}, {-25, -h, b}}, true);
    CArray<CGeBorder> out;
    ASSERT_EQ(engine.MovePolyClosed(*circle, Dists({10, 20, 30}), out, 0.087, 0.0), 1);
    ASSERT_EQ(out.GetSize(), 6);
    for (int i = 0; i < 6; i += 2) {
        double radius = 0.0;
        ASSERT_TRUE(out[i].GetRadius(radius));
        EXPECT_NEAR(radius, 60 + 10 * i / 2, kPointTol);
        EXPECT_FALSE(out[i + 1].IsArc());
        EXPECT_TRUE(out[i].IsJoinWith(out[i + 1], kPointTol));
        EXPECT_TRUE(out[i + 1].IsJoinWith(out[(i + 2) % 6], kPointTol));
    }
}

TEST_F(MovePoly, RegionFormsGrowOutwardInBothOrientations) {
    for (bool clockwise : {false, true}) {
        std::vector<PolyVertex> ring = kSquare;
        if (clockwise) std::reverse(ring.begin(), ring.end());
        CGeArea region;
        ASSERT_TRUE(region.ResignFrom(*MakePolyline(ring, true)));
        CGeArea grown;
        ASSERT_EQ(engine.MovePolyClosed(region, 10.0, grown, 0), 1);
        AcDbPolyline out;
        ASSERT_TRUE(grown.GetPoly(out));
        const vqtest::OutlineMeasure m = vqtest::Measure(out);
        EXPECT_NEAR(std::fabs(m.area), 120.0 * 120.0, kPointTol) << clockwise;
        EXPECT_NEAR(m.minX, -10, kPointTol);
        EXPECT_NEAR(m.maxY, 110, kPointTol);
        EXPECT_EQ(grown.GetPlaneVct(), region.GetPlaneVct());

        CGeArea kept = grown;
        EXPECT_EQ(engine.MovePolyClosed(region, Dists({10}), kept), 0);
        CArray<CGeBorder> before;
        CArray<CGeBorder> after;
        grown.Get(before);
        kept.Get(after);
        ASSERT_EQ(after.GetSize(), before.GetSize());
        EXPECT_EQ(after[0].GetPointBegin(), before[0].GetPointBegin());
    }
}

TEST_F(MovePoly, SelfCrossingOffsetKeepsTheLargestLoopOnlyWhenAsked) {
    const auto block = MakePolyline(NotchedBlock(), true);
    AcDbPolyline out;
    EXPECT_EQ(engine.MovePolyClosed(*block, -15.0, out, 0, 0.087, 1.0), 0);
    ASSERT_EQ(engine.MovePolyClosed(*block, -15.0, out, 1, 0.087, 1.0), 1);
    const vqtest::OutlineMeasure m = vqtest::Measure(out);
    EXPECT_EQ(m.vertices, 4);
    EXPECT_NEAR(std::fabs(m.area), 90.0 * 70.0, kPointTol);
    EXPECT_NEAR(m.minX, 95, kPointTol);
    EXPECT_NEAR(m.minY, 15, kPointTol);
    EXPECT_NEAR(m.maxX, 185, kPointTol);
    EXPECT_NEAR(m.maxY, 85, kPointTol);
    if (::testing::Test::HasFailure()) vqtest::WriteSvg("border_notched_block", *block, &out);

    // The region form cuts the crossings too, instead of failing on the crossing region.
    CGeArea region;
    ASSERT_TRUE(region.ResignFrom(*block));
    CGeArea cut;
    EXPECT_EQ(engine.MovePolyClosed(region, -15.0, cut, 0), 0);
    EXPECT_EQ(cut.GetBorderCount(), 0);
    ASSERT_EQ(engine.MovePolyClosed(region, -15.0, cut, 1), 1);
    AcDbPolyline cutOutline;
    ASSERT_TRUE(cut.GetPoly(cutOutline));
    EXPECT_NEAR(std::fabs(vqtest::Measure(cutOutline).area), 90.0 * 70.0, kPointTol);
}

TEST_F(MovePoly, BowTieIsCutIntoItsTwoTrianglesAndTheLargerIsKept) {
    // Edges 0 and 2 cross at (600/7, 300/7).
    const auto bowTie = MakePolyline({{0, 0}, {300, 150}, {300, 0}, {0, 60}}, true);
    AcDbPolyline out;
    ASSERT_EQ(CMovePoly::DealWithSelfIntersect(*bowTie, out), 1);
    EXPECT_TRUE(HasVertices(out, {{600.0 / 7, 300.0 / 7}, {300, 150}, {300, 0}}));

    CArray<CGeBorder> edges;
    ASSERT_TRUE(AreaOpr::GetBorderFrom(*bowTie, edges));
    CGeArea largest;
    ASSERT_EQ(CMovePoly::DealWithSelfIntersect(edges, largest), 1);
    EXPECT_EQ(largest.GetBorderCount(), 3);
    edges.SetSize(2);
    EXPECT_EQ(CMovePoly::DealWithSelfIntersect(edges, largest), 0);
}

}  // namespace
