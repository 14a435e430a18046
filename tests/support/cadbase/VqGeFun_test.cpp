#include "support/cadbase/VqGeFun.h"

#include <gtest/gtest.h>

#include "PolyCases.h"
#include "host/db/core/AcDbDatabase.h"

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

TEST(VqGeFunMirror, TheDrawingPlaneIsTheCurrentUcsPlane) {
    // A UCS standing upright: its XY plane is the world's XZ plane.
    AcDbDatabase drawing;
    ASSERT_EQ(drawing.setUcs(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1)),
              Acad::eOk);
    vqdb::SetWorkingDatabase(&drawing);
    const AcGeMatrix3d m = VqGeFun::GetMirrorMatrix(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0));
    vqdb::SetWorkingDatabase(nullptr);
    EXPECT_TRUE(SamePoint(m * AcGePoint3d(1, 2, 3), AcGePoint3d(1, 2, -3)));
    EXPECT_TRUE(SamePoint(m * AcGePoint3d(4, -5, 0), AcGePoint3d(4, -5, 0)));
}

}  // namespace
