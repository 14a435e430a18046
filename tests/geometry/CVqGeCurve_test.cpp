// CVqGeCurve, the edge value, through the loaded module.

#include "geometry/CVqGeCurve.h"

#include <cmath>

#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbLine.h"
#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeLine2d.h"
#include "host/ge/AcGeLineSeg2d.h"
#include "support/arxbase/VqFunEnt.h"
#include "tests/geometry/GeometryDrawing.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::Near;

class GeCurveTest : public vqtest::HostSession {};

const double kPi = std::acos(-1.0);
const double kQuarterBulge = std::tan(kPi / 8.0);
const double kR = std::sqrt(0.5);

// The stored arc's centre and radius.
AcGePoint2d CentreOf(const CVqGeCurve& edge) { return edge.GetArc()->center(); }
double RadiusOf(const CVqGeCurve& edge) { return edge.GetArc()->radius(); }
AcGePoint2d StoredMiddle(const CVqGeCurve& edge) {
    const auto* arc = edge.GetArc();
    return arc->evalPoint((arc->startAng() + arc->endAng()) / 2.0);
}

TEST_F(GeCurveTest, ConstructionFromPoints) {
    struct Case {
        AcGePoint2d start, end;
        double bulge;
        int arc, reverse;
        AcGePoint2d storedStart, storedEnd;
        double storedBulge;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, 0.0, 0, 0, {0, 0}, {10, 0}, 0.0},
        {{0, 0}, {10, 0}, 1e-9, 0, 0, {0, 0}, {10, 0}, 0.0},  // a bulge of 0 within tolerance
        {{1, 0}, {0, 1}, kQuarterBulge, 1, 0, {1, 0}, {0, 1}, kQuarterBulge},
        // Clockwise: the stored arc runs from the end to the start, its bulge positive.
        {{0, 1}, {1, 0}, -kQuarterBulge, 1, 1, {1, 0}, {0, 1}, kQuarterBulge},
        {{0, 0}, {4, 0}, -1.0, 1, 1, {4, 0}, {0, 0}, 1.0},
    };
    for (const Case& c : cases) {
        const CVqGeCurve edge(c.start, c.end, c.bulge);
        ASSERT_NE(edge.m_pCurve, nullptr);
        EXPECT_EQ(edge.IsArc(), c.arc);
        EXPECT_EQ(edge.m_nReverse, c.reverse);
        EXPECT_TRUE(Near(edge.GetStartPoint(), c.storedStart));
        EXPECT_TRUE(Near(edge.GetEndPoint(), c.storedEnd));
        EXPECT_NEAR(edge.GetBulge(), c.storedBulge, 1e-12);
    }
}

TEST_F(GeCurveTest, CopiesAreDeep) {
    const CVqGeCurve original(AcGePoint2d(0, 0), AcGePoint2d(0, 10), -0.5);
    CVqGeCurve copy(original);
    copy.Offset(1.0);
    CVqGeCurve assigned;
    assigned = original;
    assigned.Offset(-1.0);
    const CVqGeCurve& self = assigned;
    assigned = self;
    EXPECT_NE(copy.m_pCurve, original.m_pCurve);
    EXPECT_EQ(copy.m_nReverse, 1);
    EXPECT_NEAR(RadiusOf(copy), RadiusOf(original) + 1.0, 1e-12);
    EXPECT_NEAR(RadiusOf(assigned), RadiusOf(original) - 1.0, 1e-12);
}

