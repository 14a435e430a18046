/*
 * Checks point location, nearest edges, farthest points and the lengthening of open outlines
 * against positions worked out by hand. The queries share one constant closed arch with straight
 * edges and a half circle, while the extension tests change outlines of their own. Ties, empty
 * outlines and refused requests are covered beside the ordinary cases.
 */
#include "support/cadbase/PolyPointQueries.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PolyCases.h"
#include "support/cadbase/PolyExtension.h"

namespace {

using cadbase::PolyVertices;
using cadbase_test::MakePoly;
using cadbase_test::SamePoint;

constexpr double kPi = 3.14159265358979323846;

// A square whose top edge is a half circle bulging up to (5, 15).
const PolyVertices kArch = MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 10, 1}, {0, 10, 0}}, true);

TEST(PolyPointQueries, LocatePoints) {
    // The arc has its centre at (5, 10) and radius 5, so (5, 20) is 5 away from its top at (5,
    // 15). For the point 1e-7 from a vertex the vertex itself is expected, since the comparison
    // below allows only 1e-9.
    struct Case {
        const char* name;
        AcGePoint2d pt;
        cadbase::PointPlace place;
        AcGePoint2d closest;
    } cases[] = {
        {"a vertex", {10, 10}, cadbase::kOnVertex, {10, 10}},
        {"near a vertex", {10, 10 + 1e-7}, cadbase::kOnVertex, {10, 10}},
        {"on a line", {4, 0}, cadbase::kOnEdge, {4, 0}},
        {"on the arc", {5, 15}, cadbase::kOnEdge, {5, 15}},
        {"on the closing edge", {0, 3}, cadbase::kOnEdge, {0, 3}},
        {"inside", {4, 1}, cadbase::kOffPoly, {4, 0}},
        {"outside the arc", {5, 20}, cadbase::kOffPoly, {5, 15}},
    };
    for (const Case& c : cases) {
        // Starts at a point that no case expects, so an output left unwritten fails the
        // comparison. The closest point is required for points off the outline too.
        AcGePoint2d closest(-1, -1);
        EXPECT_EQ(cadbase::LocatePoint(kArch, c.pt, closest), c.place) << c.name;
        EXPECT_TRUE(SamePoint(closest, c.closest)) << c.name;
    }
    const PolyVertices open = MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false);
    AcGePoint2d closest;
    // A closing edge from (10, 10) to (0, 0) would pass through (5, 5), so this result shows that
    // an open outline is given none.
    EXPECT_EQ(cadbase::LocatePoint(open, AcGePoint2d(5, 5), closest), cadbase::kOffPoly);
    // The point is 1 from the upright edge and 6 from the level one.
    EXPECT_EQ(cadbase::FindNearestEdge(open, AcGePoint2d(9, 6)).edge, 1);
    EXPECT_EQ(cadbase::FindNearestEdge(open, AcGePoint2d(6, 4)).edge, 0);  // 4 from both: first
    // A single open vertex has no edge, which is reported as -1.
    EXPECT_EQ(cadbase::FindNearestEdge(MakePoly({{1, 1, 0}}, false), AcGePoint2d()).edge, -1);
}

// Among points equally far the first vertex wins, and the length of the direction has no
// influence. In the diagonal case the arc point reaches about 22.07 for x + y, more than the 20 of
// the vertex (10, 10).
TEST(PolyPointQueries, FarthestPoints) {
    struct Case {
        AcGeVector2d direction;
        AcGePoint2d expected;
    } cases[] = {
        {{0, 1}, {5, 15}},  // the top of the arch
        {{0, -3}, {0, 0}},  // two vertices as low: the first
        {{1, 0}, {10, 0}},  // (10, 0) before (10, 10)
        {{-1, -1}, {0, 0}},
        {{1, 1}, {5 + 5 / std::sqrt(2.0), 10 + 5 / std::sqrt(2.0)}},  // on the arc
    };
    for (const Case& c : cases) {
        AcGePoint2d far;
        ASSERT_TRUE(cadbase::FindFarthestPoint(kArch, c.direction, far));
        EXPECT_TRUE(SamePoint(far, c.expected, 1e-9)) << c.direction.x << ", " << c.direction.y;
    }
    AcGePoint2d far;
    // With a zero direction or no vertices there is no farthest point, and the call reports
    // failure.
    EXPECT_FALSE(cadbase::FindFarthestPoint(kArch, AcGeVector2d(0, 0), far));
    EXPECT_FALSE(cadbase::FindFarthestPoint(PolyVertices(), AcGeVector2d(1, 0), far));
}

