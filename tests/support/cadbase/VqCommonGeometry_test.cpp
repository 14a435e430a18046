/*
 * Checks the basic geometry helpers on fixed inputs: tolerant comparison of numbers, points and
 * vectors, angle and direction normalisation, lifting 2D points to 3D, and real roots of
 * quadratics. The tests share no state and can run in any order; most loop over a table of inputs
 * with expected results. Equality is reported in two ways: CompareDbl gives 0 for equal numbers,
 * while Compare and IsSamePt give 1 for equal points or vectors.
 */
#include "support/cadbase/VqCommonGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PolyCases.h"
#include "support/cadbase/GeoBaseCalculate.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Offsets in the comparison tests are multiples of this, so they stay on the intended side of the
// limit if the library tolerance changes.
constexpr double kTol = vqcommon::kLibraryTolerance;

TEST(VqCommonCompare, NumbersWithinTheLibraryToleranceAreEqual) {
    struct Case {
        double a, b;
        int expected;
    } cases[] = {
        {1.0, 1.0, 0},
        {1.0, 1.0 + 0.9 * kTol, 0},
        {1.0, 1.0 - 0.9 * kTol, 0},
        {1.0 + 2 * kTol, 1.0, 1},
        {1.0, 1.0 + 2 * kTol, -1},
        {1e6, 1e6 + 0.5 * kTol, 0},  // the tolerance is absolute, also at drawing extents
        {-3.0, 2.0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vqcommon::CompareDbl(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(VqCommonCompare, PointsAndVectors) {
    const AcGePoint3d p(1e6, -2e5, 3.0);
    EXPECT_EQ(vqcommon::Compare(p, p + AcGeVector3d(0.5 * kTol, 0, 0)), 1);
    EXPECT_EQ(vqcommon::Compare(p, p + AcGeVector3d(0, 2 * kTol, 0)), 0);
    EXPECT_EQ(vqcommon::Compare(p, p + AcGeVector3d(0, 0, 2 * kTol)), 0);  // z counts for 3D
    EXPECT_EQ(vqcommon::Compare(AcGePoint2d(1, 2), AcGePoint2d(1, 2 + 0.5 * kTol)), 1);
    EXPECT_EQ(vqcommon::Compare(AcGePoint2d(1, 2), AcGePoint2d(1 + 2 * kTol, 2)), 0);
    EXPECT_EQ(vqcommon::Compare(AcGeVector3d(0, 0, 1), AcGeVector3d(0, 0.5 * kTol, 1)), 1);
    EXPECT_EQ(vqcommon::Compare(AcGeVector3d(0, 0, 1), AcGeVector3d(0, 0, -1)), 0);
    EXPECT_EQ(vqcommon::Compare(AcGeVector2d(1, 0), AcGeVector2d(1, 2 * kTol)), 0);

    // The limit applies to the distance and includes it: (0.6, 0.8) lies exactly 1.0 away and
    // matches, while (0.6, 0.81) is about 1.008 away and does not, though each coordinate differs
    // by less than 1.
    EXPECT_EQ(vqcommon::IsSamePt(AcGePoint3d(0, 0, 0), AcGePoint3d(0.6, 0.8, 0), 1.0), 1);
    EXPECT_EQ(vqcommon::IsSamePt(AcGePoint3d(0, 0, 0), AcGePoint3d(0.6, 0.81, 0), 1.0), 0);
    EXPECT_TRUE(CGeoBaseCalculate::IsEqualPoint(AcGePoint3d(5, 5, 0), AcGePoint3d(5, 5.5, 0), 0.5));
    EXPECT_FALSE(CGeoBaseCalculate::IsEqualPoint(AcGePoint2d(5, 5), AcGePoint2d(5, 5.6), 0.5));
}

TEST(VqCommonAngles, RationalAngleAndDirectionAngle) {
    struct Case {
        double angle, expected;
    } rational[] = {{0, 0}, {-kPi / 2, 1.5 * kPi}, {2 * kPi, 0}, {5 * kPi, kPi}, {-4 * kPi, 0}};
    for (const Case& c : rational)
        EXPECT_NEAR(vqcommon::GetRationalAngle(c.angle), c.expected, 1e-12) << c.angle;

    struct Direction {
        AcGeVector3d v;
        double expected;
    } directions[] = {{{1, 0, 0}, 0},          {{0, 2, 0}, kPi / 2},     {{-1, 0, 5}, kPi},
                      {{0, -1, 0}, 1.5 * kPi}, {{1, -1, 0}, 1.75 * kPi}, {{0, 0, 1}, 0}};
    for (const Direction& d : directions)
        EXPECT_NEAR(vqcommon::GetAngleOnXY(d.v), d.expected, 1e-12) << d.v.x << ", " << d.v.y;
}

TEST(VqCommonAngles, PositiveVectorNeverPointsLeft) {
    struct Case {
        AcGeVector3d v, expected;
    } cases[] = {
        {{1, 1, 0}, {1, 1, 0}},
        {{-1, 1, 0}, {1, -1, 0}},
        {{0, -1, 0}, {0, 1, 0}},
        {{0, 1, 0}, {0, 1, 0}},
        {{-1, -2, 0}, {1, 2, 0}},
        {{-1e-7, -1, 0}, {1e-7, 1, 0}},  // x within the tolerance: the sign of y decides
    };
    for (const Case& c : cases) {
        const AcGeVector3d result = vqcommon::GetPositiveVector(c.v, 1e-6);
        EXPECT_EQ(vqcommon::Compare(result, c.expected), 1) << c.v.x << ", " << c.v.y;
    }
}

TEST(VqCommonConversions, PointsGetZeroHeight) {
    AcGePoint2dArray flat;
    flat.append(AcGePoint2d(1, 2));
    flat.append(AcGePoint2d(-3, 4));
    AcGePoint3dArray raised;
    raised.append(AcGePoint3d(9, 9, 9));  // replaced, not appended to
    vqcommon::Change2DptsTo3D(flat, raised);
    ASSERT_EQ(raised.length(), 2);
    EXPECT_TRUE(cadbase_test::SamePoint(raised[0], AcGePoint3d(1, 2, 0)));
    EXPECT_TRUE(cadbase_test::SamePoint(raised[1], AcGePoint3d(-3, 4, 0)));
}

TEST(VqCommonEquation, RealRootsOfQuadratics) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double a, b, c;
        std::vector<double> roots;
    } cases[] = {
        {"two roots", 1, -3, 2, {1, 2}},
        {"negative leading coefficient", -2, 0, 8, {-2, 2}},
        {"double root", 1, -4, 4, {2}},
        {"no real root", 1, 0, 1, {}},
        {"linear", 0, 2, -3, {1.5}},
        {"constant", 0, 0, 3, {}},
        {"everything zero", 0, 0, 0, {}},
        {"b large against ac keeps the small root", 1, -1e8, 1, {1e-8, 1e8}},
        {"not a number", nan, 1, 1, {}},
    };
    for (const Case& c : cases) {
        AcGeDoubleArray roots;
        roots.append(42.0);  // replaced
        const int count = vqcommon::GetEquationResult(c.a, c.b, c.c, roots);
        ASSERT_EQ(count, static_cast<int>(c.roots.size())) << c.name;
        // Stops the test on a wrong length, so the loop below never indexes past the end.
        ASSERT_EQ(roots.length(), count) << c.name;
        for (int i = 0; i < count; ++i)
            EXPECT_NEAR(roots[i], c.roots[static_cast<size_t>(i)],
                        1e-12 * std::max(1.0, std::fabs(c.roots[static_cast<size_t>(i)])))
                << c.name;
    }
}

TEST(VqCommonEquation, RootsSatisfyTheEquation) {
    // A tangency computed with rounding: the discriminant is a rounding error away from 0.
    const double a = 0.1, b = 0.2, c = 0.1;
    AcGeDoubleArray roots;
    // The equation is 0.1 * (t + 1)^2 = 0, so a tangency must give the single root -1, not none or
    // two close together.
    ASSERT_EQ(vqcommon::GetEquationResult(a, b, c, roots), 1);
    EXPECT_NEAR(roots[0], -1.0, 1e-9);
    ASSERT_EQ(vqcommon::GetEquationResult(3, 7, -11, roots), 2);
    for (double t : roots) EXPECT_NEAR(3 * t * t + 7 * t - 11, 0.0, 1e-12);
    EXPECT_LT(roots[0], roots[1]);
}

}  // namespace
