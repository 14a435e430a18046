// Where a polyline lies against a line or an arc, through the loaded module.

#include <cmath>
#include <memory>

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbLine.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/geometry/ObjectState.h"
#include "tests/geometry/PolylineShapes.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::Near;

const double kHalfPi = std::acos(0.0);

class PolyPositionTest : public vqtest::HostSession {
  protected:
    CVQGeoOpr* geo() { return CVQGeoOpr::Instance(); }
};

struct LineCase {
    AcGePoint3d start, end;
    int position;
    AcGeVector3d movedBy;  // where the test leaves the line
};

TEST_F(PolyPositionTest, LinesAgainstASquare) {
    const auto square = vqtest::MakeRectangle(0, 0, 10, 10);
    const LineCase cases[] = {
        // No crossing even extended: the square's first vertex (0, 0) right or left of the
        // line run from start to end. The line does not move.
        {{-5, -5, 0}, {-5, 5, 0}, 1, {0, 0, 0}},
        {{-5, 5, 0}, {-5, -5, 0}, -1, {0, 0, 0}},
        {{-5, 20, 0}, {20, 45, 0}, 1, {0, 0, 0}},
        {{20, 45, 0}, {-5, 20, 0}, -1, {0, 0, 0}},
        // Along the left side, the square to the right: one unit left there is no contact.
        {{0, -5, 0}, {0, 5, 0}, 10, {-1, 0, 0}},
        // The same line run the other way: the contact goes one unit to its right.
        {{0, 5, 0}, {0, -5, 0}, -10, {-1, 0, 0}},
        {{3, 10, 0}, {4, 10, 0}, 10, {0, 1, 0}},
        // Through the middle, crossing on both sides: two crossings on the outline.
        {{5, -5, 0}, {5, 15, 0}, 100, {1, 0, 0}},
        // Short of the square, its extension crossing it: the same.
        {{5, 20, 0}, {5, 30, 0}, 100, {1, 0, 0}},
        {{-3, -2, 0}, {12, 13, 0}, 100, {std::sqrt(0.5), -std::sqrt(0.5), 0}},
    };
    for (const LineCase& c : cases) {
        AcDbLine line(c.start, c.end);
        EXPECT_EQ(geo()->GetPolyPosition(square.get(), &line), c.position)
            << "(" << c.start.x << ", " << c.start.y << ") to (" << c.end.x << ", " << c.end.y
            << ")";
        EXPECT_TRUE(Near(line.startPoint(), c.start + c.movedBy, 1e-9));
        EXPECT_TRUE(Near(line.endPoint(), c.end + c.movedBy, 1e-9));
    }
}

TEST_F(PolyPositionTest, ArcsAgainstASquare) {
    const auto square = vqtest::MakeRectangle(0, 0, 10, 10);
    struct Case {
        AcGePoint3d centre;
        double radius, startAngle, endAngle;
        int position;
    };
    const Case cases[] = {
        // No crossing: the first vertex inside or outside the arc's circle.
        {{5, 5, 0}, 20, 0, kHalfPi, -1},
        {{30, 5, 0}, 5, 0, kHalfPi, 1},
        // The left half of a circle about the middle of the right side, inside the square:
        // its circle crosses the right side at (10, 8) and (10, 2), moved either way too.
        {{10, 5, 0}, 3, kHalfPi, 3 * kHalfPi, 100},
        // A quarter round the corner (10, 10) from (13, 10) to (10, 13): its circle meets the
        // square moved a unit either way.
        {{10, 10, 0}, 3, 0, kHalfPi, 100},
        // The right half of a circle about (-1, 5), run upwards, cuts the left side; a unit
        // to its left (away from the square) it misses.
        {{-1, 5, 0}, 1.5, 3 * kHalfPi, kHalfPi, 10},
        // The left half, run downwards: the miss lies a unit to its right.
        {{-1, 5, 0}, 1.5, kHalfPi, 3 * kHalfPi, -10},
    };
    for (const Case& c : cases) {
        AcDbArc arc(c.centre, c.radius, c.startAngle, c.endAngle);
        EXPECT_EQ(geo()->GetPolyPosition(square.get(), &arc), c.position)
            << "centre (" << c.centre.x << ", " << c.centre.y << ") radius " << c.radius;
    }
}

