#include "support/cadbase/GeBorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PolyCases.h"
#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeLine2d.h"
#include "host/ge/AcGeLineSeg2d.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace {

using cadbase_test::SameBorder;
using cadbase_test::SamePoint;

constexpr double kPi = 3.14159265358979323846;
const double kQuarterBulge = std::tan(kPi / 8);  // a quarter circle

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

CGeBorder Line(double x0, double y0, double x1, double y1) {
    return CGeBorder(P(x0, y0), P(x1, y1), 0.0);
}

CGeBorder Reverse(const CGeBorder& e) {
    return CGeBorder(e.GetPointEnd(), e.GetPointBegin(), -e.GetBulge());
}

// A half circle from (0,0) to (10,0): counter-clockwise passes (5,-5), clockwise (5,5).
const CGeBorder kLowerHalf(P(0, 0), P(10, 0), 1.0);
const CGeBorder kUpperHalf(P(0, 0), P(10, 0), -1.0);
// The quarter circle about the origin from (5,0) to (0,5), counter-clockwise.
const CGeBorder kQuarter(P(5, 0), P(0, 5), kQuarterBulge);

TEST(GeBorderShape, KindsLengthsCentresAndMiddles) {
    EXPECT_FALSE(Line(0, 0, 3, 4).IsArc());
    EXPECT_TRUE(kLowerHalf.IsArc());
    EXPECT_FALSE(CGeBorder(P(0, 0), P(1, 0), 0.5e-6).IsArc());  // within the tolerance
    EXPECT_TRUE(CGeBorder(P(1, 1), P(1, 1 + 1e-7), 0.5).IsNull());
    EXPECT_FALSE(Line(1, 1, 1, 1.1).IsNull());

    EXPECT_NEAR(Line(0, 0, 3, 4).GetLength(), 5.0, 1e-12);
    EXPECT_NEAR(kLowerHalf.GetLength(), 5 * kPi, 1e-9);
    EXPECT_NEAR(kQuarter.GetLength(), 2.5 * kPi, 1e-9);

    AcGePoint3d centre(7, 7, 7);
    double radius = -1.0;
    EXPECT_FALSE(Line(0, 0, 1, 0).GetPointCent(centre));
    EXPECT_FALSE(Line(0, 0, 1, 0).GetRadius(radius));
    EXPECT_TRUE(SamePoint(centre, AcGePoint3d(7, 7, 7)));  // untouched
    ASSERT_TRUE(kUpperHalf.GetPointCent(centre));
    ASSERT_TRUE(kUpperHalf.GetRadius(radius));
    EXPECT_TRUE(SamePoint(centre, P(5, 0)));
    EXPECT_NEAR(radius, 5.0, 1e-9);

    EXPECT_TRUE(SamePoint(Line(0, 0, 4, 2).GetPointLCent(), P(2, 1)));
    EXPECT_TRUE(SamePoint(kLowerHalf.GetPointLCent(), P(5, -5)));
    EXPECT_TRUE(SamePoint(kUpperHalf.GetPointLCent(), P(5, 5)));
    const double h = 5 / std::sqrt(2.0);
    EXPECT_TRUE(SamePoint(kQuarter.GetPointLCent(), P(h, h)));
}

