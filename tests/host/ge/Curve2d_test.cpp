/*
 * Checks the planar lines, segments, rays and circular arcs: how they are copied, evaluated,
 * sampled and intersected. Most tests build a curve from literal coordinates, ask for a point,
 * parameter or crossing, and compare it with a value worked out by hand. Crossing calls return
 * whether anything was found and write the points, and for arcs a count, through reference
 * arguments, so the tests preset those arguments to values that a correct call must replace or
 * leave alone. Tables of named cases cover the touching, overlapping and zero-length inputs, and
 * the last test feeds in numbers that are not finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeLine2d.h"
#include "host/ge/AcGeLineSeg2d.h"
#include "host/ge/AcGeRay2d.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEps = 1e-9;

::testing::AssertionResult Near(const AcGePoint2d& actual, const AcGePoint2d& expected,
                                double tol = kEps) {
    // A NaN coordinate makes the distance NaN and the comparison false, so such a point counts as
    // not near. On failure both points are printed, which a bare bool would not give.
    if (actual.distanceTo(expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                         << expected.x << ", " << expected.y << ")";
}

TEST(GeCurve2dKinds, CopyKeepsKindAndValue) {
    const AcGeLineSeg2d seg(AcGePoint2d(1, 2), AcGePoint2d(3, 4));
    // copy() hands back a new object that the caller owns, hence the unique_ptr. The static type
    // is the base class, so type() and isKindOf() are what tell the kinds apart, and the casts
    // below rely on them.
    std::unique_ptr<AcGeCurve2d> copy(seg.copy());
    EXPECT_EQ(copy->type(), AcGe::kLineSeg2d);
    EXPECT_TRUE(copy->isKindOf(AcGe::kLinearEnt2d));
    EXPECT_TRUE(copy->isKindOf(AcGe::kCurve2d));
    EXPECT_FALSE(copy->isKindOf(AcGe::kCircArc2d));
    EXPECT_TRUE(Near(static_cast<AcGeLineSeg2d*>(copy.get())->endPoint(), AcGePoint2d(3, 4)));

    // A negative bulge makes the arc clockwise, and the copy has to carry that orientation along
    // with the shape.
    const AcGeCircArc2d arc(AcGePoint2d(0, 0), AcGePoint2d(2, 0), -1.0);
    std::unique_ptr<AcGeCurve2d> arcCopy(arc.copy());
    EXPECT_EQ(arcCopy->type(), AcGe::kCircArc2d);
    EXPECT_FALSE(arcCopy->isKindOf(AcGe::kLinearEnt2d));
    EXPECT_TRUE(static_cast<AcGeCircArc2d*>(arcCopy.get())->isClockWise());
    EXPECT_EQ(AcGeRay2d().type(), AcGe::kRay2d);
    EXPECT_EQ(AcGeLine2d().type(), AcGe::kLine2d);
}

TEST(GeLinearEnt2d, BoundsDecideCrossings) {
    const AcGeLineSeg2d seg(AcGePoint2d(0, 0), AcGePoint2d(10, 0));
    const AcGeRay2d rayAway(AcGePoint2d(20, -5), AcGePoint2d(20, -1));  // would cross at (20, 0)
    const AcGeLine2d line(AcGePoint2d(20, -5), AcGePoint2d(20, -1));
    const AcGeRay2d rayBack(AcGePoint2d(5, -5), AcGePoint2d(5, -10));  // points away from seg
    const AcGeRay2d rayTowards(AcGePoint2d(5, -5), AcGePoint2d(5, -4));
    AcGePoint2d p;
    // The carriers do meet at (20, 0), but that is parameter 2 on a segment that ends at 1. The
    // unbounded line fails for the same reason, and the crossing appears once both sides are
    // unbounded.
    EXPECT_FALSE(seg.intersectWith(rayAway, p));
    EXPECT_FALSE(seg.intersectWith(line, p));
    EXPECT_TRUE(AcGeLine2d(AcGePoint2d(0, 0), AcGePoint2d(1, 0)).intersectWith(line, p));
    EXPECT_TRUE(Near(p, AcGePoint2d(20, 0)));
    // The ray runs from y = -5 to -10 and beyond, so the crossing at (5, 0) is at parameter -1,
    // before its start.
    EXPECT_FALSE(seg.intersectWith(rayBack, p));
    EXPECT_TRUE(seg.intersectWith(rayTowards, p));
    EXPECT_TRUE(Near(p, AcGePoint2d(5, 0)));
}

TEST(GeLinearEnt2d, DegenerateCases) {
    struct Case {
        const char* name;
        AcGeLineSeg2d a, b;
        bool crosses;
        AcGePoint2d at;
    };
    // Overlapping, collinear and zero-length pairs have no single crossing point and give false,
    // even where they share points. Touching at an end counts as a crossing, within the default
    // tolerance: 1e-9 past the end still meets, 0.001 past it does not.
    const Case cases[] = {
        {"parallel", {{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, false, {}},
        {"coincident", {{0, 0}, {10, 0}}, {{5, 0}, {15, 0}}, false, {}},
        {"collinear apart", {{0, 0}, {10, 0}}, {{20, 0}, {30, 0}}, false, {}},
        {"zero length on the other", {{0, 0}, {10, 0}}, {{5, 0}, {5, 0}}, false, {}},
        {"both zero length", {{5, 0}, {5, 0}}, {{5, 0}, {5, 0}}, false, {}},
        {"end meets end", {{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, true, {10, 0}},
        {"end touches middle", {{0, 0}, {10, 0}}, {{4, 0}, {4, 7}}, true, {4, 0}},
        {"just past an end", {{0, 0}, {10, 0}}, {{10.001, -1}, {10.001, 1}}, false, {}},
        {"within tolerance of an end",
         {{0, 0}, {10, 0}},
         {{10 + 1e-9, -1}, {10 + 1e-9, 1}},
         true,
         {10, 0}},
    };
    for (const Case& c : cases) {
        AcGePoint2d p(-99, -99);
        EXPECT_EQ(c.a.intersectWith(c.b, p), c.crosses) << c.name;
        // Both orders are tried because the answer must not depend on which segment is the caller.
        EXPECT_EQ(c.b.intersectWith(c.a, p), c.crosses) << c.name;
        if (c.crosses) {
            // The wider 1e-8 is for the last case, where the two segments are 1e-9 apart and the
            // point may lie on either of them.
            EXPECT_TRUE(Near(p, c.at, 1e-8)) << c.name;
        }
    }
    // The pair that finds no crossing above is still recognised as lying on one line; isColinearTo
    // ignores the gap between them.
    EXPECT_TRUE(AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(10, 0))
                    .isColinearTo(AcGeLineSeg2d(AcGePoint2d(20, 0), AcGePoint2d(30, 0))));
}

TEST(GeLinearEnt2d, PointExactlyAtAnEndIsOn) {
    // Large, uneven coordinates make rounding likely in start + (end - start) × t, which is where
    // a test for the end point could slip.
    const AcGePoint2d start(123456.789, -98765.4321);
    const AcGePoint2d end(-3.3, 77777.7);
    const AcGeLineSeg2d seg(start, end);
    EXPECT_TRUE(seg.isOn(start));
    EXPECT_TRUE(seg.isOn(end));
    // These two comparisons are exact on purpose: the end has to come back bit for bit, from
    // endPoint() and from parameter 1 alike.
    EXPECT_EQ(seg.endPoint().x, end.x);
    EXPECT_EQ(seg.evalPoint(1.0).y, end.y);
    // The segment is about 215430 long, so a millionth of that is some 0.2 units past the end,
    // well outside the default tolerance. With a tolerance of 1, half a unit past the end is
    // accepted.
    EXPECT_FALSE(seg.isOn(end + (end - start) * 1e-6));
    AcGeTol loose;
    loose.setEqualPoint(1.0);
    EXPECT_TRUE(seg.isOn(end + (end - start).normal() * 0.5, loose));
}

TEST(GeLinearEnt2d, ClosestPointOnEachKind) {
    const AcGePoint2d a(0, 0), b(10, 0);
    const AcGePoint2d beyond(15, 3);
    // The same foot is limited differently by each kind: the segment stops at both ends, the ray
    // at its start, and the line not at all.
    EXPECT_TRUE(Near(AcGeLineSeg2d(a, b).closestPointTo(beyond), b));
    EXPECT_TRUE(Near(AcGeRay2d(a, b).closestPointTo(beyond), AcGePoint2d(15, 0)));
    EXPECT_TRUE(Near(AcGeRay2d(a, b).closestPointTo(AcGePoint2d(-4, 3)), a));
    EXPECT_TRUE(Near(AcGeLine2d(a, b).closestPointTo(AcGePoint2d(-4, 3)), AcGePoint2d(-4, 0)));
    // The parameter is the fraction along the segment, 2.5 / 10, and the distance of 9 to the side
    // has no effect on it.
    EXPECT_NEAR(AcGeLineSeg2d(a, b).paramOf(AcGePoint2d(2.5, 9)), 0.25, kEps);
    AcGeLine2d perp;
    AcGeLine2d(a, b).getPerpLine(AcGePoint2d(3, 3), perp);
    AcGePoint2d foot;
    ASSERT_TRUE(perp.intersectWith(AcGeLine2d(a, b), foot));
    EXPECT_TRUE(Near(foot, AcGePoint2d(3, 0)));
}

TEST(GeCurve2d, SamplePointsAreEvenAndIncludeBothEnds) {
    // Ten points with both ends included leave nine steps, so this quarter circle is divided every
    // 10 degrees.
    const AcGeCircArc2d quarter(AcGePoint2d(1, 1), 2.0, 0.0, kPi / 2);
    AcGePoint2dArray points;
    points.append(AcGePoint2d(99, 99));  // replaced, not appended to
    quarter.getSamplePoints(10, points);
    ASSERT_EQ(points.length(), 10);
    EXPECT_TRUE(Near(points.first(), quarter.startPoint()));
    EXPECT_TRUE(Near(points.last(), quarter.endPoint()));
    // The first chord serves as the measure for all the others: on one circle, equal chords mean
    // equal angles.
    const double step = points[0].distanceTo(points[1]);
    for (int i = 1; i < points.length(); ++i) {
        EXPECT_NEAR(points[i - 1].distanceTo(points[i]), step, 1e-9);
        EXPECT_TRUE(quarter.isOn(points[i]));
    }
    AcGeLineSeg2d seg(AcGePoint2d(0, 0), AcGePoint2d(3, 0));
    seg.getSamplePoints(4, points);
    ASSERT_EQ(points.length(), 4);
    EXPECT_TRUE(Near(points[1], AcGePoint2d(1, 0)));
    // A count of 1 leaves no step between points and still gives one point; 0 empties the array.
    seg.getSamplePoints(1, points);
    EXPECT_EQ(points.length(), 1);
    seg.getSamplePoints(0, points);
    EXPECT_EQ(points.length(), 0);
    // A line without ends has no range to divide, so it gives no points whatever the count, and
    // the array is left empty.
    AcGeLine2d().getSamplePoints(5, points);
    EXPECT_EQ(points.length(), 0);
}

TEST(GeCircArc2d, BulgeGivesCentreRadiusAndOrientation) {
    // A bulge of 1 from (0,0) to (2,0) runs counter-clockwise through (1,-1); -1 mirrors it.
    const AcGeCircArc2d ccw(AcGePoint2d(0, 0), AcGePoint2d(2, 0), 1.0);
    EXPECT_TRUE(Near(ccw.center(), AcGePoint2d(1, 0)));
    EXPECT_NEAR(ccw.radius(), 1.0, kEps);
    EXPECT_FALSE(ccw.isClockWise());
    // The bulge is the tangent of a quarter of the sweep, so 1 means a half circle: from π at (0,
    // 0) through 3π/2 at (1, -1) to 2π at (2, 0).
    EXPECT_NEAR(ccw.startAng(), kPi, kEps);
    EXPECT_NEAR(ccw.endAng(), 2 * kPi, kEps);
    EXPECT_TRUE(ccw.isOn(AcGePoint2d(1, -1)));
    EXPECT_FALSE(ccw.isOn(AcGePoint2d(1, 1)));
    EXPECT_TRUE(Near(ccw.startPoint(), AcGePoint2d(0, 0)));

    const AcGeCircArc2d cw(AcGePoint2d(0, 0), AcGePoint2d(2, 0), -1.0);
    EXPECT_TRUE(Near(cw.center(), AcGePoint2d(1, 0)));
    EXPECT_NEAR(cw.radius(), 1.0, kEps);
    EXPECT_TRUE(cw.isClockWise());
    EXPECT_TRUE(cw.isOn(AcGePoint2d(1, 1)));
    EXPECT_FALSE(cw.isOn(AcGePoint2d(1, -1)));
    EXPECT_TRUE(Near(cw.startPoint(), AcGePoint2d(0, 0)));
    EXPECT_TRUE(Near(cw.endPoint(), AcGePoint2d(2, 0)));
    // The angles still increase from start to end on a clockwise arc, because they are counted in
    // the arc's own direction.
    EXPECT_NEAR(cw.endAng() - cw.startAng(), kPi, kEps);

    // A small negative bulge: centre far to the right of the chord, short clockwise arc.
    const AcGeCircArc2d flat(AcGePoint2d(0, 0), AcGePoint2d(10, 0), -0.1);
    // The arc rises 0.1 × 5 = 0.5 above the chord, so the radius is (25 + 0.25) / (2 × 0.5) =
    // 25.25 and the centre is at y = 0.5 - 25.25 = -24.75.
    EXPECT_LT(flat.center().y, -10.0);
    EXPECT_TRUE(flat.isOn(AcGePoint2d(5, 0.5)));
    EXPECT_NEAR(flat.evalPoint(0.5 * (flat.startAng() + flat.endAng())).y, 0.5, kEps);
}

TEST(GeCircArc2d, AnglesAndSweep) {
    // The end angle is below the start angle, so the arc runs through angle 0: the difference of
    // -π becomes π after adding a full turn.
    const AcGeCircArc2d arc(AcGePoint2d(0, 0), 5.0, 3 * kPi / 2, kPi / 2);
    EXPECT_NEAR(arc.endAng() - arc.startAng(), kPi, kEps);  // brought into (0, 2π]
    EXPECT_TRUE(arc.isOn(AcGePoint2d(5, 0)));
    EXPECT_FALSE(arc.isOn(AcGePoint2d(-5, 0)));
    const AcGeCircArc2d full(AcGePoint2d(0, 0), 5.0);
    EXPECT_TRUE(full.isClosed());
    EXPECT_NEAR(full.endAng() - full.startAng(), 2 * kPi, kEps);
    EXPECT_NEAR(full.length(), 10 * kPi, kEps);
    AcGeCircArc2d widened(AcGePoint2d(0, 0), 1.0, 0.0, kPi / 2);
    // A start slightly below zero must stay as given. The point tested two lines down, at -0.5e-4,
    // is on the widened arc but before the start of the old one.
    widened.setAngles(-1e-4, kPi / 2 + 1e-4);
    EXPECT_NEAR(widened.endAng() - widened.startAng(), kPi / 2 + 2e-4, 1e-15);
    EXPECT_TRUE(widened.isOn(AcGePoint2d(std::cos(-0.5e-4), std::sin(-0.5e-4))));
    // The reference vector turns the angles.
    const AcGeCircArc2d turned(AcGePoint2d(0, 0), 1.0, 0.0, kPi / 2, AcGeVector2d(0, 1));
    // With (0, 1) as reference, angle 0 points along +Y, so a quarter turn ends at (-1, 0).
    EXPECT_TRUE(Near(turned.startPoint(), AcGePoint2d(0, 1)));
    EXPECT_TRUE(Near(turned.endPoint(), AcGePoint2d(-1, 0)));
}

TEST(GeCircArc2d, ParameterRunsFromStartToEndForBothOrientations) {
    // Sizes above 1 give arcs of more than a half circle, and each sign gives one direction of
    // travel.
    for (double bulge : {0.4, -0.4, 3.0, -3.0}) {
        const AcGeCircArc2d arc(AcGePoint2d(1, 2), AcGePoint2d(7, -1), bulge);
        double s = 0, e = 0;
        arc.getInterval(s, e);
        EXPECT_TRUE(Near(arc.evalPoint(s), AcGePoint2d(1, 2))) << bulge;
        EXPECT_TRUE(Near(arc.evalPoint(e), AcGePoint2d(7, -1))) << bulge;
        // The parameter is taken at 70 percent and not in the middle, where a reversed direction
        // would give the same answer.
        const double mid = 0.3 * s + 0.7 * e;
        EXPECT_NEAR(arc.paramOf(arc.evalPoint(mid)), mid, 1e-9) << bulge;
        EXPECT_NEAR(arc.paramOf(AcGePoint2d(1, 2)), s, 1e-9) << bulge;
        EXPECT_NEAR(arc.paramOf(AcGePoint2d(7, -1)), e, 1e-9) << bulge;
    }
}

TEST(GeCircArc2d, ThreePointsSetTheArc) {
    AcGeCircArc2d arc;
    // Starting from an error value proves that a successful set() writes kOk.
    AcGe::ErrorCondition error = AcGe::kDegenerateGeometry;
    arc.set(AcGePoint2d(1, 0), AcGePoint2d(0, 1), AcGePoint2d(-1, 0), error);
    EXPECT_EQ(error, AcGe::kOk);
    EXPECT_TRUE(Near(arc.center(), AcGePoint2d(0, 0)));
    EXPECT_FALSE(arc.isClockWise());
    EXPECT_NEAR(arc.startAng(), 0.0, kEps);
    EXPECT_NEAR(arc.endAng(), kPi, kEps);
    // The same three points in reverse give the same circle run clockwise, still starting at the
    // first point given.
    arc.set(AcGePoint2d(-1, 0), AcGePoint2d(0, 1), AcGePoint2d(1, 0), error);
    EXPECT_TRUE(arc.isClockWise());
    EXPECT_TRUE(Near(arc.startPoint(), AcGePoint2d(-1, 0)));
    arc.set(AcGePoint2d(0, 0), AcGePoint2d(1, 1), AcGePoint2d(2, 2), error);
    EXPECT_EQ(error, AcGe::kDegenerateGeometry);
    EXPECT_TRUE(arc.isDegenerate());
}

TEST(GeCircArc2d, CircleCrossingsDegenerateCases) {
    struct Case {
        const char* name;
        AcGeCircArc2d a, b;
        int n;
    };
    // Unit circles one apart cross at (0.5, ±0.87). The quarter arcs in the next to last case both
    // contain just the upper point, at 60 and 120 degrees, so one crossing is left. Identical
    // circles share every point, yet the count is 0.
    const Case cases[] = {
        {"apart", {{0, 0}, 1.0}, {{3, 0}, 1.0}, 0},
        {"touch outside", {{0, 0}, 1.0}, {{2, 0}, 1.0}, 1},
        {"touch inside", {{0, 0}, 3.0}, {{1, 0}, 2.0}, 1},
        {"touch inside, smaller first", {{1, 0}, 2.0}, {{0, 0}, 3.0}, 1},
        {"two", {{0, 0}, 1.0}, {{1, 0}, 1.0}, 2},
        {"one inside the other", {{0, 0}, 5.0}, {{1, 0}, 1.0}, 0},
        {"concentric", {{0, 0}, 1.0}, {{0, 0}, 2.0}, 0},
        {"coincident", {{0, 0}, 1.0}, {{0, 0}, 1.0}, 0},
        {"zero radius", {{0, 0}, 0.0}, {{0, 0}, 1.0}, 0},
        {"arcs miss where circles cross",
         {{0, 0}, 1.0, 0.0, kPi / 2},
         {{1, 0}, 1.0, kPi / 2, kPi},
         1},
        {"arcs on the far sides", {{0, 0}, 1.0, kPi, 1.5 * kPi}, {{1, 0}, 1.0, 0, kPi / 2}, 0},
    };
    for (const Case& c : cases) {
        // With -1 as the starting value, a call that forgets to write the count can't pass for one
        // that found nothing.
        int n = -1;
        AcGePoint2d p1, p2;
        EXPECT_EQ(c.a.intersectWith(c.b, n, p1, p2), c.n > 0) << c.name;
        EXPECT_EQ(n, c.n) << c.name;
        if (n >= 1) {
            EXPECT_TRUE(c.a.isOn(p1) && c.b.isOn(p1)) << c.name;
        }
        if (n == 2) {
            EXPECT_TRUE(c.a.isOn(p2) && c.b.isOn(p2)) << c.name;
        }
    }
    int n = 0;
    AcGePoint2d p1, p2;
    ASSERT_TRUE(AcGeCircArc2d(AcGePoint2d(0, 0), 1.0)
                    .intersectWith(AcGeCircArc2d(AcGePoint2d(2, 0), 1.0), n, p1, p2));
    EXPECT_TRUE(Near(p1, AcGePoint2d(1, 0)));
    // p1 lies to the left of the line from this centre to the other.
    ASSERT_TRUE(AcGeCircArc2d(AcGePoint2d(0, 0), 1.0)
                    .intersectWith(AcGeCircArc2d(AcGePoint2d(1, 0), 1.0), n, p1, p2));
    EXPECT_GT(p1.y, 0.0);
    EXPECT_LT(p2.y, 0.0);
}

TEST(GeCircArc2d, LineCrossingsDegenerateCases) {
    const AcGeCircArc2d circle(AcGePoint2d(0, 0), 2.0);
    struct Case {
        const char* name;
        AcGeLineSeg2d seg;
        int n;
    };
    // The segment's ends limit the crossings as they do between segments: from (-1, 0) to (1, 0)
    // it stays inside the circle and finds none, while ends lying exactly on the circle count.
    const Case cases[] = {
        {"through", {{-5, 0}, {5, 0}}, 2},
        {"tangent", {{-5, 2}, {5, 2}}, 1},
        {"outside", {{-5, 3}, {5, 3}}, 0},
        {"ends inside", {{-1, 0}, {1, 0}}, 0},
        {"one end inside", {{0, 0}, {5, 0}}, 1},
        {"ends exactly on the circle", {{-2, 0}, {2, 0}}, 2},
        {"zero length on the circle", {{2, 0}, {2, 0}}, 0},
    };
    for (const Case& c : cases) {
        int n = -1;
        AcGePoint2d p1, p2;
        EXPECT_EQ(circle.intersectWith(c.seg, n, p1, p2), c.n > 0) << c.name;
        EXPECT_EQ(n, c.n) << c.name;
    }
    int n = 0;
    AcGePoint2d p1, p2;
    ASSERT_TRUE(circle.intersectWith(AcGeLine2d(AcGePoint2d(5, 0), AcGePoint2d(4, 0)), n, p1, p2));
    EXPECT_TRUE(Near(p1, AcGePoint2d(2, 0)));  // first along the line's direction
    EXPECT_TRUE(Near(p2, AcGePoint2d(-2, 0)));
    const AcGeCircArc2d upper(AcGePoint2d(0, 0), 2.0, 0.0, kPi);
    ASSERT_TRUE(upper.intersectWith(AcGeLine2d(AcGePoint2d(0, -5), AcGePoint2d(0, 5)), n, p1, p2));
    // The line reaches (0, -2) first, but that point is not on the upper arc; the remaining
    // crossing moves up into p1.
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(Near(p1, AcGePoint2d(0, 2)));
}

TEST(GeCurve2dBadInput, NotANumberInfinityAndZeroRadiusFindNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const AcGeLineSeg2d good(AcGePoint2d(-5, 0), AcGePoint2d(5, 0));
    const AcGeCircArc2d circle(AcGePoint2d(0, 0), 2.0);
    const AcGeLineSeg2d badSegs[] = {
        {{nan, 0}, {1, 1}}, {{0, -1}, {0, inf}}, {{-inf, 0}, {inf, 0}}};
    for (const AcGeLineSeg2d& bad : badSegs) {
        // When there is no crossing the point must be left as it was, so it starts at a value none
        // of the inputs could produce.
        AcGePoint2d p(7, 7);
        EXPECT_FALSE(good.intersectWith(bad, p));
        EXPECT_FALSE(bad.intersectWith(good, p));
        EXPECT_TRUE(p.isEqualTo(AcGePoint2d(7, 7)));
        int n = -1;
        AcGePoint2d p1, p2;
        EXPECT_FALSE(circle.intersectWith(bad, n, p1, p2));
        EXPECT_EQ(n, 0);
        EXPECT_FALSE(bad.isOn(AcGePoint2d(nan, nan)));
        // The result is not compared with anything: the call just has to return for such input.
        bad.closestPointTo(AcGePoint2d(1, 1));
    }
    // The braces pick different constructors: centre and radius, centre with radius and angles,
    // start and end with a bulge, or three points. A bulge of 0 is a straight chord, and equal
    // ends leave no chord at all.
    const AcGeCircArc2d badArcs[] = {
        {{nan, 0}, 1.0},
        {{0, 0}, nan},
        {{0, 0}, inf},
        {{0, 0}, 0.0},
        {{0, 0}, -1.0},
        {{0, 0}, 1.0, nan, 1.0},
        {{0, 0}, {2, 0}, nan},
        {{0, 0}, {2, 0}, 0.0},
        {{0, 0}, {0, 0}, 1.0},
        {{0, 0}, {inf, 0}, 1.0},
        {{0, 0}, {1, 1}, {nan, 2}},
    };
    for (const AcGeCircArc2d& bad : badArcs) {
        int n = -1;
        AcGePoint2d p1, p2;
        EXPECT_FALSE(bad.intersectWith(circle, n, p1, p2));
        EXPECT_EQ(n, 0);
        EXPECT_FALSE(circle.intersectWith(bad, n, p1, p2));
        EXPECT_FALSE(bad.intersectWith(good, n, p1, p2));
        AcGePoint2dArray points;
        bad.getSamplePoints(5, points);
        // The number of samples on an unusable arc is left open; there may be fewer than asked
        // for, but not more.
        EXPECT_LE(points.length(), 5);
        bad.closestPointTo(AcGePoint2d(1, 1));
        bad.paramOf(AcGePoint2d(1, 1));
    }
    int n = -1;
    AcGePoint2d p1, p2;
    // One bad coordinate in the base point is enough, even with a sound direction.
    EXPECT_FALSE(
        circle.intersectWith(AcGeLine2d(AcGePoint2d(nan, 0), AcGeVector2d(1, 0)), n, p1, p2));
}

}  // namespace
