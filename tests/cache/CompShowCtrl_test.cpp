/*
 * Checks how CVQCompShowCtrl turns a component type's stored show type into display flags, and how
 * it keeps the display lists given to it. The fixture writes layer rows for all floors into the
 * sample project, and the tests then query the singleton, which has to see table changes at once.
 * The last test releases the singleton, so pointers fetched before that must not be used
 * afterwards.
 */
#include <gtest/gtest.h>

#include "cache/CVQCompShowCtrl.h"
#include "support/projectdb/AccessProject_LayerInfoTable.h"
#include "tests/cache/SampleProjectSession.h"

namespace {

constexpr int kAll = CProject_LayerInfoTable::kAllFloors;

class CompShowCtrl : public vqtest::SampleProjectSession {
  protected:
    // The row goes in under kAll because the flag queries read that row. A failed ASSERT leaves
    // this helper, not the calling test.
    static void SetShowType(int comType, int showType) {
        CProject_LayerInfoRow row;
        row.floorId = kAll;
        row.comType = comType;
        row.layerName = L"GJ-test";
        row.showType = showType;
        ASSERT_EQ(CAccessProject_LayerInfoTable().SetLayerInfo(row), 1);
    }
};

TEST_F(CompShowCtrl, FlagsComeFromTheLowFourBitsOfTheShowType) {
    struct Case {
        int comType;
        int showType;
        int center, edge, text, fill, object;
    };
    // Bits 1, 2, 4 and 8 stand for center, edge, text and fill. For 16 | 9 the low four bits are 9
    // = 8 + 1, so center and fill are set. The object flag follows the first three bits, hence 0
    // for a show type of 8. Only -1 breaks the pattern and hides everything, while -2 still gives
    // edge, text and fill.
    const Case cases[] = {
        {901, 1, 1, 0, 0, 0, 1},  {902, 2, 0, 1, 0, 0, 1},  {903, 4, 0, 0, 1, 0, 1},
        {904, 8, 0, 0, 0, 1, 0},  {905, 15, 1, 1, 1, 1, 1}, {906, 0, 0, 0, 0, 0, 0},
        {907, -1, 0, 0, 0, 0, 0}, {908, -2, 0, 1, 1, 1, 1}, {909, 16 | 9, 1, 0, 0, 1, 1},
        {999, 0, 1, 1, 1, 1, 1},  // left out of the table: everything shown
    };
    for (const Case& c : cases) {
        if (c.comType != 999) SetShowType(c.comType, c.showType);
    }
    CVQCompShowCtrl* show = CVQCompShowCtrl::Instance();
    for (const Case& c : cases) {
        EXPECT_EQ(show->IsShowCenter(c.comType), c.center) << c.comType;
        EXPECT_EQ(show->IsShowEdge(c.comType), c.edge) << c.comType;
        EXPECT_EQ(show->IsShowText(c.comType), c.text) << c.comType;
        EXPECT_EQ(show->IsFillColor(c.comType), c.fill) << c.comType;
        EXPECT_EQ(show->IsShowObject(c.comType), c.object) << c.comType;
    }
}

TEST_F(CompShowCtrl, ReadsTheTableOfEveryFloorAnewForEachQuery) {
    CVQCompShowCtrl* show = CVQCompShowCtrl::Instance();
    // The sample's stepped foundation (801) is filled only; its floor rows are not asked.
    EXPECT_EQ(show->IsShowObject(801), 0);
    EXPECT_EQ(show->IsFillColor(801), 1);
    CProject_LayerInfoRow floorRow;
    floorRow.floorId = 1;
    floorRow.comType = 801;
    floorRow.showType = 1;
    ASSERT_EQ(CAccessProject_LayerInfoTable().SetLayerInfo(floorRow), 1);
    // The row of floor 1 has the center bit, yet the answer stays 0 because the all-floors row
    // decides.
    EXPECT_EQ(show->IsShowCenter(801), 0);

    SetShowType(801, 1);
    EXPECT_EQ(show->IsShowCenter(801), 1) << "no answer is kept";
    CAccessProject_LayerInfoTable::ResetLookupCount();
    EXPECT_EQ(show->IsShowObject(801), 1);
    EXPECT_GE(CAccessProject_LayerInfoTable::GetLookupCount(), 1);
    EXPECT_LE(CAccessProject_LayerInfoTable::GetLookupCount(), 4);
}

TEST_F(CompShowCtrl, KeepsCopiesOfTheDisplayLists) {
    CVQCompShowCtrl* show = CVQCompShowCtrl::Instance();
    CUIntArray types, showTypes, gotTypes, gotShowTypes;
    CStringArray layers, gotLayers;
    types.Add(301);
    types.Add(101);
    showTypes.Add(7);
    layers.Add(L"GJ-梁");
    // Old contents in the targets show that the getters replace and do not append.
    gotTypes.Add(1);
    gotLayers.Add(L"old");
    show->SetShowCtlInfo(types, showTypes, layers);
    // Changing the sources after the call would show up below if the object shared their storage.
    types.Add(999);
    layers.RemoveAll();

    show->GetComTypes(gotTypes);
    show->GetComShowTypes(gotShowTypes);
    show->GetComLayers(gotLayers);
    ASSERT_EQ(gotTypes.GetSize(), 2) << "replaced, and untouched by later changes";
    EXPECT_EQ(gotTypes[0], 301u);
    EXPECT_EQ(gotTypes[1], 101u);
    ASSERT_EQ(gotShowTypes.GetSize(), 1);
    EXPECT_EQ(gotShowTypes[0], 7u);
    ASSERT_EQ(gotLayers.GetSize(), 1);
    EXPECT_EQ(gotLayers[0], L"GJ-梁");

    CUIntArray none;
    CStringArray noLayers;
    show->SetShowCtlInfo(none, none, noLayers);
    show->GetComTypes(gotTypes);
    EXPECT_EQ(gotTypes.GetSize(), 0);

    show->SetShowCtlInfo(types, showTypes, layers);
    CVQCompShowCtrl::Release();
    CVQCompShowCtrl::Instance()->GetComTypes(gotTypes);
    EXPECT_EQ(gotTypes.GetSize(), 0) << "a fresh object after Release";
}

}  // namespace
