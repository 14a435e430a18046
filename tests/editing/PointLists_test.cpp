// Removal, thinning and look-up of points, and collinear vectors, through the loaded module.

#include "editing/PointLists.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/support/HostSession.h"

namespace {

class PointListsTest : public vqtest::HostSession {};

// The points as text, exact to the last digit, so that lists compare with their not-a-number
// coordinates and a failure shows the whole list.
std::string Text(double c) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", c);
    return text;
}

std::vector<std::string> Coords(const AcGePoint2dArray& points) {
    std::vector<std::string> coords;
    for (const AcGePoint2d& p : points) coords.push_back(Text(p.x) + " " + Text(p.y));
    return coords;
}

std::vector<std::string> Coords(const AcGePoint3dArray& points) {
    std::vector<std::string> coords;
    for (const AcGePoint3d& p : points) {
        coords.push_back(Text(p.x) + " " + Text(p.y) + " " + Text(p.z));
    }
    return coords;
}

AcGePoint2dArray Points2d(const std::vector<AcGePoint2d>& points) {
    AcGePoint2dArray array;
    for (const AcGePoint2d& p : points) array.append(p);
    return array;
}

AcGePoint3dArray Points3d(const std::vector<AcGePoint3d>& points) {
    AcGePoint3dArray array;
    for (const AcGePoint3d& p : points) array.append(p);
    return array;
}

TEST_F(PointListsTest, MoveSamePointsKeepsTheLastPointOfEachCluster) {
    struct Case {
        std::vector<AcGePoint2d> points;
        double tol;
        std::vector<AcGePoint2d> expected;
    };
    const Case cases[] = {
        {{{0, 0}, {0.5, 0}, {3, 0}}, 1.0, {{0.5, 0}, {3, 0}}},
        // A chain of close points goes down to its last one, though its ends lie far apart.
        {{{0, 0}, {0.8, 0}, {1.6, 0}, {2.4, 0}}, 1.0, {{2.4, 0}}},
        // Only later points count: the first of two far apart keeps its place.
        {{{0, 0}, {5, 5}, {0.2, 0}, {5, 5.1}}, 1.0, {{0.2, 0}, {5, 5.1}}},
        // Exactly the tolerance apart is not closer.
        {{{0, 0}, {1, 0}}, 1.0, {{0, 0}, {1, 0}}},
        {{{0, 0}, {0, 0}, {0, 0}}, 1e-6, {{0, 0}}},
        {{{0, 0}, {0, 0}}, 0.0, {{0, 0}, {0, 0}}},
        {{{0, 0}, {0, 0}}, -1.0, {{0, 0}, {0, 0}}},
        {{}, 1.0, {}},
    };
    for (const Case& c : cases) {
        AcGePoint2dArray points = Points2d(c.points);
        VqFun::ent::MoveSamePoints(points, c.tol);
        EXPECT_EQ(Coords(points), Coords(Points2d(c.expected))) << "tol " << c.tol;
    }

    // The 3D form measures in space.
    AcGePoint3dArray stacked = Points3d({{0, 0, 0}, {0, 0, 0.5}, {0, 0, 3}});
    VqFun::ent::MoveSamePoints(stacked, 1.0);
    EXPECT_EQ(Coords(stacked), Coords(Points3d({{0, 0, 0.5}, {0, 0, 3}})));
}

// The walk the result is defined by: a point goes when some later point lies closer than
// the tolerance.
template <class Point>
AcArray<Point> ReferenceMoveSamePoints(const AcArray<Point>& points, double tol) {
    AcArray<Point> kept;
    for (int i = 0; i < points.length(); ++i) {
        bool closerLater = false;
        for (int j = i + 1; j < points.length() && !closerLater; ++j) {
            closerLater = points[i].distanceTo(points[j]) < tol;
        }
        if (!closerLater) kept.append(points[i]);
    }
    return kept;
}

