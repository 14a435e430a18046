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

TEST_F(MovePolyCorners, TangentArcAndLineMeetOnBothOffsets) {
    struct Case {
        double arcDist;
        double lineDist;
    };
    // The line moved beyond the centre, short of it, and alike with the arc.
    for (const Case c : {Case{10, 70}, Case{10, 30}, Case{10, 10}, Case{-10, -5}}) {
        for (int arcFirst : {1, 0}) {
            AcGePoint3d corner;
            const int found = arcFirst ? corners.MoveArcLine(kLine.GetPointBegin(), kArc, c.arcDist,
                                                             kLine, c.lineDist, 1, corner)
                                       : corners.MoveArcLine(kLine.GetPointBegin(), kArc, c.arcDist,
                                                             kLine, c.lineDist, 0, corner);
            ASSERT_EQ(found, 1) << c.arcDist << " " << c.lineDist;
            // On the offset line and on the offset circle.
            EXPECT_NEAR(corner.y, -50 + c.lineDist, kPointTol) << c.arcDist << " " << c.lineDist;
            EXPECT_NEAR(corner.distanceTo(AcGePoint3d::kOrigin), 50 - c.arcDist, kPointTol);
            EXPECT_GE(corner.x, -kPointTol) << "the crossing ahead along the line";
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
