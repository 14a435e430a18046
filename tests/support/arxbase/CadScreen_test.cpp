/*
 * Checks the mapping between drawing points and viewport pixels in both directions. Each test
 * first sets the view's centre and height through system variables, from which the expected
 * numbers follow, and the fixture resets them afterwards so that one test's view does not reach
 * the next.
 */
#include "support/arxbase/CadScreen.h"

#include <gtest/gtest.h>

#include "host/db/core/resbuf.h"
#include "host/ed/SystemVariables.h"
#include "host/rx/adscodes.h"
#include "tests/support/HostSession.h"

namespace {

using VqFun::cad::CcsToDcs;
using VqFun::cad::GetScreemPt;

class ScreenPoints : public vqtest::HostSession {
  protected:
    static void SetView(const AcGePoint3d& center, double size) {
        resbuf value{nullptr, RT3DPOINT, {}};
        value.resval.rpoint[0] = center.x;
        value.resval.rpoint[1] = center.y;
        value.resval.rpoint[2] = center.z;
        ASSERT_TRUE(vqed::SetSystemVariable(L"VIEWCTR", value));
        // The same resbuf is used again, so its type must change along with the value: VIEWSIZE is
        // a real, VIEWCTR a point.
        value.restype = RTREAL;
        value.resval.rreal = size;
        ASSERT_TRUE(vqed::SetSystemVariable(L"VIEWSIZE", value));
    }
    void TearDown() override {
        vqed::ResetSystemVariables();
        HostSession::TearDown();
    }
};

TEST_F(ScreenPoints, DisplayPointsArePixelsOfTheViewport) {
    // 800 × 600 pixels showing 300 units across its height around (1000, 2000).
    SetView(AcGePoint3d(1000, 2000, 0), 300);
    EXPECT_TRUE(CcsToDcs(AcGePoint2d(1000, 2000)).isEqualTo(AcGePoint2d(400, 300)));
    // 600 pixels over 300 units make 2 pixels a unit, so 200 units left and 150 down are 400 and
    // 300 pixels from the middle: pixel (0, 0) is the lower left corner.
    EXPECT_TRUE(CcsToDcs(AcGePoint2d(1000 - 200, 2000 - 150)).isEqualTo(AcGePoint2d(0, 0)));
    EXPECT_TRUE(CcsToDcs(AcGePoint2d(1200, 2150)).isEqualTo(AcGePoint2d(800, 600)));
}

TEST_F(ScreenPoints, ScreenPointStaysWhileTheViewStaysAndMovesWithIt) {
    SetView(AcGePoint3d(1000, 2000, 0), 300);
    AcGePoint3d origin;
    AcGePoint3d first;
    AcGePoint3d second;
    ASSERT_EQ(GetScreemPt(first, origin), 1);
    ASSERT_EQ(GetScreemPt(second, origin), 1);
    EXPECT_EQ(first, second);
    // Pixel (0, 0) lies 400 and 300 pixels from the middle, which at half a unit a pixel gives
    // 1000 - 200 and 2000 - 150.
    EXPECT_TRUE(first.isEqualTo(AcGePoint3d(800, 1850, 0)));
    // It is the inverse of CcsToDcs.
    AcGePoint3d pixel(123, 456, 0);
    AcGePoint3d shown;
    GetScreemPt(shown, pixel);
    EXPECT_TRUE(CcsToDcs(AcGePoint2d(shown.x, shown.y)).isEqualTo(AcGePoint2d(123, 456)));

    SetView(AcGePoint3d(1000, 2000, 0), 600);  // zoomed out
    ASSERT_EQ(GetScreemPt(second, origin), 1);
    EXPECT_FALSE(second.isEqualTo(first));
}

TEST_F(ScreenPoints, AViewThatCannotBeReadGivesThePointBack) {
    // A view height of zero gives no scale between units and pixels.
    SetView(AcGePoint3d(0, 0, 0), 0);
    EXPECT_EQ(CcsToDcs(AcGePoint2d(3, 4)), AcGePoint2d(3, 4));
    AcGePoint3d in;
    AcGePoint3d out(7, 7, 7);
    EXPECT_EQ(GetScreemPt(out, in), 0);
    EXPECT_EQ(out, AcGePoint3d(7, 7, 7));
}

}  // namespace
