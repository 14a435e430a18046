/*
 * Checks the points where pairs of curves meet, with neither, one or both of them extended. Small
 * factories build the curves, and a table pairs them with the points expected for each of the four
 * extension types. Two tests walk the whole table: one asks each pair in both directions, the
 * other moves both curves by a matrix and expects the answers to move along. The remaining tests
 * take up single rules, such as appending to the caller's list, height, shared vertices,
 * overlapping curves, rays and null arguments. Since intersectWith appends, each check needs a
 * list whose contents are known beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbCircle.h"
#include "host/db/entities/AcDbEllipse.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/db/entities/AcDbRay.h"
#include "host/db/entities/AcDbXline.h"
#include "tests/host/db/EntityTestSupport.h"

namespace {

using enttest::kPi;
using enttest::SamePoints;
typedef std::vector<AcGePoint3d> Points;
// A recipe for an entity, not the entity itself. The table can be copied and walked repeatedly,
// and each call hands the caller a new entity to own, so a test may transform it without spoiling
// the case for others.
typedef std::function<std::unique_ptr<AcDbEntity>()> Maker;

double deg(double degrees) { return degrees * kPi / 180.0; }

Maker line(double x1, double y1, double x2, double y2) {
    // The values are captured by copy because the lambda runs long after the factory has returned.
    return
        [=] { return std::make_unique<AcDbLine>(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)); };
}

// Angles are in degrees and run counterclockwise from the first to the second, so 90 to 270 about
// (6, 0) with radius 1 is the left half, reaching x = 5 but not x = 7.
Maker arc(double cx, double cy, double r, double fromDeg, double toDeg) {
    return [=] {
        return std::make_unique<AcDbArc>(AcGePoint3d(cx, cy, 0), r, deg(fromDeg), deg(toDeg));
    };
}

Maker circle(double cx, double cy, double r) {
    return [=] {
        return std::make_unique<AcDbCircle>(AcGePoint3d(cx, cy, 0), AcGeVector3d::kZAxis, r);
    };
}

// An xline is endless both ways, so extending it adds nothing. In the table, a row whose second
// curve is an xline has the same points for types 0 and 2, and for types 1 and 3.
Maker xline(double x, double y, double dx, double dy) {
    return [=] {
        auto x1 = std::make_unique<AcDbXline>();
        x1->setBasePoint(AcGePoint3d(x, y, 0));
        x1->setUnitDir(AcGeVector3d(dx, dy, 0));
        return x1;
    };
}

// The bulge belongs to the segment that starts at this vertex: 0 is straight, otherwise it is the
// tangent of a quarter of the arc's angle, positive for counterclockwise. A bulge of 1 is
// tan(45°), a half circle.
struct Vertex {
    double x, y, bulge;
};

// In an open polyline the last vertex starts no segment, so its bulge has no effect.
Maker polyline(std::vector<Vertex> vertices, bool closed = false) {
    return [=] {
        auto pl = std::make_unique<AcDbPolyline>();
        for (const Vertex& v : vertices)
            pl->addVertexAt(pl->numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
        pl->setClosed(closed);
        return pl;
    };
}

// Segment 0 runs along y = 0 from x = 0 to 2; segment 1 is the lower half of the circle
// about (4, 0) of radius 2. Extended, segment 0 reaches back to x = −∞ and segment 1
// becomes the whole circle.
const Maker kQ = polyline({{0, 0, 0}, {2, 0, 1}, {6, 0, 0}});

struct Case {
    const char* name;
    Maker first;
    Maker second;
    // Expected points for the intersect types 0 (neither extended), 1 (first extended),
    // 2 (second extended) and 3 (both).
    Points expected[4];
};

// The roots and the polyline above must stay ahead of the table. Globals in one file are
// initialised from top to bottom, and the table copies their values when it is built.
const double r3 = std::sqrt(3.0);
const double r2 = std::sqrt(2.0);

// Two rows traced. In "line x arc" the line stops at x = 4 and the arc is the left half of a
// circle spanning x = 5 to 7. Extending the line reaches 5; extending just the arc gives nothing,
// as the line still stops short; extending both adds 7. In "line x polyline" the line covers y = 1
// to 3 at x = 4. Extended, it meets the lower half circle at y = -2, while extending the polyline
// instead completes the circle and gives y = 2.
const Case kCases[] = {
    {"line x line", line(0, 0, 2, 0), line(3, -1, 3, 1), {{}, {{3, 0, 0}}, {}, {{3, 0, 0}}}},
    {"line x line, crossing",
     line(0, 0, 4, 0),
     line(1, -1, 3, 1),
     {{{2, 0, 0}}, {{2, 0, 0}}, {{2, 0, 0}}, {{2, 0, 0}}}},
    {"line x arc",
     line(0, 0, 4, 0),
     arc(6, 0, 1, 90, 270),
     {{}, {{5, 0, 0}}, {}, {{5, 0, 0}, {7, 0, 0}}}},
    {"line x circle",
     line(0, 0, 6, 0),
     circle(6, 0, 1),
     {{{5, 0, 0}}, {{5, 0, 0}, {7, 0, 0}}, {{5, 0, 0}}, {{5, 0, 0}, {7, 0, 0}}}},
    {"line x polyline",
     line(4, 1, 4, 3),
     kQ,
     {{}, {{4, -2, 0}}, {{4, 2, 0}}, {{4, -2, 0}, {4, 2, 0}}}},
    {"line x xline", line(0, 0, 2, 0), xline(3, -1, 0, 1), {{}, {{3, 0, 0}}, {}, {{3, 0, 0}}}},
    {"arc x arc",
     arc(0, 0, 2, 0, 50),
     arc(2, 0, 2, 100, 130),
     {{}, {{1, r3, 0}}, {}, {{1, r3, 0}, {1, -r3, 0}}}},
    {"arc x circle",
     arc(0, 0, 2, 0, 50),
     circle(2, 0, 2),
     {{}, {{1, r3, 0}, {1, -r3, 0}}, {}, {{1, r3, 0}, {1, -r3, 0}}}},
    {"arc x polyline",
     arc(4, 3, 2, 180, 360),
     kQ,
     {{},
      {},
      {{4 - std::sqrt(7.0) / 2, 1.5, 0}, {4 + std::sqrt(7.0) / 2, 1.5, 0}},
      {{4 - std::sqrt(7.0) / 2, 1.5, 0}, {4 + std::sqrt(7.0) / 2, 1.5, 0}}}},
    {"arc x xline",
     arc(0, 0, 2, 0, 90),
     xline(-1, -1, 1, 1),
     {{{r2, r2, 0}}, {{r2, r2, 0}, {-r2, -r2, 0}}, {{r2, r2, 0}}, {{r2, r2, 0}, {-r2, -r2, 0}}}},
    {"circle x circle",
     circle(0, 0, 2),
     circle(3, 0, 2),
     {{{1.5, std::sqrt(1.75), 0}, {1.5, -std::sqrt(1.75), 0}},
      {{1.5, std::sqrt(1.75), 0}, {1.5, -std::sqrt(1.75), 0}},
      {{1.5, std::sqrt(1.75), 0}, {1.5, -std::sqrt(1.75), 0}},
      {{1.5, std::sqrt(1.75), 0}, {1.5, -std::sqrt(1.75), 0}}}},
    {"circle x polyline",
     circle(-1, 0, 2),
     kQ,
     {{{1, 0, 0}}, {{1, 0, 0}}, {{1, 0, 0}, {-3, 0, 0}}, {{1, 0, 0}, {-3, 0, 0}}}},
    {"circle x xline",
     circle(0, 0, 1),
     xline(0, 0, 1, 0),
     {{{1, 0, 0}, {-1, 0, 0}},
      {{1, 0, 0}, {-1, 0, 0}},
      {{1, 0, 0}, {-1, 0, 0}},
      {{1, 0, 0}, {-1, 0, 0}}}},
    {"polyline x polyline",
     kQ,
     polyline({{4, -3, 0}, {4, -1, 0}}),
     {{{4, -2, 0}}, {{4, -2, 0}}, {{4, -2, 0}}, {{4, -2, 0}, {4, 2, 0}}}},
    {"polyline x polyline, arc on arc",
     kQ,
     polyline({{4, -4, 1}, {4, 0, 0}}),
     // The second is the right half of the circle about (4, −2) of radius 2: it meets the
     // lower half of (4, 0) r 2 at (4 ± √3, −1), of which (4 + √3, −1) is on its half.
     {{{4 + r3, -1, 0}},
      {{4 + r3, -1, 0}},
      {{4 + r3, -1, 0}, {4 - r3, -1, 0}},
      {{4 + r3, -1, 0}, {4 - r3, -1, 0}}}},
    {"polyline x xline",
     kQ,
     xline(0, 1, 1, 0),
     {{}, {{4 - r3, 1, 0}, {4 + r3, 1, 0}}, {}, {{4 - r3, 1, 0}, {4 + r3, 1, 0}}}},
    {"xline x xline",
     xline(0, 0, 1, 0),
     xline(2, 5, 0, 1),
     {{{2, 0, 0}}, {{2, 0, 0}}, {{2, 0, 0}}, {{2, 0, 0}}}},
};

// The type says which operand is extended by its position in the call, so trading places turns 1
// into 2 and 2 into 1. Types 0 and 3 treat both alike and stay as they are.
AcDb::Intersect swapped(int type) {
    return static_cast<AcDb::Intersect>(type == 1 ? 2 : type == 2 ? 1 : type);
}

TEST(EntityIntersectWith, KnownAnswersForEveryPairAndType) {
    for (const Case& c : kCases) {
        const auto first = c.first();
        const auto second = c.second();
        // The loop number serves as both the enum value and the index into the expected points, so
        // the order of those lists must match the enum.
        for (int type = 0; type < 4; ++type) {
            AcGePoint3dArray points;
            EXPECT_EQ(
                first->intersectWith(second.get(), static_cast<AcDb::Intersect>(type), points),
                Acad::eOk);
            EXPECT_TRUE(SamePoints(points, c.expected[type])) << c.name << ", type " << type;
            // Asked the other way round, with the extension going to the same entity.
            AcGePoint3dArray reversed;
            // In "line x arc", type 1 extends the line. Asked from the arc, the line is the
            // argument, so type 2 is needed to get the same (5, 0).
            EXPECT_EQ(second->intersectWith(first.get(), swapped(type), reversed), Acad::eOk);
            EXPECT_TRUE(SamePoints(reversed, c.expected[type]))
                << c.name << " reversed, type " << type;
        }
    }
}

// The same cases moved far out, turned, scaled and mirrored: every answer moves with them.
TEST(EntityIntersectWith, KnownAnswersMoveWithTheEntities) {
    // Matrices apply from right to left: the first move scales by 7, turns by 0.3 radians and then
    // shifts. The last turns about a slanted axis, which takes the curves out of the XY plane and
    // tests the answers on a tilted plane.
    const AcGeMatrix3d moves[] = {
        AcGeMatrix3d::translation(AcGeVector3d(2e5, -3e5, 0)) *
            AcGeMatrix3d::rotation(0.3, AcGeVector3d::kZAxis) * AcGeMatrix3d::scaling(7.0),
        AcGeMatrix3d::mirroring(AcGePoint3d(1, 0, 0), AcGeVector3d(1, 1, 0)),
        AcGeMatrix3d::rotation(1.1, AcGeVector3d(1, 2, 3), AcGePoint3d(5, 5, 5)),
    };
    for (const AcGeMatrix3d& m : moves) {
        for (const Case& c : kCases) {
            // New entities for each move, because transformBy changes them in place and the moves
            // would otherwise pile up.
            const auto first = c.first();
            const auto second = c.second();
            ASSERT_EQ(first->transformBy(m), Acad::eOk) << c.name;
            ASSERT_EQ(second->transformBy(m), Acad::eOk) << c.name;
            for (int type = 0; type < 4; ++type) {
                Points expected;
                // The table's points are put through the same matrix as the curves, so no second
                // set of answers is needed.
                for (const AcGePoint3d& p : c.expected[type]) expected.push_back(m * p);
                AcGePoint3dArray points;
                EXPECT_EQ(
                    first->intersectWith(second.get(), static_cast<AcDb::Intersect>(type), points),
                    Acad::eOk);
                // Coordinates here go beyond 1e5, where neighbouring doubles are about 1e-11 apart
                // and errors add up over the steps, so the comparison is given a tolerance.
                EXPECT_TRUE(SamePoints(points, expected, 1e-6)) << c.name << ", type " << type;
            }
        }
    }
}

TEST(EntityIntersectWith, AppendsToTheListWithoutClearingIt) {
    const auto a = line(0, 0, 4, 0)();
    const auto b = line(1, -1, 1, 1)();
    AcGePoint3dArray points;
    // A point on neither line, so it can only still be there if the call left the list alone.
    points.append(AcGePoint3d(9, 9, 9));
    ASSERT_EQ(a->intersectWith(b.get(), AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_TRUE(SamePoints(points, {{9, 9, 9}, {1, 0, 0}}));
}

TEST(EntityIntersectWith, SeesHeight) {
    AcDbLine low(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
    AcDbLine high(AcGePoint3d(2, -1, 1), AcGePoint3d(2, 1, 1));
    AcGePoint3dArray points;
    // Seen from above the lines cross at (2, 0), but one lies at z = 0 and the other at z = 1.
    // Extending both does not help, since the gap is in height.
    EXPECT_EQ(low.intersectWith(&high, AcDb::kExtendBoth, points), Acad::eOk);
    EXPECT_EQ(points.length(), 0) << "skew lines do not meet";
    // With the Y axis as normal, this half circle stands upright in the plane y = 0. Its ends lie
    // at x = 2 - 1 and x = 2 + 1 on the line, so the end points of a curve count as part of it.
    AcDbArc tilted(AcGePoint3d(2, 0, 0), AcGeVector3d::kYAxis, 1.0, 0.0, kPi);
    EXPECT_EQ(low.intersectWith(&tilted, AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_TRUE(SamePoints(points, {{1, 0, 0}, {3, 0, 0}})) << "an arc standing on the line";
}

TEST(EntityIntersectWith, AVertexOnTheRayIsReportedOnce) {
    // The ray test of point-in-polygon walks the points: a vertex met by two segments
    // must be one point.
    const auto square = polyline({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, true)();
    // The diagonal passes through the corners (0, 0) and (4, 4), each shared by two sides of the
    // square. Four sides are hit, but two points are expected.
    const auto diagonal = xline(2, 2, 1, 1)();
    AcGePoint3dArray points;
    ASSERT_EQ(square->intersectWith(diagonal.get(), AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_TRUE(SamePoints(points, {{0, 0, 0}, {4, 4, 0}}));
}

// The lines share the stretch from x = 2 to 4, and the arc lies wholly on the circle. Sharing a
// stretch is not an error: the status is eOk, and not even the ends of the stretch are reported.
TEST(EntityIntersectWith, CoincidentCurvesHaveNoIsolatedPoints) {
    AcGePoint3dArray points;
    const auto a = line(0, 0, 4, 0)();
    const auto b = line(2, 0, 6, 0)();
    EXPECT_EQ(a->intersectWith(b.get(), AcDb::kOnBothOperands, points), Acad::eOk);
    const auto c = circle(0, 0, 1)();
    const auto d = arc(0, 0, 1, 0, 90)();
    EXPECT_EQ(c->intersectWith(d.get(), AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_EQ(points.length(), 0);
}

TEST(EntityIntersectWith, EllipseMeetsLinesAndCircles) {
    // The major half axis is 4 and the ratio 0.5 makes the minor one 2, which gives the 16 and 4
    // in the equations below.
    AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5);
    AcGePoint3dArray points;
    const auto vertical = line(2, -5, 2, 5)();
    ASSERT_EQ(ellipse.intersectWith(vertical.get(), AcDb::kOnBothOperands, points), Acad::eOk);
    // x = 2 on x²/16 + y²/4 = 1: y = ±√3.
    EXPECT_TRUE(SamePoints(points, {{2, r3, 0}, {2, -r3, 0}}));
    // Without this the two points from the line would still be in the list, and the four-point
    // comparison would fail.
    points.removeAll();
    // The radius lies between the half axes 2 and 4, so the circle crosses the ellipse once in
    // each quadrant.
    const auto round = circle(0, 0, 3)();
    ASSERT_EQ(ellipse.intersectWith(round.get(), AcDb::kOnBothOperands, points), Acad::eOk);
    // x² + y² = 9 and x²/16 + y²/4 = 1: x² = 20/3, y² = 7/3.
    const double x = std::sqrt(20.0 / 3.0), y = std::sqrt(7.0 / 3.0);
    EXPECT_TRUE(SamePoints(points, {{x, y, 0}, {-x, y, 0}, {-x, -y, 0}, {x, -y, 0}}, 1e-7));
}

TEST(EntityIntersectWith, RaysExtendOnlyWhenAsked) {
    AcDbRay ray;
    ray.setBasePoint(AcGePoint3d(0, 0, 0));
    ray.setUnitDir(AcGeVector3d(1, 0, 0));
    // The ray starts at the origin and runs towards +x, so a line at x = -2 is behind its start
    // and is met only when the ray is extended backwards.
    const auto behind = line(-2, -1, -2, 1)();
    AcGePoint3dArray points;
    EXPECT_EQ(ray.intersectWith(behind.get(), AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_EQ(points.length(), 0);
    EXPECT_EQ(ray.intersectWith(behind.get(), AcDb::kExtendThis, points), Acad::eOk);
    EXPECT_TRUE(SamePoints(points, {{-2, 0, 0}}));
}

TEST(EntityIntersectWith, RefusesWhatIsNotACurve) {
    const auto a = line(0, 0, 4, 0)();
    AcGePoint3dArray points;
    // Any status but eOk will do for a null argument; what matters is that the call returns and
    // leaves the list empty.
    EXPECT_NE(a->intersectWith(nullptr, AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_EQ(points.length(), 0);
}

}  // namespace