TEST_F(PolyPositionTest, OtherCrossingsAndOtherEntities) {
    // A single open edge: a line, and a circle, that meet it once, also moved either way.
    const auto edge = vqtest::MakePolyline({{0, 0}, {10, 0}}, false);
    AcDbLine once(AcGePoint3d(5, -5, 0), AcGePoint3d(5, -1, 0));
    EXPECT_EQ(geo()->GetPolyPosition(edge.get(), &once), 0);
    AcDbArc arcOnce(AcGePoint3d(10, -1, 0), 3, 0, 2 * kHalfPi);
    EXPECT_EQ(geo()->GetPolyPosition(edge.get(), &arcOnce), 0);

    const auto square = vqtest::MakeRectangle(0, 0, 10, 10);
    AcDbCircle apart(AcGePoint3d(30, 30, 0), AcGeVector3d::kZAxis, 2);
    EXPECT_EQ(geo()->GetPolyPosition(square.get(), &apart), 1);
    AcDbCircle crossing(AcGePoint3d(10, 10, 0), AcGeVector3d::kZAxis, 2);
    EXPECT_EQ(geo()->GetPolyPosition(square.get(), &crossing), 0);

    // A line whose ends meet has no direction and, extended, meets nothing: it lies on no
    // side, also on the outline.
    AcDbLine pointAway(AcGePoint3d(20, 20, 0), AcGePoint3d(20, 20, 0));
    EXPECT_EQ(geo()->GetPolyPosition(square.get(), &pointAway), 1);
    AcDbLine pointOn(AcGePoint3d(5, 0, 0), AcGePoint3d(5, 0, 0));
    EXPECT_EQ(geo()->GetPolyPosition(square.get(), &pointOn), 1);
    // A whole circle as an arc ends where it starts: it crosses, but has no tangent to move
    // along, so it stays where it is.
    AcDbArc whole(AcGePoint3d(10, 5, 0), 3, 0, 0);
    EXPECT_EQ(geo()->GetPolyPosition(square.get(), &whole), 0);
    EXPECT_TRUE(Near(whole.center(), AcGePoint3d(10, 5, 0)));

    AcDbLine line(AcGePoint3d(0, -5, 0), AcGePoint3d(0, 5, 0));
    EXPECT_EQ(geo()->GetPolyPosition(nullptr, &line), 0);
    EXPECT_EQ(geo()->GetPolyPosition(square.get(), static_cast<AcDbEntity*>(nullptr)), 0);
    const auto empty = vqtest::MakePolyline({}, true);
    EXPECT_EQ(geo()->GetPolyPosition(empty.get(), &line), 0);
}

TEST_F(PolyPositionTest, TheIdFormClassifiesACopyAndLeavesTheDrawingsEntity) {
    const auto square = vqtest::MakeRectangle(0, 0, 10, 10);
    const AcGePoint3d start(0, -5, 0);
    const AcGePoint3d end(0, 5, 0);
    const AcDbObjectId line = vqtest::AddToDrawing(new AcDbLine(start, end));
    const AcDbObjectId reversed = vqtest::AddToDrawing(new AcDbLine(end, start));
    const AcDbObjectId arc =
        vqtest::AddToDrawing(new AcDbArc(AcGePoint3d(10, 5, 0), 3, kHalfPi, 3 * kHalfPi));
    const AcDbObjectId circle =
        vqtest::AddToDrawing(new AcDbCircle(AcGePoint3d(30, 30, 0), AcGeVector3d::kZAxis, 2));
    const AcDbObjectId crossingCircle =
        vqtest::AddToDrawing(new AcDbCircle(AcGePoint3d(10, 10, 0), AcGeVector3d::kZAxis, 2));
    const AcDbObjectId erased = vqtest::ErasedEntity(new AcDbLine(start, end));
    struct Case {
        AcDbObjectId id;
        int position;
    };
    // Circles are classified like any other entity given by pointer: 1 apart from the
    // square, 0 crossing it.
    const Case cases[] = {
        {line, 10},  {reversed, -10},         {arc, 100}, {circle, 1}, {crossingCircle, 0},
        {erased, 0}, {AcDbObjectId::kNull, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(geo()->GetPolyPosition(square.get(), c.id), c.position);
    }
    EXPECT_EQ(geo()->GetPolyPosition(nullptr, line), 0);
    for (AcDbObjectId id : {line, reversed, arc, circle, crossingCircle})
        EXPECT_TRUE(vqtest::IsClosed(id));
    AcDbLine* drawn = nullptr;
    ASSERT_EQ(acdbOpenObject(drawn, line, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(Near(drawn->startPoint(), start));
    EXPECT_TRUE(Near(drawn->endPoint(), end));
    drawn->close();
}

}  // namespace
