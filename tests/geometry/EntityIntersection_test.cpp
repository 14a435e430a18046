// Crossings of edge lists and of line, arc and polyline entities.

#include <cmath>
#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbLine.h"
#include "support/arxbase/VqFunEnt.h"
#include "support/cadbase/GeBorder.h"
#include "tests/geometry/GeometryDrawing.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/geometry/PolylineBuilder.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::AddToDrawing;
using vqtest::MakePolyline;
using vqtest::Near;

class EntityIntersectionTest : public vqtest::HostSession {
  protected:
    CVQGeoOpr* geo() { return CVQGeoOpr::Instance(); }
};

// The points in any order, each once.
void ExpectSamePoints(const AcGePoint3dArray& found, int from,
                      const std::vector<AcGePoint3d>& expected, const char* what) {
    ASSERT_EQ(found.length() - from, static_cast<int>(expected.size())) << what;
    for (const AcGePoint3d& p : expected) {
        int matches = 0;
        for (int i = from; i < found.length(); ++i) matches += Near(found[i], p, 1e-6) ? 1 : 0;
        EXPECT_EQ(matches, 1) << what << ": (" << p.x << ", " << p.y << ")";
    }
}

TEST_F(EntityIntersectionTest, IntersectWithCountsEachCrossingOnce) {
    // A square's edges against a line through it, one crossing at a corner shared by two
    // edges.
    CArray<CGeBorder> square;
    square.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    square.Add(CGeBorder(AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0)));
    square.Add(CGeBorder(AcGePoint3d(10, 10, 0), AcGePoint3d(0, 10, 0)));
    square.Add(CGeBorder(AcGePoint3d(0, 10, 0), AcGePoint3d(0, 0, 0)));
    AcGePoint3dArray pts;
    pts.append(AcGePoint3d(-99, -99, 0));
    int count = -1;
    const CGeBorder diagonal(AcGePoint3d(-5, 15, 0), AcGePoint3d(15, -5, 0));
    ASSERT_EQ(geo()->IntersectWith(square, diagonal, count, pts), 1);
    EXPECT_EQ(count, 2);
    ExpectSamePoints(pts, 1, {{10, 0, 0}, {0, 10, 0}}, "through two corners");

    // The right half of the circle of radius 7 about the square's centre. (Crossings are
    // searched within 1.0, so a circle within 1.0 of touching a side would touch it instead.)
    const CGeBorder arc(AcGePoint3d(5, -2, 0), AcGePoint3d(5, 12, 0), 1.0);
    const double off = std::sqrt(24.0);
    pts.setLogicalLength(0);
    ASSERT_EQ(geo()->IntersectWith(square, arc, count, pts), 1);
    EXPECT_EQ(count, 4);
    ExpectSamePoints(pts, 0,
                     {{5 + off, 0, 0}, {10, 5 - off, 0}, {10, 5 + off, 0}, {5 + off, 10, 0}},
                     "an arc across three sides");

    const CGeBorder outside(AcGePoint3d(20, 0, 0), AcGePoint3d(30, 0, 0));
    pts.setLogicalLength(0);
    pts.append(AcGePoint3d(-99, -99, 0));
    count = -1;
    EXPECT_EQ(geo()->IntersectWith(square, outside, count, pts), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(pts.length(), 1);
}

TEST_F(EntityIntersectionTest, GetIntersectPointsOfEntities) {
    const AcDbObjectId square =
        AddToDrawing(MakePolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true).release());
    const AcDbObjectId across =
        AddToDrawing(new AcDbLine(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 15, 0)));
    // Starts at a corner and leaves the square.
    const AcDbObjectId fromCorner =
        AddToDrawing(new AcDbLine(AcGePoint3d(10, 10, 0), AcGePoint3d(20, 20, 0)));
    // The arc of radius 5 about (10, 5): it crosses the right side at (10, 0) and (10, 10)
    // and is tangent to nothing else.
    const AcDbObjectId arc = AddToDrawing(
        new AcDbArc(AcGePoint3d(10, 5, 0), 5, -std::acos(-1.0) / 2, std::acos(-1.0) / 2));
    const AcDbObjectId circle =
        AddToDrawing(new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 3));
    // Edges are searched slightly extended: a line stopping 0.5 short of a side meets it.
    const AcDbObjectId shortOfSide =
        AddToDrawing(new AcDbLine(AcGePoint3d(5, -5, 0), AcGePoint3d(5, -0.5, 0)));
    const AcDbObjectId farShort =
        AddToDrawing(new AcDbLine(AcGePoint3d(5, -5, 0), AcGePoint3d(5, -1.5, 0)));
    AcDbObjectId squareId = square;

    struct Case {
        AcDbObjectId other;
        int result;
        std::vector<AcGePoint3d> expected;
        const char* what;
    };
    const Case cases[] = {
        {across, 1, {{5, 0, 0}, {5, 10, 0}}, "a line across"},
        {fromCorner, 1, {{10, 10, 0}}, "a shared end point counted once"},
        {arc, 1, {{10, 0, 0}, {10, 10, 0}}, "an arc ending on two corners"},
        {circle, 0, {}, "circles give no edges"},
        {shortOfSide, 1, {{5, 0, 0}}, "0.5 short of a side"},
        {farShort, 0, {}, "1.5 short of a side"},
        {square, 0, {}, "the same entity"},
    };
    for (const Case& c : cases) {
        AcGePoint3dArray pts;
        pts.append(AcGePoint3d(-99, -99, 0));
        EXPECT_EQ(geo()->GetIntersectPoints(squareId, c.other, pts), c.result) << c.what;
        ExpectSamePoints(pts, 1, c.expected, c.what);
    }

    // Against a list: the points of all, each once.
    AcDbObjectIdArray others;
    others.append(across);
    others.append(fromCorner);
    others.append(arc);
    others.append(circle);
    AcGePoint3dArray pts;
    EXPECT_EQ(geo()->GetIntersectPoints(squareId, others, pts), 1);
    ExpectSamePoints(pts, 0, {{5, 0, 0}, {5, 10, 0}, {10, 10, 0}, {10, 0, 0}}, "the list");
    AcDbObjectIdArray nothing;
    nothing.append(circle);
    pts.setLogicalLength(0);
    EXPECT_EQ(geo()->GetIntersectPoints(squareId, nothing, pts), 0);
}

TEST_F(EntityIntersectionTest, MissingEntitiesGiveNoPoints) {
    AcDbObjectId line = AddToDrawing(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    const AcDbObjectId other =
        AddToDrawing(new AcDbLine(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0)));
    VqFun::ent::Erase(other);
    AcGePoint3dArray pts;
    EXPECT_EQ(geo()->GetIntersectPoints(line, other, pts), 0);
    EXPECT_EQ(geo()->GetIntersectPoints(line, AcDbObjectId(), pts), 0);
    EXPECT_TRUE(pts.isEmpty());
}

}  // namespace
