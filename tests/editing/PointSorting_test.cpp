// Ascending sorts of points along curves, edges and directions through the loaded module.

#include "editing/PointSorting.h"

#include <cmath>
#include <random>
#include <vector>

#include "host/db/entities/AcDbLine.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "support/cadbase/GeBorder.h"
#include "tests/geometry/GeometryDrawing.h"
#include "tests/geometry/PolylineShapes.h"
#include "tests/support/HostSession.h"

namespace {

// Checks sorts that order points by one number per point: a signed distance along a direction, a
// parameter along a curve or edge, a plain distance or an angle. The lists are rearranged in
// place, so a test that needs the old order keeps a copy. The sorts that return a code give 1 on
// success and 0 on refusal, and a refused list is expected back unchanged. The last test compares
// random lists with a plain exchange sort, which settles how ties fall.
class PointSortingTest : public vqtest::HostSession {};

AcGePoint3dArray Points(const std::vector<AcGePoint3d>& points) {
    AcGePoint3dArray array;
    for (const AcGePoint3d& p : points) array.append(p);
    return array;
}

// The points' coordinates exactly, so that a failure shows the whole order.
std::vector<std::vector<double>> Coords(const AcGePoint3dArray& points) {
    std::vector<std::vector<double>> coords;
    for (const AcGePoint3d& p : points) coords.push_back({p.x, p.y, p.z});
    return coords;
}

TEST_F(PointSortingTest, AlongADirectionPointsBehindTheFirstComeBeforeIt) {
    AcGePoint3dArray points = Points({{0, 0, 0}, {5, 0, 0}, {-3, 0, 0}, {2, 0, 0}, {-1, 0, 0}});
    // Distances count from the first point of the list as it was given, here (0, 0, 0), so the
    // keys are 0, 5, -3, 2 and -1.
    EXPECT_EQ(VqFun::ent::SortPoints(points, AcGeVector3d(1, 0, 0)), 1);
    EXPECT_EQ(Coords(points),
              Coords(Points({{-3, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {2, 0, 0}, {5, 0, 0}})));

    // At right angles to the direction a point counts ahead; equal distances keep their order.
    points = Points({{0, 0, 0}, {0, 5, 0}, {3, 4, 0}, {0, -5, 0}, {-4, 3, 0}});
    // The keys are 0, 5, 5, 5 and -5. Only (-4, 3, 0) makes more than a right angle with +X, so it
    // alone moves to the front and the three fives stay in the order given.
    EXPECT_EQ(VqFun::ent::SortPoints(points, AcGeVector3d(1, 0, 0)), 1);
    EXPECT_EQ(Coords(points),
              Coords(Points({{-4, 3, 0}, {0, 0, 0}, {0, 5, 0}, {3, 4, 0}, {0, -5, 0}})));

    // Along a line's direction, the same.
    points = Points({{0, 0, 0}, {5, 0, 0}, {-3, 0, 0}});
    // The segment runs from x = 10 to x = 0, so its direction is -X and the keys of the three
    // points become 0, -5 and 3.
    const AcGeLineSeg3d backwards(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(VqFun::ent::SortPoints(points, &backwards), 1);
    EXPECT_EQ(Coords(points), Coords(Points({{5, 0, 0}, {0, 0, 0}, {-3, 0, 0}})));
    // The cast picks the overload: there is also one that takes a curve pointer, so a bare nullptr
    // would be ambiguous.
    EXPECT_EQ(VqFun::ent::SortPoints(points, static_cast<const AcGeLinearEnt3d*>(nullptr)), 0);

    AcGePoint3dArray single = Points({{7, 7, 0}});
    EXPECT_EQ(VqFun::ent::SortPoints(single, AcGeVector3d(1, 0, 0)), 1);
    EXPECT_EQ(Coords(single), Coords(Points({{7, 7, 0}})));
}

TEST_F(PointSortingTest, IdsMoveWithTheirPoints) {
    AcGePoint3dArray points = Points({{0, 0, 0}, {4, 0, 0}, {-2, 0, 0}});
    AcDbObjectIdArray ids;
    for (int i = 0; i < 3; ++i) {
        ids.append(
            vqtest::AddToDrawing(new AcDbLine(points[i], points[i] + AcGeVector3d(0, 1, 0))));
    }
    // The sort rearranges ids itself, so the old order has to be copied to check which id went
    // where.
    const AcDbObjectIdArray original = ids;
    EXPECT_EQ(VqFun::ent::SortPoints(points, ids, AcGeVector3d(1, 0, 0)), 1);
    EXPECT_EQ(Coords(points), Coords(Points({{-2, 0, 0}, {0, 0, 0}, {4, 0, 0}})));
    ASSERT_EQ(ids.length(), 3);
    EXPECT_EQ(ids[0], original[2]);
    EXPECT_EQ(ids[1], original[0]);
    EXPECT_EQ(ids[2], original[1]);

    // Two ids are left for three points, which the sort must refuse. Along -X the points would
    // come out reversed, so an unchanged list shows that none of them moved before the refusal.
    ids.removeLast();
    const AcGePoint3dArray before = points;
    EXPECT_EQ(VqFun::ent::SortPoints(points, ids, AcGeVector3d(-1, 0, 0)), 0);
    EXPECT_EQ(Coords(points), Coords(before));
}

TEST_F(PointSortingTest, AlongCurvesAndEdgesByParameter) {
    // An L-shaped open polyline: the parameters run round the corner.
    const auto corner = vqtest::MakePolyline({{0, 0}, {10, 0}, {10, 10}}, false);
    // A polyline's parameter is the segment's index plus the fraction along it, so these points
    // lie at 1.7, 0.3, 1 and 0.
    AcGePoint3dArray points = Points({{10, 7, 0}, {3, 0, 0}, {10, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(VqFun::ent::SortPoints(points, corner.get()), 1);
    EXPECT_EQ(Coords(points), Coords(Points({{0, 0, 0}, {3, 0, 0}, {10, 0, 0}, {10, 7, 0}})));

    // (5, 5, 0) is 5 away from both legs and has no parameter. The two points before it are out of
    // order on purpose: a sort that gave up halfway could leave them swapped.
    AcGePoint3dArray withStray = Points({{10, 7, 0}, {3, 0, 0}, {5, 5, 0}});
    const AcGePoint3dArray before = withStray;
    EXPECT_EQ(VqFun::ent::SortPoints(withStray, corner.get()), 0);
    EXPECT_EQ(Coords(withStray), Coords(before));
    EXPECT_EQ(VqFun::ent::SortPoints(withStray, static_cast<const AcDbCurve*>(nullptr)), 0);

    // A clockwise half circle edge from (10, 0) over (0, 10) to (-10, 0) run backwards.
    const CGeBorder arc(AcGePoint3d(-10, 0, 0), AcGePoint3d(10, 0, 0), -1.0);
    // The edge starts at (-10, 0, 0), so this list runs against it and has to come out reversed.
    points = Points({{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}});
    EXPECT_EQ(VqFun::ent::SortPoints(points, arc), 1);
    EXPECT_EQ(Coords(points), Coords(Points({{-10, 0, 0}, {0, 10, 0}, {10, 0, 0}})));
    // (0, -10, 0) is on the full circle but on the half that the edge leaves out, so lying at the
    // right radius is not enough.
    AcGePoint3dArray offEdge = Points({{10, 0, 0}, {0, -10, 0}});
    EXPECT_EQ(VqFun::ent::SortPoints(offEdge, arc), 0);
    EXPECT_EQ(Coords(offEdge), Coords(Points({{10, 0, 0}, {0, -10, 0}})));
}

TEST_F(PointSortingTest, ByDistanceAndByAngle) {
    AcGePoint3dArray points = Points({{5, 0, 0}, {0, 1, 0}, {-3, 0, 0}, {0, -1, 0}});
    // The distances are 5, 1, 3 and 1, without a sign: (-3, 0, 0) sorts by 3, and the two points
    // at distance 1 keep their order.
    VqFun::ent::SortByDist(AcGePoint3d(0, 0, 0), points);
    EXPECT_EQ(Coords(points), Coords(Points({{0, 1, 0}, {0, -1, 0}, {-3, 0, 0}, {5, 0, 0}})));

    // Angles from +X about +Z run counter-clockwise; about -Z clockwise.
    const AcGePoint3d base(1, 1, 0);
    const AcGePoint3d onX(2, 1, 0);
    // Seen from the base (1, 1, 0), these lie at 270, 180, 90 and 0 degrees counter-clockwise from
    // onX. About -Z, the 90 and 270 change places while 0 and 180 stay.
    const AcGePoint3dArray around = Points({{1, 0, 0}, {0, 1, 0}, {1, 2, 0}, {3, 1, 0}});
    points = around;
    VqFun::ent::SortByAng(base, AcGeVector3d(0, 0, 1), onX, points);
    EXPECT_EQ(Coords(points), Coords(Points({{3, 1, 0}, {1, 2, 0}, {0, 1, 0}, {1, 0, 0}})));
    points = around;
    VqFun::ent::SortByAng(base, AcGeVector3d(0, 0, -1), onX, points);
    EXPECT_EQ(Coords(points), Coords(Points({{3, 1, 0}, {1, 0, 0}, {0, 1, 0}, {1, 2, 0}})));
}

// The exchange sort the order is defined by: neighbours swap only when the first key is
// strictly greater.
void ReferenceSort(std::vector<double>& keys, AcGePoint3dArray& points) {
    for (size_t pass = 0; pass < keys.size(); ++pass) {
        // After each pass the largest key left has reached the end, so the range shrinks by one.
        // Keys and points must be equally long, since each swap is made in both to keep them
        // paired.
        for (size_t j = 0; j + 1 < keys.size() - pass; ++j) {
            if (keys[j] > keys[j + 1]) {
                std::swap(keys[j], keys[j + 1]);
                points.swap(static_cast<int>(j), static_cast<int>(j + 1));
            }
        }
    }
}

TEST_F(PointSortingTest, SameOrderAsTheExchangeSortWithTiesAndDuplicates) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> coordinate(-4, 4);
    for (int round = 0; round < 300; ++round) {
        // Points on a small grid: many equal distances between different points, and
        // duplicates.
        AcGePoint3dArray points;
        // At least one point is drawn, because the keys below are measured from points[0].
        for (int i = 0, count = 1 + round % 40; i < count; ++i) {
            points.append(AcGePoint3d(coordinate(random), coordinate(random), 0));
        }
        // The added 0.5 keeps y between -3.5 and 4.5 and never zero, so the direction always has a
        // length.
        const AcGeVector3d direction(coordinate(random), coordinate(random) + 0.5, 0);
        std::vector<double> keys;
        for (const AcGePoint3d& p : points) {
            const AcGeVector3d offset = p - points[0];
            // More than a right angle from the direction means behind the first point, hence a
            // negative key. A duplicate of the first point gets 0.0 or -0.0, which compare equal,
            // so either branch gives the same order.
            keys.push_back(offset.angleTo(direction) > std::acos(0.0) ? -offset.length()
                                                                      : offset.length());
        }
        AcGePoint3dArray expected = points;
        ReferenceSort(keys, expected);

        ASSERT_EQ(VqFun::ent::SortPoints(points, direction), 1);
        EXPECT_EQ(Coords(points), Coords(expected)) << "round " << round;
    }
}

}  // namespace