TEST_F(PointListsTest, MoveSamePointsAgreesWithThePairwiseWalk) {
    std::mt19937 random(7321);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (int round = 0; round < 300; ++round) {
        // Clusters around a few centres at a drawing scale, with exact duplicates, points
        // about the tolerance apart, and now and then a coordinate that is not finite.
        const double tol = std::pow(10.0, round % 7 - 4);
        const double scale = std::pow(10.0, round % 5 + 2);
        std::uniform_real_distribution<double> centre(-scale, scale);
        std::uniform_real_distribution<double> spread(-1.5 * tol, 1.5 * tol);
        std::vector<AcGePoint3d> centres;
        for (int k = 0; k < 4; ++k)
            centres.emplace_back(centre(random), centre(random), centre(random));
        AcGePoint2dArray flat;
        AcGePoint3dArray space;
        for (int i = 0, count = round % 60; i < count; ++i) {
            const AcGePoint3d& c = centres[random() % centres.size()];
            AcGePoint3d p(c.x + spread(random), c.y + spread(random), c.z + spread(random));
            if (random() % 10 == 0 && space.length() > 0)
                p = space[static_cast<int>(random() % space.length())];
            if (random() % 50 == 0) p.x = random() % 2 ? nan : inf;
            flat.append(AcGePoint2d(p.x, p.y));
            space.append(p);
        }
        AcGePoint2dArray thinnedFlat = flat;
        VqFun::ent::MoveSamePoints(thinnedFlat, tol);
        EXPECT_EQ(Coords(thinnedFlat), Coords(ReferenceMoveSamePoints(flat, tol)))
            << "round " << round;
        AcGePoint3dArray thinnedSpace = space;
        VqFun::ent::MoveSamePoints(thinnedSpace, tol);
        EXPECT_EQ(Coords(thinnedSpace), Coords(ReferenceMoveSamePoints(space, tol)))
            << "round " << round;
    }
}

// Tolerances at the ends of the doubles, on lists long enough for the cells: cells of a
// tolerance's width would have no finite inverse, cells as wide as an infinite one no finite
// sides.
TEST_F(PointListsTest, MoveSamePointsAgreesWithThePairwiseWalkAtExtremeTolerances) {
    const double inf = std::numeric_limits<double>::infinity();
    // Points of the smallest doubles only, and the same among points of a drawing's size.
    AcGePoint2dArray tiny, mixed;
    for (int i = 0; i < 40; ++i) {
        const AcGePoint2d point(i % 3 == 0 ? 0.0 : 1e-310 * i, i % 5 == 0 ? 5e-324 : 0.0);
        tiny.append(point);
        mixed.append(point);
        if (i % 4 == 0) mixed.append(AcGePoint2d(5.0 * i, -2.0 * i));
        if (i % 9 == 0) mixed.append(AcGePoint2d(inf, 1.0));
    }
    for (const AcGePoint2dArray& points : {tiny, mixed}) {
        for (double tol : {5e-324, 1e-315, 1e-300, 1e300, inf}) {
            AcGePoint2dArray thinned = points;
            VqFun::ent::MoveSamePoints(thinned, tol);
            EXPECT_EQ(Coords(thinned), Coords(ReferenceMoveSamePoints(points, tol)))
                << "tol " << tol;
        }
    }
}

// Long lines of points as an outline's approximation gives them, at drawing and at site
// scale: steps of a few millimetres, each joint given twice, now and then a point a little
// less or more than the tolerance from an earlier one, and a line that comes back to points
// it passed long before. Enough points for the cell table to grow and collide.
TEST_F(PointListsTest, MoveSamePointsAgreesWithThePairwiseWalkOnLongLines) {
    std::mt19937 random(4409);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int round = 0; round < 8; ++round) {
        const double tol = round % 2 == 0 ? 1e-6 : 1e-3;
        const double origin = round % 4 < 2 ? 0.0 : 1e6;
        AcGePoint2dArray line;
        AcGePoint2d at(origin, origin);
        for (int i = 0; i < 1500; ++i) {
            at += AcGeVector2d(5.0 * unit(random) - 1.0, 5.0 * unit(random) - 2.5);
            line.append(at);
            if (i % 10 == 0) line.append(at);
            if (i % 7 == 0) {
                const double turn = 6.283185307179586 * unit(random);
                line.append(at + AcGeVector2d(std::cos(turn), std::sin(turn)) * tol *
                                     (0.5 + unit(random)));
            }
            if (i % 101 == 0) line.append(line[static_cast<int>(random() % line.length())]);
        }
        AcGePoint2dArray thinned = line;
        VqFun::ent::MoveSamePoints(thinned, tol);
        EXPECT_EQ(Coords(thinned), Coords(ReferenceMoveSamePoints(line, tol))) << "round " << round;
    }
}

