/*
 * Checks that a line drawn in colour -1 is removed from the screen by drawing it again, in either
 * direction, while a plain colour just adds another vector.
 */
#include "host/ed/GrDraw.h"

#include <gtest/gtest.h>

#include "host/rx/adscodes.h"
#include "tests/support/HostSession.h"

namespace {

using GrDraw = vqtest::HostSession;

TEST_F(GrDraw, ComplementColourDrawnTwiceRemovesTheLine) {
    const ads_point a = {0, 0, 0};
    const ads_point b = {10, 5, 0};
    const ads_point c = {3, 3, 0};
    EXPECT_EQ(acedGrDraw(a, b, -1, 0), RTNORM);
    EXPECT_EQ(acedGrDraw(a, c, 1, 0), RTNORM);
    ASSERT_EQ(vqed::ScreenVectors().size(), 2u);
    EXPECT_EQ(acedGrDraw(b, a, -1, 0), RTNORM);  // the same pixels, ends swapped
    ASSERT_EQ(vqed::ScreenVectors().size(), 1u);
    EXPECT_EQ(vqed::ScreenVectors()[0].to, AcGePoint3d(3, 3, 0));
    EXPECT_EQ(acedGrDraw(a, c, 1, 0), RTNORM);  // a plain colour draws over, removes nothing
    EXPECT_EQ(vqed::ScreenVectors().size(), 2u);

    // The call log is separate from the screen: it also keeps the call that removed a line, so it
    // holds four entries while two vectors are left.
    ASSERT_EQ(vqed::GrDrawCalls().size(), 4u);
    EXPECT_EQ(vqed::GrDrawCalls()[2].from, AcGePoint3d(10, 5, 0));
    EXPECT_EQ(vqed::GrDrawCalls()[2].colour, -1);
    EXPECT_EQ(acedGrDraw(nullptr, a, -1, 0), RTERROR);
}

}  // namespace
