// GetNearVertex and GetNearPoly: polylines approximated by points.

#include <cmath>
#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "tests/geometry/GeometryDrawing.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/geometry/PolylineBuilder.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::MakePolyline;
using vqtest::Near;

class PolylineApproximationTest : public vqtest::HostSession {
  protected:
    CVQGeoOpr* geo() { return CVQGeoOpr::Instance(); }
};

void ExpectPoints(const AcGePoint2dArray& found, const std::vector<AcGePoint2d>& expected) {
    ASSERT_EQ(found.length(), static_cast<int>(expected.size()));
    for (int i = 0; i < found.length(); ++i) EXPECT_TRUE(Near(found[i], expected[i])) << i;
}

TEST_F(PolylineApproximationTest, OpenStraightPolylineGivesItsVertices) {
    const auto pl = MakePolyline({{0, 0}, {10, 0}, {10, 5}}, false);
    AcGePoint2dArray pts;
    pts.append(AcGePoint2d(-9, -9));
    ASSERT_EQ(geo()->GetNearVertex(*pl, pts, 5), 1);
    ExpectPoints(pts, {{-9, -9}, {0, 0}, {10, 0}, {10, 5}});
}

TEST_F(PolylineApproximationTest, ArcsBecomeTheirSamplePointsWithoutDuplicates) {
    // A closed ring whose second edge is a half circle from (10, 0) to (10, 10) bulging to
    // the right.
    const double r = 5 * std::sqrt(0.5);
    const std::vector<AcGePoint2d> ring = {{0, 0},          {10, 0},  {10 + r, 5 - r}, {15, 5},
                                           {10 + r, 5 + r}, {10, 10}, {0, 10}};
    const auto pl = MakePolyline({{0, 0}, {10, 0, 1.0}, {10, 10}, {0, 10}}, true);
    AcGePoint2dArray pts;
    ASSERT_EQ(geo()->GetNearVertex(*pl, pts, 5), 1);
    ExpectPoints(pts, ring);

    // The arc as the closing edge: its last sample is the first vertex, which then stays at
    // the end of the list only.
    const auto closingArc = MakePolyline({{10, 0}, {10, 10}, {0, 10}, {0, 0, 1.0}}, true);
    pts.setLogicalLength(0);
    ASSERT_EQ(geo()->GetNearVertex(*closingArc, pts, 3), 1);
    ExpectPoints(pts, {{10, 10}, {0, 10}, {0, 0}, {5, -5}, {10, 0}});
}

TEST_F(PolylineApproximationTest, GetNearPolyMakesAStraightOutline) {
    const auto pl = MakePolyline({{0, 0}, {10, 0, 1.0}, {10, 10}, {0, 10}}, true);
    AcDbPolyline out;
    ASSERT_EQ(geo()->GetNearPoly(*pl, out, 5), 1);
    EXPECT_TRUE(out.isClosed());
    ASSERT_EQ(out.numVerts(), 7u);
    for (unsigned i = 0; i < out.numVerts(); ++i) {
        double bulge = 1.0;
        out.getBulgeAt(i, bulge);
        EXPECT_EQ(bulge, 0.0);
    }
    AcGePoint2d third;
    out.getPointAt(3, third);
    EXPECT_TRUE(Near(third, AcGePoint2d(15, 5)));

    const auto open = MakePolyline({{0, 0}, {10, 0}}, false);
    AcDbPolyline straight;
    ASSERT_EQ(geo()->GetNearPoly(*open, straight, 5), 1);
    EXPECT_FALSE(straight.isClosed());
    EXPECT_EQ(straight.numVerts(), 2u);
}

TEST_F(PolylineApproximationTest, ByIdOnlyPolylines) {
    const AcDbObjectId pl =
        vqtest::AddToDrawing(MakePolyline({{0, 0}, {10, 0}, {10, 5}}, false).release());
    const AcDbObjectId line =
        vqtest::AddToDrawing(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    AcGePoint2dArray pts;
    EXPECT_EQ(geo()->GetNearVertex(pl, pts, 5), 1);
    EXPECT_EQ(pts.length(), 3);
    EXPECT_EQ(geo()->GetNearVertex(line, pts, 5), 0);
    EXPECT_EQ(geo()->GetNearVertex(AcDbObjectId(), pts, 5), 0);
    EXPECT_EQ(pts.length(), 3);
    const auto empty = MakePolyline({}, false);
    EXPECT_EQ(geo()->GetNearVertex(*empty, pts, 5), 0);
}

}  // namespace
