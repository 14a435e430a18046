/*
 * Checks point moves against results worked out by hand: mirroring or shifting between two points,
 * turning about a centre, moving along or across a straight or curved edge, and offsetting a
 * closed polyline.
 */
#include "editing/PointMoves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/CVqGeCurve.h"
#include "host/db/entities/AcDbPolyline.h"

namespace {

constexpr double kTol = 1e-9;  // unit-sized coordinates

void ExpectNear(const AcGePoint3d& got, const AcGePoint3d& expected) {
    EXPECT_NEAR(got.x, expected.x, kTol);
    EXPECT_NEAR(got.y, expected.y, kTol);
    EXPECT_NEAR(got.z, expected.z, kTol);
}

TEST(PointMoves, MirrorOrShift) {
    struct Case {
        AcGePoint3d p, a, b;
        bool mirror;
        AcGePoint3d expected;
    };
    // Without mirroring, p moves by b - a, so (1, 2) plus (4, 0) gives (5, 2). With it, p is
    // reflected in the plane halfway between a and b: x = 1 becomes 3 about x = 2, and z is kept.
    const Case cases[] = {
        {{1, 2, 0}, {0, 0, 0}, {4, 0, 0}, false, {5, 2, 0}},
        {{1, 2, 3}, {0, 0, 0}, {4, 0, 0}, true, {3, 2, 3}},  // plane x = 2
        {{0, 0, 0}, {1, 1, 0}, {3, 3, 0}, true, {4, 4, 0}},  // plane through (2, 2)
        {{1, 2, 0}, {5, 5, 0}, {5, 5, 0}, true, {1, 2, 0}},  // no plane: p stays
    };
    for (const Case& c : cases)
        ExpectNear(VqFun::ent::MovePoint(c.p, c.a, c.b, c.mirror), c.expected);
}

TEST(PointMoves, TurnOrMoveAlong) {
    const AcGePoint3d p(2, 0, 5), a(0, 0, 0), b(0, 3, 0), c(1, 0, 0);
    // With true the number is an angle about c: p lies at (1, 0) from c, a quarter turn makes that
    // (0, 1), and the result is (1, 1).
    ExpectNear(VqFun::ent::MovePoint(p, a, b, c, M_PI / 2, true), AcGePoint3d(1, 1, 5));
    // With false the same number is a distance in the direction from a to b, independent of their
    // spacing of 3.
    ExpectNear(VqFun::ent::MovePoint(p, a, b, c, 2.0, false), AcGePoint3d(2, 2, 5));
}

TEST(PointMoves, AlongAndAcrossAnEdge) {
    const CVqGeCurve straight(AcGePoint2d(0, 0), AcGePoint2d(0, 4), 0.0);
    ExpectNear(VqFun::ent::MovePoint(AcGePoint3d(1, 1, 2), straight, 3.0), AcGePoint3d(1, 4, 2));
    // A positive distance goes to the left of the edge's direction. This edge runs up the y axis,
    // so x falls from 1 to -2.
    ExpectNear(VqFun::ent::MovePointPerp(AcGePoint3d(1, 1, 2), straight, 3.0),
               AcGePoint3d(-2, 1, 2));

    // Half circle of radius 2 about the origin, counter-clockwise from (2, 0) to (-2, 0).
    const CVqGeCurve arc(AcGePoint2d(2, 0), AcGePoint2d(-2, 0), 1.0);
    // The distance is an arc length: pi on radius 2 is a quarter turn, from (2, 0) to (0, 2).
    ExpectNear(VqFun::ent::MovePoint(AcGePoint3d(2, 0, 0), arc, M_PI), AcGePoint3d(0, 2, 0));
    // Left of a counter-clockwise arc is its centre, so the point moves inwards from 3 to 2.
    // Unlike the straight edge, the arc gives z = 0.
    ExpectNear(VqFun::ent::MovePointPerp(AcGePoint3d(0, 3, 7), arc, 1.0), AcGePoint3d(0, 2, 0));
    // A clockwise edge keeps its arc counter-clockwise: the turn is the same.
    const CVqGeCurve clockwise(AcGePoint2d(-2, 0), AcGePoint2d(2, 0), -1.0);
    ExpectNear(VqFun::ent::MovePoint(AcGePoint3d(2, 0, 0), clockwise, M_PI), AcGePoint3d(0, 2, 0));
}

TEST(PointMoves, MovePolyOffsetsEveryEdge) {
    AcDbPolyline square;
    const AcGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int i = 0; i < 4; ++i) square.addVertexAt(i, corners[i]);
    square.setClosed(true);
    AcGeDoubleArray distances;
    // The corners run counter-clockwise, so a positive distance moves every edge inwards and
    // corner (0, 0) ends at (1, 1).
    for (int i = 0; i < 4; ++i) distances.append(1.0);
    AcDbPolyline moved;
    ASSERT_EQ(VqFun::ent::MovePoly(square, distances, moved), 1);
    ASSERT_EQ(moved.numVerts(), 4u);
    AcGePoint2d first;
    moved.getPointAt(0, first);
    EXPECT_NEAR(first.x, 1.0, kTol);
    EXPECT_NEAR(first.y, 1.0, kTol);
}

}  // namespace
