/*
 * Checks how layer settings, stored by floor and component type, are looked up, counted, listed
 * and replaced. The fixture stores five rows in a fresh project through the table under test and
 * then clears the static lookup counter, so the tests share the same starting rows and a count of
 * zero. A query for a floor takes that floor's own row and falls back to the kAll row; a query for
 * kAll never falls back to a floor's row.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ProjectFixture.h"
#include "support/projectdb/AccessProject_LayerInfoTable.h"

namespace {

using vqtest::ProjectTest;

constexpr int kAll = CProject_LayerInfoTable::kAllFloors;

class LayerInfoTest : public ProjectTest {
  protected:
    // The base SetUp has to run first: it makes the folder that Open() then turns into a project.
    void SetUp() override {
        ProjectTest::SetUp();
        Open();
        // Type 301 has a kAll row and one for floor 2, type 101 a kAll row and one for floor 1,
        // and type 501 a row for floor 1 alone. The tests rely on these gaps.
        const CProject_LayerInfoRow rows[] = {
            {kAll, 301, L"GJ-梁", 2, 7, 0, L"3D-梁", 100, L"", 0},
            {2, 301, L"GJ-梁-二层", 6, 8, 1, L"3D-梁-二层", 200, L"", 0},
            {kAll, 101, L"GJ-柱", 1, 15, 0, L"3D-柱", 300, L"", 0},
            {1, 501, L"GJ-承台", 3, 2, 0, L"", 0, L"", 0},
            {1, 101, L"GJ-柱", 1, 15, 1, L"3D-柱", 300, L"", 0},
        };
        for (const CProject_LayerInfoRow& row : rows) ASSERT_EQ(table.SetLayerInfo(row), 1);
        // The counter belongs to the class, not to the table object, so earlier counts would
        // otherwise carry over into the exact numbers expected below.
        CAccessProject_LayerInfoTable::ResetLookupCount();
    }

    CAccessProject_LayerInfoTable table;
};

TEST_F(LayerInfoTest, AFloorsOwnRowOverridesTheRowOfEveryFloor) {
    struct Case {
        int type, floor;
        int found;
        const wchar_t* layer;
        int color, showType, color3D;
    };
    // Type 301 on floor 1 has no row of its own, so the kAll row answers with color 2; on floor 2
    // its own row answers with 6.
    const Case cases[] = {
        {301, kAll, 1, L"GJ-梁", 2, 7, 100},      {301, 2, 1, L"GJ-梁-二层", 6, 8, 200},
        {301, 1, 1, L"GJ-梁", 2, 7, 100},         {501, 1, 1, L"GJ-承台", 3, 2, 0},
        {501, kAll, 0, L"unchanged", -5, -5, -5}, {999, kAll, 0, L"unchanged", -5, -5, -5},
    };
    for (const Case& c : cases) {
        // No stored row holds -5 or "unchanged", so a query that finds nothing must leave these in
        // place.
        CString layer = L"unchanged", text;
        int color = -5, showType = -5, value = 0, color3D = -5;
        EXPECT_EQ(table.GetLayerInfo(c.type, layer, color, showType, text, value, c.floor), c.found)
            << c.type << " on " << c.floor;
        EXPECT_EQ(layer, c.layer) << c.type << " on " << c.floor;
        EXPECT_EQ(color, c.color) << c.type << " on " << c.floor;
        EXPECT_EQ(showType, c.showType) << c.type << " on " << c.floor;
        EXPECT_EQ(table.Get3DColor(c.type, c.floor, color3D), c.found);
        EXPECT_EQ(color3D, c.color3D) << c.type << " on " << c.floor;
    }
    CString name;
    EXPECT_EQ(table.Get3DLayerName(301, name), 1);
    EXPECT_EQ(name, L"3D-梁") << "the 3D layer of every floor";
    EXPECT_EQ(table.Get3DLayerName(501, name), 0) << "501 has a floor row only";
}

TEST_F(LayerInfoTest, EveryQueryIsOneLookup) {
    CString s, t;
    int i = 0, j = 0, k = 0;
    table.GetLayerInfo(301, s, i, j, t, k, kAll);
    table.Get3DLayerName(301, s);
    // Type 999 has no row, yet the failed query counts as a lookup too.
    table.Get3DColor(999, kAll, i);
    EXPECT_EQ(CAccessProject_LayerInfoTable::GetLookupCount(), 3);
    // The caller owns the returned data set; the temporary pointer frees it at once, as only the
    // count matters here.
    std::unique_ptr<NDataModelDataSet>(table.GetFloorID_DataSet(1));
    EXPECT_EQ(CAccessProject_LayerInfoTable::GetLookupCount(), 4);
    CAccessProject_LayerInfoTable::ResetLookupCount();
    EXPECT_EQ(CAccessProject_LayerInfoTable::GetLookupCount(), 0);
}

TEST_F(LayerInfoTest, AFloorsRowsComeByTypeWithIntegerFields) {
    using Field = CProject_LayerInfoTable::CFieldInfo;
    const std::unique_ptr<NDataModelDataSet> rows(table.GetFloorID_DataSet(1));
    ASSERT_NE(rows, nullptr);
    // Floor 1 has two rows of its own; the kAll rows are not mixed in. They were stored as 501,
    // 101 and come back as 101, 501, with row numbers starting at 1.
    ASSERT_EQ(rows->GetRowCount(), 2);
    EXPECT_EQ(rows->GetAsInteger(Field::comtype, 1), 101);
    EXPECT_EQ(rows->GetAsInteger(Field::showsize, 1), 1);
    EXPECT_EQ(rows->GetAsInteger(Field::comtype, 2), 501);
    EXPECT_EQ(rows->GetAsInteger(Field::showsize, 2), 0);
    EXPECT_EQ(rows->GetField(rows->GetFieldIndex(Field::showsize))->GetFieldType(), kFieldInteger);

    // With a project open, a floor without rows gives an empty data set with the full set of
    // fields, not null.
    const std::unique_ptr<NDataModelDataSet> none(table.GetFloorID_DataSet(7));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetRowCount(), 0);
    EXPECT_EQ(none->GetFieldCount(), rows->GetFieldCount());
}

TEST_F(LayerInfoTest, ARowIsReplacedByFloorAndType) {
    // SetUp already stored floor 2 with type 301, so this write must replace that row and leave
    // the floor with one row, not two.
    CProject_LayerInfoRow row{2, 301, L"新层", 9, 1, 0, L"", 0, L"", 0};
    ASSERT_EQ(table.SetLayerInfo(row), 1);
    CString layer, text;
    int color = 0, showType = 0, value = 0;
    EXPECT_EQ(table.GetLayerInfo(301, layer, color, showType, text, value, 2), 1);
    EXPECT_EQ(layer, L"新层");
    EXPECT_EQ(color, 9);
    const std::unique_ptr<NDataModelDataSet> floor2(table.GetFloorID_DataSet(2));
    EXPECT_EQ(floor2->GetRowCount(), 1);
}

}  // namespace
