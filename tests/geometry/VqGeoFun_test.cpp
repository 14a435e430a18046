// The VqFun::geo primitives through the loaded module.

#include "geometry/VqGeoFun.h"

#include <cmath>
#include <vector>

#include "host/db/entities/AcDbPolyline.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/geometry/PolylineBuilder.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::Near;

// Feeds inputs with hand-worked answers to the VqFun::geo functions: collinear and co-circular
// points, directions, projections, text outlines and the highest and lowest points of an outline
// on a plane. Where a function has several cases they stand in a table run by one loop. Functions
// that return their result through reference arguments are also called with nothing to work on, to
// check that those arguments keep their old values. The fixture is used again by the second
// unnamed namespace below, which is the same namespace within this translation unit.
class GeoFunTest : public vqtest::HostSession {};

// A bulge is the tangent of a quarter of the arc's turn, so 90° gives tan(22.5°), about 0.4142. A
// negative bulge runs clockwise.
const double kQuarterBulge = std::tan(std::atan(1.0) / 2.0);  // tan(π/8)

TEST_F(GeoFunTest, IsSameLine) {
    struct Case {
        AcGePoint3d a, b, c;
        double tol;
        int expected;
    };
    // C = (5, 0.5) lies 0.5 off the x axis, so the same three points fail at 1e-6 and pass at 1.0.
    // The tolerance is a distance, not an angle.
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, {5, 0, 0}, 1e-6, 1},
        {{0, 0, 0}, {10, 0, 0}, {25, 0, 0}, 1e-6, 1},  // the line is unbounded
        {{0, 0, 0}, {10, 0, 0}, {5, 0.5, 0}, 1e-6, 0},
        {{0, 0, 0}, {10, 0, 0}, {5, 0.5, 0}, 1.0, 1},   // within the given tolerance
        {{1, 1, 0}, {1, 1, 0}, {7, -3, 0}, 1e-6, 1},    // A = B: any C
        {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, 1e-6, 1},   // B = C
        {{0, 0, 0}, {10, 10, 10}, {5, 5, 5}, 1e-6, 1},  // in space
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VqFun::geo::IsSameLine(c.a, c.b, c.c, c.tol), c.expected)
            << "C = (" << c.c.x << ", " << c.c.y << ") tol " << c.tol;
    }
}

TEST_F(GeoFunTest, IsSameArc) {
    struct Case {
        AcGePoint3d a, b, c;
        double bulgeAB, bulgeBC, tol;
        int expected;
    };
    // In the looser of the two half-circle cases the radii differ as well, 1 against 0.707, and
    // that 0.293 is also below 0.8. In the last case both bulges are 0, which would otherwise be
    // refused as straight pieces; the answer is 1 only because A = B is decided before the bulges
    // are looked at.
    const Case cases[] = {
        // Two quarters of the unit circle, counter-clockwise and clockwise.
        {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, kQuarterBulge, kQuarterBulge, 1e-6, 1},
        {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, -kQuarterBulge, -kQuarterBulge, 1e-6, 1},
        // A half circle from B to C has its centre at (−0.5, 0.5), 0.707 from (0, 0).
        {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, kQuarterBulge, 1.0, 1e-6, 0},
        {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, kQuarterBulge, 1.0, 0.8, 1},
        {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, 0.0, kQuarterBulge, 1e-6, 0},  // straight piece
        {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, kQuarterBulge, 0.0, 1e-6, 0},
        {{1, 0, 0}, {1, 0, 0}, {-1, 0, 0}, 0.0, 0.0, 1e-6, 1},  // equal points come first
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VqFun::geo::IsSameArc(c.a, c.b, c.c, c.bulgeAB, c.bulgeBC, c.tol), c.expected)
            << "bulges " << c.bulgeAB << ", " << c.bulgeBC << " tol " << c.tol;
    }
}