TEST_F(GeCurveTest, EmptyEdgeIsHandledSafely) {
    CVqGeCurve empty(AcGePoint2d(3, 3), AcGePoint2d(3, 3), 0.5);
    const CVqGeCurve other(AcGePoint2d(0, 0), AcGePoint2d(10, 0), 0.0);
    EXPECT_EQ(empty.m_pCurve, nullptr);
    empty.Offset(2.0);
    EXPECT_EQ(empty.m_pCurve, nullptr);

    AcGePoint2dArray points;
    points.append(AcGePoint2d(9, 9));
    EXPECT_EQ(empty.GetJoinPoints(other, points), 0);
    EXPECT_EQ(other.GetJoinPoints(empty, points), 0);
    empty.IntersectPoints(other, AcDb::kExtendBoth, points);
    other.IntersectPoints(empty, AcDb::kExtendBoth, points);
    empty.IntersectExtend(other, 3, 3, points);
    other.IntersectExtend(empty, 3, 3, points);
    EXPECT_EQ(points.length(), 1);

    AcGePoint2d result(7, 7);
    EXPECT_EQ(empty.GetClosestPoint(AcGePoint2d(1, 1), result), 0);
    EXPECT_EQ(empty.ExtendByLength(5.0, 1, result), 0);
    EXPECT_TRUE(Near(result, AcGePoint2d(7, 7)));
    double bulge = 0.25;
    EXPECT_EQ(empty.GetSubBulge(AcGePoint2d(0, 0), AcGePoint2d(1, 0), bulge), 0);
    EXPECT_EQ(bulge, 0.25);
    EXPECT_EQ(empty.IsArc(), 0);
    EXPECT_EQ(empty.GetBulge(), 0.0);
    EXPECT_TRUE(Near(empty.GetStartPoint(), AcGePoint2d(0, 0)));
    EXPECT_TRUE(Near(empty.GetMidTangent(), AcGeVector2d(0, 0)));
}

// The point of the edge halfway along it and the unit left normal of its direction there.
struct Middle {
    AcGePoint2d point;
    AcGeVector2d left;
};
Middle MiddleOf(const CVqGeCurve& edge) {
    const AcGeVector2d tangent = edge.GetMidTangent();
    const AcGePoint2d point =
        edge.IsArc() ? StoredMiddle(edge)
                     : edge.GetStartPoint() + (edge.GetEndPoint() - edge.GetStartPoint()) * 0.5;
    return {point, tangent.perpVector()};
}

TEST_F(GeCurveTest, OffsetMovesTheEdgeToItsLeft) {
    struct Case {
        AcGePoint2d start, end;
        double bulge, d;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, 0.0, 2.0},
        {{0, 0}, {10, 0}, 0.0, -2.0},
        {{5, 0}, {0, 5}, kQuarterBulge, 1.0},   // counter-clockwise: the radius shrinks
        {{0, 5}, {5, 0}, -kQuarterBulge, 1.0},  // clockwise: the radius grows
        {{0, 5}, {5, 0}, -kQuarterBulge, -1.0},
    };
    for (const Case& c : cases) {
        CVqGeCurve edge(c.start, c.end, c.bulge);
        const Middle before = MiddleOf(edge);
        const double radiusBefore = edge.IsArc() ? RadiusOf(edge) : 0.0;
        edge.Offset(c.d);
        const Middle after = MiddleOf(edge);
        EXPECT_TRUE(Near(after.point, before.point + before.left * c.d)) << "d = " << c.d;
        if (edge.IsArc()) {
            EXPECT_NEAR(RadiusOf(edge), radiusBefore + (edge.m_nReverse ? c.d : -c.d), 1e-12);
        }
        // The same edge run the other way moved by −d lands in the same place.
        CVqGeCurve reversed(c.end, c.start, -c.bulge);
        reversed.Offset(-c.d);
        EXPECT_TRUE(Near(reversed.GetStartPoint(), edge.GetStartPoint()) ||
                    Near(reversed.GetStartPoint(), edge.GetEndPoint()));
        EXPECT_TRUE(Near(MiddleOf(reversed).point, after.point));
    }
    CVqGeCurve line(new AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(2, 0)), 0);
    line.Offset(3.0);
    const auto* moved = static_cast<const AcGeLine2d*>(line.m_pCurve);
    EXPECT_TRUE(Near(moved->pointOnLine(), AcGePoint2d(0, 3)));
    EXPECT_TRUE(Near(moved->direction(), AcGeVector2d(1, 0)));
}

