// Properties of the curve crossings over random segments and arcs (fixed seed): every point
// found lies on the curves it was asked of, crossings as the curves stand win over extension,
// and moving both curves moves the points with them.

#include <cmath>
#include <memory>
#include <random>

#include "geometry/CVQGeoOpr.h"
#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeLine2d.h"
#include "host/ge/AcGeLineSeg2d.h"
#include "tests/geometry/GeometryExpect.h"
#include "tests/support/HostSession.h"

namespace {

using vqtest::Near;

// Points computed at coordinates up to 10^4 agree to well below this.
constexpr double kOnCurveTol = 1e-7;
// With the fixed seed the case number printed by a failure stands for the same pair of curves on
// each run of one build. Raising the count keeps the earlier cases and adds new ones after them.
constexpr int kCases = 400;

// One generator in the fixture feeds the curves and the codes. GoogleTest builds a fresh fixture
// for each test, so both tests start again from the seed and neither depends on what the other has
// drawn.
class CurveCrossingPropertiesTest : public vqtest::HostSession {
  protected:
    CVQGeoOpr* geo() { return CVQGeoOpr::Instance(); }

    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(m_random);
    }
    AcGePoint2d Point() { return AcGePoint2d(Uniform(-100, 100), Uniform(-100, 100)); }
    AcGeLineSeg2d Segment() { return AcGeLineSeg2d(Point(), Point()); }
    AcGeCircArc2d Arc() {
        // The size of the bulge stays between 0.05 and 2.0 and a separate draw picks its sign, so
        // arcs turn both ways and none comes out straight. Taken as the tangent of a quarter of
        // the sweep, that range runs from about 11 to about 254 degrees.
        const double bulge = Uniform(0.05, 2.0) * (Uniform(0, 1) < 0.5 ? -1 : 1);
        return AcGeCircArc2d(Point(), Point(), bulge);
    }
    int Code() { return std::uniform_int_distribution<int>(0, 3)(m_random); }

  private:
    std::mt19937 m_random{20240611};
};

// On the curve extended as its code says: a segment's line or ray, an arc's circle.
bool OnExtended(const AcGeLineSeg2d& seg, int code, const AcGePoint2d& p) {
    // GetLineExtend hands over a new object, which the unique_ptr deletes. Its kind follows the
    // code, so distanceTo measures to the nearest point of a ray, a line or the bare segment, and
    // a point behind a ray's start fails.
    std::unique_ptr<AcGeLinearEnt2d> line(CVQGeoOpr::Instance()->GetLineExtend(&seg, code));
    return line->distanceTo(p) < kOnCurveTol;
}
bool OnCircle(const AcGeCircArc2d& arc, const AcGePoint2d& p) {
    return std::fabs(arc.center().distanceTo(p) - arc.radius()) < kOnCurveTol;
}
bool OnLine(const AcGeLineSeg2d& seg, const AcGePoint2d& p) {
    return AcGeLine2d(seg.startPoint(), seg.endPoint()).distanceTo(p) < kOnCurveTol;
}

TEST_F(CurveCrossingPropertiesTest, SegmentPairs) {
    const AcGeVector2d shift(12345.0, -6789.0);
    // Each pass draws two segments and two codes in turn. Adding or moving a draw changes the
    // inputs of the passes after it.
    for (int i = 0; i < kCases; ++i) {
        const AcGeLineSeg2d a = Segment();
        const AcGeLineSeg2d b = Segment();
        const int ext1 = Code();
        const int ext2 = Code();
        AcGePoint2dArray extended;
        geo()->IntersectExtend(&a, &b, ext1, ext2, extended);
        ASSERT_LE(extended.length(), 1);
        AcGePoint2d asTheyStand;
        if (a.intersectWith(b, asTheyStand)) {
            // This has to stop the test, because extended[0] is read next.
            ASSERT_EQ(extended.length(), 1) << i;
            EXPECT_TRUE(Near(extended[0], asTheyStand, kOnCurveTol)) << i;
        }
        for (int k = 0; k < extended.length(); ++k) {
            EXPECT_TRUE(OnExtended(a, ext1, extended[k]) && OnExtended(b, ext2, extended[k])) << i;
        }
        AcGePoint2dArray all;
        geo()->IntersectAll(&a, &b, all);
        // IntersectAll ignores the segments' ends, so its points are held against the whole lines
        // and not against the extension codes.
        for (int k = 0; k < all.length(); ++k) EXPECT_TRUE(OnLine(a, all[k]) && OnLine(b, all[k]));
        // Moved copies cross where the originals do, moved.
        const AcGeLineSeg2d movedA(a.startPoint() + shift, a.endPoint() + shift);
        const AcGeLineSeg2d movedB(b.startPoint() + shift, b.endPoint() + shift);
        AcGePoint2dArray moved;
        geo()->IntersectExtend(&movedA, &movedB, ext1, ext2, moved);
        ASSERT_EQ(moved.length(), extended.length()) << i;
        for (int k = 0; k < moved.length(); ++k) {
            // The tolerance is ten times wider than kOnCurveTol because the shift carries x beyond
            // 10^4, where doubles are coarser.
            EXPECT_TRUE(Near(moved[k], extended[k] + shift, 1e-6)) << i;
        }
    }
}

TEST_F(CurveCrossingPropertiesTest, ArcPairsAndArcSegmentPairs) {
    for (int i = 0; i < kCases; ++i) {
        const AcGeCircArc2d a = Arc();
        const AcGeCircArc2d b = Arc();
        const AcGeLineSeg2d seg = Segment();
        const int ext1 = Code();
        const int ext2 = Code();

        int n = 0;
        AcGePoint2d p1;
        AcGePoint2d p2;
        AcGePoint2dArray arcs;
        geo()->IntersectExtend(&a, &b, ext1, ext2, arcs);
        // Where the arcs already meet, both of their crossings may come back, so the count must
        // equal n. Extension is tried only when they do not meet, and then it gives one point at
        // most.
        if (a.intersectWith(b, n, p1, p2) && n > 0) {
            EXPECT_EQ(arcs.length(), n) << i;
        } else {
            EXPECT_LE(arcs.length(), 1) << i;
            if (ext1 == 0 && ext2 == 0) {
                EXPECT_EQ(arcs.length(), 0) << i;
            }
        }
        for (int k = 0; k < arcs.length(); ++k) {
            EXPECT_TRUE(OnCircle(a, arcs[k]) && OnCircle(b, arcs[k])) << i;
        }

        AcGePoint2dArray mixed;
        geo()->IntersectExtend(&a, &seg, ext1, ext2, mixed);
        if (a.intersectWith(seg, n, p1, p2) && n > 0) {
            EXPECT_EQ(mixed.length(), n) << i;
        } else {
            EXPECT_LE(mixed.length(), 1) << i;
        }
        for (int k = 0; k < mixed.length(); ++k) {
            // The arc is checked as a full circle whatever ext1 says, while the segment is checked
            // against its own code.
            EXPECT_TRUE(OnCircle(a, mixed[k]) && OnExtended(seg, ext2, mixed[k])) << i;
        }

        AcGePoint2dArray all;
        geo()->IntersectAll(&a, &seg, all);
        for (int k = 0; k < all.length(); ++k) {
            EXPECT_TRUE(OnCircle(a, all[k]) && OnLine(seg, all[k])) << i;
        }
    }
}

}  // namespace