TEST_F(GeoFunTest, GetPositiveVectorKeepsOrTurnsV) {
    const AcGeVector3d z = AcGeVector3d::kZAxis;
    struct Case {
        AcGeVector3d v, ref, axis, expected;
    };
    // The axis is looked at before ref. In the last case v is about 0.001 rad from the axis,
    // within the 0.01 passed below, so it is kept although ref points the opposite way. Otherwise
    // the angle to ref decides: 45° keeps v, about 153° turns it round, and exactly 90° turns it
    // too.
    const Case cases[] = {
        {{0, 0, 2}, {-1, 0, 0}, z, {0, 0, 2}},     // along the axis, whatever ref
        {{0, 0, -2}, {0, 0, -1}, z, {0, 0, 2}},    // against the axis, whatever ref
        {{1, 0, 0}, {1, 1, 0}, z, {1, 0, 0}},      // towards ref
        {{1, 0, 0}, {-1, 0.5, 0}, z, {-1, 0, 0}},  // away from ref
        {{1, 0, 0}, {0, 1, 0}, z, {-1, 0, 0}},     // exactly across ref: not below π/2
        {{1, 0, 0.001}, {-1, 0, 0}, {1, 0, 0}, {1, 0, 0.001}},  // within angTol of the axis
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(VqFun::geo::GetPositiveVector(c.v, 0.01, c.ref, c.axis), c.expected));
    }
}

TEST_F(GeoFunTest, GetPtOnTellsBehindBetweenAndBeyond) {
    const AcGePoint3d a(0, 0, 0);
    const AcGePoint3d b(10, 0, 0);
    struct Case {
        AcGePoint3d p;
        int expected;
    };
    // Both ends count as between. (5, 20) projects onto the middle of the segment, but its
    // distance from A is about 20.6, more than the 10 from A to B, so it counts as beyond.
    const Case cases[] = {
        {{-1, 0, 0}, -1}, {{0, 0, 0}, 0},  {{5, 0, 0}, 0}, {{10, 0, 0}, 0},
        {{11, 0, 0}, 1},  {{5, 20, 0}, 1},  // only the distance from A and the side count
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VqFun::geo::GetPtOn(a, b, c.p), c.expected) << "P.x = " << c.p.x;
    }
}

TEST_F(GeoFunTest, GetPlaneDircPointsAwayFromPlusZ) {
    const double r = 1.0 / std::sqrt(2.0);
    struct Case {
        AcGePlane plane;
        AcGeVector3d expected;
    };
    // The result has unit length and never points upwards: (1, 0, 1) has length √2 and is turned
    // over to (−r, 0, −r). A normal without a z part has no upward side and keeps its sign.
    const Case cases[] = {
        {AcGePlane(AcGePoint3d(0, 0, 5), AcGeVector3d(0, 0, 1)), {0, 0, -1}},
        {AcGePlane(AcGePoint3d(0, 0, 5), AcGeVector3d(0, 0, -1)), {0, 0, -1}},
        {AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0)), {1, 0, 0}},  // vertical
        {AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 1)), {-r, 0, -r}},
        {AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(1e-12, -1e-12, 1)), {0, 0, -1}},
    };
    for (const Case& c : cases) {
        const AcGeVector3d found = VqFun::geo::GetPlaneDirc(c.plane);
        EXPECT_TRUE(Near(found, c.expected));
    }
    // Negligible slopes are removed exactly, not merely made small.
    const AcGeVector3d level =
        VqFun::geo::GetPlaneDirc(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d(1e-12, 0, 1)));
    EXPECT_EQ(level.x, 0.0);
    // The three points give the normal (0, 0, 1) in this order and (0, 0, −1) in the next check.
    // Both must come out downwards, so the order of the points does not matter.
    EXPECT_TRUE(Near(
        VqFun::geo::GetPlaneDirc(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0)),
        AcGeVector3d(0, 0, -1)));
    EXPECT_TRUE(Near(
        VqFun::geo::GetPlaneDirc(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0), AcGePoint3d(1, 0, 0)),
        AcGeVector3d(0, 0, -1)));
}