TEST_F(GeCurveTest, GetJoinPointsOfRings) {
    // Consecutive edges of a triangle share one point; the two edges of a lens share both.
    const CVqGeCurve first(AcGePoint2d(0, 0), AcGePoint2d(10, 0), 0.0);
    const CVqGeCurve second(AcGePoint2d(10, 0), AcGePoint2d(10, 10), 0.0);
    const CVqGeCurve lensTop(AcGePoint2d(0, 0), AcGePoint2d(10, 0), 0.5);
    const CVqGeCurve lensBottom(AcGePoint2d(10, 0), AcGePoint2d(0, 0), 0.5);
    const CVqGeCurve apart(AcGePoint2d(20, 0), AcGePoint2d(30, 0), 0.0);

    AcGePoint2dArray points;
    EXPECT_EQ(first.GetJoinPoints(second, points), 1);
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(Near(points[0], AcGePoint2d(10, 0)));

    points.setLogicalLength(0);
    EXPECT_EQ(lensTop.GetJoinPoints(lensBottom, points), 1);
    ASSERT_EQ(points.length(), 2);
    EXPECT_TRUE(Near(points[0], AcGePoint2d(10, 0)));
    EXPECT_TRUE(Near(points[1], AcGePoint2d(0, 0)));

    points.setLogicalLength(0);
    EXPECT_EQ(first.GetJoinPoints(apart, points), 0);
    const CVqGeCurve line(new AcGeLine2d(AcGePoint2d(10, 0), AcGeVector2d(0, 1)), 0);
    EXPECT_EQ(first.GetJoinPoints(line, points), 0);
    EXPECT_TRUE(points.isEmpty());
}

TEST_F(GeCurveTest, IntersectPointsReachSlightlyPastTheEnds) {
    const CVqGeCurve base(AcGePoint2d(0, 0), AcGePoint2d(10, 0), 0.0);
    // Quarter of the circle of radius 10 about (0, 10), from (0, 0) to (10, 10).
    const CVqGeCurve arc(AcGePoint2d(10, 10), AcGePoint2d(0, 0), -kQuarterBulge);
    struct Case {
        CVqGeCurve other;
        AcDb::Intersect type;
        int count;
        AcGePoint2d first;
    };
    const Case cases[] = {
        {CVqGeCurve(AcGePoint2d(5, -5), AcGePoint2d(5, 5), 0.0), AcDb::kOnBothOperands, 1, {5, 0}},
        {CVqGeCurve(AcGePoint2d(5, 0.5), AcGePoint2d(5, 5), 0.0), AcDb::kOnBothOperands, 1, {5, 0}},
        {CVqGeCurve(AcGePoint2d(5, 1.5), AcGePoint2d(5, 5), 0.0), AcDb::kOnBothOperands, 0, {}},
        {CVqGeCurve(AcGePoint2d(5, 1.5), AcGePoint2d(5, 5), 0.0), AcDb::kExtendBoth, 1, {5, 0}},
        {CVqGeCurve(AcGePoint2d(10.5, 3), AcGePoint2d(10.5, -3), 0.0),
         AcDb::kOnBothOperands,
         1,
         {10.5, 0}},
        // An unbounded line reaches 100 direction lengths forward from its base point.
        {CVqGeCurve(new AcGeLine2d(AcGePoint2d(3, 7), AcGeVector2d(0, -1)), 0),
         AcDb::kOnBothOperands,
         1,
         {3, 0}},
        {CVqGeCurve(new AcGeLine2d(AcGePoint2d(3, 7), AcGeVector2d(0, 1)), 0),
         AcDb::kOnBothOperands,
         0,
         {}},
    };
    for (const Case& c : cases) {
        AcGePoint2dArray points;
        base.IntersectPoints(c.other, c.type, points);
        ASSERT_EQ(points.length(), c.count) << "case " << (&c - cases);
        if (c.count > 0) {
            EXPECT_TRUE(Near(points[0], c.first));
        }
    }
    // The arc is widened by 1e-4 radians at its ends: a line 1e-5 radians past its end at
    // (10, 10) still meets it, one 1e-3 radians past does not.
    for (const double past : {1e-5, 1e-3}) {
        const AcGePoint2d beyond = AcGePoint2d(10, 10).rotateBy(past, AcGePoint2d(0, 10));
        const CVqGeCurve across(beyond - AcGeVector2d(1, 0), beyond + AcGeVector2d(1, 0), 0.0);
        AcGePoint2dArray points;
        arc.IntersectPoints(across, AcDb::kOnBothOperands, points);
        EXPECT_EQ(points.length(), past < 1e-4 ? 1 : 0) << past;
    }
}

