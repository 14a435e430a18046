// Named text values of a drawing in the table "DwgData" of the named-object dictionary's
// entry "VQ_SYSTEMVAR".
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/CDwgData.h"
#include "data/CVqDwgNamedDict.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/DbTestHooks.h"
#include "support/arxbase/ConArxDbgNamedDict.h"
#include "tests/module_data/DrawingDataTest.h"
#include "tests/support/HostSession.h"

namespace {

using VqData::CArxDbgHandle;
using VqData::CConArxDbgNamedDict;
using VqData::CDwgData;
using VqData::CVqDwgNamedDict;

using Rows = std::vector<std::pair<CString, CString>>;

// Drives the static SetData, GetData and RemoveData of CVqDwgNamedDict on the session's drawing
// and checks what they leave in it. Results are looked at from two sides: through GetData, and by
// loading the table "DwgData" directly from the dictionary entry, which also shows row order and
// repeated names. Tables that SetData would not produce are written straight into the container
// first. The tests pin the return codes, the untouched output on a miss, and that a failed call
// leaves the stored record as it was.
class DwgNamedDict : public vqtest::HostSession {
  protected:
    CConArxDbgNamedDict entry(AcDbDatabase* database = nullptr) {
        // The parameter hides the inherited database(), so the fixture's own drawing has to be
        // reached through this->.
        return CConArxDbgNamedDict(database != nullptr ? database : this->database(),
                                   L"VQ_SYSTEMVAR");
    }

    // The stored rows as (name, value), in row order.
    Rows storedRows(AcDbDatabase* database = nullptr) {
        // The new CDwgData supplies the layout to read into. With nothing stored it keeps zero
        // rows, so the result is an empty list and not a failure.
        const CArxDbgHandle table = datatest::Stored(entry(database), new CDwgData);
        Rows rows;
        for (int row = 0; row < table->getRowCount(); ++row)
            rows.emplace_back(table->getString(L"ParmName", row),
                              table->getString(L"ParmValue", row));
        return rows;
    }

