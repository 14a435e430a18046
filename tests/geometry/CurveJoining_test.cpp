// GetPointsRelation and CombineLine: how two segments lie on one line, and joining them.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "geometry/CVqGeCurve.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbLine.h"
#include "tests/geometry/GeometryDrawing.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::AddToDrawing;
using vqtest::Near;

class CurveJoiningTest : public vqtest::HostSession {
  protected:
    CVQGeoOpr* geo() { return CVQGeoOpr::Instance(); }
};

AcDbObjectIdArray Ids(std::initializer_list<AcDbObjectId> ids) {
    AcDbObjectIdArray list;
    for (const AcDbObjectId& id : ids) list.append(id);
    return list;
}

// Points on the x axis, given by their x.
AcGePoint3d X(double x) { return AcGePoint3d(x, 0, 0); }

TEST_F(CurveJoiningTest, GetPointsRelationCodes) {
    struct Case {
        AcGePoint3d a, b, c, d;
        int code;
        // The points come in order along the shared line. For a pair that overlaps or touches
        // there are four, with a shared position listed twice, and for codes 0 and 4 there are
        // none.
        std::vector<double> xs;  // the points appended, all on the x axis
        const char* what;
    };
    // AB is the first pair of points and CD the second. From 41 to 48 an odd code means that both
    // run the same way and an even one that they run opposite ways. Touching counts as overlap: 10
    // to 20 against 0 to 10 gives 41 with 0, 10, 10, 20, while a gap as in 0 to 10 against 20 to
    // 30 gives 4.
    const Case cases[] = {
        {X(0), X(10), AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0), 0, {}, "not parallel"},
        {X(0), X(10), X(0), X(10), 3, {0, 0, 10, 10}, "the same segment"},
        {X(0), X(10), X(10), X(0), 3, {0, 0, 10, 10}, "the same segment reversed"},
        {X(0), X(10), AcGePoint3d(0, 1, 0), AcGePoint3d(10, 1, 0), 4, {}, "parallel, apart"},
        {X(0), X(10), X(20), X(30), 4, {}, "collinear, apart"},
        {X(5), X(15), X(0), X(10), 41, {0, 5, 10, 15}, "A on CD, same way"},
        {X(5), X(-5), X(0), X(10), 42, {-5, 0, 5, 10}, "A on CD, opposite"},
        {X(3), X(7), X(0), X(10), 43, {0, 3, 7, 10}, "AB within CD, same way"},
        {X(7), X(3), X(0), X(10), 44, {0, 3, 7, 10}, "AB within CD, opposite"},
        {X(0), X(10), X(5), X(20), 45, {0, 5, 10, 20}, "B on CD, same way"},
        {X(15), X(5), X(0), X(10), 46, {0, 5, 10, 15}, "B on CD, opposite"},
        {X(0), X(10), X(3), X(7), 47, {0, 3, 7, 10}, "CD within AB, same way"},
        {X(0), X(10), X(7), X(3), 48, {0, 3, 7, 10}, "CD within AB, opposite"},
        {X(10), X(20), X(0), X(10), 41, {0, 10, 10, 20}, "touching end to start"},
    };
    for (const Case& c : cases) {
        AcGePoint3dArray pts;
        // A marker in front shows that the call appends. It also shifts the points found by one,
        // hence the + 1 below.
        pts.append(AcGePoint3d(-99, -99, 0));
        EXPECT_EQ(geo()->GetPointsRelation(c.a, c.b, c.c, c.d, pts), c.code) << c.what;
        // The length has to be right before the loop reads the points by index.
        ASSERT_EQ(pts.length(), static_cast<int>(c.xs.size()) + 1) << c.what;
        for (size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_TRUE(Near(pts[static_cast<int>(i) + 1], X(c.xs[i]))) << c.what << " #" << i;
        }
    }
}