TEST_F(GeCurveTest, IntersectExtendNamesEndsInTheEdgesOwnDirection) {
    // A clockwise quarter of the circle of radius 10 about the origin, from (−6, 8) to
    // (8, 6), and a segment on y = 3 far to its right. Their supporting curves cross at
    // (±9.54, 3); extending the arc's end picks the crossing nearer to the edge's end (8, 6).
    const CVqGeCurve arc(AcGePoint2d(-6, 8), AcGePoint2d(8, 6), -kQuarterBulge);
    const CVqGeCurve segment(AcGePoint2d(20, 3), AcGePoint2d(30, 3), 0.0);
    const AcGePoint2d nearEnd(std::sqrt(91.0), 3);
    const AcGePoint2d nearStart(-std::sqrt(91.0), 3);
    struct Case {
        int arcCode;
        AcGePoint2d expected;
    };
    for (const Case& c : {Case{2, nearEnd}, Case{1, nearStart}}) {
        AcGePoint2dArray points;
        arc.IntersectExtend(segment, c.arcCode, 3, points);
        ASSERT_EQ(points.length(), 1);
        EXPECT_TRUE(Near(points[0], c.expected, 1e-9));
        // The segment first: the arc is still passed to the crossing search first.
        points.setLogicalLength(0);
        segment.IntersectExtend(arc, 3, c.arcCode, points);
        ASSERT_EQ(points.length(), 1);
        EXPECT_TRUE(Near(points[0], c.expected, 1e-9));
    }
    // Two segments: the first extended past its end meets the second.
    const CVqGeCurve first(AcGePoint2d(0, 0), AcGePoint2d(10, 0), 0.0);
    const CVqGeCurve second(AcGePoint2d(12, -5), AcGePoint2d(12, 5), 0.0);
    AcGePoint2dArray points;
    first.IntersectExtend(second, 1, 0, points);
    EXPECT_TRUE(points.isEmpty());
    first.IntersectExtend(second, 2, 0, points);
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(Near(points[0], AcGePoint2d(12, 0)));
}

TEST_F(GeCurveTest, GetClosestPoint) {
    AcGePoint2d closest;
    const CVqGeCurve segment(AcGePoint2d(0, 0), AcGePoint2d(10, 0), 0.0);
    ASSERT_EQ(segment.GetClosestPoint(AcGePoint2d(5, 5), closest), 1);
    EXPECT_TRUE(Near(closest, AcGePoint2d(5, 0)));
    const CVqGeCurve arc(AcGePoint2d(10, 0), AcGePoint2d(0, 10), kQuarterBulge);
    ASSERT_EQ(arc.GetClosestPoint(AcGePoint2d(20, 20), closest), 1);
    EXPECT_TRUE(Near(closest, AcGePoint2d(10 * kR, 10 * kR)));
    const CVqGeCurve line(new AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(1, 0)), 0);
    ASSERT_EQ(line.GetClosestPoint(AcGePoint2d(-50, 5), closest), 1);
    EXPECT_TRUE(Near(closest, AcGePoint2d(-50, 0)));
}