    bool hasEntry() {
        AcDbDictionary* named = nullptr;
        EXPECT_EQ(database()->getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
        const bool has = named->has(L"VQ_SYSTEMVAR");
        // The dictionary is closed before returning, since an object left open for read would
        // block a later open for write.
        named->close();
        return has;
    }

    CString valueOf(const wchar_t* name, AcDbDatabase* database = nullptr) {
        CString value = L"<none>";
        CVqDwgNamedDict::GetData(database != nullptr ? database : this->database(), name, value);
        return value;
    }
};

// The expected names and codes are written out as literals, so changing a constant in CDwgData
// fails here before it can part the code from drawings already saved. Group code 1000 holds a
// string.
TEST_F(DwgNamedDict, TheTableLayoutIsTheStoredOne) {
    const CDwgData table;
    EXPECT_EQ(table.getTableName(), L"DwgData");
    ASSERT_EQ(table.getFieldCount(), 2);
    EXPECT_EQ(table.getFieldName(0), L"ParmName");
    EXPECT_EQ(table.getFieldCode(0), 1000);
    EXPECT_EQ(table.getFieldName(1), L"ParmValue");
    EXPECT_EQ(table.getFieldCode(1), 1000);
    EXPECT_EQ(CDwgData::TableName, L"DwgData");
    EXPECT_EQ(CDwgData::ParmName, L"ParmName");
    EXPECT_EQ(CDwgData::ParmValue, L"ParmValue");
    EXPECT_EQ(CVqDwgNamedDict::kSystemDictName, L"VQ_SYSTEMVAR");
}

TEST_F(DwgNamedDict, ADrawingWithoutTheEntryHasNoValues) {
    CString value = L"unchanged";
    EXPECT_EQ(CVqDwgNamedDict::GetData(database(), L"Floor", value), 0);
    EXPECT_EQ(value, L"unchanged");
    // Reading must not create the entry as a side effect.
    EXPECT_FALSE(hasEntry());
}

TEST_F(DwgNamedDict, ValuesAreWrittenReadAndRewrittenByName) {
    ASSERT_EQ(CVqDwgNamedDict::SetData(database(), L"Floor", L"首层"), 1);
    ASSERT_EQ(CVqDwgNamedDict::SetData(database(), L"Scale", L"1:100"), 1);
    // The second write of "Floor" finds row 0 and changes it there. Appending instead would give
    // three rows, or put "Scale" first.
    ASSERT_EQ(CVqDwgNamedDict::SetData(database(), L"Floor", L"二层"), 1);
    EXPECT_EQ(valueOf(L"Floor"), L"二层");
    EXPECT_EQ(valueOf(L"Scale"), L"1:100");
    // A rewritten value keeps its row and its place.
    EXPECT_EQ(storedRows(), (Rows{{L"Floor", L"二层"}, {L"Scale", L"1:100"}}));

    CString value = L"unchanged";
    EXPECT_EQ(CVqDwgNamedDict::GetData(database(), L"Missing", value), 0);
    EXPECT_EQ(value, L"unchanged");

    // An empty value is a value.
    ASSERT_EQ(CVqDwgNamedDict::SetData(database(), L"Scale", L""), 1);
    EXPECT_EQ(valueOf(L"Scale"), L"");
}

TEST_F(DwgNamedDict, NamesDifferingInCaseAreSeparateValues) {
    ASSERT_EQ(CVqDwgNamedDict::SetData(database(), L"floor", L"lower"), 1);
    ASSERT_EQ(CVqDwgNamedDict::SetData(database(), L"FLOOR", L"upper"), 1);
    EXPECT_EQ(storedRows(), (Rows{{L"floor", L"lower"}, {L"FLOOR", L"upper"}}));
    EXPECT_EQ(valueOf(L"floor"), L"lower");
    EXPECT_EQ(valueOf(L"FLOOR"), L"upper");
    EXPECT_EQ(valueOf(L"Floor"), L"<none>");

    // "Floor" matches neither "floor" nor "FLOOR", so both rows stay, yet the result is 1. The
    // return value tells that the name is absent afterwards, not that a row was removed.
    EXPECT_EQ(CVqDwgNamedDict::RemoveData(database(), L"Floor"), 1);
    EXPECT_EQ(storedRows().size(), 2u);
    EXPECT_EQ(CVqDwgNamedDict::RemoveData(database(), L"FLOOR"), 1);
    EXPECT_EQ(storedRows(), (Rows{{L"floor", L"lower"}}));
}

TEST_F(DwgNamedDict, RemovingTakesOneValueAndTheLastTakesTheRecord) {
    ASSERT_EQ(CVqDwgNamedDict::SetData(database(), L"A", L"1"), 1);
    ASSERT_EQ(CVqDwgNamedDict::SetData(database(), L"B", L"2"), 1);
    EXPECT_EQ(CVqDwgNamedDict::RemoveData(database(), L"A"), 1);
    EXPECT_EQ(storedRows(), (Rows{{L"B", L"2"}}));
    EXPECT_EQ(valueOf(L"A"), L"<none>");
    EXPECT_EQ(CVqDwgNamedDict::RemoveData(database(), L"B"), 1);
    // Removing the last row drops the whole record: the key "DwgData" gives null items, not a
    // table with zero rows.
    EXPECT_EQ(datatest::StoredItems(entry(), L"DwgData"), nullptr);
    EXPECT_EQ(valueOf(L"B"), L"<none>");
}

TEST_F(DwgNamedDict, RemovingAnAbsentNameChangesNothing) {
    // Without the entry, none is made.
    EXPECT_EQ(CVqDwgNamedDict::RemoveData(database(), L"A"), 1);
    EXPECT_FALSE(hasEntry());

    ASSERT_EQ(CVqDwgNamedDict::SetData(database(), L"A", L"1"), 1);
    const vqarx::ResBufList before = datatest::StoredItems(entry(), L"DwgData");
    // Names are compared by case, so "a" is absent although "A" is stored. The item lists taken
    // before and after must be equal, which is stricter than comparing rows.
    EXPECT_EQ(CVqDwgNamedDict::RemoveData(database(), L"a"), 1);
    const vqarx::ResBufList after = datatest::StoredItems(entry(), L"DwgData");
    EXPECT_TRUE(vqdb::EqualResBufLists(before.get(), after.get()));
}

TEST_F(DwgNamedDict, ARepeatedNameWrittenElsewhereUsesItsFirstRow) {
    // SetData reuses the row of a known name and so cannot make a duplicate. The table is
    // therefore built by hand and written through the container.
    CArxDbgHandle table(new CDwgData);
    for (const wchar_t* value : {L"first", L"second"}) {
        const int row = table->addRow();
        table->setString(L"ParmName", row, L"Twice");
        table->setString(L"ParmValue", row, value);
    }
    auto container = entry();
    ASSERT_TRUE(container >> table);

    // Reading, writing and removing all settle on the first of the equal names. The write changes
    // row 0 and leaves "second" alone, and the removal then takes just row 0.
    EXPECT_EQ(valueOf(L"Twice"), L"first");
    ASSERT_EQ(CVqDwgNamedDict::SetData(database(), L"Twice", L"changed"), 1);
    EXPECT_EQ(storedRows(), (Rows{{L"Twice", L"changed"}, {L"Twice", L"second"}}));
    ASSERT_EQ(CVqDwgNamedDict::RemoveData(database(), L"Twice"), 1);
    EXPECT_EQ(storedRows(), (Rows{{L"Twice", L"second"}}));
}

TEST_F(DwgNamedDict, WithoutADatabaseNothingIsReadOrWritten) {
    CString value = L"unchanged";
    EXPECT_EQ(CVqDwgNamedDict::SetData(nullptr, L"A", L"1"), 0);
    EXPECT_EQ(CVqDwgNamedDict::GetData(nullptr, L"A", value), 0);
    EXPECT_EQ(value, L"unchanged");
    // Without a database a removal still gives 1, as it does for an absent name, while SetData and
    // GetData give 0.
    EXPECT_EQ(CVqDwgNamedDict::RemoveData(nullptr, L"A"), 1);
}

// A stored table that cannot be read is neither replaced nor reported as written: the
// values under other names would be lost with it.
TEST_F(DwgNamedDict, AnUnreadableTableIsNotOverwritten) {
    ASSERT_EQ(CVqDwgNamedDict::SetData(database(), L"Kept", L"1"), 1);
    // This replaces the good table stored a line earlier under the same key, so the entry exists
    // but its record does not load as a CDwgData.
    datatest::StoreRecordOfALaterLayout(entry(), L"DwgData");
    const vqarx::ResBufList before = datatest::StoredItems(entry(), L"DwgData");

    EXPECT_EQ(CVqDwgNamedDict::SetData(database(), L"New", L"2"), 0);
    // Here 0 marks a real failure: the table could not be read, so whether "Kept" is in it is
    // unknown. A plainly absent name gives 1.
    EXPECT_EQ(CVqDwgNamedDict::RemoveData(database(), L"Kept"), 0);
    EXPECT_EQ(valueOf(L"New"), L"<none>");
    const vqarx::ResBufList after = datatest::StoredItems(entry(), L"DwgData");
    EXPECT_TRUE(vqdb::EqualResBufLists(before.get(), after.get()));
}

TEST_F(DwgNamedDict, ATableThatCannotBeOpenedIsNotWritten) {
    ASSERT_EQ(CVqDwgNamedDict::SetData(database(), L"Kept", L"1"), 1);
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(database()->getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
    AcDbObjectId entryId;
    named->getAt(L"VQ_SYSTEMVAR", entryId);
    // The id is all that is needed from the dictionary, and it is closed before the calls below
    // need to open it themselves.
    named->close();

    vqdb::testhooks::RefuseOpen(entryId);
    EXPECT_EQ(CVqDwgNamedDict::SetData(database(), L"Kept", L"2"), 0);
    EXPECT_EQ(CVqDwgNamedDict::RemoveData(database(), L"Kept"), 0);
    // A refused open looks like a missing value to the reader: the output keeps its initial text.
    EXPECT_EQ(valueOf(L"Kept"), L"<none>");
    vqdb::testhooks::AllowOpen(entryId);
    // The old "1" shows that neither the refused write nor the refused removal changed anything.
    // Opening has to be allowed again before this check.
    EXPECT_EQ(valueOf(L"Kept"), L"1");
}

TEST_F(DwgNamedDict, ValuesSurviveSavingAndReadingTheDrawing) {
    ASSERT_EQ(CVqDwgNamedDict::SetData(database(), L"Floor", L"首层"), 1);
    ASSERT_EQ(CVqDwgNamedDict::SetData(database(), L"Empty", L""), 1);
    ASSERT_EQ(CVqDwgNamedDict::SetData(database(), L"Spaces", L"  a b  "), 1);
    // The extension selects the format, so the same rows pass once through DWG and once through
    // DXF. The empty value and the outer blanks are the ones most easily lost on the way.
    for (const char* name : {"values.dwg", "values.dxf"}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<AcDbDatabase> read = datatest::SavedAndRead(database(), name);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(storedRows(read.get()),
                  (Rows{{L"Floor", L"首层"}, {L"Empty", L""}, {L"Spaces", L"  a b  "}}));
        EXPECT_EQ(valueOf(L"Floor", read.get()), L"首层");
        // The drawing read back takes changes as the original does.
        EXPECT_EQ(CVqDwgNamedDict::SetData(read.get(), L"Floor", L"二层"), 1);
        EXPECT_EQ(valueOf(L"Floor", read.get()), L"二层");
    }
    // Changes to the copies stay in the copies. The second pass relies on this too, as it expects
    // "首层" again after the first pass wrote "二层" to its own drawing.
    EXPECT_EQ(valueOf(L"Floor"), L"首层");
}

}  // namespace
