// GetGongPoly: the two-vertex arch profile between two points.

#include <cmath>

#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/ge/AcGeCircArc2d.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::Near;

class ArchProfileTest : public vqtest::HostSession {
  protected:
    CVQGeoOpr* geo() { return CVQGeoOpr::Instance(); }
};

TEST_F(ArchProfileTest, LevelSpanOfTenWithRiseTwo) {
    AcDbPolyline out;
    ASSERT_EQ(geo()->GetGongPoly(AcGePoint3d(3, 4, 0), AcGePoint3d(9, 12, 0), 2.0, out), 1);
    ASSERT_EQ(out.numVerts(), 2u);
    AcGePoint2d first;
    AcGePoint2d second;
    double bulge = 0.0;
    out.getPointAt(0, first);
    out.getPointAt(1, second);
    out.getBulgeAt(0, bulge);
    EXPECT_TRUE(Near(first, AcGePoint2d(0, 0)));
    EXPECT_TRUE(Near(second, AcGePoint2d(10, 0)));
    EXPECT_NEAR(bulge, -0.4, 1e-12);
    // θ of about 87.21° and the circle's centre 5.25 below the chord.
    EXPECT_NEAR(4 * std::atan(std::fabs(bulge)) * 180 / std::acos(-1.0), 87.21, 0.01);
    const AcGeCircArc2d arch(first, second, bulge);
    EXPECT_TRUE(Near(arch.center(), AcGePoint2d(5, -5.25)));
    EXPECT_NEAR(arch.center().y + arch.radius(), 2.0, 1e-12);
}

// The arch over a chord that climbs (or falls, b < 0) by b along the span a, with the
// included angle of the bulge: the height of its circle's top above the start.
double TopAboveStart(double a, double b, double bulge) {
    const double theta = 4 * std::atan(std::fabs(bulge));
    const double chord = std::hypot(a, b);
    const double radius = chord / (2 * std::sin(theta / 2));
    // The centre lies below the chord (the arc runs clockwise over it).
    const double toCentre = radius * std::cos(theta / 2);
    const double centreY = b / 2 - toCentre * (a / chord);
    return centreY + radius;
}

TEST_F(ArchProfileTest, SpansEitherWayKeepTheirTopAtTheRiseAboveTheStart) {
    struct Case {
        AcGePoint3d p1, p2;
        double rise;
    };
    const Case cases[] = {
        {{0, 0, 0}, {6, 8, 2}, 3.0},
        {{0, 0, 5}, {10, 0, 6}, 2.5},
        {{100, 50, 0}, {100, 90, 10}, 15.0},
        // Falling spans: the top lies the rise above the higher start too.
        {{0, 0, 0}, {10, 0, -2}, 3.0},
        {{0, 0, 2}, {6, 8, 0}, 3.0},
        {{0, 0, 6}, {10, 0, 5}, 0.5},
        {{100, 50, 10}, {100, 90, 0}, 15.0},
    };
    for (const Case& c : cases) {
        AcDbPolyline out;
        ASSERT_EQ(geo()->GetGongPoly(c.p1, c.p2, c.rise, out), 1);
        AcGePoint2d first;
        AcGePoint2d second;
        double bulge = 0.0;
        out.getPointAt(0, first);
        out.getPointAt(1, second);
        out.getBulgeAt(0, bulge);
        EXPECT_TRUE(Near(first, AcGePoint2d(0, c.p1.z)));
        // The second vertex lies the points' distance in space along, not their span.
        EXPECT_TRUE(Near(second, AcGePoint2d(c.p1.distanceTo(c.p2), c.p2.z)));
        EXPECT_LT(bulge, 0.0);
        const double a = c.p1.convert2d().distanceTo(c.p2.convert2d());
        EXPECT_NEAR(TopAboveStart(a, c.p2.z - c.p1.z, bulge), c.rise, 1e-9)
            << "to (" << c.p2.x << ", " << c.p2.y << ", " << c.p2.z << "), bulge " << bulge;
    }
}

TEST_F(ArchProfileTest, NoArchLeavesTheOutputAlone) {
    struct Case {
        AcGePoint3d p1, p2;
        double rise;
        const char* what;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 5}, 1.0, "a rise below the higher end: no root"},
        {{0, 0, 0}, {10, 0, 0}, 0.0, "no rise"},
        {{0, 0, 0}, {10, 0, 3}, 0.0, "no rise, climbing"},
        {{5, 5, 0}, {5, 5, 4}, 2.0, "one point above the other"},
        {{5, 5, 0}, {5, 5, 0}, 2.0, "one point"},
    };
    for (const Case& c : cases) {
        AcDbPolyline out;
        out.addVertexAt(0, AcGePoint2d(7, 7), 0.5);
        EXPECT_EQ(geo()->GetGongPoly(c.p1, c.p2, c.rise, out), 0) << c.what;
        ASSERT_EQ(out.numVerts(), 1u) << c.what;
        AcGePoint2d kept;
        out.getPointAt(0, kept);
        EXPECT_TRUE(Near(kept, AcGePoint2d(7, 7))) << c.what;
    }
}

}  // namespace
