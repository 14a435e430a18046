/*
 * Checks that the scope objects of CVqGiOpr put a recorder's drawing traits back when they are
 * destroyed. Each test gives the recorder a known value, changes it through a scope object built
 * on the world draw, and compares again after the block. The inner braces carry the test: the
 * restore happens in the destructor, so the last checks must stand outside them.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "display/CVqGiOpr.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/gi/GiRecorder.h"
#include "tests/support/HostSession.h"

namespace {

using DrawScopes = vqtest::HostSession;

class ColorScope : public vqtest::HostSession,
                   public ::testing::WithParamInterface<std::uint16_t> {};

TEST_P(ColorScope, AppliesOnlyIndexesFromOneTo256AndPutsTheOldOneBack) {
    const std::uint16_t index = GetParam();
    const bool applies = index >= 1 && index <= 256;
    vqgi::GiRecorder recorder;
    recorder.traits().setColor(7);
    {
        CVqGiOpr::CGiColorMng colour(recorder.worldDraw());
        colour.SetColor(index);
        EXPECT_EQ(recorder.traits().color(), applies ? index : 7);
        // The value put back is the 7 from before the block, so 42 must vanish even for index 0,
        // which was not applied.
        recorder.traits().setColor(42);  // changed inside the block by someone else
    }
    EXPECT_EQ(recorder.traits().color(), 7);
}

// 1 and 256 are the outermost accepted values, 0 and 257 their refused neighbours, and 65535 the
// largest uint16_t.
INSTANTIATE_TEST_SUITE_P(Cases, ColorScope, ::testing::Values(0, 1, 2, 256, 257, 65535));

TEST_F(DrawScopes, TrueColourComesBackAtTheEndOfTheBlock) {
    vqgi::GiRecorder recorder;
    AcCmEntityColor before(10, 20, 30);
    recorder.traits().setTrueColor(before);
    {
        CVqGiOpr::CTrueColorMng colour(recorder.worldDraw());
        colour.SetColor(AcCmEntityColor(200, 100, 0));
        EXPECT_EQ(recorder.traits().trueColor().red(), 200);
    }
    EXPECT_EQ(recorder.traits().trueColor().color(), before.color());
}

TEST_F(DrawScopes, LinetypeAndItsScaleComeBackAtTheEndOfTheBlock) {
    vqgi::GiRecorder recorder;
    AcDbObjectId continuous;
    AcDbLinetypeTable* table = nullptr;
    ASSERT_EQ(database()->getLinetypeTable(table, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(table->getAt(L"CONTINUOUS", continuous), Acad::eOk);
    table->close();
    recorder.traits().setLineTypeScale(2.0);
    {
        CVqGiOpr::CGiLinetypeMng linetype(recorder.worldDraw());
        linetype.SetLineType(continuous, 5.0);
        EXPECT_EQ(recorder.traits().lineTypeId(), continuous);
        EXPECT_DOUBLE_EQ(recorder.traits().lineTypeScale(), 5.0);
    }
    // No linetype was set before the block, so the null id is what must come back.
    EXPECT_TRUE(recorder.traits().lineTypeId().isNull());
    EXPECT_DOUBLE_EQ(recorder.traits().lineTypeScale(), 2.0);
}

}  // namespace
