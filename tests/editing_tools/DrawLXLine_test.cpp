// Arc segments of the segment drawer: arc entities in the plane z = 0, counter-clockwise
// about +z for a positive bulge and clockwise (normal -z) for a negative one.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editing/CDrawLXLine.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/DbTestHooks.h"
#include "host/db/entities/AcDbArc.h"
#include "tests/support/HostSession.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTol = 1e-9;  // unit-sized arcs

// Gives the tests a drawer and the two views they compare: the ids the drawer reports and the
// number of entities really in model space.
class DrawLXLine : public vqtest::HostSession {
  protected:
    // Draws the one segment and gives the ids of what was drawn.
    AcDbObjectIdArray DrawSegment(const AcGePoint3d& start, const AcGePoint3d& end, double bulge) {
        AcGePoint3dArray points;
        points.append(start);
        points.append(end);
        AcGeDoubleArray bulges;
        // An open path of two points has one segment and so needs one bulge; a closed path has as
        // many segments as points and needs one bulge for each point.
        bulges.append(bulge);
        AcDbObjectIdArray ids;
        const int drawn = m_drawer.Draw(points, bulges, false, ids);
        // The id list starts empty, so the returned number must equal its length.
        EXPECT_EQ(drawn, ids.length());
        return ids;
    }

    std::size_t EntityCount() {
        AcDbBlockTableRecord* space = nullptr;
        if (acdbOpenObject(space, database()->modelSpaceId(), AcDb::kForRead) != Acad::eOk) {
            // The fatal assertions of the test framework return without a value and cannot be used
            // in a function that returns a count, so the failure is recorded by hand.
            ADD_FAILURE() << "model space does not open";
            return 0;
        }
        const std::size_t count = space->entityIds().size();
        space->close();
        return count;
    }

    CDrawLXLine m_drawer;
};

// One segment and the arc expected for it. The ends may have heights, but the centre and the
// middle lie at z = 0.
struct ArcCase {
    const char* name;
    AcGePoint3d start, end;
    double bulge;
    AcGePoint3d centre;
    // Angles are measured in the arc's own plane. With the normal at -z its x axis points along
    // world -x, so the world point (1, 0) is at pi and (0, 1) at pi / 2. That is why the clockwise
    // cases have angles that look mirrored.
    double radius, startAngle, endAngle;
    AcGeVector3d normal;
    AcGePoint3d middle;  // the point halfway along the arc
};

TEST_F(DrawLXLine, DrawsTheArcOfTheBulgeFromStartToEnd) {
    // A bulge is the tangent of a quarter of the arc's sweep, so a quarter circle of pi / 2 has
    // tan(pi / 8), a half circle has 1, and three quarters have tan(3 * pi / 8).
    const double eighth = std::tan(kPi / 8);
    // Sine and cosine of 45 degrees, which place the halfway point of a quarter circle about the
    // origin.
    const double diagonal = std::sqrt(0.5);
    // In the first case the bulge 1 over a chord of 2 gives radius 1 and centre (1, 0). Running
    // counter-clockwise from (0, 0) to (2, 0), the arc passes below the chord, through (1, -1).
    // The opposite sign takes it above, through (1, 1). The raised ends at z = 5 and z = -3 must
    // come out at z = 0.
    const ArcCase cases[] = {
        {"half, counter-clockwise",
         {0, 0, 0},
         {2, 0, 0},
         1.0,
         {1, 0, 0},
         1.0,
         kPi,
         0.0,
         AcGeVector3d::kZAxis,
         {1, -1, 0}},
        {"half, clockwise",
         {0, 0, 0},
         {2, 0, 0},
         -1.0,
         {1, 0, 0},
         1.0,
         0.0,
         kPi,
         -AcGeVector3d::kZAxis,
         {1, 1, 0}},
        {"quarter, counter-clockwise, raised ends",
         {1, 0, 5},
         {0, 1, -3},
         eighth,
         {0, 0, 0},
         1.0,
         0.0,
         kPi / 2,
         AcGeVector3d::kZAxis,
         {diagonal, diagonal, 0}},
        {"quarter, clockwise",
         {0, 1, 0},
         {1, 0, 0},
         -eighth,
         {0, 0, 0},
         1.0,
         kPi / 2,
         kPi,
         -AcGeVector3d::kZAxis,
         {diagonal, diagonal, 0}},
        {"three quarters, clockwise",
         {10, 0, 0},
         {0, 10, 0},
         -std::tan(3 * kPi / 8),
         {0, 0, 0},
         10.0,
         kPi,
         kPi / 2,
         -AcGeVector3d::kZAxis,
         {-10 * diagonal, -10 * diagonal, 0}},
    };
    for (const ArcCase& c : cases) {
        const AcDbObjectIdArray ids = DrawSegment(c.start, c.end, c.bulge);
        // Has to stop the test when nothing was drawn, because the next step reads ids[0].
        ASSERT_EQ(ids.length(), 1) << c.name;
        AcDbArc* arc = nullptr;
        ASSERT_EQ(acdbOpenObject(arc, ids[0], AcDb::kForRead), Acad::eOk) << c.name;
        EXPECT_TRUE(arc->center().isEqualTo(c.centre)) << c.name;
        EXPECT_NEAR(arc->radius(), c.radius, kTol) << c.name;
        EXPECT_NEAR(arc->startAngle(), c.startAngle, kTol) << c.name;
        EXPECT_NEAR(arc->endAngle(), c.endAngle, kTol) << c.name;
        EXPECT_TRUE(arc->normal().isEqualTo(c.normal)) << c.name;
        AcGePoint3d start, end, middle;
        double startParam = 0.0, endParam = 0.0;
        ASSERT_EQ(arc->getStartPoint(start), Acad::eOk);
        ASSERT_EQ(arc->getEndPoint(end), Acad::eOk);
        ASSERT_EQ(arc->getStartParam(startParam), Acad::eOk);
        ASSERT_EQ(arc->getEndParam(endParam), Acad::eOk);
        // The two ends do not tell which way round the arc goes, since the rest of the circle has
        // the same ends. The point at the mean parameter does, and it would also expose a wrong
        // sweep.
        ASSERT_EQ(arc->getPointAtParam(0.5 * (startParam + endParam), middle), Acad::eOk);
        // Closed before the remaining checks, which use only values already copied out of the arc.
        arc->close();
        const AcGeTol tol(kTol, kTol);
        // The drawn ends are compared with the given points moved to z = 0, with a tolerance
        // because they come back through the centre, radius and angles.
        EXPECT_TRUE(start.isEqualTo(AcGePoint3d(c.start.x, c.start.y, 0), tol)) << c.name;
        EXPECT_TRUE(end.isEqualTo(AcGePoint3d(c.end.x, c.end.y, 0), tol)) << c.name;
        EXPECT_TRUE(middle.isEqualTo(c.middle, tol)) << c.name;
    }
}

