/*
 * Checks the 3D and 2D vectors and points, the tolerances and the geometry arrays against values
 * worked out by hand. Results that doubles hold exactly, such as 3-4-5 lengths, are compared with
 * EXPECT_EQ, and rounded ones with EXPECT_NEAR or isEqualTo. Without a tolerance argument,
 * isEqualTo follows the global AcGeContext::gTol, state shared across tests, so a test that
 * changes it has to put it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/ge/AcGeArrays.h"
#include "host/ge/AcGeMatrix2d.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// An absolute bound, meant for angles and lengths of a few units; at much larger values ordinary
// rounding would exceed it.
constexpr double kEps = 1e-12;

TEST(GeVector3d, NewValuesAreZero) {
    const AcGeVector3d v;
    const AcGePoint3d p;
    EXPECT_EQ(v.x, 0.0);
    EXPECT_EQ(v.z, 0.0);
    EXPECT_EQ(p.y, 0.0);
    EXPECT_TRUE(v.isZeroLength());
}

TEST(GeVector3d, CrossProductIsRightHanded) {
    const AcGeVector3d z = AcGeVector3d::kXAxis.crossProduct(AcGeVector3d::kYAxis);
    EXPECT_TRUE(z.isEqualTo(AcGeVector3d::kZAxis));
    EXPECT_TRUE(
        AcGeVector3d::kZAxis.crossProduct(AcGeVector3d::kXAxis).isEqualTo(AcGeVector3d::kYAxis));
}

TEST(GeVector3d, UnsignedAngleLiesInZeroToPi) {
    const AcGeVector3d x = AcGeVector3d::kXAxis;
    EXPECT_NEAR(x.angleTo(AcGeVector3d(0, 1, 0)), kPi / 2, kEps);
    // Turning to -Y gives the same angle as turning to +Y: without a reference vector the sense of
    // rotation is lost.
    EXPECT_NEAR(x.angleTo(AcGeVector3d(0, -1, 0)), kPi / 2, kEps);
    EXPECT_NEAR(x.angleTo(AcGeVector3d(-1, 0, 0)), kPi, kEps);
    EXPECT_NEAR(x.angleTo(AcGeVector3d(1e-9, 1e-9, 0)), kPi / 4, kEps);  // scale-free
}

TEST(GeVector3d, SignedAngleIsCounterClockwiseAboutTheReference) {
    struct Case {
        AcGeVector3d to;
        AcGeVector3d reference;
        double expected;
    };
    // Reversing the reference looks at the turn from the other side, so a quarter turn becomes
    // three quarters: a becomes 2π - a.
    const Case cases[] = {
        {{0, 1, 0}, {0, 0, 1}, kPi / 2},      {{0, -1, 0}, {0, 0, 1}, 3 * kPi / 2},
        {{0, 1, 0}, {0, 0, -1}, 3 * kPi / 2}, {{0, -1, 0}, {0, 0, -1}, kPi / 2},
        {{1, 0, 0}, {0, 0, 1}, 0.0},          {{-1, 0, 0}, {0, 0, 1}, kPi},
        {{1, -1e-13, 0}, {0, 0, 1}, 0.0},  // just clockwise of +X rounds into [0, 2π)
    };
    for (const Case& c : cases) {
        const double a = AcGeVector3d::kXAxis.angleTo(c.to, c.reference);
        EXPECT_GE(a, 0.0);
        EXPECT_LT(a, 2 * kPi);
        // Compares around the circle: remainder folds the difference into [-π, π], so a result of
        // 2π - 1e-13 counts as 1e-13 away from an expected 0, not as a full turn away. The range
        // itself is checked by the two lines before.
        const double diff = std::remainder(a - c.expected, 2 * kPi);
        EXPECT_NEAR(diff, 0.0, 1e-12) << c.to.x << "," << c.to.y << " about z=" << c.reference.z;
    }
}

TEST(GeVector3d, RotateByTurnsAboutTheAxis) {
    AcGeVector3d v = AcGeVector3d::kXAxis;
    v.rotateBy(kPi / 2, AcGeVector3d::kZAxis);
    EXPECT_TRUE(v.isEqualTo(AcGeVector3d::kYAxis));
    // The axis points down, so a positive turn about it runs clockwise seen from above and undoes
    // the first one. Its length of 2 must not affect the angle.
    v.rotateBy(kPi / 2, AcGeVector3d(0, 0, -2));
    EXPECT_TRUE(v.isEqualTo(AcGeVector3d::kXAxis));
    AcGeVector3d ten = AcGeVector3d::kXAxis;
    // Each turn starts from the rounded result of the last; after 36 turns of 10° the accumulated
    // error must still be within tolerance.
    for (int i = 0; i < 36; ++i) ten.rotateBy(10.0 * kPi / 180.0, AcGeVector3d::kZAxis);
    EXPECT_TRUE(ten.isEqualTo(AcGeVector3d::kXAxis));
}

TEST(GeVector3d, PerpVectorIsUnitAndPerpendicular) {
    // The last input is almost the Z axis: its cross product with Z is only 0.001 long, yet the
    // result must have unit length.
    const AcGeVector3d inputs[] = {{0, 0, 1}, {0, 0, -3}, {1, 0, 0}, {1, 2, 3}, {0.001, 0, 1}};
    for (const AcGeVector3d& n : inputs) {
        const AcGeVector3d p = n.perpVector();
        EXPECT_NEAR(p.length(), 1.0, kEps);
        EXPECT_NEAR(p.dotProduct(n), 0.0, kEps);
    }
    // Many unit vectors are perpendicular to Z, so this pins which one is chosen. A zero vector
    // has no perpendicular direction and gives zero.
    EXPECT_TRUE(AcGeVector3d::kZAxis.perpVector().isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(AcGeVector3d().perpVector().isZeroLength());
}

TEST(GeVector3d, NormalizeLeavesZeroAndBadVectorsAlone) {
    AcGeVector3d v(3, 4, 0);
    EXPECT_NEAR(v.normal().length(), 1.0, kEps);
    EXPECT_EQ(v.length(), 5.0);  // normal() copies
    v.normalize();
    EXPECT_NEAR(v.x, 0.6, kEps);
    AcGeVector3d zero;
    // Dividing by the zero length would turn the components into NaN; likewise infinity over
    // infinity for the vector below.
    zero.normalize();
    EXPECT_TRUE(zero.isZeroLength());
    const double inf = std::numeric_limits<double>::infinity();
    AcGeVector3d bad(inf, 0, 0);
    bad.normalize();
    EXPECT_EQ(bad.x, inf);
    EXPECT_FALSE(AcGeVector3d(std::nan(""), 0, 0).isZeroLength());
    EXPECT_FALSE(AcGeVector3d(std::nan(""), 0, 0).isEqualTo(AcGeVector3d(std::nan(""), 0, 0)));
}

TEST(GeVector3d, ParallelAndPerpendicular) {
    EXPECT_TRUE(AcGeVector3d(1, 1, 0).isParallelTo(AcGeVector3d(-2, -2, 0)));
    EXPECT_FALSE(AcGeVector3d(1, 1, 0).isCodirectionalTo(AcGeVector3d(-2, -2, 0)));
    EXPECT_TRUE(AcGeVector3d(1, 1, 0).isCodirectionalTo(AcGeVector3d(5, 5, 0)));
    // The directions differ by about 0.0005 radians, which the default tolerance must still tell
    // apart.
    EXPECT_FALSE(AcGeVector3d(1, 1, 0).isParallelTo(AcGeVector3d(1, 1.001, 0)));
    // A zero vector has no direction, so it does not count as parallel to an axis.
    EXPECT_FALSE(AcGeVector3d().isParallelTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(AcGeVector3d(1, 1, 0).isPerpendicularTo(AcGeVector3d(-1, 1, 7)));
}

TEST(GeTolerance, CallerToleranceDecidesEquality) {
    const AcGePoint3d a(1000, 2000, 0);
    const AcGePoint3d b(1000.0005, 2000, 0);
    EXPECT_FALSE(a.isEqualTo(b));
    AcGeTol tol;
    tol.setEqualPoint(0.001);
    EXPECT_TRUE(a.isEqualTo(b, tol));
    // Setting the point tolerance must leave the vector tolerance at its global value.
    EXPECT_EQ(tol.equalVector(), AcGeContext::gTol.equalVector());
    // Points a rounding error apart at the far edge of a large drawing still compare equal.
    const AcGePoint3d far(1e6, 1e6, 0);
    // One representable step up in x and one down in y, each about 1.2e-10. The coordinates differ
    // bitwise, so operator== has to apply a tolerance as well.
    const AcGePoint3d nudged(std::nextafter(1e6, 2e6), std::nextafter(1e6, 0.0), 0);
    EXPECT_TRUE(far.isEqualTo(nudged));
    EXPECT_TRUE(far == nudged);
}

TEST(GeTolerance, GlobalToleranceIsUsedByDefault) {
    const AcGeTol saved = AcGeContext::gTol;
    const AcGePoint2d a(0, 0);
    const AcGePoint2d b(0.01, 0);
    EXPECT_FALSE(a.isEqualTo(b));
    AcGeContext::gTol.setEqualPoint(0.1);
    EXPECT_TRUE(a.isEqualTo(b));
    // Reached even when a check above fails, because EXPECT macros do not leave the test. An
    // ASSERT there would return early and leave the wide tolerance to later tests in the same
    // process.
    AcGeContext::gTol = saved;
}

TEST(GeVector2d, AngleAndPerpendicular) {
    // angle() counts counter-clockwise from +X without going negative, hence 3π/2 and not -π/2;
    // angleTo below is unsigned and gives π/2 for the same direction.
    EXPECT_NEAR(AcGeVector2d(0, -1).angle(), 3 * kPi / 2, kEps);
    EXPECT_NEAR(AcGeVector2d(-1, 0).angle(), kPi, kEps);
    EXPECT_EQ(AcGeVector2d(1, 0).angle(), 0.0);
    EXPECT_NEAR(AcGeVector2d(1, 0).angleTo(AcGeVector2d(0, -1)), kPi / 2, kEps);
    // A counter-clockwise quarter turn, (x, y) to (-y, x), that keeps the length; the 3D
    // perpVector returns a unit vector instead.
    EXPECT_TRUE(AcGeVector2d(2, 1).perpVector().isEqualTo(AcGeVector2d(-1, 2)));
    // The signed length of a projection onto a unit direction.
    const AcGeVector2d dir = AcGeVector2d(1, 1).normal();
    // The difference is (2, 0), and its dot product with (0.7071, 0.7071) is √2.
    EXPECT_NEAR((AcGePoint2d(3, 1) - AcGePoint2d(1, 1)).dotProduct(dir), std::sqrt(2.0), kEps);
}

TEST(GePoint2d, ArithmeticAndRotation) {
    AcGePoint2d p(2, 0);
    p.rotateBy(kPi / 2, AcGePoint2d(1, 0));
    EXPECT_TRUE(p.isEqualTo(AcGePoint2d(1, 1)));
    const AcGeVector2d d = AcGePoint2d(4, 6) - AcGePoint2d(1, 2);
    EXPECT_EQ(d.length(), 5.0);
    EXPECT_TRUE((AcGePoint2d(1, 2) + d).isEqualTo(AcGePoint2d(4, 6)));
    EXPECT_EQ(AcGePoint2d(1, 2).distanceTo(AcGePoint2d(4, 6)), 5.0);
}

TEST(GePoint3d, RotateAboutAPoint) {
    AcGePoint3d p(2, 0, 5);
    // The half turn takes x from 1 right of the axis to 1 left of it; z stays 5 although the axis
    // point has z = 0.
    p.rotateBy(kPi, AcGeVector3d::kZAxis, AcGePoint3d(1, 0, 0));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(0, 0, 5)));
}

TEST(GeArrays, ArePlainAcArrays) {
    AcGePoint3dArray points;
    points.append(AcGePoint3d(1, 2, 3));
    points.append(AcGePoint3d(4, 5, 6));
    // Starts at a value that is no valid position, so the 1 checked below must come from find.
    int index = -1;
    EXPECT_TRUE(points.find(AcGePoint3d(4, 5, 6), index));
    EXPECT_EQ(index, 1);
    AcGeDoubleArray bulges;
    bulges.append(0.5);
    EXPECT_EQ(bulges.last(), 0.5);
    AcGePoint2dArray flat;
    flat.append(points.first().convert2d());
    EXPECT_TRUE(flat[0].isEqualTo(AcGePoint2d(1, 2)));
}

}  // namespace
