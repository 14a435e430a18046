/*
 * Exercises the table through RebarTable, a fixture with the fields Name, Count and Blob, and then
 * the handle that owns such a table. Fields are fixed by name and kind, rows are added empty, and
 * cells are written and read by field name and row index. Refused calls are checked twice over: by
 * their return value, and by reading the cells again to see that nothing moved. The handle tests
 * count destructions to show when a shared table goes.
 */
#include "support/arxbase/ArxDbgTableData.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/arxbase/ArxDbgHandle.h"
#include "tests/support/arxbase/TestTables.h"

namespace {

using arxtest::BinaryOf;
using arxtest::RebarTable;
using VqData::CArxDbgHandle;
using VqData::CArxDbgTableData;

TEST(CArxDbgTableData, InitFieldsLaysOutTheTable) {
    RebarTable table;
    EXPECT_EQ(table.getTableName(), L"RebarRows");
    ASSERT_EQ(table.getFieldCount(), 3);
    EXPECT_EQ(table.getFieldName(1), L"Count");
    EXPECT_EQ(table.getFieldCode(1), 1071);
    EXPECT_EQ(table.getFieldCode(2), 1004);
    EXPECT_EQ(table.getFieldIndex(L"Blob"), 2);
    // Field names are matched by case, and -1 is the answer for a name that is not there.
    EXPECT_EQ(table.getFieldIndex(L"blob"), -1);
    EXPECT_EQ(table.getRowCount(), 0);

    // Running it again starts over rather than doubling the fields.
    table.addRow();
    EXPECT_TRUE(table.initFields());
    EXPECT_EQ(table.getFieldCount(), 3);
    EXPECT_EQ(table.getRowCount(), 0);
}

TEST(CArxDbgTableData, AddFieldRefusesWhatCannotBeStored) {
    RebarTable table;
    // Name is already a field, so even another kind does not let it in twice; an empty or null
    // name and the code 1040 are refused as well.
    EXPECT_FALSE(table.addField(L"Name", CArxDbgTableData::kIntegerField));
    EXPECT_FALSE(table.addField(L"", CArxDbgTableData::kTextField));
    EXPECT_FALSE(table.addField(nullptr, CArxDbgTableData::kTextField));
    EXPECT_FALSE(table.addField(L"Real", 1040));
    EXPECT_EQ(table.getFieldCount(), 3);

    // A field added to a table with rows gives those rows an empty cell.
    const int row = table.addRow();
    ASSERT_TRUE(table.addField(L"Note", CArxDbgTableData::kTextField));
    EXPECT_TRUE(table.setString(L"Note", row, L"later"));
    EXPECT_EQ(table.getString(L"Note", row), L"later");
}

TEST(CArxDbgTableData, CellsHoldTheirKindAndStartEmpty) {
    RebarTable table;
    EXPECT_EQ(table.addRow(), 0);
    EXPECT_EQ(table.addRow(), 1);
    EXPECT_EQ(table.getString(L"Name", 1), L"");
    EXPECT_EQ(table.getInteger(L"Count", 1), 0);
    EXPECT_TRUE(BinaryOf(table, L"Blob", 1).empty());

    EXPECT_TRUE(table.setString(L"Name", 1, L"箍筋 Φ8@200"));
    // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int and
    // so cannot simply be negated.
    EXPECT_TRUE(table.setInteger(L"Count", 1, -2147483647 - 1));
    EXPECT_EQ(table.getString(L"Name", 1), L"箍筋 Φ8@200");
    EXPECT_EQ(table.getInteger(L"Count", 1), -2147483647 - 1);
    EXPECT_EQ(table.getString(L"Name", 0), L"");
}

TEST(CArxDbgTableData, WrongFieldRowOrKindChangesNothing) {
    RebarTable table;
    table.addRow();
    table.setString(L"Name", 0, L"kept");
    table.setInteger(L"Count", 0, 7);
    // A valid one-byte buffer, so that the refusals below come from the field's kind or the
    // negative count and not from the pointer.
    const unsigned char byte = 1;

    EXPECT_FALSE(table.setString(L"Count", 0, L"text into an integer"));
    EXPECT_FALSE(table.setInteger(L"Name", 0, 3));
    EXPECT_FALSE(table.setBinary(L"Name", 0, &byte, 1));
    EXPECT_FALSE(table.setString(L"Missing", 0, L"x"));
    // The table has one row, so index 1 is the first past the end.
    EXPECT_FALSE(table.setString(L"Name", 1, L"x"));
    EXPECT_FALSE(table.setString(L"Name", -1, L"x"));
    EXPECT_FALSE(table.setBinary(L"Blob", 0, nullptr, 4));
    EXPECT_FALSE(table.setBinary(L"Blob", 0, &byte, -1));

    EXPECT_EQ(table.getString(L"Name", 0), L"kept");
    EXPECT_EQ(table.getInteger(L"Count", 0), 7);
    EXPECT_EQ(table.getString(L"Count", 0), L"");
    EXPECT_EQ(table.getInteger(L"Name", 0), 0);
    EXPECT_EQ(table.getInteger(L"Count", 5), 0);

    // Both outputs start with values that a failed read must clear: a caller that ignores the
    // result then holds a null pointer and a count of zero, not stale data.
    void* bytes = &table;
    long count = 99;
    EXPECT_FALSE(table.getBinary(L"Name", 0, bytes, count));
    EXPECT_EQ(bytes, nullptr);
    EXPECT_EQ(count, 0);
}

TEST(CArxDbgTableData, BinaryCellsCopyInAndHandOutNewBuffers) {
    RebarTable table;
    table.addRow();
    unsigned char source[] = {0, 1, 0, 255, 'x'};
    ASSERT_TRUE(table.setBinary(L"Blob", 0, source, sizeof source));
    source[0] = 9;  // the caller's buffer is its own again

    void* first = nullptr;
    long count = 0;
    ASSERT_TRUE(table.getBinary(L"Blob", 0, first, count));
    ASSERT_EQ(count, 5);
    // The octal escape \377 is the byte 255. The comparison goes by length because the data starts
    // with a zero byte, where a string comparison would stop.
    EXPECT_EQ(std::memcmp(first, "\0\1\0\377x", 5), 0);
    static_cast<unsigned char*>(first)[1] = 42;  // and the caller's copy is its own
    EXPECT_EQ(BinaryOf(table, L"Blob", 0), (std::vector<unsigned char>{0, 1, 0, 255, 'x'}));
    ::operator delete(first);

    // Null is accepted when the count is zero and empties the cell; null with a count of 4 is
    // refused in the test above.
    ASSERT_TRUE(table.setBinary(L"Blob", 0, nullptr, 0));
    EXPECT_TRUE(BinaryOf(table, L"Blob", 0).empty());
}

TEST(CArxDbgTableData, RemoveRowShiftsTheRowsAfterIt) {
    RebarTable table;
    // addRow returns the new row's index, which setInteger then fills, so rows 0, 1 and 2 hold 0,
    // 10 and 20.
    for (int i = 0; i < 3; ++i) table.setInteger(L"Count", table.addRow(), i * 10);
    EXPECT_FALSE(table.removeRow(3));
    EXPECT_FALSE(table.removeRow(-1));
    ASSERT_TRUE(table.removeRow(1));
    ASSERT_EQ(table.getRowCount(), 2);
    EXPECT_EQ(table.getInteger(L"Count", 0), 0);
    // The 20 from row 2 has moved down to row 1, so row indexes kept from before a removal may
    // name another row.
    EXPECT_EQ(table.getInteger(L"Count", 1), 20);
}

// Counts its destructions, so that the handle's ownership shows.
class CountedTable : public RebarTable {
  public:
    explicit CountedTable(int& deletions) : m_deletions(deletions) {}
    ~CountedTable() override { ++m_deletions; }

  private:
    // Refers to the test's own counter, which must outlive every handle to the table; hence the
    // inner scopes in the test below.
    int& m_deletions;
};

TEST(CArxDbgHandle, CopiesShareTheTableAndTheLastOneDeletesIt) {
    int deletions = 0;
    {
        CArxDbgHandle outer(new CountedTable(deletions));
        {
            CArxDbgHandle copy = outer;
            copy->addRow();
            EXPECT_EQ(outer->getRowCount(), 1);
            CArxDbgHandle assigned(new CountedTable(deletions));
            // The assigned handle was the only owner of the second table, so that one is deleted
            // here, while the first gains a third owner.
            assigned = copy;  // the table it held goes now
            EXPECT_EQ(deletions, 1);
            EXPECT_EQ(assigned.get(), outer.get());
        }
        EXPECT_EQ(deletions, 1);
        const CArxDbgHandle& readOnly = outer;
        EXPECT_EQ(readOnly->getRowCount(), 1);
    }
    // The first table outlived the inner scope because outer still held it; it goes with outer, as
    // the second deletion.
    EXPECT_EQ(deletions, 2);
}

}  // namespace