TEST_F(DrawLXLine, DrawsNothingWhereThereIsNoArc) {
    // The second case has its ends at z = 0 and z = 7. With the height dropped they are the same
    // point, so the chord has no length and no circle is defined.
    const struct {
        const char* name;
        AcGePoint3d end;
        double bulge;
    } cases[] = {
        {"bulge not a number", {2, 0, 0}, std::numeric_limits<double>::quiet_NaN()},
        {"start and end at one point", {0, 0, 7}, 1.0},
    };
    for (const auto& c : cases) {
        // Comparing the count before and after also catches an arc that was added to the drawing
        // but not reported.
        const std::size_t before = EntityCount();
        EXPECT_EQ(DrawSegment(AcGePoint3d::kOrigin, c.end, c.bulge).length(), 0) << c.name;
        EXPECT_EQ(EntityCount(), before) << c.name;
    }
}

TEST_F(DrawLXLine, AnArcTheDrawingRefusesIsNotReportedAsDrawn) {
    vqdb::testhooks::RefuseAppends(database());
    // The arc itself is valid here and only the append fails, so the reported ids must depend on
    // the outcome of the append.
    EXPECT_EQ(DrawSegment(AcGePoint3d::kOrigin, AcGePoint3d(2, 0, 0), 1.0).length(), 0);
    // Lifts the refusal before the test ends. The count of 0 confirms that the drawing is still
    // empty.
    vqdb::testhooks::RefuseAppends(database(), Acad::eOk);
    EXPECT_EQ(EntityCount(), 0u);
}

// Whether a segment is drawn as a line or an arc is one decision: a bulge within the
// library tolerance of 0 is straight, so every segment of the path is drawn.
TEST_F(DrawLXLine, ATriangleWithANearlyStraightFirstSegmentDrawsAllThree) {
    // The values lie close to the limit on both sides: 1e-6 still counts as straight and 1e-5 is
    // already an arc, whatever the sign. Negative zero is straight as well.
    const struct {
        double bulge;
        bool arc;
    } cases[] = {{0.0, false},  {-0.0, false}, {1e-12, false}, {-1e-12, false},
                 {1e-6, false}, {1e-5, true},  {-1e-5, true}};
    for (const auto& c : cases) {
        AcGePoint3dArray points;
        points.append(AcGePoint3d(0, 0, 0));
        points.append(AcGePoint3d(10, 0, 0));
        points.append(AcGePoint3d(0, 10, 0));
        AcGeDoubleArray bulges;
        bulges.append(c.bulge);
        bulges.append(0.0);
        bulges.append(0.0);
        AcDbObjectIdArray ids;
        // The path is closed, so three points give three segments, the last one back to the first
        // point. A count of 2 would mean that the nearly straight segment was taken neither for a
        // line nor for an arc.
        EXPECT_EQ(m_drawer.Draw(points, bulges, true, ids), 3) << "bulge " << c.bulge;
        ASSERT_EQ(ids.length(), 3) << "bulge " << c.bulge;
        AcDbEntity* first = nullptr;
        // Opened as a general entity because the class depends on the case; the cast gives null
        // for anything that is not an arc.
        ASSERT_EQ(acdbOpenAcDbEntity(first, ids[0], AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(AcDbArc::cast(first) != nullptr, c.arc) << "bulge " << c.bulge;
        first->close();
    }
}

TEST_F(DrawLXLine, StraightSegmentsStayLinesOfTheBaseDrawer) {
    AcGePoint3dArray points;
    points.append(AcGePoint3d(0, 0, 0));
    points.append(AcGePoint3d(2, 0, 0));
    points.append(AcGePoint3d(2, 2, 0));
    AcGeDoubleArray bulges;
    bulges.append(0.0);
    // Only the second segment, from (2, 0) to (2, 2), is curved. The ids come in the order of the
    // segments, so ids[1] must be the arc and ids[2] the straight closing side.
    bulges.append(1.0);
    bulges.append(0.0);
    AcDbObjectIdArray ids;
    EXPECT_EQ(m_drawer.Draw(points, bulges, true, ids), 3);
    ASSERT_EQ(ids.length(), 3);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, ids[1], AcDb::kForRead), Acad::eOk);
    EXPECT_NE(AcDbArc::cast(entity), nullptr);
    entity->close();
    ASSERT_EQ(acdbOpenAcDbEntity(entity, ids[2], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(AcDbArc::cast(entity), nullptr);
    entity->close();
}

}  // namespace