TEST_F(GeCurveTest, GetSubBulge) {
    const CVqGeCurve ccw(AcGePoint2d(1, 0), AcGePoint2d(0, 1), kQuarterBulge);
    const CVqGeCurve cw(AcGePoint2d(0, 1), AcGePoint2d(1, 0), -kQuarterBulge);
    const AcGePoint2d middle(kR, kR);
    const AcGePoint2d beforeStart(std::cos(-kPi / 6), std::sin(-kPi / 6));
    struct Case {
        const CVqGeCurve* edge;
        AcGePoint2d from, to;
        double expected;
    };
    const Case cases[] = {
        {&ccw, {1, 0}, {0, 1}, kQuarterBulge},
        {&ccw, {0, 1}, {1, 0}, -kQuarterBulge},
        {&ccw, {1, 0}, middle, std::tan(kPi / 16)},
        {&ccw, beforeStart, {1, 0}, std::tan(kPi / 24)},  // on the circle before the start
        {&cw, {0, 1}, {1, 0}, -kQuarterBulge},            // in the clockwise edge's direction
        {&cw, {1, 0}, {0, 1}, kQuarterBulge},
    };
    for (const Case& c : cases) {
        double bulge = 0.0;
        ASSERT_EQ(c.edge->GetSubBulge(c.from, c.to, bulge), 1);
        EXPECT_NEAR(bulge, c.expected, 1e-12);
    }
    const CVqGeCurve segment(AcGePoint2d(0, 0), AcGePoint2d(10, 0), 0.0);
    double bulge = 0.7;
    EXPECT_EQ(segment.GetSubBulge(AcGePoint2d(0, 0), AcGePoint2d(10, 0), bulge), 0);
    EXPECT_EQ(bulge, 0.0);
}

TEST_F(GeCurveTest, ExtendByLengthOfSegments) {
    struct Case {
        int which;
        double length;
        int result;
        AcGePoint2d moved, start, end;
    };
    const Case cases[] = {
        {1, 2.0, 1, {12, 0}, {0, 0}, {12, 0}},  {0, 2.0, 1, {-2, 0}, {-2, 0}, {10, 0}},
        {1, 0.0, 0, {99, 99}, {0, 0}, {10, 0}}, {0, -1.0, 0, {99, 99}, {0, 0}, {10, 0}},
        {2, 2.0, 0, {99, 99}, {0, 0}, {10, 0}},  // no such end
    };
    for (const Case& c : cases) {
        CVqGeCurve edge(AcGePoint2d(0, 0), AcGePoint2d(10, 0), 0.0);
        AcGePoint2d moved(99, 99);
        EXPECT_EQ(edge.ExtendByLength(c.length, c.which, moved), c.result);
        EXPECT_TRUE(Near(moved, c.moved));
        EXPECT_TRUE(Near(edge.GetStartPoint(), c.start));
        EXPECT_TRUE(Near(edge.GetEndPoint(), c.end));
    }
    CVqGeCurve line(new AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(1, 0)), 0);
    AcGePoint2d moved;
    EXPECT_EQ(line.ExtendByLength(1.0, 1, moved), 0);
}

TEST_F(GeCurveTest, ExtendByLengthOfArcsFollowsTheCircle) {
    const double eighth = 10 * kPi / 4;  // the arc length of 45° at radius 10
    const AcGePoint2d at135(-10 * kR, 10 * kR);
    const AcGePoint2d atMinus45(10 * kR, -10 * kR);
    struct Case {
        double bulge;  // of the edge from (10, 0) to (0, 10), or of its reverse
        bool reversed;
        int which;
        AcGePoint2d moved, storedStart, storedEnd;
    };
    const Case cases[] = {
        {kQuarterBulge, false, 1, at135, {10, 0}, at135},
        {kQuarterBulge, false, 0, atMinus45, atMinus45, {0, 10}},
        // The clockwise edge from (0, 10) to (10, 0): its end is the stored start.
        {-kQuarterBulge, true, 1, atMinus45, atMinus45, {0, 10}},
        {-kQuarterBulge, true, 0, at135, {10, 0}, at135},
    };
    for (const Case& c : cases) {
        CVqGeCurve edge = c.reversed ? CVqGeCurve(AcGePoint2d(0, 10), AcGePoint2d(10, 0), c.bulge)
                                     : CVqGeCurve(AcGePoint2d(10, 0), AcGePoint2d(0, 10), c.bulge);
        AcGePoint2d moved;
        ASSERT_EQ(edge.ExtendByLength(eighth, c.which, moved), 1);
        EXPECT_TRUE(Near(moved, c.moved));
        EXPECT_TRUE(Near(edge.GetStartPoint(), c.storedStart));
        EXPECT_TRUE(Near(edge.GetEndPoint(), c.storedEnd));
        EXPECT_TRUE(Near(CentreOf(edge), AcGePoint2d(0, 0)));
        EXPECT_NEAR(edge.GetBulge(), std::tan(3 * kPi / 16), 1e-12);
        EXPECT_EQ(edge.m_nReverse, c.reversed ? 1 : 0);
    }
    // Lengthening that would close the circle is refused and changes nothing.
    CVqGeCurve edge(AcGePoint2d(10, 0), AcGePoint2d(0, 10), kQuarterBulge);
    AcGePoint2d moved(5, 5);
    EXPECT_EQ(edge.ExtendByLength(10 * 1.6 * kPi, 1, moved), 0);
    EXPECT_TRUE(Near(moved, AcGePoint2d(5, 5)));
    EXPECT_TRUE(Near(edge.GetEndPoint(), AcGePoint2d(0, 10)));
}