TEST_F(CurveJoiningTest, GetPointsRelationCountsNearlyParallelAsParallel) {
    // 0.001 radians apart is parallel (below 0.0015); 0.002 is not.
    AcGePoint3dArray pts;
    EXPECT_EQ(
        geo()->GetPointsRelation(X(0), X(10), AcGePoint3d(0, 1, 0), AcGePoint3d(10, 1.01, 0), pts),
        4);
    EXPECT_EQ(
        geo()->GetPointsRelation(X(0), X(10), AcGePoint3d(0, 1, 0), AcGePoint3d(10, 1.02, 0), pts),
        0);
    // Both calls shared this list, so neither code 4 nor code 0 added a point.
    EXPECT_TRUE(pts.isEmpty());
}

// A bulge of 0.0 makes the edge straight.
CVqGeCurve Segment(double x1, double y1, double x2, double y2) {
    return CVqGeCurve(AcGePoint2d(x1, y1), AcGePoint2d(x2, y2), 0.0);
}

TEST_F(CurveJoiningTest, CombineLineOfTwoEdges) {
    struct Case {
        CVqGeCurve c1, c2;
        int result;
        AcGePoint2d start, end;
        const char* what;
    };
    // A joined edge runs from the first to the last of the points that GetPointsRelation lists.
    // For 0 to 10 and 5 to 20 these are 0, 5, 10, 20, so the result goes from 0 to 20. Edges that
    // cross, lie apart, are curved or have no length are not joined.
    const Case cases[] = {
        {Segment(0, 0, 10, 0), Segment(5, 0, 20, 0), 1, {0, 0}, {20, 0}, "overlap (45)"},
        {Segment(0, 0, 10, 0), Segment(10, 0, 0, 0), 1, {0, 0}, {10, 0}, "the same (3)"},
        {Segment(0, 0, 10, 0), Segment(10, 0, 20, 0), 1, {0, 0}, {20, 0}, "touching"},
        // Opposite: the points run along the second edge.
        {Segment(0, 0, 10, 0), Segment(15, 0, 5, 0), 1, {15, 0}, {0, 0}, "opposite (46)"},
        {Segment(0, 0, 10, 0), Segment(0, 1, 10, 1), 0, {}, {}, "parallel apart (4)"},
        {Segment(0, 0, 10, 0), Segment(5, -5, 5, 5), 0, {}, {}, "crossing (0)"},
        {Segment(0, 0, 10, 0), Segment(20, 0, 30, 0), 0, {}, {}, "collinear apart (4)"},
        {Segment(0, 0, 10, 0),
         CVqGeCurve(AcGePoint2d(10, 0), AcGePoint2d(20, 0), 0.5),
         0,
         {},
         {},
         "an arc"},
        {Segment(0, 0, 10, 0), Segment(3, 3, 3, 3), 0, {}, {}, "an empty edge"},
    };
    for (const Case& c : cases) {
        // The start value lies away from the cases' edges, so the check for a refused pair can
        // tell an untouched output from a written one.
        CVqGeCurve out = Segment(-7, -7, -8, -8);
        EXPECT_EQ(geo()->CombineLine(c.c1, c.c2, out), c.result) << c.what;
        if (c.result == 1) {
            EXPECT_EQ(out.IsSegment(), 1) << c.what;
            EXPECT_TRUE(Near(out.GetStartPoint(), c.start)) << c.what;
            EXPECT_TRUE(Near(out.GetEndPoint(), c.end)) << c.what;
        } else {
            EXPECT_TRUE(Near(out.GetStartPoint(), AcGePoint2d(-7, -7))) << c.what;
        }
    }
}

TEST_F(CurveJoiningTest, CombineLineOfEntities) {
    const AcDbObjectId first = AddToDrawing(new AcDbLine(X(0), X(10)));
    const AcDbObjectId second = AddToDrawing(new AcDbLine(X(5), X(20)));
    const AcDbObjectId circle = AddToDrawing(new AcDbCircle(X(0), AcGeVector3d::kZAxis, 5));
    CVqGeCurve out;
    ASSERT_EQ(geo()->CombineLine(first, second, out), 1);
    EXPECT_TRUE(Near(out.GetStartPoint(), AcGePoint2d(0, 0)));
    EXPECT_TRUE(Near(out.GetEndPoint(), AcGePoint2d(20, 0)));
    // Both ids must name something that can be joined. A circle or a null id as the second one
    // gives 0.
    EXPECT_EQ(geo()->CombineLine(first, circle, out), 0);
    EXPECT_EQ(geo()->CombineLine(first, AcDbObjectId(), out), 0);
}

