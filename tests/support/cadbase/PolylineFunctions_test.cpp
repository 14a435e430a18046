/*
 * Checks the polyline functions on polylines held in memory, without a database. Fill sets up an
 * input in one call, PointAt and BulgeAt read a result back, and each test compares vertices,
 * bulges, widths or flags after an operation. Beside the results, the tests fix what a refused
 * call leaves behind: the target, the distance list or the output vector as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "PolyCases.h"
#include "support/cadbase/VqPoly.h"

namespace {

using cadbase_test::SamePoint;
using cadbase_test::Vertex;

constexpr double kPi = 3.14159265358979323846;

void Fill(AcDbPolyline& pl, std::initializer_list<Vertex> vertices, bool closed) {
    // Drops the vertices from earlier use, so that the same polyline can be filled again.
    pl.reset(false, 0);
    unsigned int i = 0;
    for (const Vertex& v : vertices) pl.addVertexAt(i++, AcGePoint2d(v.x, v.y), v.bulge);
    pl.setClosed(closed);
}

AcGePoint2d PointAt(const AcDbPolyline& pl, unsigned int i) {
    AcGePoint2d p;
    pl.getPointAt(i, p);
    return p;
}

double BulgeAt(const AcDbPolyline& pl, unsigned int i) {
    double b = 0;
    pl.getBulgeAt(i, b);
    return b;
}

TEST(VqPolyCopies, AssignCopiesTheWholeGeometry) {
    AcDbPolyline source;
    Fill(source, {{0, 0, 0}, {10, 0, 0.5}, {10, 10, 0}}, true);
    // Two different widths show a swap of start and end, and a vertex other than the first shows a
    // wrong index.
    source.setWidthsAt(1, 2.0, 3.0);
    source.setNormal(AcGeVector3d(0, 0, -1));
    source.setElevation(7.5);
    source.setThickness(4);
    AcDbPolyline target;
    // The target starts with more vertices than the source, so leftovers would show in the count.
    Fill(target, {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}}, false);
    ASSERT_EQ(VqPoly::AssignPoly(source, target), 1);
    ASSERT_EQ(target.numVerts(), 3u);
    EXPECT_TRUE(SamePoint(PointAt(target, 1), AcGePoint2d(10, 0), 0.0));
    EXPECT_EQ(BulgeAt(target, 1), 0.5);
    double start = 0, end = 0;
    target.getWidthsAt(1, start, end);
    EXPECT_EQ(start, 2.0);
    EXPECT_EQ(end, 3.0);
    EXPECT_TRUE(target.isClosed());
    EXPECT_EQ(target.normal().z, -1.0);
    EXPECT_EQ(target.elevation(), 7.5);
    EXPECT_EQ(target.thickness(), 4.0);
}

// The number of bulges decides: as many as points makes the polyline closed, one fewer makes it
// open, and anything else is refused.
TEST(VqPolyCopies, PointsAndBulgesDecideTheClosedFlag) {
    AcGePoint2dArray points;
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10)})
        points.append(p);
    AcGeDoubleArray three;
    for (double b : {0.0, 0.5, -0.25}) three.append(b);
    AcGeDoubleArray two;
    for (double b : {0.0, 0.5}) two.append(b);
    AcGeDoubleArray one;
    one.append(0.0);

    AcDbPolyline pl;
    ASSERT_EQ(VqPoly::AssignPoly(points, three, pl), 1);
    EXPECT_TRUE(pl.isClosed());
    EXPECT_EQ(BulgeAt(pl, 2), -0.25);
    // The polyline is still closed from the call before, so the flag has to be cleared here. The
    // last vertex starts no edge and gets bulge 0.
    ASSERT_EQ(VqPoly::AssignPoly(points, two, pl), 1);
    EXPECT_FALSE(pl.isClosed());
    EXPECT_EQ(pl.numVerts(), 3u);
    EXPECT_EQ(BulgeAt(pl, 1), 0.5);
    EXPECT_EQ(BulgeAt(pl, 2), 0.0);
    EXPECT_EQ(VqPoly::AssignPoly(points, one, pl), 0);
    EXPECT_EQ(pl.numVerts(), 3u);  // unchanged
    // A polyline holds finite numbers only: nothing is written rather than part of it.
    AcGePoint2dArray broken = points;
    // Works on a copy, so the good points remain for the later calls.
    broken[1].x = std::nan("");
    EXPECT_EQ(VqPoly::AssignPoly(broken, three, pl), 0);
    EXPECT_EQ(pl.numVerts(), 3u);
    EXPECT_TRUE(SamePoint(PointAt(pl, 1), AcGePoint2d(10, 0), 0.0));

    AcGePoint3dArray raised;
    // The common height of the points becomes the polyline's elevation.
    for (const AcGePoint2d& p : points) raised.append(AcGePoint3d(p.x, p.y, 5));
    AcDbPolyline created;
    ASSERT_EQ(VqPoly::CreatePoly(raised, three, true, created), 1);
    EXPECT_TRUE(created.isClosed());
    EXPECT_EQ(created.elevation(), 5.0);
    // Here the caller states that the outline is closed, which requires three bulges for three
    // points; two are refused.
    EXPECT_EQ(VqPoly::CreatePoly(raised, two, true, created), 0);

    AcDbPolyline reset;
    // Set beforehand, because this function writes vertices and bulges but does not touch the
    // flag.
    reset.setClosed(true);
    ASSERT_EQ(VqPoly::ResetPlPtAndBugle(reset, raised, three), 1);
    EXPECT_EQ(reset.numVerts(), 3u);
    EXPECT_TRUE(reset.isClosed());  // left to the caller

    AcGePoint2dArray readPoints;
    AcGeDoubleArray readBulges;
    bool closed = false;
    // Reads the outline of the first CreatePoly call; the refused second call has not changed it.
    ASSERT_EQ(VqPoly::GetPlPtAndBugle(created, readPoints, readBulges, closed), 1);
    EXPECT_TRUE(closed);
    ASSERT_EQ(readPoints.length(), 3);
    ASSERT_EQ(readBulges.length(), 3);
    EXPECT_TRUE(SamePoint(readPoints[2], AcGePoint2d(10, 10), 0.0));
    EXPECT_EQ(readBulges[1], 0.5);
}

TEST(VqPolyCleanUp, KeepsInputVerticesWithTheirWidths) {
    AcDbPolyline pl;
    // A straight run, coincident vertices and two arcs along one circle.
    Fill(pl,
         {{0, 0, 0},
          {5, 0, 0},
          {10, 0, 0},
          {10, 0, 0},
          {10, 5, -std::tan(kPi / 8)},
          {15, 10, -std::tan(kPi / 8)},
          {20, 5, 0},
          {20, 20, 0}},
         false);
    // Vertex 4 starts the first of the two arcs. After the clean-up it stands at index 2, because
    // (5, 0) and one of the two vertices at (10, 0) are gone.
    pl.setWidthsAt(4, 1.5, 2.5);
    ASSERT_EQ(VqPoly::RemoveVertexNotNeed(pl, 1), 1);
    const AcGePoint2d expected[] = {{0, 0}, {10, 0}, {10, 5}, {20, 5}, {20, 20}};
    ASSERT_EQ(pl.numVerts(), 5u);
    for (unsigned int i = 0; i < 5; ++i) EXPECT_TRUE(SamePoint(PointAt(pl, i), expected[i], 0.0));
    // Each arc sweeps a clockwise quarter turn about (15, 5). Together they make a half turn,
    // whose bulge is -tan(pi / 4) = -1, and the vertex (15, 10) between them is dropped.
    EXPECT_NEAR(BulgeAt(pl, 2), -1.0, 1e-12);  // two clockwise quarter arcs as one half circle
    double start = 0, end = 0;
    pl.getWidthsAt(2, start, end);
    EXPECT_EQ(start, 1.5);
    EXPECT_EQ(end, 2.5);

    AcDbPolyline tiny;
    // The edge between the second and third vertex measures 0.0005, as its sides are 0.0004 and
    // 0.0003. Mode 1 keeps it; mode 3 adds the bit of value 2 and removes one of its vertices.
    Fill(tiny, {{0, 0, 0}, {10, 0, 0}, {10.0004, 0.0003, 0}, {10, 10, 0}}, false);
    ASSERT_EQ(VqPoly::RemoveVertexNotNeed(tiny, 1), 1);
    EXPECT_EQ(tiny.numVerts(), 4u);
    ASSERT_EQ(VqPoly::RemoveVertexNotNeed(tiny, 3), 1);
    EXPECT_EQ(tiny.numVerts(), 3u);
}

TEST(VqPolyCleanUp, DistancesFollowTheirEdges) {
    AcDbPolyline pl;
    Fill(pl, {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
    AcGeDoubleArray distances;
    // One distance for each edge, in the order of the vertices the edges start from.
    for (double d : {1.0, 2.0, 3.0, 4.0, 5.0}) distances.append(d);
    ASSERT_EQ(VqPoly::RemoveVertexNotNeedWithWidth(pl, distances), 1);
    EXPECT_EQ(pl.numVerts(), 4u);
    ASSERT_EQ(distances.length(), 4);
    // Vertex (5, 0) lies on a straight run and goes together with its distance 2. The merged edge
    // keeps the distance 1 of the edge it starts with.
    const double expected[] = {1, 3, 4, 5};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(distances[i], expected[i]);

    AcGeDoubleArray tooFew;
    tooFew.append(1.0);
    // The polyline has four vertices by now, so a single distance does not match. The call is
    // refused and the list stays as it is.
    EXPECT_EQ(VqPoly::RemoveVertexNotNeedWithWidth(pl, tooFew), 0);
    EXPECT_EQ(tooFew.length(), 1);
}

TEST(VqPolyDirection, RingNormalsByTheRightHandRule) {
    AcDbPolyline ccw;
    Fill(ccw, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
    AcDbPolyline cw;
    Fill(cw, {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, true);
    AcDbPolyline open;
    Fill(open, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, false);
    AcDbPolyline flat;
    // The path goes out to 10 and returns along the same line, so it encloses no area and has no
    // direction.
    Fill(flat, {{0, 0, 0}, {10, 0, 0}, {5, 0, 0}}, true);
    // Counter-clockwise in its own plane, whose normal points down: clockwise from above.
    AcDbPolyline upsideDown;
    Fill(upsideDown, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
    upsideDown.setNormal(AcGeVector3d(0, 0, -1));
    // Two half circles, counter-clockwise.
    AcDbPolyline circle;
    // Two vertices suffice for a ring with area when the edges are arcs.
    Fill(circle, {{0, 0, 1}, {10, 0, 1}}, true);

    // The polylines are held by reference, so the table must not outlive the locals above.
    struct Case {
        const char* name;
        const AcDbPolyline& pl;
        int result;
        double z;
    } cases[] = {{"counter-clockwise", ccw, 1, 1},
                 {"clockwise", cw, 1, -1},
                 {"open", open, 0, 7},
                 {"no area", flat, 0, 7},
                 {"normal down", upsideDown, 1, -1},
                 {"circle of arcs", circle, 1, 1}};
    for (const Case& c : cases) {
        // The value 7 cannot be a valid result, so it shows that a refused call leaves the vector
        // alone.
        AcGeVector3d normal(0, 0, 7);
        EXPECT_EQ(VqPoly::GetPolyDirc(c.pl, normal), c.result) << c.name;
        EXPECT_EQ(normal.x, 0.0) << c.name;
        EXPECT_EQ(normal.z, c.z) << c.name;
    }
}

TEST(VqPolyQueries, SelfCrossingPointsAndEnds) {
    AcDbPolyline eight;
    // The edges from (0, 0) to (10, 10) and from (10, 0) to (0, 10) meet at (5, 5).
    Fill(eight, {{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, true);
    AcDbPolyline square;
    Fill(square, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);
    EXPECT_EQ(VqPoly::IsSelfIntersect(eight), 1);
    EXPECT_EQ(VqPoly::IsSelfIntersect(square), 0);

    square.setElevation(3);
    AcGePoint3d found;
    // Given a polyline instead of an id, the function returns the kind of place and not an edge
    // number: 3 on a vertex, 1 on an edge, 0 off the outline. The closest point carries the
    // elevation of 3.
    EXPECT_EQ(VqPoly::GetPtIndex(square, AcGePoint3d(10, 10, 3), found), 3);
    EXPECT_EQ(VqPoly::GetPtIndex(square, AcGePoint3d(4, 10, 3), found), 1);
    EXPECT_TRUE(SamePoint(found, AcGePoint3d(4, 10, 3)));
    EXPECT_EQ(VqPoly::GetPtIndex(square, AcGePoint3d(4, 9, 3), found), 0);
    EXPECT_TRUE(SamePoint(found, AcGePoint3d(4, 10, 3)));

    // Along (1, 2) the corner (10, 10) reaches 30 and the next best, (0, 10), only 20.
    EXPECT_TRUE(
        SamePoint(VqPoly::GetFarPoint(square, AcGeVector3d(1, 2, 0)), AcGePoint3d(10, 10, 3)));
    EXPECT_TRUE(SamePoint(VqPoly::GetFarPoint(square, AcGeVector3d(0, 0, 1)),
                          AcGePoint3d(0, 0, 3)));  // no part in the plane: the first vertex

    AcDbPolyline open;
    Fill(open, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false);
    // The second argument selects the end: 1 lengthens at the start vertex, 0 at the last one. Any
    // other value, such as 2 below, is refused.
    ASSERT_EQ(VqPoly::ExtendPoly(open, 1, 2), 1);
    ASSERT_EQ(VqPoly::ExtendPoly(open, 0, 3), 1);
    EXPECT_TRUE(SamePoint(PointAt(open, 0), AcGePoint2d(-2, 0)));
    EXPECT_TRUE(SamePoint(PointAt(open, 2), AcGePoint2d(10, 13)));
    EXPECT_EQ(VqPoly::ExtendPoly(open, 2, 3), 0);
    // A closed polyline has no end to extend, so the call returns 0.
    EXPECT_EQ(VqPoly::ExtendPoly(square, 0, 3), 0);
}

}  // namespace
