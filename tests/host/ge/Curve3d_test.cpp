/*
 * Checks lines, segments, planes and circular arcs in space, mainly where they meet and what
 * happens when they don't. Two curves in space usually miss each other, so many cases come in
 * pairs: one that touches and a near relative that is skew, parallel or out of reach. Crossing
 * calls report success as their return value and write points, and for arcs a count, through
 * references that the tests reuse from call to call. The later tests pass in unusable curves and
 * confirm that copies keep their kind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePlane.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

::testing::AssertionResult Near(const AcGePoint3d& actual, const AcGePoint3d& expected,
                                double tol = 1e-9) {
    // Written as "at most the tolerance", the test also turns down points with NaN coordinates,
    // since a comparison with NaN is false.
    if (actual.distanceTo(expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

TEST(GeLinearEnt3d, LinesCrossOnlyWhenTheyMeet) {
    const AcGeLine3d x(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0));
    AcGePoint3d p;
    ASSERT_TRUE(x.intersectWith(AcGeLine3d(AcGePoint3d(5, -1, 0), AcGePoint3d(5, 1, 0)), p));
    EXPECT_TRUE(Near(p, AcGePoint3d(5, 0, 0)));
    // Seen from above the two lines cross at (5, 0), but one runs a unit higher, so they have no
    // common point.
    EXPECT_FALSE(x.intersectWith(AcGeLine3d(AcGePoint3d(5, -1, 1), AcGePoint3d(5, 1, 1)), p))
        << "skew";
    EXPECT_FALSE(x.intersectWith(AcGeLine3d(AcGePoint3d(0, 1, 0), AcGeVector3d(2, 0, 0)), p))
        << "parallel";
    // The second line is the first run backwards from another base point. They share all their
    // points, so there is no single one to report.
    EXPECT_FALSE(x.intersectWith(AcGeLine3d(AcGePoint3d(3, 0, 0), AcGeVector3d(-1, 0, 0)), p))
        << "coincident";
    const AcGeLineSeg3d seg(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
    // The crossing would be at x = 5 on a segment that stops at 4; a shared end point, as in the
    // next case, does count.
    EXPECT_FALSE(seg.intersectWith(AcGeLine3d(AcGePoint3d(5, -1, 0), AcGePoint3d(5, 1, 0)), p))
        << "beyond the segment";
    EXPECT_TRUE(seg.intersectWith(AcGeLineSeg3d(AcGePoint3d(4, 0, 0), AcGePoint3d(4, 0, 9)), p))
        << "end meets end";
    EXPECT_TRUE(Near(p, AcGePoint3d(4, 0, 0)));
}

TEST(GeLinearEnt3d, IsOnBoundedAndUnbounded) {
    const AcGePoint3d a(0, 0, 0), b(10, 10, 10);
    const AcGeLineSeg3d seg(a, b);
    const AcGeLine3d line(a, b);
    EXPECT_TRUE(seg.isOn(AcGePoint3d(5, 5, 5)));
    EXPECT_TRUE(seg.isOn(b));
    EXPECT_FALSE(seg.isOn(AcGePoint3d(11, 11, 11)));
    EXPECT_TRUE(line.isOn(AcGePoint3d(11, 11, 11)));
    EXPECT_TRUE(line.isOn(AcGePoint3d(-1, -1, -1)));
    // The point is about 0.0008 from the line, its offset of 0.001 being partly along it: too far
    // for the default tolerance, within the 0.01 used next.
    EXPECT_FALSE(line.isOn(AcGePoint3d(1, 1, 1.001)));
    AcGeTol loose;
    loose.setEqualPoint(0.01);
    EXPECT_TRUE(line.isOn(AcGePoint3d(1, 1, 1.001), loose));
    // A zero-length segment is a point.
    const AcGeLineSeg3d dot(a, a);
    EXPECT_TRUE(dot.isOn(a));
    EXPECT_FALSE(dot.isOn(b));
    AcGePoint3d p;
    // The dot lies on the line, but it has no direction, so no crossing is reported.
    EXPECT_FALSE(dot.intersectWith(line, p));
}

TEST(GeLine3d, PerpendicularPlaneGivesTheFoot) {
    const AcGeLine3d line(AcGePoint3d(1, 1, 0), AcGeVector3d(0, 0, 2));
    AcGePlane plane;
    // The plane goes through the given point, square to the line, and is z = 3 here. Where it cuts
    // the line is the closest point to (5, 7, 3), so two separate calls must agree. The
    // direction's length of 2 must not matter.
    line.getPerpPlane(AcGePoint3d(5, 7, 3), plane);
    AcGePoint3d foot;
    ASSERT_TRUE(plane.intersectWith(line, foot));
    EXPECT_TRUE(Near(foot, AcGePoint3d(1, 1, 3)));
    EXPECT_TRUE(Near(line.closestPointTo(AcGePoint3d(5, 7, 3)), foot));
}

TEST(GePlane, ThreePointsFollowTheRightHandRule) {
    const AcGePlane ccw(AcGePoint3d(0, 0, 5), AcGePoint3d(1, 0, 5), AcGePoint3d(0, 1, 5));
    EXPECT_TRUE(ccw.normal().isEqualTo(AcGeVector3d::kZAxis));
    // Swapping the last two points turns the normal over, although the plane covers the same
    // points.
    const AcGePlane cw(AcGePoint3d(0, 0, 5), AcGePoint3d(0, 1, 5), AcGePoint3d(1, 0, 5));
    EXPECT_TRUE(cw.normal().isEqualTo(-AcGeVector3d::kZAxis));
    EXPECT_TRUE(Near(ccw.getClosestPointTo(AcGePoint3d(3, 4, 9)), AcGePoint3d(3, 4, 5)));
    EXPECT_TRUE(ccw.isOn(AcGePoint3d(100, -4, 5)));
    // The sign follows the normal, which points down here: (2 - 5) × -1 = 3, so a point below the
    // plane is on the positive side.
    EXPECT_NEAR(cw.signedDistanceTo(AcGePoint3d(0, 0, 2)), 3.0, 1e-12);
    AcGePoint3d o;
    AcGeVector3d u, v;
    ccw.getCoordSystem(o, u, v);
    // The order of the axes matters: u × v has to give the normal itself, not its opposite.
    EXPECT_TRUE(u.crossProduct(v).isEqualTo(ccw.normal()));
    // Three points on one line don't fix a plane, so the result is marked degenerate and finds no
    // crossing.
    const AcGePlane flat(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1), AcGePoint3d(2, 2, 2));
    EXPECT_TRUE(flat.isDegenerate());
    AcGePoint3d p;
    EXPECT_FALSE(flat.intersectWith(AcGeLine3d(), p));
}

TEST(GePlane, LineCrossing) {
    const AcGePlane plane(AcGePoint3d(0, 0, 2), AcGeVector3d(0, 0, 1));
    AcGePoint3d p;
    ASSERT_TRUE(plane.intersectWith(AcGeLine3d(AcGePoint3d(1, 1, 0), AcGeVector3d(1, 0, 1)), p));
    // The line climbs one unit in z for each unit in x, so it reaches z = 2 after two steps, at (1
    // + 2, 1, 2).
    EXPECT_TRUE(Near(p, AcGePoint3d(3, 1, 2)));
    EXPECT_FALSE(plane.intersectWith(AcGeLine3d(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0)), p));
    // A line lying in the plane meets it everywhere, and this is treated like a parallel line: no
    // crossing.
    EXPECT_FALSE(plane.intersectWith(AcGeLine3d(AcGePoint3d(0, 0, 2), AcGeVector3d(1, 0, 0)), p))
        << "in the plane";
    EXPECT_FALSE(plane.intersectWith(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 1)), p))
        << "segment short of the plane";
    const AcGeMatrix3d mirror = AcGeMatrix3d::mirroring(plane);
    // The mirror plane is z = 2, so a height of 3 becomes 2 × 2 - 3 = 1 while x and y stay.
    EXPECT_TRUE(Near(mirror * AcGePoint3d(1, 2, 3), AcGePoint3d(1, 2, 1)));
}

TEST(GeCircArc3d, ThreePointArcPassesThroughItsPoints) {
    const AcGePoint3d s(0, 0, 0), m(5, 0, 2), e(10, 0, 0);
    // The arc rises 2 over a chord of 10: the radius is (25 + 4) / 4 = 7.25 and the centre is at
    // (5, 0, -5.25).
    const AcGeCircArc3d arc(s, m, e);
    EXPECT_FALSE(arc.isDegenerate());
    EXPECT_TRUE(arc.isOn(s));
    EXPECT_TRUE(arc.isOn(m));
    EXPECT_TRUE(arc.isOn(e));
    EXPECT_TRUE(Near(arc.startPoint(), s));
    EXPECT_TRUE(Near(arc.endPoint(), e));
    // Angles are counted from the first point, so the start is at 0 whatever the arc's place in
    // space.
    EXPECT_NEAR(arc.startAng(), 0.0, 1e-12);
    EXPECT_NEAR(arc.center().x, 5.0, 1e-9);
    // The normal follows the order of the points: (5, 0, 2) × (5, 0, -2) points along +Y.
    EXPECT_NEAR(arc.normal().dotProduct(AcGeVector3d(0, 1, 0)), 1.0, 1e-12);
    EXPECT_FALSE(arc.isOn(AcGePoint3d(5, 0, -2)));
    // Widening the angles reaches past both ends.
    AcGeCircArc3d wide(arc);
    wide.setAngles(arc.startAng() - 1e-4, arc.endAng() + 1e-4);
    EXPECT_NEAR(wide.endAng() - wide.startAng(), arc.endAng() - arc.startAng() + 2e-4, 1e-12);
    // The new start lies 1e-4 × 7.25, about 0.0007, outside the old arc, which is more than the
    // default tolerance allows.
    EXPECT_FALSE(arc.isOn(wide.startPoint()));
    EXPECT_TRUE(wide.isOn(wide.startPoint()));
    // The error starts as kOk here, so the failure seen below must have been written by set().
    AcGe::ErrorCondition error = AcGe::kOk;
    AcGeCircArc3d line;
    line.set(s, AcGePoint3d(5, 0, 0), e, error);
    EXPECT_EQ(error, AcGe::kDegenerateGeometry);
    EXPECT_TRUE(line.isDegenerate());
}

TEST(GeCircArc3d, LineCrossings) {
    const AcGeCircArc3d circle(AcGePoint3d(0, 0, 1), AcGeVector3d(0, 0, 1), 2.0);
    int n = -1;
    AcGePoint3d p1, p2;
    ASSERT_TRUE(
        circle.intersectWith(AcGeLine3d(AcGePoint3d(-5, 0, 1), AcGeVector3d(1, 0, 0)), n, p1, p2));
    EXPECT_EQ(n, 2);
    // The points come in the order the line reaches them, and the line travels towards +x.
    EXPECT_TRUE(Near(p1, AcGePoint3d(-2, 0, 1)));
    EXPECT_TRUE(Near(p2, AcGePoint3d(2, 0, 1)));
    ASSERT_TRUE(
        circle.intersectWith(AcGeLine3d(AcGePoint3d(2, 0, 0), AcGeVector3d(0, 0, 1)), n, p1, p2));
    EXPECT_EQ(n, 1) << "piercing the plane on the circle";
    EXPECT_TRUE(Near(p1, AcGePoint3d(2, 0, 1)));
    // This line goes through the disc at (1, 0, 1), a distance of 1 from the centre, while the
    // circle itself is at 2. Only the curve counts, not the area inside it.
    EXPECT_FALSE(
        circle.intersectWith(AcGeLine3d(AcGePoint3d(1, 0, 0), AcGeVector3d(0, 0, 1)), n, p1, p2));
    // The variable still held 1 from the call before, so a miss must write the 0.
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(
        circle.intersectWith(AcGeLine3d(AcGePoint3d(-5, 0, 2), AcGeVector3d(1, 0, 0)), n, p1, p2))
        << "parallel to the plane, above it";
    ASSERT_TRUE(
        circle.intersectWith(AcGeLine3d(AcGePoint3d(-5, 2, 1), AcGeVector3d(1, 0, 0)), n, p1, p2));
    EXPECT_EQ(n, 1) << "tangent";
}

TEST(GeCircArc3d, ArcCrossings) {
    const AcGeCircArc3d flat(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 1.0);
    int n = -1;
    AcGePoint3d p1, p2;
    // Coplanar, with the other's normal reversed.
    ASSERT_TRUE(flat.intersectWith(AcGeCircArc3d(AcGePoint3d(1, 0, 0), AcGeVector3d(0, 0, -1), 1.0),
                                   n, p1, p2));
    EXPECT_EQ(n, 2);
    // The unit circles meet at (0.5, ±0.87, 0). Since the reversed normal may swap which comes
    // first, either point is accepted in either place.
    EXPECT_TRUE(Near(p1, AcGePoint3d(0.5, std::sqrt(0.75), 0)) ||
                Near(p2, AcGePoint3d(0.5, std::sqrt(0.75), 0)));
    // An upright circle touching the flat one at (1, 0, 0); moved off, it misses.
    const AcGeCircArc3d upright(AcGePoint3d(2, 0, 0), AcGeVector3d(0, 1, 0), 1.0);
    ASSERT_TRUE(flat.intersectWith(upright, n, p1, p2));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(Near(p1, AcGePoint3d(1, 0, 0)));
    // Moved to (1, 0, 0), the upright circle goes through the flat one's plane at x = 0 and x = 2,
    // and neither is at distance 1 from the origin.
    EXPECT_FALSE(flat.intersectWith(AcGeCircArc3d(AcGePoint3d(1, 0, 0), AcGeVector3d(0, 1, 0), 1.0),
                                    n, p1, p2));
    const AcGeCircArc3d crossing(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), 1.0);
    ASSERT_TRUE(flat.intersectWith(crossing, n, p1, p2));
    // The two planes share the Y axis, and both circles pass through (0, 1, 0) and (0, -1, 0).
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(flat.isOn(p1) && crossing.isOn(p1) && flat.isOn(p2) && crossing.isOn(p2));
    EXPECT_FALSE(flat.intersectWith(AcGeCircArc3d(AcGePoint3d(0, 0, 1), AcGeVector3d(0, 0, 1), 1.0),
                                    n, p1, p2))
        << "parallel planes";
    EXPECT_FALSE(flat.intersectWith(flat, n, p1, p2)) << "coincident";
}

TEST(GeCurve3dBadInput, FindsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const AcGeCircArc3d circle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 1.0);
    // The first four use centre, normal and radius, with one unusable part each; the last two use
    // three points, one with a NaN and one with two points that are equal.
    const AcGeCircArc3d badArcs[] = {
        {AcGePoint3d(nan, 0, 0), AcGeVector3d(0, 0, 1), 1.0},
        {AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 0), 1.0},
        {AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 0.0},
        {AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), inf},
        {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1), AcGePoint3d(nan, 2, 2)},
        {AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 2)},
    };
    for (const AcGeCircArc3d& bad : badArcs) {
        int n = -1;
        AcGePoint3d p1, p2;
        EXPECT_TRUE(bad.isDegenerate());
        EXPECT_FALSE(bad.intersectWith(circle, n, p1, p2));
        EXPECT_EQ(n, 0);
        EXPECT_FALSE(circle.intersectWith(bad, n, p1, p2));
        EXPECT_FALSE(bad.intersectWith(AcGeLine3d(), n, p1, p2));
        // The results of this call and of the sampling below are not looked at; both simply have
        // to return for a degenerate arc.
        bad.closestPointTo(AcGePoint3d(1, 2, 3));
        AcGePoint3dArray points;
        bad.getSamplePoints(4, points);
    }
    int n = -1;
    AcGePoint3d p1, p2, p;
    // The direction is sound and just one coordinate of the base point is NaN, so the position has
    // to be checked as well.
    const AcGeLine3d badLine(AcGePoint3d(0, nan, 0), AcGeVector3d(1, 0, 0));
    EXPECT_FALSE(circle.intersectWith(badLine, n, p1, p2));
    EXPECT_FALSE(AcGeLine3d().intersectWith(badLine, p));
    EXPECT_FALSE(AcGePlane().intersectWith(badLine, p));
    // The line has no ends to stop at, yet a point at infinity must not count as on it.
    EXPECT_FALSE(AcGeLine3d().isOn(AcGePoint3d(inf, 0, 0)));
}

TEST(GeCurve3dKinds, CopyAndKind) {
    const AcGeCircArc3d arc(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 0, 0));
    std::unique_ptr<AcGeCurve3d> copy(arc.copy());
    EXPECT_EQ(copy->type(), AcGe::kCircArc3d);
    EXPECT_TRUE(copy->isKindOf(AcGe::kCurve3d));
    EXPECT_FALSE(copy->isKindOf(AcGe::kLinearEnt3d));
    // The segment copied here is a temporary that is gone at the end of the statement; the copy
    // has to stand on its own.
    std::unique_ptr<AcGeCurve3d> seg(AcGeLineSeg3d(AcGePoint3d(), AcGePoint3d(1, 0, 0)).copy());
    EXPECT_TRUE(seg->isKindOf(AcGe::kLinearEnt3d));
    // The copy of the shared constant plane belongs to the caller, and it is reached through the
    // surface base class.
    std::unique_ptr<AcGeSurface> plane(AcGePlane::kXYPlane.copy());
    EXPECT_TRUE(plane->isKindOf(AcGe::kPlanarEnt));
    EXPECT_EQ(plane->type(), AcGe::kPlane);
}

}  // namespace
