/*
 * Checks how a table becomes a flat chain of result buffers and comes back from it. The chain
 * holds a layout version, the number of fields, a name and a code for each field, the number of
 * rows and then the cells row by row. WriteTableRecord builds it, or returns null when there is
 * nothing to keep; ReadTableRecord replaces the rows of the table it is given, or returns false
 * with a reason and leaves that table empty. The tests go from the exact items through round trips
 * and differing field lists to chains that break the layout.
 */
#include "support/arxbase/TableRecordLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/arxbase/ResBufList.h"
#include "tests/support/arxbase/TestTables.h"

namespace {

using arxtest::BinaryOf;
using arxtest::FieldsTable;
using arxtest::RebarTable;
using vqarx::ResBufList;
using VqData::ReadTableRecord;
using VqData::WriteTableRecord;

// These codes play two parts in a record: each is the type of an item, and as the value of a long
// item it tells which kind a field has.
constexpr int kText = 1000;
constexpr int kLong = 1071;
constexpr int kBinary = 1004;

// The first row sets every field, with zero bytes inside the blob. The second sets only Count, to
// the largest 32-bit integer, so that the handling of unset cells is covered too.
void FillTwoRows(VqData::CArxDbgTableData& table) {
    const unsigned char bytes[] = {0, 7, 0, 255};
    int row = table.addRow();
    table.setString(L"Name", row, L"纵筋 2C25");
    table.setInteger(L"Count", row, -5);
    table.setBinary(L"Blob", row, bytes, sizeof bytes);
    row = table.addRow();
    table.setInteger(L"Count", row, 2147483647);
}

TEST(TableRecordLayout, WritesTheDocumentedItems) {
    RebarTable table;
    FillTwoRows(table);
    const ResBufList items(WriteTableRecord(table));
    std::vector<int> codes;
    for (const resbuf* item = items.get(); item != nullptr; item = item->rbnext)
        codes.push_back(item->restype);
    // Fifteen items: version and field count, three pairs of name and code, the row count, then
    // two rows of three cells. The second row has all its cells although two were never set;
    // without them the reader could not tell which field a cell belongs to.
    EXPECT_EQ(codes, (std::vector<int>{kLong, kLong, kText, kLong, kText, kLong, kText, kLong,
                                       kLong, kText, kLong, kBinary, kText, kLong, kBinary}));
    EXPECT_EQ(items->resval.rlong, VqData::kTableRecordLayoutVersion);
    EXPECT_EQ(items->rbnext->resval.rlong, 3);
}

TEST(TableRecordLayout, RoundTripsEveryKind) {
    RebarTable written;
    FillTwoRows(written);
    const ResBufList items(WriteTableRecord(written));

    RebarTable read;
    read.addRow();  // rows held before reading are replaced
    CString error;
    ASSERT_TRUE(ReadTableRecord(items.get(), read, error)) << error.GetString();
    EXPECT_TRUE(error.IsEmpty());
    ASSERT_EQ(read.getRowCount(), 2);
    EXPECT_EQ(read.getString(L"Name", 0), L"纵筋 2C25");
    EXPECT_EQ(read.getInteger(L"Count", 0), -5);
    EXPECT_EQ(BinaryOf(read, L"Blob", 0), (std::vector<unsigned char>{0, 7, 0, 255}));
    // A cell that was never set comes back as an empty value, not as an error.
    EXPECT_EQ(read.getString(L"Name", 1), L"");
    EXPECT_EQ(read.getInteger(L"Count", 1), 2147483647);
    EXPECT_TRUE(BinaryOf(read, L"Blob", 1).empty());
}

TEST(TableRecordLayout, ATableWithoutRowsOrFieldsHasNoRecord) {
    RebarTable noRows;
    EXPECT_EQ(WriteTableRecord(noRows), nullptr);
    FieldsTable noFields(L"Empty", {});
    noFields.addRow();
    // A row alone is not enough: without fields it has no cells to write.
    EXPECT_EQ(WriteTableRecord(noFields), nullptr);

    RebarTable read;
    read.addRow();
    CString error;
    // Null is what the writer returns for an empty table, so the reader takes it as success with
    // no rows.
    EXPECT_TRUE(ReadTableRecord(nullptr, read, error));
    EXPECT_EQ(read.getRowCount(), 0);
}

TEST(TableRecordLayout, FieldsAreMatchedByNameAndCode) {
    // Written with a field order and a field the reader does not know ...
    FieldsTable written(L"T", {{L"Extra", kText}, {L"Count", kLong}, {L"Name", kText}});
    const int row = written.addRow();
    written.setString(L"Extra", row, L"dropped");
    written.setInteger(L"Count", row, 12);
    written.setString(L"Name", row, L"kept");
    const ResBufList items(WriteTableRecord(written));

    // ... read by a table that has one field more and one field under another code.
    FieldsTable read(L"T", {{L"Name", kText}, {L"Count", kText}, {L"New", kLong}});
    CString error;
    ASSERT_TRUE(ReadTableRecord(items.get(), read, error)) << error.GetString();
    ASSERT_EQ(read.getRowCount(), 1);
    // In the stored row this cell comes third, after Extra and Count, so the reader has to step
    // over cells it does not keep.
    EXPECT_EQ(read.getString(L"Name", 0), L"kept");
    // The name matches but the code does not: the stored 12 is left out and not turned into text.
    EXPECT_EQ(read.getString(L"Count", 0), L"");
    EXPECT_EQ(read.getInteger(L"New", 0), 0);
}

// Items of a record that does not follow the layout, and a word the error must contain.
struct Malformed {
    const char* what;
    // Builds the chain when its case runs; the loop hands it straight to a ResBufList.
    std::function<resbuf*()> items;
    const wchar_t* errorWord;
};

// One row of one binary field whose chunk is broken after the list was built, since
// acutBuildList only makes sound chunks.
resbuf* BrokenChunk(std::int32_t length, bool withBytes) {
    // The list is first built with an empty chunk, and its last item is then altered. Length and
    // bytes are set separately so that either can be wrong alone: a length of 3 with no bytes, or
    // bytes with a length of -1.
    const ads_binary empty{0, nullptr};
    resbuf* items = acutBuildList(kLong, 1, kLong, 1, kText, L"Blob", kLong, kBinary, kLong, 1,
                                  kBinary, &empty, 0);
    resbuf* cell = items;
    while (cell->rbnext != nullptr) cell = cell->rbnext;
    cell->resval.rbinary.clen = length;
    cell->resval.rbinary.buf = withBytes ? new char[1] : nullptr;
    return items;
}

TEST(TableRecordLayout, MalformedRecordsAreRefusedWithAReason) {
    const Malformed cases[] = {
        {"unknown version", [] { return acutBuildList(kLong, 2, kLong, 0, kLong, 0, 0); },
         L"version"},
        {"version as text", [] { return acutBuildList(kText, L"1", 0); }, L"group code 1000"},
        {"negative field count", [] { return acutBuildList(kLong, 1, kLong, -1, kLong, 0, 0); },
         L"negative"},
        {"huge field count", [] { return acutBuildList(kLong, 1, kLong, 2147483647, 0); },
         L"fields announced"},
        {"unknown field code",
         [] { return acutBuildList(kLong, 1, kLong, 1, kText, L"Name", kLong, 1040, 0); },
         L"unknown code"},
        {"field stored twice",
         [] {
             // Both fields are called Name, so matching by name would be ambiguous.
             return acutBuildList(kLong, 1, kLong, 2, kText, L"Name", kLong, kText, kText, L"Name",
                                  kLong, kText, kLong, 0, 0);
         },
         L"twice"},
        {"no row count",
         [] { return acutBuildList(kLong, 1, kLong, 1, kText, L"Name", kLong, kText, 0); },
         L"ends where the row count"},
        {"rows without fields", [] { return acutBuildList(kLong, 1, kLong, 0, kLong, 5, 0); },
         L"without fields"},
        {"fewer cells than rows",
         [] {
             // Two rows of one field need two cells, and only one is there.
             return acutBuildList(kLong, 1, kLong, 1, kText, L"Name", kLong, kText, kLong, 2, kText,
                                  L"a", 0);
         },
         L"items follow"},
        {"huge row count",
         [] {
             // Refused with the same message as the shorter case above, though the count is the
             // largest 32-bit integer and a single cell follows.
             return acutBuildList(kLong, 1, kLong, 1, kText, L"Name", kLong, kText, kLong,
                                  2147483647, kText, L"a", 0);
         },
         L"items follow"},
        {"items after the cells",
         [] {
             // One row of one field needs one cell; a surplus is refused just like a shortage.
             return acutBuildList(kLong, 1, kLong, 1, kText, L"Name", kLong, kText, kLong, 1, kText,
                                  L"a", kText, L"b", 0);
         },
         L"items follow"},
        {"cell of the wrong code",
         [] {
             // The field is declared as text but its cell is a long.
             return acutBuildList(kLong, 1, kLong, 1, kText, L"Name", kLong, kText, kLong, 1, kLong,
                                  3, 0);
         },
         L"text cell"},
        {"binary chunk without bytes", [] { return BrokenChunk(3, false); }, L"without its bytes"},
        {"binary chunk of negative length", [] { return BrokenChunk(-1, true); },
         L"negative length"},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.what);
        const ResBufList items(c.items());
        // A null chain would read as a table without rows and hide a mistake in the case itself.
        ASSERT_NE(items, nullptr);
        RebarTable table;
        // Gives the refused read a row to remove, so the count of 0 below means something.
        table.addRow();
        CString error;
        EXPECT_FALSE(ReadTableRecord(items.get(), table, error));
        EXPECT_EQ(table.getRowCount(), 0);
        EXPECT_NE(std::wstring(error.GetString()).find(c.errorWord), std::wstring::npos)
            << error.GetString();
        // Besides the reason, each message says at which item of the record the reader stopped.
        EXPECT_NE(std::wstring(error.GetString()).find(L"table record, item"), std::wstring::npos);
    }
}

}  // namespace