// Lists whose steps differ widely: a long line of points a few millimetres apart, then a
// patch of points packed a little more than the tolerance apart, some of them given twice or
// moved to within the tolerance of another; the cells sized to the line's steps crowd with
// the patch's points.
TEST_F(PointListsTest, MoveSamePointsAgreesWithThePairwiseWalkWhenPointsCrowd) {
    std::mt19937 random(2291);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int round = 0; round < 4; ++round) {
        const double tol = round % 2 == 0 ? 1e-6 : 1e-3;
        const double origin = round < 2 ? 0.0 : 1e5;
        AcGePoint2dArray points;
        for (int i = 0; i < 1200; ++i)
            points.append(AcGePoint2d(origin + 3.0 * i, origin + 2.0 * unit(random)));
        const AcGePoint2d corner(origin + 100.0, origin + 10.0);
        for (int i = 0; i < 1200; ++i) {
            const AcGePoint2d p = corner + AcGeVector2d(i % 40, i / 40) * (1.5 * tol);
            points.insertAt(static_cast<int>(random() % points.length()), p);
            if (i % 50 == 0) points.append(p + AcGeVector2d(0.6 * tol, 0.6 * tol));
            if (i % 70 == 0) points.append(p);
        }
        AcGePoint2dArray thinned = points;
        VqFun::ent::MoveSamePoints(thinned, tol);
        EXPECT_EQ(Coords(thinned), Coords(ReferenceMoveSamePoints(points, tol)))
            << "round " << round;
    }
}

// Points of a lattice walked twice, row by row, at a step that makes the cells a whole
// number of steps wide: every fourth row and column of points lies on the sides of cells,
// each cell holds two runs of points, and the points moved a little less or more than the
// tolerance off a lattice point, across the lattice's lines, fall into the neighbouring
// cells. In the plane and in space, off the origin on the negative side too.
TEST_F(PointListsTest, MoveSamePointsAgreesWithThePairwiseWalkOnCellSides) {
    std::mt19937 random(5813);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    constexpr int kSide = 24;
    constexpr double kStep = 3.0;
    for (int round = 0; round < 4; ++round) {
        const double tol = round % 2 == 0 ? 1e-6 : 1e-3;
        const double origin = round < 2 ? 0.0 : -4.5e4;
        AcGePoint3dArray space;
        for (int pass = 0; pass < 2; ++pass) {
            for (int row = 0; row < kSide; ++row) {
                for (int k = 0; k < kSide; ++k) {
                    const int column = row % 2 == 0 ? k : kSide - 1 - k;
                    const AcGePoint3d at(origin + kStep * column, origin + kStep * row,
                                         kStep * pass);
                    space.append(at);
                    if (random() % 5 != 0) continue;
                    // Off the lattice point towards a corner of the cells around it.
                    const double reach = tol * (random() % 2 == 0 ? 0.4 : 0.8);
                    const double sx = random() % 2 == 0 ? -1.0 : 1.0;
                    const double sy = random() % 2 == 0 ? -1.0 : 1.0;
                    space.append(at + AcGeVector3d(sx * reach, sy * reach, reach * unit(random)));
                }
            }
        }
        AcGePoint2dArray flat;
        for (const AcGePoint3d& p : space) flat.append(AcGePoint2d(p.x, p.y));
        AcGePoint2dArray thinnedFlat = flat;
        VqFun::ent::MoveSamePoints(thinnedFlat, tol);
        EXPECT_EQ(Coords(thinnedFlat), Coords(ReferenceMoveSamePoints(flat, tol)))
            << "round " << round;
        AcGePoint3dArray thinnedSpace = space;
        VqFun::ent::MoveSamePoints(thinnedSpace, tol);
        EXPECT_EQ(Coords(thinnedSpace), Coords(ReferenceMoveSamePoints(space, tol)))
            << "round " << round;
    }
}

