// Crossings of straight lines at shallow angles, far from their base points and far from
// the origin, against the exact crossing (and of lines with circles of huge radius there): every
// input is built on a grid of 2^-20 mm from whole numbers, so that the crossing X is known exactly
// and both lines pass through it exactly (also in space, in planes tilted out of the axes).

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLine2d.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGeLineSeg2d.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGeRay2d.h"
#include "tests/support/CampaignSize.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGrid = 1.0 / (1 << 20);
// Directions of 2^30 grid steps (1024 mm): whole-number directions then resolve angles of
// 10^-9, ten times the host's angular tolerance.
constexpr double kDirectionSteps = 1073741824.0;
constexpr double kEpsilon = 2.220446049250313e-16;

struct Pair {
    double sine = 0.0;  // of the angle between the two directions, as built
    AcGePoint3d crossing;
    AcGePoint3d base1, base2;
    AcGeVector3d direction1, direction2;
};

double OnGrid(double value) { return std::round(value / kGrid) * kGrid; }

AcGeVector3d GridDirection(const AcGeVector3d& unit) {
    return AcGeVector3d(std::round(unit.x * kDirectionSteps) * kGrid,
                        std::round(unit.y * kDirectionSteps) * kGrid,
                        std::round(unit.z * kDirectionSteps) * kGrid);
}

// Two lines through an exact crossing up to `size` from the origin, at a shallow angle
// (10^-9 to 0.3 radians, log-uniform), with base points behind the crossing, up to `size`
// (at most 8·10^6 mm) from it; in the plane z = 0 unless `tilted`.
Pair RandomPair(std::mt19937_64& random, double size, bool tilted) {
    std::uniform_real_distribution<double> coordinate(-size, size);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_real_distribution<double> logAngle(std::log(1e-9), std::log(0.3));
    const double reach = std::min(size, 8e6) / 1024.0;
    std::uniform_int_distribution<int> steps(1, static_cast<int>(reach) + 1);
    Pair pair;
    pair.crossing.set(OnGrid(coordinate(random)), OnGrid(coordinate(random)),
                      tilted ? OnGrid(coordinate(random)) : 0.0);
    AcGeVector3d u(unit(random), unit(random), tilted ? unit(random) : 0.0);
    u.normalize();
    AcGeVector3d v = tilted ? u.perpVector() : AcGeVector3d(-u.y, u.x, 0.0);
    v.normalize();
    const double angle = std::exp(logAngle(random)) * (unit(random) < 0.0 ? -1.0 : 1.0);
    pair.direction1 = GridDirection(u);
    pair.direction2 = GridDirection(u * std::cos(angle) + v * std::sin(angle));
    pair.sine = pair.direction1.crossProduct(pair.direction2).length() /
                (pair.direction1.length() * pair.direction2.length());
    // Whole multiples of grid directions from a grid point: exact.
    pair.base1 = pair.crossing - pair.direction1 * steps(random);
    pair.base2 = pair.crossing - pair.direction2 * steps(random);
    return pair;
}

// The rounding that the coordinates of the case allow: a few units of the last place of
// the largest of them and of the way from each base point to the crossing.
double RoundingOf(const Pair& p) {
    const auto largest = [](const AcGePoint3d& q) {
        return std::max({std::fabs(q.x), std::fabs(q.y), std::fabs(q.z)});
    };
    return 16.0 * kEpsilon *
           (largest(p.base1) + largest(p.base2) + p.crossing.distanceTo(p.base1) +
            p.crossing.distanceTo(p.base2) + 1.0);
}

AcGePoint2d Flat(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }
AcGeVector2d Flat(const AcGeVector3d& v) { return AcGeVector2d(v.x, v.y); }

class LineCrossings : public ::testing::TestWithParam<double> {};

TEST_P(LineCrossings, ShallowAnglesInThePlaneAreExactToRounding) {
    const double size = GetParam();
    std::mt19937_64 random(20261230);
    const int cases = vqtest::CampaignSize(3000);
    int tried = 0;
    for (int i = 0; i < cases; ++i) {
        const Pair p = RandomPair(random, size, false);
        if (!(p.sine > 2e-10)) continue;  // rounded onto one direction
        ++tried;
        SCOPED_TRACE("case " + std::to_string(i) + ", sine " + std::to_string(p.sine));
        const AcGePoint2d x = Flat(p.crossing);
        const AcGeVector2d d1 = Flat(p.direction1), d2 = Flat(p.direction2);
        const AcGeLine2d line1(Flat(p.base1), d1), line2(Flat(p.base2), d2);
        AcGePoint2d found;
        ASSERT_TRUE(line1.intersectWith(line2, found));
        EXPECT_LE(found.distanceTo(x), RoundingOf(p));
        ASSERT_TRUE(line2.intersectWith(line1, found));
        EXPECT_LE(found.distanceTo(x), RoundingOf(p));
        // Bounded: a ray from the base point through the crossing and segments past it
        // cross; segments that stop a direction's length short do not.
        const AcGeRay2d ray(Flat(p.base1), x + d1);
        const AcGeLineSeg2d past1(Flat(p.base1), x + d1), past2(Flat(p.base2), x + d2);
        const AcGeLineSeg2d short1(Flat(p.base1) - d1, x - d1);
        EXPECT_TRUE(ray.intersectWith(past2, found));
        EXPECT_TRUE(past1.intersectWith(past2, found));
        EXPECT_FALSE(short1.intersectWith(line2, found));
    }
    EXPECT_GT(tried, cases * 9 / 10);
}

