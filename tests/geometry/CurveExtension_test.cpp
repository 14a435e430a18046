// Lengthening lines, arcs and polylines in the drawing through the loaded module.

#include <cmath>

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/arxbase/VqAcDbOpenAction.h"
#include "support/arxbase/VqFunEnt.h"
#include "tests/geometry/GeometryDrawing.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/geometry/PolylineBuilder.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::AddToDrawing;
using vqtest::Near;

const double kPi = std::acos(-1.0);

class CurveExtensionTest : public vqtest::HostSession {
  protected:
    CVQGeoOpr* geo() { return CVQGeoOpr::Instance(); }

    // An ASSERT here leaves only this helper, so the calling test carries on with its next case.
    static void ExpectLine(AcDbObjectId id, const AcGePoint3d& start, const AcGePoint3d& end) {
        CVqAcDbOpenAction<AcDbLine> line;
        ASSERT_EQ(line.OpenObject(id, AcDb::kForRead), Acad::eOk);
        EXPECT_TRUE(Near(line->startPoint(), start));
        EXPECT_TRUE(Near(line->endPoint(), end));
    }
};

TEST_F(CurveExtensionTest, LinesGrowAtTheNamedEnd) {
    struct Case {
        // 1 moves the start and 0 moves the end. The case with 2 shows that another value changes
        // nothing and gives 0.
        int which;
        double dist;
        int result;
        AcGePoint3d start, end;
        const char* what;
    };
    // The line runs from x = 0 to x = 10 at height 3. Growing it by 2 puts the start at −2 or the
    // end at 12 and keeps the height. The refused cases expect the original ends, so a failure
    // must leave the line as it was.
    const Case cases[] = {
        {1, 2.0, 1, {-2, 0, 3}, {10, 0, 3}, "at the start"},
        {0, 2.0, 1, {0, 0, 3}, {12, 0, 3}, "at the end"},
        {0, 0.0, 0, {0, 0, 3}, {10, 0, 3}, "no length"},
        {1, -1.0, 0, {0, 0, 3}, {10, 0, 3}, "a negative length"},
        {2, 2.0, 0, {0, 0, 3}, {10, 0, 3}, "no such end"},
    };
    for (const Case& c : cases) {
        // Each case gets its own line, since a successful call changes the one in the drawing.
        const AcDbObjectId line =
            AddToDrawing(new AcDbLine(AcGePoint3d(0, 0, 3), AcGePoint3d(10, 0, 3)));
        EXPECT_EQ(geo()->ExtendLineOrArc(line, c.which, c.dist), c.result) << c.what;
        ExpectLine(line, c.start, c.end);
        // Extend sends lines the same way.
        const AcDbObjectId same =
            AddToDrawing(new AcDbLine(AcGePoint3d(0, 0, 3), AcGePoint3d(10, 0, 3)));
        EXPECT_EQ(geo()->Extend(same, c.which, c.dist), c.result) << c.what;
        ExpectLine(same, c.start, c.end);
    }
}

