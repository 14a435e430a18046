#include "support/cadbase/VqGeFun.h"

#include <gtest/gtest.h>

#include "PolyCases.h"

namespace {

using cadbase_test::SamePoint;

TEST(VqGeFunSortByDist, NearestFirstAndTiesKeepTheirOrder) {
    AcGePoint3dArray points;
    for (const AcGePoint3d& p : {AcGePoint3d(10, 0, 0), AcGePoint3d(0, 3, 0), AcGePoint3d(-3, 0, 0),
                                 AcGePoint3d(1, 1, 0), AcGePoint3d(0, -3, 0)})
        points.append(p);
    VqGeFun::SortByDist(AcGePoint3d(0, 0, 0), points);
    const AcGePoint3d expected[] = {{1, 1, 0}, {0, 3, 0}, {-3, 0, 0}, {0, -3, 0}, {10, 0, 0}};
    ASSERT_EQ(points.length(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(SamePoint(points[i], expected[i])) << i;
}

TEST(VqGeFunMirror, MirrorsAboutTheLineInThePlane) {
    const AcGePoint3d base(2, 1, 0);
    const AcGeMatrix3d m = VqGeFun::GetMirrorMatrix(base, AcGeVector3d(1, 1, 0));
    struct Case {
        AcGePoint3d in, out;
    } cases[] = {
        {{2, 1, 0}, {2, 1, 0}},  // on the line
        {{5, 4, 0}, {5, 4, 0}},  // on the line
        {{3, 1, 0}, {2, 2, 0}},  // across the line
        {{2, 1, 7}, {2, 1, 7}},  // the plane's normal is kept
        {{4, 1, -2}, {2, 3, -2}},
    };
    for (const Case& c : cases) EXPECT_TRUE(SamePoint(m * c.in, c.out));
    EXPECT_TRUE((m * m).isEqualTo(AcGeMatrix3d::kIdentity));

    AcGeMatrix3d byReference;
    VqGeFun::GetMirrorMatrix(base, AcGeVector3d(0, 0, 4), byReference);  // along the normal
    EXPECT_TRUE(byReference.isEqualTo(AcGeMatrix3d::kIdentity));
}

}  // namespace
