#include <gtest/gtest.h>

#include "support/dataset/NDataModelDataSet.h"
#include "support/dataset/NDbDataSet.h"

namespace {

NDataModelDataSet MakeMixed() {
    NDataModelDataSet ds;
    ds.AddField(L"count", kFieldInteger, 0);
    ds.AddField(L"length", kFieldDouble, 0);
    ds.AddField(L"name", kFieldText, 0);
    ds.AddField(L"blob", kFieldBinary, 0);
    return ds;
}

TEST(DataSetFields, NamesAreUniqueAndTypesKnown) {
    NDataModelDataSet ds;
    EXPECT_EQ(ds.AddField(L"a", kFieldText, 0), 0);
    EXPECT_EQ(ds.AddField(L"b", kFieldInteger, 8), 1);
    EXPECT_EQ(ds.AddField(L"a", kFieldText, 0), -1);
    EXPECT_EQ(ds.AddField(L"", kFieldText, 0), -1);
    EXPECT_EQ(ds.AddField(L"c", 99, 0), -1);
    EXPECT_EQ(ds.GetFieldCount(), 2);
    EXPECT_EQ(ds.GetFieldIndex(L"b"), 1);
    EXPECT_LT(ds.GetFieldIndex(L"B"), 0);
    EXPECT_LT(ds.GetFieldIndex(L"zz"), 0);
    ASSERT_NE(ds.GetField(1), nullptr);
    EXPECT_EQ(ds.GetField(1)->GetFieldName(), L"b");
    EXPECT_EQ(ds.GetField(1)->GetFieldSize(), 8);
    EXPECT_EQ(ds.GetField(2), nullptr);
    EXPECT_EQ(ds.GetField(-1), nullptr);
}

TEST(DataSetRows, NumberedFromOneAndBoundsChecked) {
    NDataModelDataSet ds = MakeMixed();
    EXPECT_EQ(ds.AppendRow(), 1);
    EXPECT_EQ(ds.AppendRow(), 2);
    EXPECT_EQ(ds.GetRowCount(), 2);
    EXPECT_EQ(ds.SetAsString(L"name", 2, L"second"), 1);
    EXPECT_EQ(ds.GetAsString(2, 2, 0, 0), L"second");
    EXPECT_EQ(ds.GetAsString(L"name", 1), L"");
    for (int row : {0, 3, -1}) {
        EXPECT_EQ(ds.SetAsString(L"name", row, L"x"), 0) << row;
        EXPECT_EQ(ds.GetAsString(L"name", row), L"") << row;
        EXPECT_EQ(ds.GetAsInteger(L"count", row), 0) << row;
    }
    EXPECT_EQ(ds.SetAsString(L"nofield", 1, L"x"), 0);
    EXPECT_EQ(ds.DeleteRow(1), 1);
    EXPECT_EQ(ds.GetRowCount(), 1);
    EXPECT_EQ(ds.GetAsString(L"name", 1), L"second");
    EXPECT_EQ(ds.DeleteRow(2), 0);
}

TEST(DataSetRows, NeedFieldsAndWidenWithNewFields) {
    NDataModelDataSet ds;
    EXPECT_EQ(ds.AppendRow(), 0);
    EXPECT_EQ(ds.GetRowCount(), 0);
    ds.AddField(L"a", kFieldText, 0);
    ASSERT_EQ(ds.AppendRow(), 1);
    ds.AddField(L"b", kFieldInteger, 0);
    EXPECT_TRUE(ds.IsNull(1, 1));
    EXPECT_EQ(ds.SetAsInteger(L"b", 1, 7), 1);
    EXPECT_EQ(ds.GetAsInteger(L"b", 1), 7);
}

struct TextCase {
    const wchar_t* field;
    const wchar_t* text;
    int accepted;
    const wchar_t* readBack;  // what GetAsString gives afterwards
};

TEST(DataSetCells, TextIntoTypedFields) {
    const TextCase cases[] = {
        {L"count", L"42", 1, L"42"},
        {L"count", L" -7 ", 1, L"-7"},
        {L"count", L"+3", 1, L"3"},
        {L"count", L"12x", 0, L"5"},
        {L"count", L"2.5", 0, L"5"},
        {L"count", L"99999999999", 0, L"5"},
        {L"count", L"", 1, L""},
        {L"length", L"2.5", 1, L"2.5"},
        {L"length", L"1e3", 1, L"1000"},
        {L"length", L"abc", 0, L"0.5"},
        {L"name", L"  漢字 ", 1, L"  漢字 "},
        {L"blob", L"00ff10", 1, L"00ff10"},
        {L"blob", L"0g", 0, L"ab"},
        {L"blob", L"abc", 0, L"ab"},
    };
    for (const TextCase& c : cases) {
        NDataModelDataSet ds = MakeMixed();
        ds.AppendRow();
        ds.SetAsInteger(L"count", 1, 5);
        ds.SetAsDouble(L"length", 1, 0.5);
        ds.SetAsBytes(ds.GetFieldIndex(L"blob"), 1, {0xAB});
        EXPECT_EQ(ds.SetAsString(c.field, 1, c.text), c.accepted) << c.field << " " << c.text;
        EXPECT_EQ(ds.GetAsString(c.field, 1), c.readBack) << c.field << " " << c.text;
    }
}

TEST(DataSetCells, ReadingConvertsBetweenTypes) {
    NDataModelDataSet ds = MakeMixed();
    ds.AppendRow();
    ds.SetAsString(L"name", 1, L"42 floors");
    ds.SetAsDouble(L"length", 1, -3.75);
    EXPECT_EQ(ds.GetAsInteger(L"name", 1), 42);
    EXPECT_EQ(ds.GetAsInteger(L"length", 1), -3);
    EXPECT_DOUBLE_EQ(ds.GetAsDouble(L"name", 1), 42.0);
    ds.SetAsDouble(L"length", 1, 1e300);
    EXPECT_EQ(ds.GetAsInteger(L"length", 1), 0);
    EXPECT_EQ(ds.SetAsInteger(L"name", 1, 9), 1);
    EXPECT_EQ(ds.GetAsString(L"name", 1), L"9");
    EXPECT_EQ(ds.SetAsInteger(ds.GetFieldIndex(L"blob"), 1, 9), 0);
    EXPECT_EQ(ds.SetAsBytes(ds.GetFieldIndex(L"name"), 1, {1}), 0);
}

TEST(DataSetCells, ContentComparisonSeesEveryCell) {
    NDataModelDataSet a = MakeMixed();
    a.AppendRow();
    a.SetAsString(L"name", 1, L"x");
    NDataModelDataSet b = a;
    EXPECT_TRUE(a.HasSameContent(b));
    b.SetAsString(L"name", 1, L"y");
    EXPECT_FALSE(a.HasSameContent(b));
    b.SetAsString(L"name", 1, L"x");
    b.SetAsString(L"count", 1, L"0");
    EXPECT_FALSE(a.HasSameContent(b)) << "0 differs from an empty cell";
    NDataModelDataSet c = MakeMixed();
    EXPECT_FALSE(a.HasSameContent(c));
}

class TwoFieldTable : public NDbDataSet {
  public:
    int InitFieldStr() override {
        AddField(L"id", kFieldInteger, 0);
        AddField(L"label", kFieldText, 0);
        return GetFieldCount();
    }
};

TEST(DbDataSet, InitFieldStrGivesTheFieldCountOnce) {
    TwoFieldTable table;
    EXPECT_EQ(table.InitFieldStr(), 2);
    EXPECT_EQ(table.InitFieldStr(), 2);
    EXPECT_EQ(table.GetFieldIndex(L"label"), 1);
}

}  // namespace
