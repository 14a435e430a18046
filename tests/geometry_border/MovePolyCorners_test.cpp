// The corner steps of CMovePoly, reached through a subclass.

#include <cmath>

#include "geometry/MovePoly.h"
#include "tests/support/HostSession.h"

namespace {

constexpr double kPointTol = 1e-6;
const double kQuarterBulge = std::tan(3.14159265358979323846 / 8);

class Corners : public CMovePoly {
  public:
    using CMovePoly::MoveArcArc;
    using CMovePoly::MoveArcLine;
    using CMovePoly::MoveBorder;
};

class MovePolyCorners : public vqtest::HostSession {
  protected:
    Corners corners;
};

// A quarter circle about the origin of radius 50 arriving at (0, -50) heading +x, and the
// line leaving it along +x: the line is tangent to the arc there.
const CGeBorder kArc(AcGePoint3d(-50, 0, 0), AcGePoint3d(0, -50, 0), kQuarterBulge);
const CGeBorder kLine(AcGePoint3d(0, -50, 0), AcGePoint3d(100, -50, 0));
// The same the other way: a line arriving at (0, -50) along +x, and the quarter circle
// leaving it.
const CGeBorder kLineBefore(AcGePoint3d(-100, -50, 0), AcGePoint3d(0, -50, 0));
const CGeBorder kArcAfter(AcGePoint3d(0, -50, 0), AcGePoint3d(50, 0, 0), kQuarterBulge);

TEST_F(MovePolyCorners, TangentArcAndLineMeetOnBothOffsets) {
    struct Case {
        double arcDist;
        double lineDist;
        // Where the corner lies along the line, with the arc first and with the line first.
        double xArcFirst;
        double xLineFirst;
    };
    const double h = std::sqrt(60.0 * 60.0 - 55.0 * 55.0);
    const double k = std::sqrt(40.0 * 40.0 - 20.0 * 20.0);
    // The line moved beyond the centre, short of it, and alike with the arc: the crossing
    // ahead along the line. With the arc moved farther than the line, the line first and the
    // crossing ahead, the line would run on within the arc's distance of it: the crossing
    // behind.
    const Case cases[] = {{10, 70, k, k}, {10, 30, k, k}, {10, 10, 0, 0}, {-10, -5, h, -h}};
    for (const Case& c : cases) {
        for (int arcFirst : {1, 0}) {
            AcGePoint3d corner;
            const int found =
                arcFirst ? corners.MoveArcLine(kLine.GetPointBegin(), kArc, c.arcDist, kLine,
                                               c.lineDist, 1, corner)
                         : corners.MoveArcLine(kArcAfter.GetPointBegin(), kArcAfter, c.arcDist,
                                               kLineBefore, c.lineDist, 0, corner);
            ASSERT_EQ(found, 1) << c.arcDist << " " << c.lineDist;
            // On the offset line and on the offset circle.
            EXPECT_NEAR(corner.y, -50 + c.lineDist, kPointTol) << c.arcDist << " " << c.lineDist;
            EXPECT_NEAR(corner.distanceTo(AcGePoint3d::kOrigin), 50 - c.arcDist, kPointTol);
            EXPECT_NEAR(corner.x, arcFirst ? c.xArcFirst : c.xLineFirst, kPointTol)
                << c.arcDist << " " << c.lineDist << ", arc first " << arcFirst;
        }
    }
}

TEST_F(MovePolyCorners, ArcShrunkThroughItsCentreHasNoCorner) {
    AcGePoint3d corner(1, 2, 3);
    EXPECT_EQ(corners.MoveArcLine(kLine.GetPointBegin(), kArc, 60, kLine, 0, 1, corner), 0);
    // Two arcs of radius 50 about centres 100 apart, the first shrunk below nothing.
    const CGeBorder first(AcGePoint3d(-50, 0, 0), AcGePoint3d(50, 0, 0), 1);
    const CGeBorder second(AcGePoint3d(50, 0, 0), AcGePoint3d(150, 0, 0), -1);
    EXPECT_EQ(corners.MoveArcArc(AcGePoint3d(50, 0, 0), first, 60, second, 0, corner), 0);
    EXPECT_EQ(corner, AcGePoint3d(1, 2, 3));
}

TEST_F(MovePolyCorners, ConcentricArcsPastTheParallelTestHaveNoCorner) {
    const CGeBorder first(AcGePoint3d(50, 0, 0), AcGePoint3d(0, 50, 0), kQuarterBulge);
    const CGeBorder second(AcGePoint3d(0, 50, 0), AcGePoint3d(-50, 0, 0), kQuarterBulge);
    AcGePoint3d corner;
    EXPECT_EQ(corners.MoveArcArc(AcGePoint3d(0, 50, 0), first, 10, second, 20, corner), 0);
    EXPECT_EQ(corners.MoveBorder(first, 10, second, 20, corner, 0.087, 0.0), 0);
}

}  // namespace