TEST_P(LineCrossings, ShallowAnglesInSpaceMeetOnlyWhereTheyDo) {
    const double size = GetParam();
    std::mt19937_64 random(19700101);
    const int cases = vqtest::CampaignSize(3000);
    int tried = 0;
    for (int i = 0; i < cases; ++i) {
        const Pair p = RandomPair(random, size, i % 2 == 1);
        if (!(p.sine > 2e-10)) continue;
        ++tried;
        SCOPED_TRACE("case " + std::to_string(i) + ", sine " + std::to_string(p.sine));
        const AcGeLine3d line1(p.base1, p.direction1), line2(p.base2, p.direction2);
        AcGePoint3d found;
        ASSERT_TRUE(line1.intersectWith(line2, found));
        EXPECT_LE(found.distanceTo(p.crossing), RoundingOf(p));
        const AcGeLineSeg3d past(p.base2, p.crossing + p.direction2);
        EXPECT_TRUE(line1.intersectWith(past, found));
        // The second line lifted a micron off the first one's plane misses it.
        AcGeVector3d lift = p.direction1.crossProduct(p.direction2).normal() * 1e-6;
        const AcGeLine3d skew(p.base2 + lift, p.direction2);
        EXPECT_FALSE(line1.intersectWith(skew, found));
    }
    EXPECT_GT(tried, cases * 9 / 10);
}

// A line through a point of a circle of 4·10^7 mm radius (the circle of a shallow arc of a
// long edge) at site coordinates, a few degrees off its tangent: both crossings are kept,
// in the plane and in space.
TEST(LineCircleCrossings, CirclesOfHugeRadiusFarFromTheOrigin) {
    std::mt19937_64 random(4242);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int cases = vqtest::CampaignSize(500);
    for (int i = 0; i < cases; ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        const double radius = 4e7 * (0.5 + unit(random));
        const double towardsCentre = 2.0 * kPi * unit(random);
        const double tilt = (0.2 + 5.0 * unit(random)) * kPi / 180.0;
        const AcGePoint2d onCircle((unit(random) - 0.5) * 2e6, (unit(random) - 0.5) * 2e6);
        const AcGeVector2d inwards(std::cos(towardsCentre), std::sin(towardsCentre));
        const AcGePoint2d centre = onCircle + inwards * radius;
        // Off the tangent by the tilt; the line meets the circle again 2·R·sin(tilt) along.
        const AcGeVector2d along = inwards.perpVector().rotateBy(tilt);
        const AcGeCircArc2d circle(centre, radius);
        int n = 0;
        AcGePoint2d p1, p2;
        ASSERT_TRUE(circle.intersectWith(AcGeLine2d(onCircle - along * 100.0, along), n, p1, p2));
        EXPECT_EQ(n, 2);
        // The centre is rounded by some units of the last place of its coordinates and the
        // radius; along a line this shallow that moves the crossing by as much over the sine.
        const double rounding =
            16.0 * kEpsilon * (radius + std::fabs(centre.x) + std::fabs(centre.y)) / std::sin(tilt);
        EXPECT_LE(std::min(p1.distanceTo(onCircle), p2.distanceTo(onCircle)), rounding);
        const AcGeCircArc3d circle3d(AcGePoint3d(centre.x, centre.y, 0.0), AcGeVector3d::kZAxis,
                                     radius);
        AcGePoint3d q1, q2;
        const AcGePoint3d start(onCircle.x - along.x * 100.0, onCircle.y - along.y * 100.0, 0.0);
        ASSERT_TRUE(circle3d.intersectWith(AcGeLine3d(start, AcGeVector3d(along.x, along.y, 0.0)),
                                           n, q1, q2));
        EXPECT_EQ(n, 2);
    }
}

// Crossings up to a kilometre, ten kilometres and ten thousand kilometres from the origin.
INSTANTIATE_TEST_SUITE_P(Sizes, LineCrossings, ::testing::Values(1e3, 1e5, 1e7));

}  // namespace