TEST(GeBorderShape, DirectionsAndTangents) {
    const CGeBorder line = Line(1, 1, 4, 5);
    EXPECT_TRUE(vqcommon::Compare(line.GetDirectVct(), AcGeVector3d(0.6, 0.8, 0)));
    EXPECT_TRUE(vqcommon::Compare(line.GetVectorBegin(), AcGeVector3d(0.6, 0.8, 0)));
    EXPECT_TRUE(vqcommon::Compare(line.GetLeftVector(), AcGeVector3d(-0.8, 0.6, 0)));
    EXPECT_TRUE(vqcommon::Compare(line.GetTanVct(P(100, -3)), AcGeVector3d(0.6, 0.8, 0)));

    struct Case {
        const char* name;
        CGeBorder edge;
        AcGePoint3d at;
        AcGeVector3d begin, left, tangentAt;
    } cases[] = {
        // Counter-clockwise: the left vector points to the centre.
        {"lower half", kLowerHalf, P(5, -5), {0, -1, 0}, {1, 0, 0}, {1, 0, 0}},
        // Clockwise: the left vector points away from the centre.
        {"upper half", kUpperHalf, P(5, 5), {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}},
        {"quarter", kQuarter, P(0, 5), {0, 1, 0}, {-1, 0, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(vqcommon::Compare(c.edge.GetVectorBegin(), c.begin)) << c.name;
        EXPECT_TRUE(vqcommon::Compare(c.edge.GetLeftVector(), c.left)) << c.name;
        EXPECT_TRUE(vqcommon::Compare(c.edge.GetTanVct(c.at), c.tangentAt)) << c.name;
    }
}

TEST(GeBorderMove, LinesShiftAndArcsChangeTheirRadius) {
    struct Case {
        const char* name;
        CGeBorder edge;
        double d;
        CGeBorder expected;
    } cases[] = {
        {"line to the left", Line(0, 0, 10, 0), 2, Line(0, 2, 10, 2)},
        {"line to the right", Line(0, 0, 10, 0), -2, Line(0, -2, 10, -2)},
        // Bulge > 0: radius r - d; bulge < 0: radius r + d.
        {"counter-clockwise arc", kLowerHalf, 1, CGeBorder(P(1, 0), P(9, 0), 1.0)},
        {"clockwise arc", kUpperHalf, 1, CGeBorder(P(-1, 0), P(11, 0), -1.0)},
        {"counter-clockwise arc outward", kQuarter, -5,
         CGeBorder(P(10, 0), P(0, 10), kQuarterBulge)},
        // Past the centre the arc turns over: radius 5 - 7 = -2.
        {"through the centre", kLowerHalf, 7, CGeBorder(P(7, 0), P(3, 0), 1.0)},
    };
    for (const Case& c : cases) {
        CGeBorder moved = c.edge;
        ASSERT_TRUE(moved.MoveByZoom(c.edge.GetLeftVector(), c.d)) << c.name;
        EXPECT_TRUE(SameBorder(moved, c.expected)) << c.name;
        // The side, not the length of `dir`, decides: minus the left vector moves the other way.
        CGeBorder opposite = c.edge;
        ASSERT_TRUE(opposite.MoveByZoom(-3.0 * c.edge.GetLeftVector(), -c.d)) << c.name;
        EXPECT_TRUE(SameBorder(opposite, c.expected)) << c.name;
    }
}

TEST(GeBorderMove, MovingByDThenMinusDGivesTheEdgeBack) {
    const CGeBorder edges[] = {Line(3, -2, -7, 11), kLowerHalf, kUpperHalf, kQuarter,
                               CGeBorder(P(1e6, 2e5), P(1e6 + 300, 2e5 + 40), -0.3)};
    for (const CGeBorder& edge : edges) {
        for (double d : {0.5, 4.0, 7.5, -3.0, -12.0}) {
            const AcGeVector3d dir = edge.GetLeftVector();
            CGeBorder moved = edge;
            ASSERT_TRUE(moved.MoveByZoom(dir, d)) << d;
            ASSERT_TRUE(moved.MoveByZoom(dir, -d)) << d;
            EXPECT_TRUE(SameBorder(moved, edge, 1e-8)) << d;

            // The reversed edge moved by d to its own left is the edge moved by d to its right.
            CGeBorder reversed = Reverse(edge);
            CGeBorder right = edge;
            ASSERT_TRUE(reversed.MoveByZoom(reversed.GetLeftVector(), d));
            ASSERT_TRUE(right.MoveByZoom(dir, -d));
            EXPECT_TRUE(SameBorder(Reverse(reversed), right, 1e-8)) << d;
        }
    }
}

TEST(GeBorderMove, Failures) {
    CGeBorder null(P(2, 2), P(2, 2), 0.0);
    EXPECT_FALSE(null.MoveByZoom(AcGeVector3d(0, 1, 0), 1.0));
    CGeBorder line = Line(0, 0, 10, 0);
    EXPECT_FALSE(line.MoveByZoom(AcGeVector3d(1, 0, 0), 1.0));  // along the edge: no side
    CGeBorder arc = kLowerHalf;
    EXPECT_FALSE(arc.MoveByZoom(arc.GetLeftVector(), 5.0));  // radius 0
    EXPECT_TRUE(SameBorder(arc, kLowerHalf));
    EXPECT_TRUE(SameBorder(line, Line(0, 0, 10, 0)));
}

TEST(GeBorderRecognise, EqualForParallelCopiesDifferentWhenReversed) {
    for (const CGeBorder& edge : {Line(0, 0, 10, 3), kLowerHalf, kUpperHalf, kQuarter}) {
        CGeBorder copy = edge;
        ASSERT_TRUE(copy.MoveByZoom(edge.GetLeftVector(), -2.0));
        EXPECT_TRUE(vqcommon::Compare(copy.GetRecogniseVct(), edge.GetRecogniseVct()));
        EXPECT_FALSE(vqcommon::Compare(Reverse(edge).GetRecogniseVct(), edge.GetRecogniseVct()));
    }
    // An arc turned through its centre by the move, and corners that crossed over on a line.
    CGeBorder turned = kLowerHalf;
    ASSERT_TRUE(turned.MoveByZoom(turned.GetLeftVector(), 8.0));
    EXPECT_FALSE(vqcommon::Compare(turned.GetRecogniseVct(), kLowerHalf.GetRecogniseVct()));
    CGeBorder crossed = Line(0, 0, 10, 0);
    ASSERT_TRUE(crossed.ReSetInTrack(P(6, 0), P(4, 0)));
    EXPECT_FALSE(vqcommon::Compare(crossed.GetRecogniseVct(), Line(0, 0, 10, 0).GetRecogniseVct()));
    // A line and an arc with the same chord differ.
    EXPECT_FALSE(
        vqcommon::Compare(Line(0, 0, 10, 0).GetRecogniseVct(), kLowerHalf.GetRecogniseVct()));
}

TEST(GeBorderPoints, SidesAndOnTests) {
    const CGeBorder line = Line(0, 0, 10, 0);
    EXPECT_TRUE(line.IsLeft(P(5, 1)));
    EXPECT_FALSE(line.IsLeft(P(5, -1)));
    EXPECT_FALSE(line.IsLeft(P(20, 0)));       // on the line
    EXPECT_TRUE(kLowerHalf.IsLeft(P(5, -1)));  // inside a counter-clockwise arc's circle
    EXPECT_FALSE(kLowerHalf.IsLeft(P(5, -6)));
    EXPECT_TRUE(kUpperHalf.IsLeft(P(5, 6)));  // outside a clockwise arc's circle
    EXPECT_FALSE(kUpperHalf.IsLeft(P(5, 1)));

    struct Case {
        const char* name;
        CGeBorder edge;
        AcGePoint3d pt;
        double tol;
        int on;
    } cases[] = {
        {"on a line", line, P(3, 0), 1e-6, 1},
        {"near a line", line, P(3, 0.9), 1.0, 1},
        {"beyond a line's end", line, P(10.5, 0), 0.1, 0},
        {"on an arc", kLowerHalf, P(5, -5), 1e-6, 1},
        {"on the circle, not on the arc", kLowerHalf, P(5, 5), 1e-6, 0},
        {"near an arc", kQuarter, P(3, 3), 0.8, 1},
        {"inside an arc", kQuarter, P(3, 3), 0.7, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.edge.IsPtOn(c.pt, c.tol), c.on) << c.name;

    EXPECT_TRUE(Line(0, 0, 5, 0).IsJoinWith(Line(5.5, 0, 9, 9), 1.0));
    EXPECT_FALSE(Line(0, 0, 5, 0).IsJoinWith(Line(0, 0, 9, 9), 1.0));  // its end, their start
}

TEST(GeBorderPoints, ParametersAndClosestPoints) {
    const CGeBorder line = Line(2, 0, 12, 0);
    double param = -1;
    ASSERT_TRUE(line.GetParamAtPoint(P(4.5, 0), param));
    EXPECT_NEAR(param, 0.25, 1e-12);
    EXPECT_FALSE(line.GetParamAtPoint(P(4.5, 1), param));
    EXPECT_FALSE(line.GetParamAtPoint(P(13, 0), param));
    EXPECT_NEAR(line.GetParamAtExtend(P(17, 3), 1, 1), 1.5, 1e-12);
    EXPECT_NEAR(line.GetParamAtExtend(P(0, 0), 0, 1), -0.2, 1e-12);
    EXPECT_NEAR(line.GetParamAtExtend(P(0, 0), 0, 0), 0.0, 1e-12);

    ASSERT_TRUE(kQuarter.GetParamAtPoint(P(5 / std::sqrt(2.0), 5 / std::sqrt(2.0)), param));
    EXPECT_NEAR(param, 0.5, 1e-9);
    // On the circle beyond the end (an eighth turn further) or before the start.
    const AcGePoint3d beyond(-5 / std::sqrt(2.0), 5 / std::sqrt(2.0), 0);
    EXPECT_NEAR(kQuarter.GetParamAtExtend(beyond, 1.0, 1), 1.5, 1e-9);
    const AcGePoint3d before(5 / std::sqrt(2.0), -5 / std::sqrt(2.0), 0);
    EXPECT_NEAR(kQuarter.GetParamAtExtend(before, 0.0, 1), -0.5, 1e-9);
    // Opposite the arc's middle either value will do; the hint picks the nearer one.
    const AcGePoint3d opposite(-5 / std::sqrt(2.0), -5 / std::sqrt(2.0), 0);
    EXPECT_NEAR(kQuarter.GetParamAtExtend(opposite, 0.0, 1), -1.5, 1e-9);
    EXPECT_NEAR(kQuarter.GetParamAtExtend(opposite, 1.0, 1), 2.5, 1e-9);
    // Parameters grow from start to end also on a clockwise arc.
    double early = 0, late = 0;
    ASSERT_TRUE(kUpperHalf.GetParamAtPoint(P(5 - 5 * std::cos(0.3), 5 * std::sin(0.3)), early));
    ASSERT_TRUE(kUpperHalf.GetParamAtPoint(P(5 + 5 * std::cos(0.3), 5 * std::sin(0.3)), late));
    EXPECT_LT(early, late);

    EXPECT_TRUE(SamePoint(line.GetClosestPoint(P(20, 5), 1), P(20, 0)));
    EXPECT_TRUE(SamePoint(line.GetClosestPoint(P(20, 5), 0), P(12, 0)));
    EXPECT_TRUE(SamePoint(kQuarter.GetClosestPoint(P(0, -20), 1), P(0, -5)));
    EXPECT_TRUE(SamePoint(kQuarter.GetClosestPoint(P(0, -20), 0), P(5, 0)));
}

TEST(GeBorderIntersect, CrossingsOfEdgesAsTheyStand) {
    struct Case {
        const char* name;
        CGeBorder a, b;
        std::vector<AcGePoint3d> points;
    } cases[] = {
        {"crossing lines", Line(0, 0, 10, 10), Line(0, 10, 10, 0), {P(5, 5)}},
        {"lines that would meet if extended", Line(0, 0, 4, 4), Line(0, 10, 10, 0), {}},
        {"touching at an end", Line(0, 0, 5, 0), Line(5, 0, 5, 5), {P(5, 0)}},
        {"overlapping lines give the shared stretch",
         Line(0, 0, 10, 0),
         Line(4, 0, 20, 0),
         {P(4, 0), P(10, 0)}},
        {"line through an arc", kLowerHalf, Line(-1, -3, 11, -3), {P(1, -3), P(9, -3)}},
        {"line through the missing half of the circle", kLowerHalf, Line(-1, 3, 11, 3), {}},
        {"two arcs", kLowerHalf, CGeBorder(P(5, 0), P(15, 0), 1.0), {P(7.5, -4.330127018922)}},
        {"line through a clockwise arc", kUpperHalf, Line(5, -1, 5, 9), {P(5, 5)}},
        {"arcs of both senses", kUpperHalf, CGeBorder(P(5, 0), P(15, 0), 1.0), {}},
        {"clockwise arcs",
         kUpperHalf,
         CGeBorder(P(5, 0), P(15, 0), -1.0),
         {P(7.5, 4.330127018922)}},
    };
    for (const Case& c : cases) {
        AcGePoint3dArray points;
        points.append(P(-99, -99));  // appended to
        int count = -1;
        EXPECT_EQ(c.a.IntersectWith(c.b, count, points, 1e-6), c.points.empty() ? 0 : 1) << c.name;
        ASSERT_EQ(points.length(), 1 + static_cast<int>(c.points.size())) << c.name;
        for (size_t i = 0; i < c.points.size(); ++i) {
            bool found = false;
            for (int k = 1; k < points.length(); ++k)
                found = found || SamePoint(points[k], c.points[i], 1e-9);
            EXPECT_TRUE(found) << c.name << " misses point " << i;
        }
        AcGePoint3d p1, p2;
        int n = -1;
        EXPECT_EQ(c.b.IntersectWith(c.a, n, p1, p2, 1e-6), c.points.empty() ? 0 : 1) << c.name;
        EXPECT_EQ(n, static_cast<int>(c.points.size())) << c.name;
    }
    // Within the tolerance a near miss counts.
    AcGePoint3d p1, p2;
    int n = 0;
    EXPECT_TRUE(Line(0, 0, 10, 0).IntersectWith(Line(5, 0.5, 5, 9), n, p1, p2, 1.0));
    EXPECT_FALSE(Line(0, 0, 10, 0).IntersectWith(Line(5, 0.5, 5, 9), n, p1, p2, 0.1));
}

TEST(GeBorderIntersect, Parallels) {
    EXPECT_TRUE(Line(0, 0, 10, 0).IsParallelTo(Line(0, 5, 10, 5.5)));  // 2.9° < 0.087
    EXPECT_TRUE(Line(0, 0, 10, 0).IsParallelTo(Line(10, 5, 0, 5)));    // either way round
    EXPECT_FALSE(Line(0, 0, 10, 0).IsParallelTo(Line(0, 5, 10, 6)));   // 5.7°
    EXPECT_TRUE(Line(0, 0, 10, 0).IsParallelTo(Line(0, 5, 10, 6), 0.1, 1.0));
    EXPECT_TRUE(kLowerHalf.IsParallelTo(CGeBorder(P(2, 0), P(8, 0), -1.0)));  // same centre
    EXPECT_FALSE(kLowerHalf.IsParallelTo(CGeBorder(P(2, 2), P(8, 2), -1.0)));
    EXPECT_FALSE(kLowerHalf.IsParallelTo(Line(0, 0, 10, 0)));
}

TEST(GeBorderRebound, ExtendResetAndTrack) {
    CGeBorder line = Line(0, 0, 10, 0);
    ASSERT_TRUE(line.Extend(1, P(-5, 0)));
    ASSERT_TRUE(line.Extend(0, P(4, 0)));
    EXPECT_TRUE(SameBorder(line, Line(-5, 0, 4, 0)));

    // A quarter arc extended to a half circle keeps its centre and sense.
    CGeBorder arc = kQuarter;
    ASSERT_TRUE(arc.Extend(0, P(-5, 0)));
    EXPECT_TRUE(SameBorder(arc, CGeBorder(P(5, 0), P(-5, 0), 1.0)));
    ASSERT_TRUE(arc.Extend(1, P(0, -5)));
    EXPECT_TRUE(SameBorder(arc, CGeBorder(P(0, -5), P(-5, 0), std::tan(3 * kPi / 8))));

    // A clockwise arc extends clockwise: the upper half about (5,0) on to (5,-5).
    CGeBorder clockwise = kUpperHalf;
    ASSERT_TRUE(clockwise.Extend(0, P(5, -5)));
    EXPECT_TRUE(SameBorder(clockwise, CGeBorder(P(0, 0), P(5, -5), -std::tan(3 * kPi / 8))));

    // Re-bounded clockwise from (5,0) to (0,5) the arc runs the long way round, three quarters.
    CGeBorder cw = kQuarter;
    ASSERT_TRUE(cw.ResetOnExtend(P(5, 0), P(0, 5), 1));
    EXPECT_TRUE(SameBorder(cw, CGeBorder(P(5, 0), P(0, 5), -std::tan(3 * kPi / 8))));
    CGeBorder ccw = kQuarter;
    ASSERT_TRUE(ccw.ResetOnExtend(P(0, 5), P(5, 0), 0));
    EXPECT_TRUE(SameBorder(ccw, CGeBorder(P(0, 5), P(5, 0), std::tan(3 * kPi / 8))));

    CGeBorder tracked = kUpperHalf;  // clockwise about (5,0)
    ASSERT_TRUE(tracked.ReSetInTrack(P(5, 5), P(10, 0)));
    EXPECT_TRUE(SameBorder(tracked, CGeBorder(P(5, 5), P(10, 0), -kQuarterBulge)));
    EXPECT_FALSE(tracked.ReSetInTrack(P(5, 0), P(10, 0)));   // at the centre
    EXPECT_FALSE(tracked.ReSetInTrack(P(10, 0), P(10, 0)));  // the ends meet
    EXPECT_TRUE(SameBorder(tracked, CGeBorder(P(5, 5), P(10, 0), -kQuarterBulge)));
}

TEST(GeBorderCurves, SetFromSegmentsAndArcs) {
    CGeBorder edge;
    ASSERT_TRUE(edge.SetFromCurve(AcGeLineSeg2d(AcGePoint2d(1, 2), AcGePoint2d(3, 4))));
    EXPECT_TRUE(SameBorder(edge, Line(1, 2, 3, 4)));

    // The arc through start, high point and end, either way round.
    ASSERT_TRUE(edge.SetFromCurve(
        AcGeCircArc2d(AcGePoint2d(0, 0), AcGePoint2d(5, -5), AcGePoint2d(10, 0))));
    EXPECT_TRUE(SameBorder(edge, kLowerHalf, 1e-9));
    ASSERT_TRUE(
        edge.SetFromCurve(AcGeCircArc2d(AcGePoint2d(0, 0), AcGePoint2d(5, 5), AcGePoint2d(10, 0))));
    EXPECT_TRUE(SameBorder(edge, kUpperHalf, 1e-9));
    ASSERT_TRUE(
        edge.SetFromCurve(AcGeCircArc2d(AcGePoint2d(5, 0), AcGePoint2d(0, 5), kQuarterBulge)));
    EXPECT_TRUE(SameBorder(edge, kQuarter, 1e-9));

    const CGeBorder before = edge;
    EXPECT_FALSE(edge.SetFromCurve(AcGeCircArc2d(AcGePoint2d(0, 0), 3.0)));  // a full circle
    EXPECT_FALSE(edge.SetFromCurve(AcGeLine2d(AcGePoint2d(0, 0), AcGePoint2d(1, 0))));
    EXPECT_TRUE(SameBorder(edge, before));
}

}  // namespace