TEST(PolyExtension, LinesAndArcsGrowAtEitherEnd) {
    PolyVertices line = MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false);
    // The flag picks the end: false lengthens the last edge, true the first one backwards from its
    // start vertex.
    ASSERT_TRUE(cadbase::ExtendEnd(line, false, 5));
    ASSERT_TRUE(cadbase::ExtendEnd(line, true, 2));
    EXPECT_TRUE(SamePoint(line.points[0], AcGePoint2d(-2, 0)));
    EXPECT_TRUE(SamePoint(line.points[2], AcGePoint2d(10, 15)));

    // A quarter circle of radius 5 about the origin, lengthened by an eighth turn each way.
    PolyVertices arc = MakePoly({{5, 0, std::tan(kPi / 8)}, {0, 5, 0}}, false);
    // Arc length is radius times angle, here 5 times a quarter of pi.
    const double eighth = 5 * kPi / 4;
    ASSERT_TRUE(cadbase::ExtendEnd(arc, false, eighth));
    EXPECT_TRUE(SamePoint(arc.points[1], AcGePoint2d(-5 / std::sqrt(2.0), 5 / std::sqrt(2.0))));
    // A bulge is the tangent of a quarter of the sweep. The quarter turn has grown to three
    // eighths of a turn, a sweep of 3 pi / 4, hence tan(3 pi / 16).
    EXPECT_NEAR(arc.bulges[0], std::tan(3 * kPi / 16), 1e-12);
    ASSERT_TRUE(cadbase::ExtendEnd(arc, true, eighth));
    EXPECT_TRUE(SamePoint(arc.points[0], AcGePoint2d(5 / std::sqrt(2.0), -5 / std::sqrt(2.0))));
    EXPECT_NEAR(arc.bulges[0], 1.0, 1e-12);  // a half circle now

    // Clockwise arcs grow clockwise.
    PolyVertices cw = MakePoly({{0, 5, -std::tan(kPi / 8)}, {5, 0, 0}}, false);
    ASSERT_TRUE(cadbase::ExtendEnd(cw, false, eighth));
    EXPECT_TRUE(SamePoint(cw.points[1], AcGePoint2d(5 / std::sqrt(2.0), -5 / std::sqrt(2.0))));
}

TEST(PolyExtension, Refusals) {
    // The bulge gives a sweep of 3 pi / 2 at radius 5. Adding a length of 5 pi adds another pi,
    // which makes 5 pi / 2 and exceeds the full turn of 2 pi.
    PolyVertices nearlyClosed = MakePoly({{5, 0, std::tan(3 * kPi / 8)}, {0, -5, 0}}, false);
    const PolyVertices before = nearlyClosed;
    EXPECT_FALSE(cadbase::ExtendEnd(nearlyClosed, false, 5 * kPi));  // would pass a full turn
    // Compared without tolerance: a refused extension leaves the end point as it was.
    EXPECT_TRUE(SamePoint(nearlyClosed.points[1], before.points[1], 0.0));
    PolyVertices closed = MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, true);
    // A closed outline has no free end to lengthen.
    EXPECT_FALSE(cadbase::ExtendEnd(closed, false, 1));
    PolyVertices line = MakePoly({{0, 0, 0}, {10, 0, 0}}, false);
    // Zero and negative lengths are refused, so the function cannot be used to shorten an edge.
    EXPECT_FALSE(cadbase::ExtendEnd(line, false, 0));
    EXPECT_FALSE(cadbase::ExtendEnd(line, true, -1));
    // The last edge has no length and so gives no direction to extend in.
    PolyVertices nullEnd = MakePoly({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}}, false);
    EXPECT_FALSE(cadbase::ExtendEnd(nullEnd, false, 1));
    PolyVertices empty;
    EXPECT_FALSE(cadbase::ExtendEnd(empty, true, 1));
}

}  // namespace
