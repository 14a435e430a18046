#include "support/arxbase/VqFunGeo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/db/entities/AcDbArc.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(GetArcBugle, SignFollowsTheTurnSeenFromAbove) {
    struct Case {
        const char* what;
        AcGeVector3d normal;
        double start;
        double end;
        double bulge;
    };
    const Case cases[] = {
        {"upper half, counter-clockwise", {0, 0, 1}, 0, kPi, 1.0},
        {"quarter across the x axis", {0, 0, 1}, 1.5 * kPi, 0.0, std::tan(kPi / 8)},
        {"three quarters", {0, 0, 1}, 0, 1.5 * kPi, std::tan(3 * kPi / 8)},
        {"half seen from below: clockwise", {0, 0, -1}, 0, kPi, -1.0},
        {"quarter seen from below", {0, 0, -1}, 0, 0.5 * kPi, -std::tan(kPi / 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AcDbArc arc(AcGePoint3d(5, 5, 0), c.normal, 2.0, c.start, c.end);
        double bulge = 99;
        ASSERT_EQ(VqFun::geo::GetArcBugle(&arc, bulge), 1);
        EXPECT_NEAR(bulge, c.bulge, 1e-12);
    }
    double untouched = 7;
    EXPECT_EQ(VqFun::geo::GetArcBugle(nullptr, untouched), 0);
    EXPECT_EQ(untouched, 7);
}

}  // namespace
