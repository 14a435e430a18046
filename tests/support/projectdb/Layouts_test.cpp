/*
 * Checks that data set layouts build their fields once however often they are initialised, and
 * that RowsCopy turns a layout into an empty, independent data set with the same fields. A layout
 * gets its fields from InitFieldStr, which is called before the fields are counted, compared or
 * copied.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/projectdb/ProjectLayouts.h"
#include "support/projectdb/SysGraphLayouts.h"
#include "support/projectdb/VqSpecialDataSetOpr.h"

namespace {

// The five layouts of a component's rebar data: each gets its own fields once.
TEST(Layouts, EachLayoutHasItsFieldsOnce) {
    std::unique_ptr<NDbDataSet> layouts[] = {
        std::make_unique<CProject_ComponentsTable>(), std::make_unique<CSysGraphMapTable>(),
        std::make_unique<CSysVectorGraphTable>(), std::make_unique<CSysVectorGraph_GraphicsTable>(),
        std::make_unique<CProject_OwnGangjinVectorTable>()};
    for (auto& layout : layouts) {
        const int count = layout->InitFieldStr();
        EXPECT_GT(count, 0);
        EXPECT_EQ(layout->InitFieldStr(), count) << "a second call adds nothing";
        EXPECT_EQ(layout->GetFieldCount(), count);
    }
    EXPECT_FALSE(layouts[1]->HasSameFields(*layouts[2]));
    EXPECT_FALSE(layouts[0]->HasSameFields(*layouts[4]));
}

TEST(RowsCopy, SameFieldsAndNoRows) {
    CSysVectorGraph_GraphicsTable layout;
    layout.InitFieldStr();
    // The extra field is not part of the fixed layout, so finding it in the copy with size 40
    // shows that the fields are taken from the object passed in, not from its class.
    layout.AddField(L"note", kFieldText, 40);
    const int row = layout.AppendRow();
    layout.SetAsInteger(CSysVectorGraph_GraphicsTable::CFieldInfo::gjid, row, 5);

    const std::unique_ptr<NDataModelDataSet> copy(CVqSpecialDataSetOpr::RowsCopy(&layout));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->HasSameFields(layout));
    EXPECT_EQ(copy->GetRowCount(), 0);
    EXPECT_EQ(copy->GetField(copy->GetFieldIndex(L"note"))->GetFieldSize(), 40);
    EXPECT_EQ(layout.GetRowCount(), 1) << "the layout keeps its rows";
    // AppendRow returns the new row's number, so 1 means that the layout's row did not come along.
    EXPECT_EQ(copy->AppendRow(), 1) << "the copy takes rows of its own";

    EXPECT_EQ(CVqSpecialDataSetOpr::RowsCopy(nullptr), nullptr);
}

}  // namespace
