/*
 * Checks the polyline as a curve, as a list of vertices and as an area. A vertex carries a 2D
 * point, the bulge of the segment that starts there, and widths; the curve functions number
 * positions by vertex index plus the fraction along the segment. Most curve tests start from one
 * fixture, an arc followed by a line, chosen so that expected values can be worked out by hand.
 * The remaining tests build their own polylines to check index limits, editing, the object plane,
 * area and transforms.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/db/entities/AcDbPolyline.h"
#include "tests/host/db/EntityTestSupport.h"

namespace {

using enttest::kPi;
using enttest::kTol;
using enttest::Near;

// The bulge is the tangent of a quarter of the arc's angle, positive for counter-clockwise: 0 is a
// straight line, and 1 gives 4·atan(1) = π, a semicircle.
struct Vertex {
    double x, y, bulge;
};

// Adding at index numVerts() appends, so the vertices end up in list order. With closed set, the
// last vertex also starts a segment, back to the first.
void build(AcDbPolyline& pl, std::initializer_list<Vertex> vertices, bool closed = false) {
    for (const Vertex& v : vertices)
        ASSERT_EQ(pl.addVertexAt(pl.numVerts(), AcGePoint2d(v.x, v.y), v.bulge), Acad::eOk);
    pl.setClosed(closed);
}

// Uses EXPECT, as a function that returns a value cannot use ASSERT; after a failure the caller
// gets the point as the call left it.
AcGePoint3d pointAt(const AcDbPolyline& pl, double param) {
    AcGePoint3d p;
    EXPECT_EQ(pl.getPointAtParam(param, p), Acad::eOk) << "parameter " << param;
    return p;
}

double paramAt(const AcDbPolyline& pl, const AcGePoint3d& p) {
    // No valid parameter is negative, so an untouched result stands out.
    double param = -1.0;
    EXPECT_EQ(pl.getParamAtPoint(p, param), Acad::eOk) << enttest::text(p);
    return param;
}

// Segment 0: the semicircle from (0,0) to (2,0) about (1,0), counter-clockwise, so below
// the chord; segment 1: straight down from (2,0) to (2,−3).
class PolylineParams : public ::testing::Test {
  protected:
    void SetUp() override { build(pl, {{0, 0, 1}, {2, 0, 0}, {2, -3, 0}}); }
    AcDbPolyline pl;
};

TEST_F(PolylineParams, ParameterIsVertexIndexPlusFractionAlongTheSegment) {
    double start = -1, end = -1;
    ASSERT_EQ(pl.getStartParam(start), Acad::eOk);
    ASSERT_EQ(pl.getEndParam(end), Acad::eOk);
    EXPECT_EQ(start, 0.0);
    EXPECT_EQ(end, 2.0);
    const struct {
        double param;
        AcGePoint3d point;
    } cases[] = {
        {0.0, {0, 0, 0}},
        {0.25, {1 - std::sqrt(0.5), -std::sqrt(0.5), 0}},  // a quarter of the arc's angle
        {0.5, {1, -1, 0}},                                 // the middle of the arc
        {1.0, {2, 0, 0}},
        {1.5, {2, -1.5, 0}},
        {2.0, {2, -3, 0}},
    };
    // Checks both directions for each row. For 0.25, the arc starts at 180° as seen from its
    // centre (1,0) and turns 180°, so a quarter of the way is 225°: (1 + cos 225°, sin 225°) = (1
    // − √½, −√½).
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(pointAt(pl, c.param), c.point)) << "parameter " << c.param;
        EXPECT_NEAR(paramAt(pl, c.point), c.param, kTol) << enttest::text(c.point);
    }
}

TEST_F(PolylineParams, NegativeBulgeRunsClockwise) {
    // The same chord with the opposite sign: the arc now turns from 180° down to 0° and passes 90°
    // halfway, at (1, 1), above the chord.
    ASSERT_EQ(pl.setBulgeAt(0, -1.0), Acad::eOk);
    EXPECT_TRUE(Near(pointAt(pl, 0.5), AcGePoint3d(1, 1, 0)));
    EXPECT_NEAR(paramAt(pl, AcGePoint3d(1 - std::sqrt(0.5), std::sqrt(0.5), 0)), 0.25, kTol);
}

TEST_F(PolylineParams, PointsOffTheCurveAndParametersOutsideItFail) {
    double param = 0;
    // The centre is equally far from every point of the arc but not on it. The second point is
    // right in plan and only 0.001 off the plane, which is already too far.
    EXPECT_NE(pl.getParamAtPoint(AcGePoint3d(1, 0, 0), param), Acad::eOk) << "the arc's centre";
    EXPECT_NE(pl.getParamAtPoint(AcGePoint3d(1, -1, 0.001), param), Acad::eOk) << "above";
    AcGePoint3d p;
    EXPECT_NE(pl.getPointAtParam(-0.1, p), Acad::eOk);
    EXPECT_NE(pl.getPointAtParam(2.1, p), Acad::eOk);
    // NaN compares false with both ends of the range, so it gets past a check that only asks
    // whether a value is too small or too large.
    EXPECT_NE(pl.getPointAtParam(std::nan(""), p), Acad::eOk);
}

TEST_F(PolylineParams, DistancesFollowTheArc) {
    double dist = 0;
    ASSERT_EQ(pl.getDistAtParam(0.5, dist), Acad::eOk);
    // Half of a semicircle of radius 1 is π/2 long. The whole curve measures π for the arc plus 3
    // for the line.
    EXPECT_NEAR(dist, kPi / 2, kTol);
    ASSERT_EQ(pl.getDistAtParam(2.0, dist), Acad::eOk);
    EXPECT_NEAR(dist, kPi + 3, kTol);
    double param = 0;
    // π uses up the arc, and the remaining 1.5 is half of the line of length 3, so the parameter
    // is 1 + 0.5.
    ASSERT_EQ(pl.getParamAtDist(kPi + 1.5, param), Acad::eOk);
    EXPECT_NEAR(param, 1.5, kTol);
}

TEST_F(PolylineParams, ClosedPolylineEndsWhereItStarts) {
    pl.setClosed(true);
    double end = 0;
    ASSERT_EQ(pl.getEndParam(end), Acad::eOk);
    // Closing adds segment 2 from (2,−3) back to (0,0), which raises the end parameter from 2 to
    // 3. Its middle, at 2.5, is (1, −1.5).
    EXPECT_EQ(end, 3.0);
    EXPECT_TRUE(Near(pointAt(pl, 2.5), AcGePoint3d(1, -1.5, 0)));
    AcGePoint3d last;
    ASSERT_EQ(pl.getEndPoint(last), Acad::eOk);
    EXPECT_TRUE(Near(last, AcGePoint3d(0, 0, 0)));
}

TEST_F(PolylineParams, ClosestPointWithAndWithoutExtension) {
    AcGePoint3d closest;
    // Without extension the curve stops at (2,−3), which is nearer to (1,−5) than any point of the
    // arc.
    ASSERT_EQ(pl.getClosestPointTo(AcGePoint3d(1, -5, 0), closest), Acad::eOk);
    EXPECT_TRUE(Near(closest, AcGePoint3d(2, -3, 0)));
    ASSERT_EQ(pl.getClosestPointTo(AcGePoint3d(3, -5, 0), closest, true), Acad::eOk);
    EXPECT_TRUE(Near(closest, AcGePoint3d(2, -5, 0))) << "the last segment goes on";
    // Only the outer ends are extended. If the line also ran on upwards past (2,0), the point
    // (2,3) would win at distance 1; instead the circle's (1,1) is nearest, at distance 2.
    ASSERT_EQ(pl.getClosestPointTo(AcGePoint3d(1, 3, 0), closest, true), Acad::eOk);
    EXPECT_TRUE(Near(closest, AcGePoint3d(1, 1, 0))) << "the first arc becomes its circle";
}

TEST_F(PolylineParams, SegmentsAsGeometry) {
    EXPECT_EQ(pl.segType(0), AcDbPolyline::kArc);
    EXPECT_EQ(pl.segType(1), AcDbPolyline::kLine);
    // The last vertex of an open polyline starts no segment, so its type is kEmpty rather than an
    // error.
    EXPECT_EQ(pl.segType(2), AcDbPolyline::kEmpty);
    AcGeCircArc2d arc;
    ASSERT_EQ(pl.getArcSegAt(0, arc), Acad::eOk);
    EXPECT_TRUE(Near(arc.center(), AcGePoint2d(1, 0)));
    EXPECT_NEAR(arc.radius(), 1.0, kTol);
    AcGeCircArc3d arc3d;
    ASSERT_EQ(pl.getArcSegAt(0, arc3d), Acad::eOk);
    EXPECT_TRUE(Near(arc3d.startPoint(), AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(Near(arc3d.endPoint(), AcGePoint3d(2, 0, 0)));
    // Two arcs share these end points; the point at the bottom shows that the lower half was
    // returned.
    EXPECT_TRUE(arc3d.isOn(AcGePoint3d(1, -1, 0)));
    AcGeLineSeg2d seg;
    // Asking for the wrong kind of segment gives eNotApplicable, while an index with no segment
    // gives eInvalidIndex.
    EXPECT_EQ(pl.getLineSegAt(0, seg), Acad::eNotApplicable);
    ASSERT_EQ(pl.getLineSegAt(1, seg), Acad::eOk);
    EXPECT_TRUE(Near(seg.endPoint(), AcGePoint2d(2, -3)));
    EXPECT_EQ(pl.getArcSegAt(1, arc), Acad::eNotApplicable);
    EXPECT_EQ(pl.getLineSegAt(2, seg), Acad::eInvalidIndex) << "an open polyline's last vertex";
}

TEST(Polyline, OutOfRangeVertexIndicesGiveTheErrorStatus) {
    AcDbPolyline pl;
    build(pl, {{0, 0, 0}, {1, 0, 0}});
    AcGePoint2d p2;
    AcGePoint3d p3;
    double bulge = 0, w1 = 0, w2 = 0;
    // With two vertices the valid indices are 0 and 1, so 2 is the first one that must be refused.
    // Only addVertexAt accepts 2, since it equals the vertex count; 3 would leave a gap.
    EXPECT_EQ(pl.getPointAt(2, p2), Acad::eInvalidIndex);
    EXPECT_EQ(pl.getPointAt(2, p3), Acad::eInvalidIndex);
    EXPECT_EQ(pl.setPointAt(2, p2), Acad::eInvalidIndex);
    EXPECT_EQ(pl.getBulgeAt(2, bulge), Acad::eInvalidIndex);
    EXPECT_EQ(pl.setBulgeAt(2, 0.5), Acad::eInvalidIndex);
    EXPECT_EQ(pl.getWidthsAt(2, w1, w2), Acad::eInvalidIndex);
    EXPECT_EQ(pl.setWidthsAt(2, 1, 1), Acad::eInvalidIndex);
    EXPECT_EQ(pl.removeVertexAt(2), Acad::eInvalidIndex);
    EXPECT_EQ(pl.addVertexAt(3, AcGePoint2d(5, 5)), Acad::eInvalidIndex);
    EXPECT_EQ(pl.addVertexAt(2, AcGePoint2d(5, 5)), Acad::eOk) << "appending is in range";
    EXPECT_EQ(pl.numVerts(), 3u);
    AcDbPolyline empty;
    double param = 0;
    // Without vertices there is no parameter range at all, so even 0 is refused.
    EXPECT_NE(empty.getStartParam(param), Acad::eOk);
    EXPECT_NE(empty.getPointAtParam(0, p3), Acad::eOk);
    EXPECT_EQ(empty.getPointAt(0, p2), Acad::eInvalidIndex);
}

TEST(Polyline, BuildingInsertsRemovesAndResets) {
    AcDbPolyline pl;
    build(pl, {{0, 0, 0}, {2, 0, 0.5}});
    // Inserting at 1 pushes the old vertex (2,0) to index 2 together with its bulge of 0.5.
    ASSERT_EQ(pl.addVertexAt(1, AcGePoint2d(1, 1), 0.25, 0.1, 0.2), Acad::eOk);
    AcGePoint2d p;
    double bulge = 0, w1 = 0, w2 = 0;
    ASSERT_EQ(pl.getPointAt(1, p), Acad::eOk);
    EXPECT_TRUE(Near(p, AcGePoint2d(1, 1)));
    ASSERT_EQ(pl.getBulgeAt(2, bulge), Acad::eOk);
    EXPECT_EQ(bulge, 0.5) << "the bulge moves with its vertex";
    ASSERT_EQ(pl.getWidthsAt(1, w1, w2), Acad::eOk);
    EXPECT_EQ(w1, 0.1);
    EXPECT_EQ(w2, 0.2);
    ASSERT_EQ(pl.getWidthsAt(0, w1, w2), Acad::eOk);
    EXPECT_EQ(w1, 0.0) << "a vertex added without widths has none";
    EXPECT_TRUE(pl.hasWidth());
    double constant = 0;
    // The vertices have different widths at this point, so there is no single value to report
    // until setConstantWidth gives them one.
    EXPECT_EQ(pl.getConstantWidth(constant), Acad::eNotApplicable);
    ASSERT_EQ(pl.setConstantWidth(0.3), Acad::eOk);
    ASSERT_EQ(pl.getConstantWidth(constant), Acad::eOk);
    EXPECT_EQ(constant, 0.3);

    // Removing the first vertex moves the inserted (1,1) down to index 0.
    ASSERT_EQ(pl.removeVertexAt(0), Acad::eOk);
    ASSERT_EQ(pl.getPointAt(0, p), Acad::eOk);
    EXPECT_TRUE(Near(p, AcGePoint2d(1, 1)));
    // reset(true, 1) keeps the first vertex and drops the rest. With false, as below, nothing is
    // kept, and the 10 does not create vertices.
    ASSERT_EQ(pl.reset(true, 1), Acad::eOk);
    EXPECT_EQ(pl.numVerts(), 1u);
    ASSERT_EQ(pl.getPointAt(0, p), Acad::eOk);
    EXPECT_TRUE(Near(p, AcGePoint2d(1, 1)));
    ASSERT_EQ(pl.reset(false, 10), Acad::eOk);
    EXPECT_EQ(pl.numVerts(), 0u);
    // A coordinate that is not a number is refused before anything is inserted, as the count
    // shows.
    EXPECT_EQ(pl.addVertexAt(0, AcGePoint2d(std::nan(""), 0)), Acad::eInvalidInput);
    EXPECT_EQ(pl.numVerts(), 0u);
}

TEST(Polyline, PointsCarryElevationAndNormal) {
    AcDbPolyline pl;
    build(pl, {{1, 2, 0}, {3, 2, 0}});
    pl.setElevation(3.0);
    AcGePoint3d p;
    ASSERT_EQ(pl.getPointAt(0, p), Acad::eOk);
    EXPECT_TRUE(Near(p, AcGePoint3d(1, 2, 3)));
    // Seen from below, the object x axis is world −x and the elevation runs down.
    ASSERT_EQ(pl.setNormal(AcGeVector3d(0, 0, -1)), Acad::eOk);
    // The stored coordinates (1,2) and elevation 3 do not change with the normal, only their
    // meaning does. The object y axis is still world y, which gives (−1, 2, −3).
    ASSERT_EQ(pl.getPointAt(0, p), Acad::eOk);
    EXPECT_TRUE(Near(p, AcGePoint3d(-1, 2, -3)));
    EXPECT_TRUE(Near(pointAt(pl, 0.5), AcGePoint3d(-2, 2, -3)));
    // A zero vector has no direction, so it cannot serve as a normal.
    EXPECT_EQ(pl.setNormal(AcGeVector3d(0, 0, 0)), Acad::eInvalidInput);
}

TEST(Polyline, AreaCountsTheBulges) {
    // A counter-clockwise square of side 2 whose bottom edge bows out (a counter-clockwise
    // semicircle runs below its chord) or in.
    AcDbPolyline out;
    // The square contributes 4 and the half disc of radius 1 below it π/2, so the area is 4 + π/2.
    // With bulge −1 the half disc is cut out instead.
    build(out, {{0, 0, 1}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true);
    double area = 0;
    ASSERT_EQ(out.getArea(area), Acad::eOk);
    EXPECT_NEAR(area, 4 + kPi / 2, kTol);
    AcDbPolyline in;
    build(in, {{0, 0, -1}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true);
    ASSERT_EQ(in.getArea(area), Acad::eOk);
    EXPECT_NEAR(area, 4 - kPi / 2, kTol);
    // Clockwise, the same outline has the same area.
    AcDbPolyline clockwise;
    // The bottom edge now starts at (2,0), so the bulge sits on that vertex. Its sign flips
    // because the edge is walked the other way; the arc still lies below the chord.
    build(clockwise, {{0, 2, 0}, {2, 2, 0}, {2, 0, -1}, {0, 0, 0}}, true);
    ASSERT_EQ(clockwise.getArea(area), Acad::eOk);
    EXPECT_NEAR(area, 4 + kPi / 2, kTol);
}

TEST(Polyline, TransformKeepsTheShape) {
    AcDbPolyline pl;
    build(pl, {{0, 0, 1}, {2, 0, 0}, {2, -3, 0}});
    const AcGePoint3d middleBefore = pointAt(pl, 0.5);
    // The right-hand factor acts first: lift by 5, then turn about the z axis. The turn leaves z
    // alone, so the lift ends up as elevation 5.
    const AcGeMatrix3d move =
        AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d(1, 1, 0)) *
        AcGeMatrix3d::translation(AcGeVector3d(0, 0, 5));
    ASSERT_EQ(pl.transformBy(move), Acad::eOk);
    EXPECT_TRUE(Near(pointAt(pl, 0.5), move * middleBefore));
    EXPECT_NEAR(pl.elevation(), 5.0, kTol);

    // A mirror turns the arc's sense, so the bulge changes sign and the arc stays where
    // the mirror puts it.
    AcDbPolyline mirrored;
    build(mirrored, {{0, 0, 1}, {2, 0, 0}});
    // The second argument is the normal of the mirror plane, so x becomes 10 − x and y stays: the
    // arc's middle (1,−1) goes to (9,−1) and its start to (10, 0).
    const AcGeMatrix3d mirror = AcGeMatrix3d::mirroring(AcGePoint3d(5, 0, 0), AcGeVector3d::kXAxis);
    ASSERT_EQ(mirrored.transformBy(mirror), Acad::eOk);
    EXPECT_TRUE(Near(pointAt(mirrored, 0.5), AcGePoint3d(9, -1, 0)));
    EXPECT_TRUE(Near(pointAt(mirrored, 0.0), AcGePoint3d(10, 0, 0)));

    AcGeMatrix3d uneven;
    // Doubles x and leaves y as it is, so the fixture-like arc would stop being circular.
    uneven.entry[0][0] = 2.0;
    EXPECT_NE(pl.transformBy(uneven), Acad::eOk) << "an arc cannot stretch into an ellipse";
}

}  // namespace
