/*
 * Checks the 3D and 2D matrices by applying them to points and vectors whose images can be worked
 * out by hand. A matrix stands to the left of what it transforms, so in a product the right factor
 * acts first; the tests on centres, frames and inverses rely on that order. Quarter turns by kPi /
 * 2 leave rounding residue, so results are compared through isEqualTo with its default tolerance,
 * and determinants through EXPECT_NEAR.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/ge/AcGeMatrix2d.h"
#include "host/ge/AcGeMatrix3d.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(GeMatrix3d, TranslationMovesPointsNotVectors) {
    const AcGeMatrix3d m = AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3));
    EXPECT_TRUE((m * AcGePoint3d(1, 1, 1)).isEqualTo(AcGePoint3d(2, 3, 4)));
    EXPECT_TRUE((m * AcGeVector3d(1, 1, 1)).isEqualTo(AcGeVector3d(1, 1, 1)));
    AcGePoint3d p(0, 0, 0);
    p.transformBy(m);
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(1, 2, 3)));
}

TEST(GeMatrix3d, RotationKeepsItsCentre) {
    const AcGePoint3d centre(10, 0, 0);
    const AcGeMatrix3d m = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, centre);
    EXPECT_TRUE((m * centre).isEqualTo(centre));
    // The point lies 1 from the centre towards +X; a counter-clockwise quarter turn puts it 1
    // towards +Y, at (10, 1), and its height 2 is kept.
    EXPECT_TRUE((m * AcGePoint3d(11, 0, 2)).isEqualTo(AcGePoint3d(10, 1, 2)));
    const AcGeMatrix3d back = AcGeMatrix3d::rotation(-kPi / 2, AcGeVector3d::kZAxis, centre);
    EXPECT_TRUE((back * m).isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST(GeMatrix3d, ProductAppliesTheRightFactorFirst) {
    const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0));
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis);
    // With turn * move the origin first goes to (1, 0, 0) and is then turned to (0, 1, 0). In the
    // other order the turn leaves the origin in place and only the move shows.
    EXPECT_TRUE(((turn * move) * AcGePoint3d::kOrigin).isEqualTo(AcGePoint3d(0, 1, 0)));
    EXPECT_TRUE(((move * turn) * AcGePoint3d::kOrigin).isEqualTo(AcGePoint3d(1, 0, 0)));
    AcGeMatrix3d m = move;
    m.preMultBy(turn);
    EXPECT_TRUE(m.isEqualTo(turn * move));
    // preMultBy changed m in place, so it is reset before the argument is put on the right
    // instead.
    m = move;
    m.postMultBy(turn);
    EXPECT_TRUE(m.isEqualTo(move * turn));
}

TEST(GeMatrix3d, ScalingAndMirroring) {
    const AcGeMatrix3d s = AcGeMatrix3d::scaling(800.0, AcGePoint3d::kOrigin);
    EXPECT_TRUE((s * AcGePoint3d(1, 2, 0)).isEqualTo(AcGePoint3d(800, 1600, 0)));
    const AcGeMatrix3d s2 = AcGeMatrix3d::scaling(2.0, AcGePoint3d(1, 1, 1));
    // Only the offset from the centre is scaled: x is 1 away and ends 2 away, at 3, while y and z
    // lie on the centre and stay.
    EXPECT_TRUE((s2 * AcGePoint3d(2, 1, 1)).isEqualTo(AcGePoint3d(3, 1, 1)));
    // The normal has length 2 on purpose: only its direction may count. x = 7 lies 2 beyond the
    // plane x = 5 and lands 2 before it, at 3.
    const AcGeMatrix3d plane = AcGeMatrix3d::mirroring(AcGePoint3d(5, 0, 0), AcGeVector3d(2, 0, 0));
    EXPECT_TRUE((plane * AcGePoint3d(7, 3, 4)).isEqualTo(AcGePoint3d(3, 3, 4)));
    EXPECT_NEAR(plane.det(), -1.0, 1e-12);
    const AcGeMatrix3d point = AcGeMatrix3d::mirroring(AcGePoint3d(1, 1, 1));
    // Mirroring in a point gives 2 * centre - p, here (2 - 2, 2 - 3, 2 - 4).
    EXPECT_TRUE((point * AcGePoint3d(2, 3, 4)).isEqualTo(AcGePoint3d(0, -1, -2)));
}

TEST(GeMatrix3d, CoordSystemPlacesTheWorldFrame) {
    const AcGePoint3d origin(100, 200, 300);
    const AcGeVector3d x(0, 1, 0), y(-1, 0, 0), z(0, 0, 1);
    AcGeMatrix3d m;
    m.setCoordSystem(origin, x, y, z);
    EXPECT_TRUE((m * AcGePoint3d::kOrigin).isEqualTo(origin));
    EXPECT_TRUE((m * AcGePoint3d(1, 0, 0)).isEqualTo(origin + x));
    // The frame's axes are the images of the world axes, so two units along world Y become 2 *
    // (-1, 0, 0) and the point lands at (98, 200, 300).
    EXPECT_TRUE((m * AcGePoint3d(0, 2, 0)).isEqualTo(origin + 2 * y));
    // The inverse maps placed points back into the frame.
    EXPECT_TRUE((m.inverse() * (origin + 3 * x + 4 * z)).isEqualTo(AcGePoint3d(3, 0, 4)));
    AcGePoint3d o;
    AcGeVector3d gx, gy, gz;
    m.getCoordSystem(o, gx, gy, gz);
    EXPECT_TRUE(o.isEqualTo(origin));
    EXPECT_TRUE(gy.isEqualTo(y));
}

TEST(GeMatrix3d, AlignCoordSysMapsFrameToFrame) {
    const AcGePoint3d fromO(1, 1, 0), toO(0, 0, 10);
    const AcGeVector3d fx(1, 0, 0), fy(0, 1, 0), fz(0, 0, 1);
    const AcGeVector3d tx(0, 0, 1), ty(1, 0, 0), tz(0, 1, 0);
    const AcGeMatrix3d m = AcGeMatrix3d::alignCoordSys(fromO, fx, fy, fz, toO, tx, ty, tz);
    // The coordinates 2, 3, 4 along the source axes are reused along the target axes: (3, 4, 4)
    // goes to (3, 4, 12).
    EXPECT_TRUE((m * (fromO + 2 * fx + 3 * fy + 4 * fz)).isEqualTo(toO + 2 * tx + 3 * ty + 4 * tz));
    // A zero z axis flattens the source frame, which then has no inverse; the expected answer is
    // the identity.
    const AcGeMatrix3d flat =
        AcGeMatrix3d::alignCoordSys(fromO, fx, fy, AcGeVector3d(), toO, tx, ty, tz);
    EXPECT_TRUE(flat.isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST(GeMatrix3d, PlaneFrameMapsTheNormalToZ) {
    const AcGeVector3d n = AcGeVector3d(1, 2, 2).normal();
    const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(n);
    EXPECT_TRUE((toPlane * n).isEqualTo(AcGeVector3d::kZAxis));
    // The two plane matrices must undo each other, whichever x and y axes they choose within the
    // plane.
    EXPECT_TRUE((toPlane * AcGeMatrix3d::planeToWorld(n)).isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST(GeMatrix3d, InverseOfAGeneralMatrix) {
    // Read from the right: translate, scale by 3, then rotate about an axis that is neither a unit
    // vector nor through the origin.
    AcGeMatrix3d m = AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, 3), AcGePoint3d(4, 5, 6)) *
                     AcGeMatrix3d::scaling(3.0) * AcGeMatrix3d::translation(AcGeVector3d(-1, 0, 2));
    m.entry[3][0] = 0.01;  // a projective row too
    AcGeMatrix3d inv;
    ASSERT_TRUE(m.inverse(inv));
    EXPECT_TRUE((m * inv).isEqualTo(AcGeMatrix3d::kIdentity));
    EXPECT_TRUE((inv * m).isEqualTo(AcGeMatrix3d::kIdentity));
    EXPECT_NEAR(m.det() * inv.det(), 1.0, 1e-9);
    AcGeMatrix3d copy = m;
    copy.invert();
    EXPECT_TRUE(copy.isEqualTo(inv));
}

TEST(GeMatrix3d, SingularOrBadMatrixReportsFailure) {
    const AcGeMatrix3d flat = AcGeMatrix3d::scaling(0.0);
    // A translation other than the identity, so that a failed inverse that wrote to its output
    // would be noticed.
    AcGeMatrix3d out = AcGeMatrix3d::translation(AcGeVector3d(1, 1, 1));
    const AcGeMatrix3d before = out;
    EXPECT_FALSE(flat.inverse(out));
    EXPECT_TRUE(out.isEqualTo(before));
    EXPECT_TRUE(flat.isSingular());
    // This form has no flag to report failure, so a singular matrix comes back as it was.
    EXPECT_TRUE(flat.inverse().isEqualTo(flat));
    AcGeMatrix3d nan;
    // A NaN compares false with everything, so a check of the form "determinant below a limit"
    // would let it through; the inverse must still report failure.
    nan.entry[1][1] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(nan.inverse(out));
    EXPECT_FALSE(AcGeMatrix3d::kIdentity.isSingular());
}

TEST(GeMatrix2d, RotationMirrorAndInverse) {
    const AcGeMatrix2d r = AcGeMatrix2d::rotation(kPi / 2, AcGePoint2d(1, 1));
    EXPECT_TRUE((r * AcGePoint2d(2, 1)).isEqualTo(AcGePoint2d(1, 2)));
    EXPECT_TRUE((r.inverse() * r).isEqualTo(AcGeMatrix2d::kIdentity));
    // In 2D the second argument is the direction of the mirror line, not a normal as for the 3D
    // plane. The line is y = 1, so y = 3 goes to -1.
    const AcGeMatrix2d m = AcGeMatrix2d::mirroring(AcGePoint2d(0, 1), AcGeVector2d(1, 0));
    EXPECT_TRUE((m * AcGePoint2d(5, 3)).isEqualTo(AcGePoint2d(5, -1)));
    EXPECT_NEAR(m.det(), -1.0, 1e-12);
    AcGeMatrix2d frame;
    frame.setCoordSystem(AcGePoint2d(10, 0), AcGeVector2d(0, 1), AcGeVector2d(-1, 0));
    // The image is (10, 0) + 1 * (0, 1) + 2 * (-1, 0) = (8, 1).
    EXPECT_TRUE((frame * AcGePoint2d(1, 2)).isEqualTo(AcGePoint2d(8, 1)));
    EXPECT_TRUE(AcGeMatrix2d::scaling(0.0).isSingular());
}

}  // namespace