TEST_F(GeoFunTest, ProjectionsOntoLinesAndPlanes) {
    EXPECT_TRUE(Near(VqFun::geo::GetProjectionPoint(
                         AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(1, 1)), AcGePoint2d(2, 0)),
                     AcGePoint2d(1, 1)));
    // The direction has length 3, so the projection must divide by its squared length: (5 − 1) · 3
    // / 9 = 4/3, times 3 is 4, which added to the base height 1 gives 5.
    EXPECT_TRUE(
        Near(VqFun::geo::GetProjectionPoint(AcGeLine3d(AcGePoint3d(0, 0, 1), AcGeVector3d(0, 0, 3)),
                                            AcGePoint3d(3, 4, 5)),
             AcGePoint3d(0, 0, 5)));
    // A degenerate line is its one point.
    EXPECT_TRUE(Near(VqFun::geo::GetProjectionPoint(
                         AcGeLine2d(AcGePoint2d(4, 4), AcGeVector2d(0, 0)), AcGePoint2d(2, 0)),
                     AcGePoint2d(4, 4)));

    // The last argument picks the way down to the plane. With 1 the point moves vertically, so z
    // becomes x = 2. With 0 it moves along the normal: (−2 + 7) / 2 = 2.5 steps of (−1, 0, 1) are
    // taken off, which gives (4.5, 3, 4.5).
    const AcGePlane slope(AcGePoint3d::kOrigin, AcGeVector3d(-1, 0, 1));  // z = x
    EXPECT_TRUE(
        Near(VqFun::geo::GetProjectionPoint(slope, AcGePoint3d(2, 3, 7), 1), AcGePoint3d(2, 3, 2)));
    EXPECT_TRUE(Near(VqFun::geo::GetProjectionPoint(slope, AcGePoint3d(2, 3, 7), 0),
                     AcGePoint3d(4.5, 3, 4.5)));
    // A vertical line through (5, 3, 7) never meets the plane x = 1. The call then gives the
    // origin, which is not a point of the wall.
    const AcGePlane wall(AcGePoint3d(1, 0, 0), AcGeVector3d(1, 0, 0));
    EXPECT_TRUE(
        Near(VqFun::geo::GetProjectionPoint(wall, AcGePoint3d(5, 3, 7), 1), AcGePoint3d(0, 0, 0)));
}

TEST_F(GeoFunTest, GetProjectionDistIsSignedAlongDir) {
    const AcGePoint2d p0(1, 1);
    struct Case {
        AcGeVector2d dir;
        AcGePoint2d p;
        double expected;
    };
    // The product with dir is divided by its length: for (2, 0) the offset (3, 4) gives 6 / 2 = 3,
    // the same as for (1, 0). A point behind p0 gives a negative distance.
    const Case cases[] = {
        {{1, 0}, {4, 5}, 3.0},   {{2, 0}, {4, 5}, 3.0},  // dir need not be unit
        {{1, 0}, {-2, 0}, -3.0}, {{0, 1}, {4, 5}, 4.0}, {{1, 0}, {1, 1}, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(VqFun::geo::GetProjectionDist(p0, c.dir, c.p), c.expected, 1e-12);
    }
}

// Only positions are collected, so a bulge in the outline would go unnoticed by a comparison built
// on this.
std::vector<AcGePoint2d> VerticesOf(const AcDbPolyline& pl) {
    std::vector<AcGePoint2d> points(pl.numVerts());
    for (unsigned i = 0; i < pl.numVerts(); ++i) pl.getPointAt(i, points[i]);
    return points;
}

// The sizes are asserted first because the loop indexes both lists. A failed ASSERT leaves only
// this helper, and the calling test carries on.
void ExpectVertices(const AcDbPolyline& pl, const std::vector<AcGePoint2d>& expected) {
    const std::vector<AcGePoint2d> found = VerticesOf(pl);
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < found.size(); ++i) EXPECT_TRUE(Near(found[i], expected[i])) << i;
}

// Height 10 and gap 2: characters 30 wide, lines 12 apart, the first line's top at y = 10.
TEST_F(GeoFunTest, GetTextBoundStepsOutAtALongerLine) {
    AcDbPolyline out;
    ASSERT_EQ(VqFun::geo::GetTextBound(L"abc\nabcdefghij", AcGePoint3d(0, 0, 0),
                                       AcGeVector3d(1, 0, 0), 10, 2, out),
              1);
    // A line of n characters reaches (n + 1) · 30, so 3 characters end at 120 and 10 at 330. The
    // outline goes down the right side with a step at y = 10 − 12 = −2, then returns along the
    // bottom to x = 0.
    ExpectVertices(out, {{0, 10}, {120, 10}, {120, -2}, {330, -2}, {330, -14}, {0, -14}});
    EXPECT_TRUE(out.isClosed());
}

TEST_F(GeoFunTest, GetTextBoundOfEqualLinesHasNoStep) {
    AcDbPolyline out;
    ASSERT_EQ(VqFun::geo::GetTextBound(L"abc\nxyz", AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), 10,
                                       2, out),
              1);
    // The vertex at the line boundary (120, −2) stays although it lies on a straight edge, so
    // there are five vertices, not four.
    ExpectVertices(out, {{0, 10}, {120, 10}, {120, -2}, {120, -14}, {0, -14}});
}

