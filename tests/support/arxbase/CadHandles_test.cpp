/*
 * Checks the conversion between object ids and handle text in both directions: text made from a
 * live object must lead back to the same id, and text that names no live object must fail and
 * leave the output id alone. A lookup is bound to the database it is given, so a second database
 * is used to show that its handles resolve there.
 */
#include "support/arxbase/CadHandles.h"

#include <gtest/gtest.h>

#include "support/arxbase/VqFunEnt.h"
#include "tests/support/arxbase/ArxTestDrawing.h"

namespace {

using VqFun::cad::Handle2Str;
using VqFun::cad::Str2Id;

class HandleText : public vqtest::HostSession {};

TEST_F(HandleText, RoundTripsInItsDatabase) {
    const AcDbObjectIdArray ids = arxtest::AppendLines(database(), 2);
    for (int i = 0; i < ids.length(); ++i) {
        const CString text = Handle2Str(ids[i]);
        EXPECT_EQ(text, ids[i].handle().toString());
        AcDbObjectId back;
        ASSERT_EQ(Str2Id(database(), text, back), 1) << text.GetString();
        EXPECT_EQ(back, ids[i]);
    }
    // Lower case and leading zeros name the same handle.
    CString lower = L"000" + Handle2Str(ids[1]);
    lower.MakeLower();
    AcDbObjectId back;
    ASSERT_EQ(Str2Id(database(), lower, back), 1);
    EXPECT_EQ(back, ids[1]);
    EXPECT_EQ(Handle2Str(AcDbObjectId::kNull), L"");
}

TEST_F(HandleText, FailsForTextThatNamesNoLiveObject) {
    const AcDbObjectIdArray ids = arxtest::AppendLines(database(), 2);
    VqFun::ent::Erase(ids[1], true);
    AcDbDatabase other;
    const AcDbObjectId foreign = arxtest::AppendLine(&other);
    // The seed is the next handle to be given out, so a value 100 above it belongs to no object
    // yet.
    const CString unknown = AcDbHandle(database()->handseed().value() + 100).toString();
    const CString erased = Handle2Str(ids[1]);
    // Too many hex digits for a 64-bit handle, which holds sixteen.
    const CString tooLong = L"11111111111111111";
    const CString foreignHandle = AcDbHandle(other.handseed().value() + 50).toString();
    const wchar_t* cases[] = {L"",     L"0",  L"00",   L"-1",   L"1A Z", L" 1A",       L"1A|2B",
                              L"0x1A", L"Ｆ", tooLong, unknown, erased,  foreignHandle};
    for (const wchar_t* text : cases) {
        // Starts as a live id, so that a failing call which cleared or replaced it would show.
        AcDbObjectId id = ids[0];
        EXPECT_EQ(Str2Id(database(), text, id), 0) << text;
        EXPECT_EQ(id, ids[0]) << "left as it was: " << text;
    }
    AcDbObjectId id;
    EXPECT_EQ(Str2Id(nullptr, Handle2Str(ids[0]), id), 0);
    EXPECT_EQ(Str2Id(database(), nullptr, id), 0);
    // A handle of another database names that database's object only there.
    EXPECT_EQ(Str2Id(&other, Handle2Str(foreign), id), 1);
    EXPECT_EQ(id, foreign);
}

}  // namespace