TEST_F(GeCurveTest, GetMidTangentRunsWithTheEdge) {
    struct Case {
        AcGePoint2d start, end;
        double bulge;
        AcGeVector2d expected;
    };
    const Case cases[] = {
        {{0, 0}, {3, 4}, 0.0, {0.6, 0.8}},
        {{10, 0}, {0, 10}, kQuarterBulge, {-kR, kR}},
        {{0, 10}, {10, 0}, -kQuarterBulge, {kR, -kR}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(CVqGeCurve(c.start, c.end, c.bulge).GetMidTangent(), c.expected));
    }
}

TEST_F(GeCurveTest, ConstructionFromEntities) {
    const AcDbObjectId line =
        vqtest::AddToDrawing(new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 6, 3)));
    const AcDbObjectId upArc =
        vqtest::AddToDrawing(new AcDbArc(AcGePoint3d(0, 0, 0), 10, 0.0, kPi / 2));
    // Normal −Z: angles from −X about −Z, so it runs clockwise seen from above from
    // (−10, 0) to (0, 10) through (−7.07, 7.07).
    const AcDbObjectId downArc = vqtest::AddToDrawing(
        new AcDbArc(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, -1), 10, 0.0, kPi / 2));
    const AcDbObjectId circle =
        vqtest::AddToDrawing(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5));

    const CVqGeCurve fromLine(line);
    ASSERT_EQ(fromLine.IsSegment(), 1);
    EXPECT_TRUE(Near(fromLine.GetStartPoint(), AcGePoint2d(1, 2)));
    EXPECT_TRUE(Near(fromLine.GetEndPoint(), AcGePoint2d(4, 6)));

    const CVqGeCurve fromUpArc(upArc);
    ASSERT_EQ(fromUpArc.IsArc(), 1);
    EXPECT_EQ(fromUpArc.m_nReverse, 0);
    EXPECT_TRUE(Near(fromUpArc.GetStartPoint(), AcGePoint2d(10, 0)));
    EXPECT_TRUE(Near(fromUpArc.GetEndPoint(), AcGePoint2d(0, 10)));
    EXPECT_NEAR(fromUpArc.GetBulge(), kQuarterBulge, 1e-12);

    const CVqGeCurve fromDownArc(downArc);
    ASSERT_EQ(fromDownArc.IsArc(), 1);
    EXPECT_EQ(fromDownArc.m_nReverse, 1);
    EXPECT_TRUE(Near(fromDownArc.GetStartPoint(), AcGePoint2d(0, 10)));
    EXPECT_TRUE(Near(fromDownArc.GetEndPoint(), AcGePoint2d(-10, 0)));
    EXPECT_TRUE(Near(CentreOf(fromDownArc), AcGePoint2d(0, 0)));
    EXPECT_TRUE(Near(StoredMiddle(fromDownArc), AcGePoint2d(-10 * kR, 10 * kR)));

    EXPECT_EQ(CVqGeCurve(circle).m_pCurve, nullptr);
    VqFun::ent::Erase(line);
    EXPECT_EQ(CVqGeCurve(line).m_pCurve, nullptr);
    EXPECT_EQ(CVqGeCurve(AcDbObjectId()).m_pCurve, nullptr);
}

}  // namespace
