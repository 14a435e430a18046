// Whether polylines meet other entities and overlap each other, through the loaded module.

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbLine.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/geometry/ObjectState.h"
#include "tests/geometry/PolylineShapes.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::MakePolyline;
using vqtest::MakeRectangle;
using vqtest::Near;

class PolygonRelationsTest : public vqtest::HostSession {
  protected:
    CVQGeoOpr* geo() { return CVQGeoOpr::Instance(); }
};

// Each pair of outlines is tried in both argument orders by pointer; the same call is then made
// with object ids, where the kind and state of the entity matter too.
TEST_F(PolygonRelationsTest, IsIntersectOrCover) {
    const auto outer = MakeRectangle(0, 0, 100, 100);
    // The unique_ptr member makes a Case move-only, so the loop below must take the cases by
    // reference.
    struct Case {
        std::unique_ptr<AcDbPolyline> other;
        double tol;
        int expected;
        const char* what;
    };
    // The tolerance decides the near misses: a left side at x = 100.5 leaves a gap of 0.5 to the
    // side at x = 100, within 1.0, while one at x = 102 leaves 2. The diamond's edge from (120,
    // 50) to (50, 120) follows x + y = 170 and cuts the square at (100, 70) and (70, 100).
    Case cases[] = {
        {MakeRectangle(40, 40, 60, 60), 1.0, 1, "nested, the edges never meet"},
        {MakeRectangle(-50, -50, 200, 200), 1.0, 1, "the other way round"},
        {MakeRectangle(50, 50, 150, 150), 1.0, 1, "crossing"},
        {MakeRectangle(200, 0, 300, 100), 1.0, 0, "disjoint"},
        {MakeRectangle(100.5, 0, 200, 100), 1.0, 1, "apart by less than the tolerance"},
        {MakeRectangle(102, 0, 200, 100), 1.0, 0, "apart by more"},
        {MakeRectangle(100, 20, 200, 80), 0.0, 1, "sharing part of a side"},
        // The first vertices lie outside each other; the edges still cross.
        {MakePolyline({{120, 50}, {50, 120}, {-20, 50}, {50, -20}}, true), 1.0, 1, "a diamond"},
        {MakePolyline({}, true), 1.0, 0, "no vertex"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(geo()->IsIntersectOrCover(outer.get(), c.other.get(), c.tol), c.expected)
            << c.what;
        // Swapping the arguments must not change the answer, although in the nested cases only one
        // of the two outlines has its vertices inside the other.
        EXPECT_EQ(geo()->IsIntersectOrCover(c.other.get(), outer.get(), c.tol), c.expected)
            << c.what;
    }
    EXPECT_EQ(
        geo()->IsIntersectOrCover(outer.get(), static_cast<const AcDbPolyline*>(nullptr), 1.0), 0);

    const AcDbObjectId first = vqtest::AddToDrawing(MakeRectangle(0, 0, 100, 100).release());
    const AcDbObjectId nested = vqtest::AddToDrawing(MakeRectangle(40, 40, 60, 60).release());
    const AcDbObjectId apart = vqtest::AddToDrawing(MakeRectangle(200, 0, 300, 100).release());
    // This line starts inside the square and crosses its right side at (100, 50), so the 0
    // expected for it below comes from its not being a polyline, not from its position.
    const AcDbObjectId line =
        vqtest::AddToDrawing(new AcDbLine(AcGePoint3d(50, 50, 0), AcGePoint3d(150, 50, 0)));
    // Same corners as the nested square, which gives 1, so only the erasure can account for a 0.
    const AcDbObjectId erased = vqtest::ErasedEntity(MakeRectangle(40, 40, 60, 60).release());
    EXPECT_EQ(geo()->IsIntersectOrCover(first, nested, 1.0), 1);
    EXPECT_EQ(geo()->IsIntersectOrCover(nested, first, 1.0), 1);
    EXPECT_EQ(geo()->IsIntersectOrCover(first, first, 1.0), 1);
    EXPECT_EQ(geo()->IsIntersectOrCover(first, apart, 1.0), 0);
    EXPECT_EQ(geo()->IsIntersectOrCover(first, line, 1.0), 0);
    EXPECT_EQ(geo()->IsIntersectOrCover(line, first, 1.0), 0);
    EXPECT_EQ(geo()->IsIntersectOrCover(first, erased, 1.0), 0);
    for (AcDbObjectId id : {first, nested, apart, line}) EXPECT_TRUE(vqtest::IsClosed(id));
}

TEST_F(PolygonRelationsTest, IntersectPolyAppendsTheMeetingPoints) {
    const auto square = MakeRectangle(0, 0, 10, 10);
    const auto crossing = MakeRectangle(5, 5, 15, 15);
    const auto apart = MakeRectangle(20, 20, 30, 30);

    AcGePoint3dArray points;
    // A point put in beforehand shows whether the call appends or starts the list afresh: one old
    // point and two crossings make 3.
    points.append(AcGePoint3d(-1, -1, -1));
    EXPECT_EQ(geo()->IntersectPoly(square.get(), crossing.get(), points), 1);
    // An ASSERT, because the lines below index up to points[2].
    ASSERT_EQ(points.length(), 3);
    EXPECT_TRUE(Near(points[0], AcGePoint3d(-1, -1, -1)));  // kept, not cleared
    // The right side x = 10 meets the other square's bottom y = 5, and the top y = 10 meets its
    // left side x = 5. Either order of the two points is accepted.
    const bool inOrder =
        Near(points[1], AcGePoint3d(10, 5, 0)) && Near(points[2], AcGePoint3d(5, 10, 0));
    const bool reversed =
        Near(points[1], AcGePoint3d(5, 10, 0)) && Near(points[2], AcGePoint3d(10, 5, 0));
    EXPECT_TRUE(inOrder || reversed);

    // Points already in the list do not make a miss a meeting.
    EXPECT_EQ(geo()->IntersectPoly(square.get(), apart.get(), points), 0);
    EXPECT_EQ(points.length(), 3);
    const auto empty = MakePolyline({}, false);
    EXPECT_EQ(geo()->IntersectPoly(empty.get(), crossing.get(), points), 0);
    EXPECT_EQ(geo()->IntersectPoly(square.get(), static_cast<const AcDbPolyline*>(nullptr), points),
              0);
    EXPECT_EQ(points.length(), 3);
}

TEST_F(PolygonRelationsTest, IntersectPolyByIds) {
    const auto square = MakeRectangle(0, 0, 10, 10);
    const AcDbObjectId squareId = vqtest::AddToDrawing(MakeRectangle(0, 0, 10, 10).release());
    const AcDbObjectId line =
        vqtest::AddToDrawing(new AcDbLine(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0)));
    const AcDbObjectId farLine =
        vqtest::AddToDrawing(new AcDbLine(AcGePoint3d(50, -5, 0), AcGePoint3d(50, 5, 0)));
    const AcDbObjectId erased =
        vqtest::ErasedEntity(new AcDbLine(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0)));
    struct Case {
        AcDbObjectId polyline, other;
        int expected, added;
    };
    // The line from (5, -5) to (5, 5) ends inside the square, so it crosses only the bottom side,
    // at (5, 0), and adds one point. Swapping that same pair gives 0.
    const Case cases[] = {
        {squareId, line, 1, 1},   {squareId, farLine, 0, 0},
        {squareId, erased, 0, 0}, {line, squareId, 0, 0},  // a line is no polyline
        {erased, squareId, 0, 0}, {AcDbObjectId::kNull, line, 0, 0},
    };
    for (const Case& c : cases) {
        // A new list for each case, so that its length is the number of points that call added.
        AcGePoint3dArray points;
        EXPECT_EQ(geo()->IntersectPoly(c.polyline, c.other, points), c.expected);
        EXPECT_EQ(points.length(), c.added);
    }
    AcGePoint3dArray points;
    EXPECT_EQ(geo()->IntersectPoly(square.get(), line, points), 1);
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(Near(points[0], AcGePoint3d(5, 0, 0)));
    // The list still holds the point from the call before, so the 0 must reflect this call alone.
    EXPECT_EQ(geo()->IntersectPoly(square.get(), erased, points), 0);
    for (AcDbObjectId id : {squareId, line, farLine}) EXPECT_TRUE(vqtest::IsClosed(id));
}

}  // namespace