TEST_F(PointListsTest, RemovePointRemovesEveryPointCloserThanTheTolerance) {
    const AcGePoint3dArray points =
        Points3d({{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {0, 0, 0}, {3, 0, 0}});
    struct Case {
        double tol;
        std::vector<AcGePoint3d> expected;
    };
    const Case cases[] = {
        {0.0, {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {0, 0, 0}, {3, 0, 0}}},
        {1e-9, {{0.5, 0, 0}, {1, 0, 0}, {3, 0, 0}}},
        {1.0, {{1, 0, 0}, {3, 0, 0}}},
        {10.0, {}},
    };
    for (const Case& c : cases) {
        AcGePoint3dArray remaining = points;
        VqFun::ent::RemovePoint(remaining, AcGePoint3d(0, 0, 0), c.tol);
        EXPECT_EQ(Coords(remaining), Coords(Points3d(c.expected))) << "tol " << c.tol;
    }
    AcGePoint2dArray flat = Points2d({{0, 0}, {0.5, 0}, {2, 0}});
    VqFun::ent::RemovePoint(flat, AcGePoint2d(0, 0), 1.0);
    EXPECT_EQ(Coords(flat), Coords(Points2d({{2, 0}})));
}

TEST_F(PointListsTest, FindPointAndContain) {
    const AcGePoint3dArray points =
        Points3d({{5, 0, 0}, {1, 1, 0}, {2, 2, 0}, {1, 1, 0}, {1.0000005, 1, 0}});
    EXPECT_EQ(VqFun::ent::FindPoint(points, AcGePoint3d(1, 1, 0), 1e-9), 1);
    EXPECT_EQ(VqFun::ent::FindPoint(points, AcGePoint3d(2.5, 2, 0), 0.5), 2);
    EXPECT_EQ(VqFun::ent::FindPoint(points, AcGePoint3d(9, 9, 0), 0.5), -1);

    AcGeIntArray indices;
    indices.append(99);
    VqFun::ent::FindPoint(points, AcGePoint3d(1, 1, 0), indices, 1e-9);
    EXPECT_EQ(std::vector<int>(indices.begin(), indices.end()), (std::vector<int>{1, 3}));
    VqFun::ent::FindPoint(points, AcGePoint3d(1, 1, 0), indices, 1e-6);
    EXPECT_EQ(std::vector<int>(indices.begin(), indices.end()), (std::vector<int>{1, 3, 4}));
    VqFun::ent::FindPoint(points, AcGePoint3d(9, 9, 0), indices, 1e-6);
    EXPECT_TRUE(indices.isEmpty());

    // Contain compares within the library tolerance.
    EXPECT_EQ(VqFun::ent::Contain(AcGePoint3d(2, 2, 5e-7), points), 1);
    EXPECT_EQ(VqFun::ent::Contain(AcGePoint3d(2, 2, 1e-5), points), 0);
    EXPECT_EQ(VqFun::ent::Contain(AcGePoint3d(0, 0, 0), AcGePoint3dArray()), 0);
}

TEST_F(PointListsTest, IsVectorSameLine) {
    const double tol = 0.0015;
    struct Case {
        AcGeVector3d first, second;
        int expected;
    };
    const Case cases[] = {
        {{1, 0, 0}, {5, 0, 0}, 1},      {{1, 0, 0}, {-3, 0, 0}, 1},  // opposite
        {{1, 0, 0}, {0, 1, 0}, 0},      {{1, 0, 0}, {1, 0.001, 0}, 1},
        {{1, 0, 0}, {1, 0.002, 0}, 0},  {{1, 0, 0}, {-1, 0.001, 0}, 1},
        {{1, 0, 0}, {-1, 0.002, 0}, 0}, {{0, 0, 2}, {0, 0, -7}, 1},
        {{0, 0, 0}, {1, 2, 3}, 1},  // no direction: on any line
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VqFun::ent::IsVectorSameLine(c.first, c.second, tol), c.expected)
            << "(" << c.second.x << ", " << c.second.y << ", " << c.second.z << ")";
    }
    EXPECT_EQ(VqFun::ent::IsVectorSameLine(AcGeVector2d(0, 1), AcGeVector2d(0, -4), tol), 1);
    EXPECT_EQ(VqFun::ent::IsVectorSameLine(AcGeVector2d(0, 1), AcGeVector2d(1, 1), tol), 0);
}

}  // namespace
