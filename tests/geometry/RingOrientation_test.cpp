// Signed area and orientation of rings and polylines, through the loaded module.

#include "geometry/CVQGeoOpr.h"
#include "tests/geometry/PolylineShapes.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::MakePolyline;

// Checks the signed area and the turning sense of outlines given as 2D points, as 3D points and as
// polylines. A positive area means counter-clockwise, and the two orientation calls are expected
// to be exact opposites, so whatever is not counter-clockwise, even a ring without area or a null
// polyline, counts as clockwise. No drawing entities are needed, as the calls under test are
// static and take their input directly.
class RingOrientationTest : public vqtest::HostSession {};

AcGePoint2dArray Ring(const std::vector<AcGePoint2d>& points) {
    AcGePoint2dArray ring;
    for (const AcGePoint2d& p : points) ring.append(p);
    return ring;
}

TEST_F(RingOrientationTest, AreaAndOrientationOfPointRings) {
    struct Case {
        std::vector<AcGePoint2d> ring;
        double area;
    };
    // The areas can be worked by hand: the house is a 4 by 3 rectangle plus a roof of 4 · 2 / 2,
    // so 12 + 4 = 16, and the L is a 2 by 2 square less one unit square. The square at 1e6 must
    // give the same 100 as it would at the origin.
    const Case cases[] = {
        {{}, 0},
        {{{0, 0}, {5, 5}}, 0},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}, -1},
        {{{0, 0}, {4, 0}, {0, 3}}, 6},
        {{{0, 0}, {4, 0}, {4, 3}, {2, 5}, {0, 3}}, 16},                 // a house, 5 points
        {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},          // an L, concave
        {{{0, 0}, {3, 0}, {3, 1}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}, 5},  // 7 points
        {{{0, 0}, {1, 0}, {2, 0}}, 0},                                  // collinear
        {{{1e6, 1e6}, {1e6 + 10, 1e6}, {1e6 + 10, 1e6 + 10}, {1e6, 1e6 + 10}}, 100},
    };
    for (const Case& c : cases) {
        const AcGePoint2dArray flat = Ring(c.ring);
        AcGePoint3dArray raised;
        // Each point gets a different height, so the 3D overloads pass only if they ignore z and
        // measure the ring as seen from above.
        for (int i = 0; i < flat.length(); ++i)
            raised.append(AcGePoint3d(flat[i].x, flat[i].y, 7.0 * i));
        EXPECT_NEAR(CVQGeoOpr::AreaOfPolygon(flat), c.area, 1e-9) << c.ring.size() << " points";
        EXPECT_NEAR(CVQGeoOpr::AreaOfPolygon(raised), c.area, 1e-9) << c.ring.size() << " points";
        // The comparison is strict: the empty, two-point and collinear rings have area 0 and are
        // therefore expected to be clockwise.
        EXPECT_EQ(CVQGeoOpr::IsConterClock(flat), c.area > 0);
        EXPECT_EQ(CVQGeoOpr::IsConterClock(raised), c.area > 0);
        EXPECT_EQ(CVQGeoOpr::IsClockWise(flat), !(c.area > 0));
        EXPECT_EQ(CVQGeoOpr::IsClockWise(raised), !(c.area > 0));
    }
}

TEST_F(RingOrientationTest, OrientationOfPolylines) {
    struct Case {
        std::unique_ptr<AcDbPolyline> polyline;
        bool counterClockwise;
        const char* what;
    };
    // The open polyline would run counter-clockwise if it were closed, yet false is expected
    // because it is open. For the arch, the first arc's middle point is (5, 5); the ring (0, 0),
    // (5, 5), (10, 0), (5, 0.1) has area −24.5, while the vertices alone give +0.5. With bulge 0.2
    // the middle point is (5, −1) and the area is +5.5.
    Case cases[] = {
        {vqtest::MakeRectangle(0, 0, 10, 10), true, "a square"},
        {MakePolyline({{0, 10}, {10, 10}, {10, 0}, {0, 0}}, true), false, "a square reversed"},
        {MakePolyline({{0, 0}, {10, 0}, {10, 10}}, false), false, "an open polyline"},
        // Two vertices: the first bulge of a useful size decides.
        {MakePolyline({{0, 0, 0.0}, {10, 0, -1.0}}, true), false, "a half circle, clockwise"},
        {MakePolyline({{0, 0, 5e-7}, {10, 0, 1.0}}, true), true, "a tiny first bulge is skipped"},
        {MakePolyline({{0, 0, 5e-7}, {10, 0, -1.0}}, true), false, "skipped, then clockwise"},
        {MakePolyline({{0, 0, 1.0}, {10, 0, 1.0}}, true), true, "a circle"},
        {MakePolyline({{0, 0, -1.0}, {10, 0, -1.0}}, true), false, "a circle, clockwise"},
        // The vertices alone run counter-clockwise, but the first edge arches over them the
        // other way: the arc's middle point turns the ring.
        {MakePolyline({{0, 0, -1.0}, {10, 0}, {5, 0.1}}, true), false, "an arch over a sliver"},
        {MakePolyline({{0, 0, 0.2}, {10, 0}, {5, 0.1}}, true), true, "a sliver bent outwards"},
        // A needless collinear vertex is cleaned away first.
        {MakePolyline({{0, 0}, {5, 0}, {10, 0}, {10, 10}}, true), true, "with a needless vertex"},
        {MakePolyline({{0, 0}}, true), true, "one vertex"},
    };
    // A case owns its polyline through a unique_ptr and cannot be copied, so the loop has to bind
    // by reference.
    for (const Case& c : cases) {
        EXPECT_EQ(CVQGeoOpr::IsConterClock(c.polyline.get()), c.counterClockwise) << c.what;
        EXPECT_EQ(CVQGeoOpr::IsClockWise(c.polyline.get()), !c.counterClockwise) << c.what;
    }
    // The cast selects the polyline overload for the null argument.
    EXPECT_FALSE(CVQGeoOpr::IsConterClock(static_cast<const AcDbPolyline*>(nullptr)));
    EXPECT_TRUE(CVQGeoOpr::IsClockWise(static_cast<const AcDbPolyline*>(nullptr)));
}

}  // namespace