TEST_F(CurveJoiningTest, CombineLineOfAListJoinsUntilNothingJoins) {
    // Three touching collinear lines in any order make one; a crossing line, an arc and a
    // circle stay as they are or drop out.
    const AcDbObjectId a = AddToDrawing(new AcDbLine(X(0), X(10)));
    const AcDbObjectId b = AddToDrawing(new AcDbLine(X(10), X(20)));
    // Drawn from 30 back to 20, so the joining has to cope with a line that runs against the
    // others.
    const AcDbObjectId c = AddToDrawing(new AcDbLine(X(30), X(20)));
    const AcDbObjectId across =
        AddToDrawing(new AcDbLine(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0)));
    const AcDbObjectId arc = AddToDrawing(new AcDbArc(X(40), 5, 0, 1));
    const AcDbObjectId circle = AddToDrawing(new AcDbCircle(X(0), AcGeVector3d::kZAxis, 5));
    // The order c, a, b begins with two lines that do not touch, 20 to 30 and 0 to 10. They can
    // become one only after b has been joined to one of them, so a single comparison of neighbours
    // would not be enough.
    for (const AcDbObjectIdArray& order : {Ids({a, b, c}), Ids({c, a, b}), Ids({b, c, a})}) {
        CArray<CVqGeCurve> out;
        ASSERT_EQ(geo()->CombineLine(order, out), 1);
        ASSERT_EQ(out.GetSize(), 1);
        const double x1 = out[0].GetStartPoint().x;
        const double x2 = out[0].GetEndPoint().x;
        // The direction of the joined edge may depend on the order of the list, so only its
        // smaller and larger x are checked.
        EXPECT_NEAR(std::min(x1, x2), 0, 1e-9);
        EXPECT_NEAR(std::max(x1, x2), 30, 1e-9);
    }
    CArray<CVqGeCurve> out;
    ASSERT_EQ(geo()->CombineLine(Ids({a, across, arc, b, circle}), out), 1);
    // Five entities leave three edges: the crossing line, the arc, and a with b joined. The circle
    // gives no edge. The joined edge stands last although a came first in the list.
    ASSERT_EQ(out.GetSize(), 3);
    EXPECT_TRUE(Near(out[0].GetStartPoint(), AcGePoint2d(5, -5)));
    EXPECT_EQ(out[1].IsArc(), 1);
    EXPECT_TRUE(Near(out[2].GetStartPoint(), AcGePoint2d(0, 0)));
    EXPECT_TRUE(Near(out[2].GetEndPoint(), AcGePoint2d(20, 0)));

    // Copies of one line, either way round, join into that line and the passes end.
    const AcDbObjectId copy = AddToDrawing(new AcDbLine(X(0), X(10)));
    const AcDbObjectId reversedCopy = AddToDrawing(new AcDbLine(X(10), X(0)));
    // The list holds a twice, a separate copy and a reversed copy. The output still has the three
    // edges of the call before, so a size of 1 also shows that a list with entries replaces the
    // old content.
    ASSERT_EQ(geo()->CombineLine(Ids({a, copy, reversedCopy, a}), out), 1);
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_NEAR(std::fabs(out[0].GetEndPoint().x - out[0].GetStartPoint().x), 10, 1e-9);

    // An empty list returns at once and leaves the output as it was.
    CArray<CVqGeCurve> kept;
    // One edge put in beforehand shows the difference: an empty list still returns 1 but does not
    // clear the output.
    kept.Add(Segment(1, 1, 2, 2));
    EXPECT_EQ(geo()->CombineLine(AcDbObjectIdArray(), kept), 1);
    EXPECT_EQ(kept.GetSize(), 1);
}

}  // namespace