TEST_F(GeoFunTest, GetTextBoundTurnsAndMovesWithItsBase) {
    // Written upwards from (100, 50) with a direction that is not unit: the outline of the
    // first case turned by 90° about the base.
    AcDbPolyline out;
    ASSERT_EQ(VqFun::geo::GetTextBound(L"abc\nabcdefghij", AcGePoint3d(100, 50, 0),
                                       AcGeVector3d(0, 3, 0), 10, 2, out),
              1);
    // A point (x, y) of the first case lands on (100 − y, 50 + x): (330, −14) becomes (114, 380).
    // The direction's length of 3 does not scale anything.
    ExpectVertices(out, {{90, 50}, {90, 170}, {102, 170}, {102, 380}, {114, 380}, {114, 50}});
}

TEST_F(GeoFunTest, GetTextBoundOfEmptyTextLeavesTheOutlineAlone) {
    AcDbPolyline out;
    // The vertex put in beforehand shows whether the outline is cleared or added to before the
    // call returns 0.
    out.addVertexAt(0, AcGePoint2d(7, 7));
    EXPECT_EQ(
        VqFun::geo::GetTextBound(L"", AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), 10, 2, out), 0);
    ExpectVertices(out, {{7, 7}});
}

}  // namespace

namespace {

std::unique_ptr<AcDbPolyline> Square() {
    return vqtest::MakePolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
}

TEST_F(GeoFunTest, GetZExtremumPointOnSlopedAndLevelPlanes) {
    const auto square = Square();
    // From (0, 0) to (10, 0) through (5, −5).
    const auto halfCircle = vqtest::MakePolyline({{0, 0, 1.0}, {10, 0}}, false);
    // The cases only borrow their polylines, so square and halfCircle have to outlive the table.
    struct Case {
        const AcDbPolyline* pl;
        AcGePlane plane;
        AcGePoint3d high, low;
        const char* what;
    };
    // The first plane is z = 3 + 0.5x, which gives 8 at both (10, 0) and (10, 10); among equal
    // heights the earlier vertex is expected. The third is z = −y, highest at the arc's lowest
    // point in plan, (5, −5), which is not a vertex, so arcs must be searched between their ends.
    const Case cases[] = {
        {square.get(),
         AcGePlane(AcGePoint3d(0, 0, 3), AcGeVector3d(-0.5, 0, 1)),
         {10, 0, 8},
         {0, 0, 3},
         "rising along x"},
        {square.get(),
         AcGePlane(AcGePoint3d(0, 0, 3), AcGeVector3d(0.5, 0, 1)),
         {0, 0, 3},
         {10, 0, -2},
         "falling along x"},
        {halfCircle.get(),
         AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 1)),
         {5, -5, 5},
         {0, 0, 0},
         "the arc's outermost point"},
        {square.get(),
         AcGePlane(AcGePoint3d(4, 4, 7), AcGeVector3d(0, 0, 1)),
         {0, 0, 7},
         {0, 0, 7},
         "level: the first vertex at the plane's height"},
    };
    for (const Case& c : cases) {
        // Fresh points for each case keep a result of the previous one from passing for this one.
        AcGePoint3d high;
        AcGePoint3d low;
        VqFun::geo::GetZExtremumPoint(c.pl, &c.plane, high, low);
        EXPECT_TRUE(Near(high, c.high)) << c.what;
        EXPECT_TRUE(Near(low, c.low)) << c.what;
    }
}

TEST_F(GeoFunTest, GetZExtremumPointWithoutAnOutlineLeavesThePoints) {
    const AcGePlane plane(AcGePoint3d(0, 0, 0), AcGeVector3d(-0.5, 0, 1));
    const AcDbPolyline empty;
    const auto square = Square();
    AcGePoint3d high(1, 2, 3);
    AcGePoint3d low(4, 5, 6);
    // One check after the three calls is enough, as a change made by an earlier call would still
    // show.
    VqFun::geo::GetZExtremumPoint(&empty, &plane, high, low);
    VqFun::geo::GetZExtremumPoint(nullptr, &plane, high, low);
    VqFun::geo::GetZExtremumPoint(square.get(), nullptr, high, low);
    EXPECT_TRUE(Near(high, AcGePoint3d(1, 2, 3)));
    EXPECT_TRUE(Near(low, AcGePoint3d(4, 5, 6)));
}

}  // namespace