TEST_F(CurveExtensionTest, ArcsGrowAlongTheirCircle) {
    // The distance is a length along the curve: an eighth of the circle of radius 10, about 7.854,
    // which adds 45 degrees.
    const double eighth = 10 * kPi / 4;
    struct Case {
        AcGeVector3d normal;
        int which;
        AcGePoint3d movedFrom, movedTo;  // the end that moves: before and after
    };
    // Coordinate of the points at 45 degrees to the axes on the circle of radius 10, about 7.071.
    const double r = 10 * std::sqrt(0.5);
    // The arc covers 90 degrees. With normal +Z its end goes from 90 to 135 degrees, which is (−r,
    // r), and its start goes back from 0 to −45 degrees, which is (r, −r).
    const Case cases[] = {
        {{0, 0, 1}, 0, {0, 10, 0}, {-r, r, 0}},
        {{0, 0, 1}, 1, {10, 0, 0}, {r, -r, 0}},
        // Normal −Z: from (−10, 0) clockwise to (0, 10), seen from above.
        {{0, 0, -1}, 1, {-10, 0, 0}, {-r, -r, 0}},
        {{0, 0, -1}, 0, {0, 10, 0}, {r, r, 0}},
    };
    for (const Case& c : cases) {
        const AcDbObjectId id =
            AddToDrawing(new AcDbArc(AcGePoint3d(0, 0, 0), c.normal, 10, 0.0, kPi / 2));
        ASSERT_EQ(geo()->Extend(id, c.which, eighth), 1);
        CVqAcDbOpenAction<AcDbArc> arc;
        ASSERT_EQ(arc.OpenObject(id, AcDb::kForRead), Acad::eOk);
        AcGePoint3d moved;
        AcGePoint3d kept;
        // The end named by which is the one that should have moved, so it is read into moved.
        if (c.which == 1) {
            arc->getStartPoint(moved);
            arc->getEndPoint(kept);
        } else {
            arc->getEndPoint(moved);
            arc->getStartPoint(kept);
        }
        EXPECT_TRUE(Near(moved, c.movedTo));
        // The quarter circle of 90 degrees plus the added 45 makes 135, or 3π/4. A call that
        // shortened the arc would leave 45.
        EXPECT_NEAR(arc->totalAngle(), 3 * kPi / 4, 1e-12);
        EXPECT_NEAR(arc->radius(), 10, 1e-12);
        double param = 0.0;
        // A parameter is found only for a point on the arc, so this shows that the arc grew past
        // its old end instead of turning away from it.
        EXPECT_EQ(arc->getParamAtPoint(c.movedFrom, param), Acad::eOk) << "the old end is inside";
    }
}

TEST_F(CurveExtensionTest, PolylinesGoThroughTheCadBaseLibrary) {
    // release() gives up the builder's ownership, and the polyline then belongs to the drawing.
    const AcDbObjectId openId =
        AddToDrawing(vqtest::MakePolyline({{0, 0}, {10, 0}}, false).release());
    const AcDbObjectId closedId =
        AddToDrawing(vqtest::MakePolyline({{0, 0}, {10, 0}, {10, 10}}, true).release());

    // Both calls work on the same polyline, so their effects add up: the end goes from 10 to 15,
    // then the start from 0 to −5.
    EXPECT_EQ(geo()->Extend(openId, 0, 5.0), 1);
    EXPECT_EQ(geo()->ExtendPoly(openId, 1, 5.0), 1);
    EXPECT_EQ(geo()->Extend(closedId, 0, 5.0), 0);
    // The refused call must not touch the polyline either. A second growth at the end would put
    // the last point at 20, not at the 15 checked below.
    EXPECT_EQ(geo()->ExtendLineOrArc(openId, 0, 5.0), 0) << "not a line or arc";
    CVqAcDbOpenAction<AcDbPolyline> polyline;
    ASSERT_EQ(polyline.OpenObject(openId, AcDb::kForRead), Acad::eOk);
    AcGePoint2d first;
    AcGePoint2d last;
    polyline->getPointAt(0, first);
    // Index 1 is still the last point, so the existing vertices were moved and no new ones were
    // put in.
    polyline->getPointAt(1, last);
    EXPECT_TRUE(Near(first, AcGePoint2d(-5, 0)));
    EXPECT_TRUE(Near(last, AcGePoint2d(15, 0)));
}

TEST_F(CurveExtensionTest, OtherEntitiesAndMissingOnesGiveZero) {
    const AcDbObjectId circle =
        AddToDrawing(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5));
    const AcDbObjectId line =
        AddToDrawing(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    VqFun::ent::Erase(line);
    // Three ways to have nothing to lengthen: a live entity of another kind, the id of an erased
    // line and a null id. End 0 and length 1.0 are valid, so the zeros come from the entity alone.
    for (const AcDbObjectId id : {circle, line, AcDbObjectId()}) {
        EXPECT_EQ(geo()->Extend(id, 0, 1.0), 0);
        EXPECT_EQ(geo()->ExtendLineOrArc(id, 0, 1.0), 0);
        EXPECT_EQ(geo()->ExtendPoly(id, 0, 1.0), 0);
    }
    // A line whose ends meet has no direction to grow along.
    const AcDbObjectId point =
        AddToDrawing(new AcDbLine(AcGePoint3d(2, 2, 0), AcGePoint3d(2, 2, 0)));
    EXPECT_EQ(geo()->ExtendLineOrArc(point, 0, 1.0), 0);
}

}  // namespace
