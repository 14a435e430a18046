/*
 * Checks how CVqGiOpr turns lines, circles, arcs, polygons and polylines into recorded primitives.
 * Each test passes draw() to the function under test and inspects drawn() for kind, points, marker
 * and order. Many of the cases pin down what happens to height: several functions flatten their
 * input to z = 0, while plain lines keep it. Others fix the direction of arcs, since those built
 * from a bulge are drawn counter-clockwise whatever its sign. The parameterised suites compare
 * each case with counts or geometry worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "display/CVqGiOpr.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/gi/GiRecorder.h"
#include "tests/display/DrawChecks.h"
#include "tests/support/HostSession.h"

namespace {

using drawchecks::ArcEnd;
using drawchecks::ArcStart;
using drawchecks::Near;
using vqgi::PrimitiveKind;

constexpr double kPi = 3.14159265358979323846;

class DrawLines : public vqtest::HostSession {
  protected:
    AcGiWorldDraw* draw() { return recorder.worldDraw(); }
    const std::vector<vqgi::Primitive>& drawn() const { return recorder.primitives(); }

    vqgi::GiRecorder recorder;
};

// The calls get input that is mostly drawable, so that the null draw is what stops them. The test
// passes only if each call returns normally.
TEST_F(DrawLines, NothingIsDrawnWithoutADraw) {
    const AcGePoint3d a(0, 0, 0), b(10, 0, 0), c(10, 10, 0), d(0, 10, 0);
    AcGePoint3dArray points;
    points.append(a);
    points.append(b);
    points.append(c);
    AcGePoint2dArray points2d;
    points2d.append(AcGePoint2d(0, 0));
    points2d.append(AcGePoint2d(5, 0));
    // One bulge per point, because DrawPolyBySeg draws nothing when the counts differ, whatever
    // the draw is.
    AcGeDoubleArray bulges;
    bulges.append(0.5);
    bulges.append(0.0);
    AcDbPolyline polyline;
    polyline.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
    polyline.addVertexAt(1, AcGePoint2d(300, 0));

    CVqGiOpr::DrawLine(nullptr, a, b, 4);
    CVqGiOpr::DrawLine(nullptr, AcGeLineSeg3d(a, b));
    CVqGiOpr::DrawLineOfwidth(nullptr, a, b, 2.0);
    CVqGiOpr::DrawCircle(nullptr, a, 5.0, 1);
    CVqGiOpr::DrawArc(nullptr, a, 5.0, 0.0, 1.0, 1);
    CVqGiOpr::DrawArc(nullptr, a, b, 0.5, 1);
    CVqGiOpr::DrawArc(nullptr, a, b, c);
    CVqGiOpr::DrawPolygon(nullptr, points);
    CVqGiOpr::DrawPoly(nullptr, points, true);
    CVqGiOpr::DrawPoly(nullptr, a, b, c, d, false);
    CVqGiOpr::DrawPoly(nullptr, a, b, 0.5);
    CVqGiOpr::DrawPolyBySeg(nullptr, points2d, bulges, true, 1);
    CVqGiOpr::DrawPolyBySeg(nullptr, polyline, 1);
    // A dash of 10 is well above the lengths of 1 and less that draw nothing anyway.
    CVqGiOpr::DrawDash_Line(nullptr, a, AcGePoint3d(1000, 0, 0), 10.0);
    CVqGiOpr::DrawDash_WithOfLine(nullptr, a, AcGePoint3d(1000, 0, 0), 10.0, 2.0);
    CVqGiOpr::DrawDash_Arc(nullptr, a, 5.0, 0.0, 3.0);
    CVqGiOpr::DrawDashPoly(nullptr, polyline);
    CVqGiOpr::DrawArrow(nullptr, a, AcGeVector3d::kXAxis, 4.0);
    CVqGiOpr::DrawArrow(nullptr, a, AcGeVector3d::kXAxis, 4.0, 1.0);
    CVqGiOpr::DrawLT(nullptr, a, b, c, d, 3);
    CVqGiOpr::DrawStar(nullptr, a, 2.0);
    CVqGiOpr::DrawX(nullptr, a, 2.0);
    CVqGiOpr::DrawCross(nullptr, a, 2.0);
    CVqGiOpr::DrawEntText(nullptr, L"text", AcGeVector3d::kXAxis, a, 10.0);
    CVqGiOpr::DrawEntText(nullptr, L"text", AcGeVector3d::kXAxis, a, 10.0, 3);
    CVqGiOpr::Hatch(nullptr, points2d, bulges, L"ANSI31", 1.0);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(DrawLines, ALineSetsItsMarkerAndIsAPolylineOfTwoPoints) {
    CVqGiOpr::DrawLine(draw(), AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6), 7);
    CVqGiOpr::DrawLine(draw(), AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    ASSERT_EQ(drawn().size(), 2u);
    // The marker travels in the traits in force while the line is drawn; the polyline itself
    // carries no normal and a base marker of -1.
    for (const vqgi::Primitive& line : drawn()) {
        EXPECT_EQ(line.kind, PrimitiveKind::kPolyline);
        EXPECT_EQ(line.points.size(), 2u);
        EXPECT_FALSE(line.normal.has_value());
        EXPECT_EQ(line.baseMarker, -1);
    }
    EXPECT_TRUE(Near(drawn()[0].points[0], AcGePoint3d(1, 2, 3)));
    EXPECT_TRUE(Near(drawn()[0].points[1], AcGePoint3d(4, 5, 6)));
    EXPECT_EQ(drawn()[0].traits.marker, 7);
    // The segment overload takes no marker and ends up with 1.
    EXPECT_EQ(drawn()[1].traits.marker, 1);
}

TEST_F(DrawLines, AWideLineIsALightweightPolylineInThePlane) {
    CVqGiOpr::DrawLineOfwidth(draw(), AcGePoint3d(1, 2, 30), AcGePoint3d(11, 2, 40), 2.5);
    ASSERT_EQ(drawn().size(), 1u);
    const vqgi::Primitive& pline = drawn()[0];
    EXPECT_EQ(pline.kind, PrimitiveKind::kPline);
    ASSERT_EQ(pline.points.size(), 2u);
    // The ends were given at heights 30 and 40; both are dropped, as a lightweight polyline is
    // planar.
    EXPECT_TRUE(Near(pline.points[0], AcGePoint3d(1, 2, 0)));
    EXPECT_TRUE(Near(pline.points[1], AcGePoint3d(11, 2, 0)));
    EXPECT_DOUBLE_EQ(pline.width, 2.5);
    EXPECT_FALSE(pline.closed);
}

TEST_F(DrawLines, CirclesAndArcsByAnglesLieInTheXYPlane) {
    CVqGiOpr::DrawCircle(draw(), AcGePoint3d(1, 1, 0), 3.0, 5);
    // The sweep is end - start as given, here negative.
    CVqGiOpr::DrawArc(draw(), AcGePoint3d(0, 0, 0), 2.0, 1.5 * kPi, 0.5 * kPi, 6);
    ASSERT_EQ(drawn().size(), 2u);
    const vqgi::Primitive& circle = drawn()[0];
    EXPECT_EQ(circle.kind, PrimitiveKind::kCircle);
    EXPECT_DOUBLE_EQ(circle.radius, 3.0);
    EXPECT_TRUE(circle.normal->isEqualTo(AcGeVector3d::kZAxis));
    EXPECT_EQ(circle.traits.marker, 5);

    const vqgi::Primitive& arc = drawn()[1];
    EXPECT_EQ(arc.kind, PrimitiveKind::kCircularArc);
    EXPECT_TRUE(arc.normal->isEqualTo(AcGeVector3d::kZAxis));
    // The start angle of 270 degrees points along -Y. From there to 90 degrees the plain
    // difference is -180, so the arc runs clockwise. DrawDash_Arc differs: there an end below the
    // start means going on through zero.
    EXPECT_TRUE(arc.startVector.isEqualTo(AcGeVector3d(0, -1, 0)));
    EXPECT_DOUBLE_EQ(arc.sweep, -kPi);
    EXPECT_EQ(arc.traits.marker, 6);
}

struct BulgeArcCase {
    const char* name;
    AcGePoint3d p1;
    AcGePoint3d p2;
    // The tangent of a quarter of the sweep: 0 is straight, 1 a half turn, and a negative value
    // runs clockwise from p1 to p2.
    double bulge;
    AcGePoint3d start;  // where the counter-clockwise arc starts
    AcGePoint3d end;
    double radius;
};

class DrawBulgeArc : public DrawLines, public ::testing::WithParamInterface<BulgeArcCase> {};

// A clockwise arc from p1 to p2 covers the same curve as a counter-clockwise one from p2 to p1. A
// negative bulge therefore swaps the ends, and the sweep stays positive.
TEST_P(DrawBulgeArc, RunsCounterClockwiseBetweenThePointsAtHeightZero) {
    const BulgeArcCase& c = GetParam();
    CVqGiOpr::DrawArc(draw(), c.p1, c.p2, c.bulge, 9);
    ASSERT_EQ(drawn().size(), 1u);
    const vqgi::Primitive& arc = drawn()[0];
    ASSERT_EQ(arc.kind, PrimitiveKind::kCircularArc);
    EXPECT_NEAR(arc.radius, c.radius, 1e-9);
    // The inverse of the bulge formula: for 1.0, four times 45 degrees is a half turn.
    EXPECT_NEAR(arc.sweep, 4.0 * std::atan(std::fabs(c.bulge)), 1e-12);
    EXPECT_TRUE(Near(ArcStart(arc), c.start));
    EXPECT_TRUE(Near(ArcEnd(arc), c.end));
    EXPECT_DOUBLE_EQ(arc.centre.z, 0.0);
    EXPECT_EQ(arc.traits.marker, 9);
}

// The quarter and three-quarter cases lie on the unit circle about the origin. tan(pi/8) gives a
// sweep of pi/2 from (1, 0) to (0, 1), and the given height of 5 must vanish. tan(3 pi/8) gives 3
// pi/2, the long way from (1, 0) round to (0, -1). The clockwise case swaps both the points and
// the sign, so it expects the very same arc.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawBulgeArc,
    ::testing::Values(
        BulgeArcCase{"HalfTurn", {0, 0, 0}, {2, 0, 0}, 1.0, {0, 0, 0}, {2, 0, 0}, 1.0},
        BulgeArcCase{"NegativeRunsBack", {0, 0, 0}, {2, 0, 0}, -1.0, {2, 0, 0}, {0, 0, 0}, 1.0},
        BulgeArcCase{
            "QuarterTurn", {1, 0, 5}, {0, 1, 5}, std::tan(kPi / 8), {1, 0, 0}, {0, 1, 0}, 1.0},
        BulgeArcCase{"ThreeQuarterTurn",
                     {1, 0, 0},
                     {0, -1, 0},
                     std::tan(3 * kPi / 8),
                     {1, 0, 0},
                     {0, -1, 0},
                     1.0},
        BulgeArcCase{"ThreeQuarterTurnClockwise",
                     {0, -1, 0},
                     {1, 0, 0},
                     -std::tan(3 * kPi / 8),
                     {1, 0, 0},
                     {0, -1, 0},
                     1.0}),
    [](const auto& info) { return std::string(info.param.name); });

// A bulge of zero has no finite radius, so the arc becomes a line. It still follows the arc's
// rules: the height of 4 is dropped and the given marker is kept.
TEST_F(DrawLines, AZeroBulgeArcIsTheStraightSegment) {
    CVqGiOpr::DrawArc(draw(), AcGePoint3d(0, 0, 4), AcGePoint3d(5, 0, 4), 0.0, 3);
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(drawn()[0].kind, PrimitiveKind::kPolyline);
    ASSERT_EQ(drawn()[0].points.size(), 2u);
    EXPECT_TRUE(Near(drawn()[0].points[0], AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(Near(drawn()[0].points[1], AcGePoint3d(5, 0, 0)));
    EXPECT_EQ(drawn()[0].traits.marker, 3);
}

TEST_F(DrawLines, AnArcFromCentreSweepsCounterClockwiseFromTheSecondToTheThirdPoint) {
    CVqGiOpr::DrawArc(draw(), AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 2, 0));
    // From +Y counter-clockwise to +X is 270 degrees; the sweep does not take the shorter way
    // round.
    CVqGiOpr::DrawArc(draw(), AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(3, 0, 0));
    ASSERT_EQ(drawn().size(), 2u);
    EXPECT_TRUE(drawn()[0].startVector.isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_NEAR(drawn()[0].sweep, kPi / 2, 1e-12);
    // The radius is the distance from the centre to the third point, here 2. The second point, at
    // distance 1, gives only the starting direction.
    EXPECT_DOUBLE_EQ(drawn()[0].radius, 2.0);
    EXPECT_TRUE(drawn()[1].startVector.isEqualTo(AcGeVector3d::kYAxis));
    EXPECT_NEAR(drawn()[1].sweep, 3 * kPi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(drawn()[1].radius, 3.0);
}

TEST_F(DrawLines, APolygonIsItsPointsAndTheClosingLine) {
    AcGePoint3dArray points;
    points.append(AcGePoint3d(0, 0, 0));
    points.append(AcGePoint3d(4, 0, 0));
    CVqGiOpr::DrawPolygon(draw(), points);
    // Two points are no polygon. As nothing has been recorded, the counts after the next call
    // start from zero.
    EXPECT_TRUE(drawn().empty());

    points.append(AcGePoint3d(4, 3, 0));
    CVqGiOpr::DrawPolygon(draw(), points);
    // The outline is recorded as an open run of all points, and the way back from the last point
    // to the first as a separate line.
    ASSERT_EQ(drawn().size(), 2u);
    EXPECT_EQ(drawn()[0].points.size(), 3u);
    EXPECT_FALSE(drawn()[0].normal.has_value());
    EXPECT_EQ(drawn()[0].baseMarker, -1);
    ASSERT_EQ(drawn()[1].points.size(), 2u);
    EXPECT_TRUE(Near(drawn()[1].points[0], AcGePoint3d(4, 3, 0)));
    EXPECT_TRUE(Near(drawn()[1].points[1], AcGePoint3d(0, 0, 0)));
    EXPECT_EQ(drawn()[1].traits.marker, 1);
}

struct PolyCase {
    const char* name;
    int pointCount;
    bool closed;
    // One entry for each expected primitive, in drawing order; an empty list means that nothing is
    // drawn.
    std::vector<size_t> pointsPerPrimitive;
};

class DrawPolyPoints : public DrawLines, public ::testing::WithParamInterface<PolyCase> {};

TEST_P(DrawPolyPoints, DrawsAnOpenRunOrThePolygon) {
    const PolyCase& c = GetParam();
    AcGePoint3dArray points;
    // The points (0, 0), (1, 1), (2, 4), (3, 9) lie on a parabola, so they are distinct and no
    // three of them are in line.
    for (int i = 0; i < c.pointCount; ++i) points.append(AcGePoint3d(i, i * i, 0));
    CVqGiOpr::DrawPoly(draw(), points, c.closed);
    ASSERT_EQ(drawn().size(), c.pointsPerPrimitive.size());
    for (size_t i = 0; i < drawn().size(); ++i) {
        EXPECT_EQ(drawn()[i].kind, PrimitiveKind::kPolyline);
        EXPECT_EQ(drawn()[i].points.size(), c.pointsPerPrimitive[i]);
    }
}

// Closing goes through the polygon rule, which needs three points: two closed points draw nothing,
// while two open ones give a line. Three closed points give the run of three and the closing line
// of two.
INSTANTIATE_TEST_SUITE_P(Cases, DrawPolyPoints,
                         ::testing::Values(PolyCase{"OnePointOpen", 1, false, {}},
                                           PolyCase{"TwoPointsClosed", 2, true, {}},
                                           PolyCase{"TwoPointsOpen", 2, false, {2}},
                                           PolyCase{"ThreePointsClosed", 3, true, {3, 2}},
                                           PolyCase{"FourPointsOpen", 4, false, {4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawLines, PolysOfThreeAndFourPointsKeepTheirOrder) {
    const AcGePoint3d a(0, 0, 0), b(1, 0, 0), c(1, 1, 0), d(0, 1, 0);
    CVqGiOpr::DrawPoly(draw(), a, b, c, false);
    CVqGiOpr::DrawPoly(draw(), a, b, c, d, true);
    // The open three-point call gives one primitive. The closed four-point call gives two more,
    // the run and then the line from d back to a.
    ASSERT_EQ(drawn().size(), 3u);
    ASSERT_EQ(drawn()[0].points.size(), 3u);
    EXPECT_TRUE(Near(drawn()[0].points[2], c));
    ASSERT_EQ(drawn()[1].points.size(), 4u);
    EXPECT_TRUE(Near(drawn()[1].points[3], d));
    EXPECT_TRUE(Near(drawn()[2].points[0], d));
    EXPECT_TRUE(Near(drawn()[2].points[1], a));
}

TEST_F(DrawLines, ABulgedPolyIsDrawnThroughThePolylinesOwnWorldDraw) {
    CVqGiOpr::DrawPoly(draw(), AcGePoint3d(0, 0, 7), AcGePoint3d(2, 0, 7), 1.0);
    ASSERT_EQ(drawn().size(), 1u);
    const vqgi::Primitive& arc = drawn()[0];
    ASSERT_EQ(arc.kind, PrimitiveKind::kCircularArc);
    // A half turn over a chord of 2 has radius 1. The bulge is positive, so the arc keeps the
    // order of the points, and their height of 7 is lost.
    EXPECT_NEAR(arc.radius, 1.0, 1e-9);
    EXPECT_TRUE(Near(ArcStart(arc), AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(Near(ArcEnd(arc), AcGePoint3d(2, 0, 0)));
}

struct BySegCase {
    const char* name;
    // Must equal the number of points, even for an open run, whose last bulge belongs to no edge.
    int bulgeCount;
    bool closed;
    int lines;
    int arcs;
};

class DrawBySegments : public DrawLines, public ::testing::WithParamInterface<BySegCase> {};

// Points (0,0), (10,0), (10,10); bulges 0, 1, 0 (the second edge is a half circle).
TEST_P(DrawBySegments, DrawsOneSegmentPerEdge) {
    const BySegCase& c = GetParam();
    AcGePoint2dArray points;
    points.append(AcGePoint2d(0, 0));
    points.append(AcGePoint2d(10, 0));
    points.append(AcGePoint2d(10, 10));
    // The fourth value is read only by the case with one bulge too many; it keeps the loop within
    // the array.
    const double bulgeOf[] = {0.0, 1.0, 0.0, 0.0};
    AcGeDoubleArray bulges;
    for (int i = 0; i < c.bulgeCount; ++i) bulges.append(bulgeOf[i]);
    CVqGiOpr::DrawPolyBySeg(draw(), points, bulges, c.closed, 8);
    EXPECT_EQ(drawchecks::OfKind(drawn(), PrimitiveKind::kPolyline).size(),
              static_cast<size_t>(c.lines));
    EXPECT_EQ(drawchecks::OfKind(drawn(), PrimitiveKind::kCircularArc).size(),
              static_cast<size_t>(c.arcs));
    for (const vqgi::Primitive& p : drawn()) EXPECT_EQ(p.traits.marker, 8);
}

// Open, the three points have two edges: a line, then the half circle. Closing adds the line from
// (10, 10) back to (0, 0). When the counts differ nothing is drawn at all, not even the edges that
// do have a bulge.
INSTANTIATE_TEST_SUITE_P(Cases, DrawBySegments,
                         ::testing::Values(BySegCase{"Open", 3, false, 1, 1},
                                           BySegCase{"Closed", 3, true, 2, 1},
                                           BySegCase{"FewerBulges", 2, false, 0, 0},
                                           BySegCase{"MoreBulges", 4, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawLines, APolylineBySegmentsDrawsItsEdgesAtHeightZero) {
    AcDbPolyline polyline;
    polyline.addVertexAt(0, AcGePoint2d(0, 0));
    polyline.addVertexAt(1, AcGePoint2d(10, 0), -1.0);
    polyline.addVertexAt(2, AcGePoint2d(20, 0));
    // An elevation other than zero, so that the checks at z = 0 show it is not carried over to the
    // edges.
    polyline.setElevation(12.0);
    CVqGiOpr::DrawPolyBySeg(draw(), polyline, 2);
    ASSERT_EQ(drawn().size(), 2u);
    EXPECT_EQ(drawn()[0].kind, PrimitiveKind::kPolyline);
    EXPECT_TRUE(Near(drawn()[0].points[1], AcGePoint3d(10, 0, 0)));
    // The clockwise edge is drawn counter-clockwise from its end.
    const vqgi::Primitive& arc = drawn()[1];
    ASSERT_EQ(arc.kind, PrimitiveKind::kCircularArc);
    EXPECT_TRUE(Near(ArcStart(arc), AcGePoint3d(20, 0, 0)));
    EXPECT_TRUE(Near(ArcEnd(arc), AcGePoint3d(10, 0, 0)));
}

}  // namespace
