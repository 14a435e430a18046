// Tables moved through the two drawing containers, in the order every caller follows: a
// container on the heap, a handle over a new table, load, delete the container; later a
// second container for the same owner, store, delete it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbXrecord.h"
#include "host/db/core/DbTestHooks.h"
#include "support/arxbase/CadHandles.h"
#include "support/arxbase/ConArxDbgNamedDict.h"
#include "support/arxbase/ConArxDbgXrecond.h"
#include "support/arxbase/ResBufList.h"
#include "support/arxbase/VqFunEnt.h"
#include "tests/support/arxbase/ArxTestDrawing.h"
#include "tests/support/arxbase/TestTables.h"

namespace {

using arxtest::BinaryOf;
using arxtest::RebarTable;
using VqData::CArxDbgHandle;
using VqData::CConArxDbg;
using VqData::CConArxDbgNamedDict;
using VqData::CConArxDbgXrecond;

constexpr const wchar_t* kEntry = L"VQ_SYSTEMVAR";

// Adds rows whose values all follow from first + i, so a row can be recognised after others are
// removed. With first = 50 the first new row holds the name 行50, the count 4993 and 1 + 50 % 3 = 3
// blob bytes, 0, 50 and 0xff. Blob lengths run through 1, 2 and 3, and the leading zero byte would
// cut short anything treated as a string.
void FillRows(CArxDbgHandle& table, int rows, int first = 0) {
    for (int i = 0; i < rows; ++i) {
        const int row = table->addRow();
        table->setString(L"Name", row, L"行" + CString(std::to_wstring(first + i)));
        table->setInteger(L"Count", row, (first + i) * 100 - 7);
        const unsigned char bytes[] = {0, static_cast<unsigned char>(first + i), 0xff};
        table->setBinary(L"Blob", row, bytes, 1 + (first + i) % 3);
    }
}

// Recomputes what FillRows wrote; first is the number carried by the row now at index 0. The fatal
// check on the row count keeps the loop within the table, but it returns from this helper only and
// the calling test goes on.
void ExpectRows(const CArxDbgHandle& table, int rows, int first = 0) {
    ASSERT_EQ(table->getRowCount(), rows);
    for (int i = 0; i < rows; ++i) {
        EXPECT_EQ(table->getString(L"Name", i), L"行" + CString(std::to_wstring(first + i)));
        EXPECT_EQ(table->getInteger(L"Count", i), (first + i) * 100 - 7);
        const std::vector<unsigned char> all = {0, static_cast<unsigned char>(first + i), 0xff};
        EXPECT_EQ(BinaryOf(*table.get(), L"Blob", i),
                  std::vector<unsigned char>(all.begin(), all.begin() + 1 + (first + i) % 3));
    }
}

// The two kinds of container of one owner, each made anew for every load and store.
struct ContainerKind {
    const char* name;
    // Returns a new container that the caller must delete. Each kind uses just the argument that
    // identifies its owner and ignores the other.
    std::function<CConArxDbg*(AcDbDatabase* database, AcDbObjectId entity)> make;
};

// The order matters: holder() and several tests take index 1 to be the extension record and index
// 0 the named dictionary entry.
const ContainerKind kKinds[] = {
    {"named-object dictionary entry",
     [](AcDbDatabase* database, AcDbObjectId) {
         return new CConArxDbgNamedDict(database, kEntry);
     }},
    {"extension record by id",
     [](AcDbDatabase*, AcDbObjectId entity) { return new CConArxDbgXrecond(entity); }},
};

class TableContainers : public vqtest::HostSession {
  protected:
    void SetUp() override {
        HostSession::SetUp();
        entity = arxtest::AppendLine(database());
    }

    // Loads into a new table through a container that lives only for this call. Without result a
    // failed load is reported here; with it the caller judges the outcome and gets the handle
    // either way.
    CArxDbgHandle load(const ContainerKind& kind, const wchar_t* table = L"RebarRows",
                       bool* result = nullptr) {
        CArxDbgHandle handle(new RebarTable(table));
        CConArxDbg* container = kind.make(database(), entity);
        // The shift operators move the rows: << fills the table from the drawing, >> writes the
        // table to the drawing.
        const bool loaded = *container << handle;
        if (result != nullptr) *result = loaded;
        EXPECT_TRUE(loaded || result != nullptr) << container->lastError().GetString();
        // The container goes before the handle is used, so the rows the tests see must belong to
        // the table itself.
        delete container;
        return handle;
    }
    bool store(const ContainerKind& kind, const CArxDbgHandle& handle) {
        std::unique_ptr<CConArxDbg> container(kind.make(database(), entity));
        const bool stored = *container >> handle;
        // Copied out now, because the container and its message end with this function.
        if (!stored) lastError = container->lastError();
        return stored;
    }

    // The dictionary that holds the tables of a container kind; null when there is none.
    AcDbObjectId holder(const ContainerKind& kind) {
        // Recognises the kind by its address, so callers must pass an element of kKinds by
        // reference and not a copy. The entity must not be erased, since it is opened here to read
        // its extension dictionary.
        if (&kind == &kKinds[1]) {
            AcDbObject* object = nullptr;
            acdbOpenAcDbObject(object, entity, AcDb::kForRead);
            const AcDbObjectId id = object->extensionDictionary();
            object->close();
            return id;
        }
        AcDbDictionary* named = nullptr;
        database()->getNamedObjectsDictionary(named, AcDb::kForRead);
        AcDbObjectId id;
        // A missing entry is turned into a null id, the same answer an entity without an extension
        // dictionary gives.
        if (named->getAt(kEntry, id) != Acad::eOk) id.setNull();
        named->close();
        return id;
    }
    // Gives -1 when there is no dictionary to open, which keeps that apart from the 0 of a
    // dictionary that exists but is empty.
    int recordCount(const ContainerKind& kind) {
        AcDbDictionary* dictionary = nullptr;
        if (acdbOpenObject(dictionary, holder(kind), AcDb::kForRead) != Acad::eOk) return -1;
        const int count = dictionary->numEntries();
        dictionary->close();
        return count;
    }
    // Files an extension record with these items under `key` in the holder of `kind`.
    void fileRecord(const ContainerKind& kind, const wchar_t* key, const resbuf* items) {
        AcDbDictionary* dictionary = nullptr;
        ASSERT_EQ(acdbOpenObject(dictionary, holder(kind), AcDb::kForWrite), Acad::eOk);
        auto* record = new AcDbXrecord();
        ASSERT_EQ(record->setFromRbChain(items), Acad::eOk);
        AcDbObjectId id;
        ASSERT_EQ(dictionary->setAt(key, record, id), Acad::eOk);
        // The dictionary owns the record after setAt, but the record is still open and has to be
        // closed here.
        record->close();
        dictionary->close();
    }

    AcDbObjectId entity;
    CString lastError;
};

TEST_F(TableContainers, EveryKindOfFieldRoundTrips) {
    for (const ContainerKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        CArxDbgHandle written(new RebarTable());
        FillRows(written, 3);
        ASSERT_TRUE(store(kind, written)) << lastError.GetString();
        ExpectRows(load(kind), 3);
        // Three rows make one record: a table is filed as a whole, not row by row.
        EXPECT_EQ(recordCount(kind), 1);
    }
}

TEST_F(TableContainers, TablesOfDifferentNamesStayApart) {
    for (const ContainerKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        CArxDbgHandle first(new RebarTable(L"First"));
        FillRows(first, 2);
        CArxDbgHandle second(new RebarTable(L"Second"));
        // Numbered from 50, so its rows cannot be confused with rows 0 and 1 of the first table.
        FillRows(second, 1, 50);
        ASSERT_TRUE(store(kind, first));
        ASSERT_TRUE(store(kind, second));
        EXPECT_EQ(recordCount(kind), 2);

        // Rewriting and then clearing one leaves the other as it was.
        CArxDbgHandle rewritten = load(kind, L"First");
        // Takes out the row numbered 0; the one numbered 1 moves up to index 0, which is why the
        // check below expects one row with first = 1.
        rewritten->removeRow(0);
        ASSERT_TRUE(store(kind, rewritten));
        ExpectRows(load(kind, L"Second"), 1, 50);
        ExpectRows(load(kind, L"First"), 1, 1);
        rewritten->removeAllRows();
        ASSERT_TRUE(store(kind, rewritten));
        EXPECT_EQ(load(kind, L"First")->getRowCount(), 0);
        ExpectRows(load(kind, L"Second"), 1, 50);
        // Storing the emptied table has removed its record, so the count falls from 2 to 1.
        EXPECT_EQ(recordCount(kind), 1);
    }
}

TEST_F(TableContainers, StoringATableWithoutRowsClearsIt) {
    for (const ContainerKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        CArxDbgHandle table(new RebarTable());
        FillRows(table, 2);
        ASSERT_TRUE(store(kind, table));
        CArxDbgHandle empty(new RebarTable());
        ASSERT_TRUE(store(kind, empty));
        EXPECT_EQ(load(kind)->getRowCount(), 0);
        // The record is gone but its dictionary remains, otherwise recordCount would give -1.
        EXPECT_EQ(recordCount(kind), 0);
        // Clearing what is already clear is no fault.
        EXPECT_TRUE(store(kind, empty));
    }
}

TEST_F(TableContainers, LoadingAndClearingANewOwnerChangesNothing) {
    for (const ContainerKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        CArxDbgHandle table(new RebarTable());
        FillRows(table, 2);
        // Loading replaces the rows held before with none.
        CConArxDbg* container = kind.make(database(), entity);
        EXPECT_TRUE(*container << table);
        delete container;
        EXPECT_EQ(table->getRowCount(), 0);
        // The load has just emptied the table, so this store is a request to clear.
        EXPECT_TRUE(store(kind, table));
        // Neither reading nor clearing may create a dictionary, so that merely looking at a
        // drawing does not alter it.
        EXPECT_TRUE(holder(kind).isNull());
    }
}

TEST_F(TableContainers, AnObjectHeldOpenServesAsItsOwnContainer) {
    AcDbEntity* open = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(open, entity, AcDb::kForRead), Acad::eOk);
    {
        // Open for read: the extension dictionary is made through a short upgrade.
        CArxDbgHandle table(new RebarTable());
        FillRows(table, 2);
        // Built over the open pointer instead of an id, so the container works on an object the
        // caller already holds and will close itself.
        CConArxDbgXrecond container(open);
        ASSERT_TRUE(container >> table) << container.lastError().GetString();
        // The entity is back to read access after the store, and the caller's own open remains
        // valid.
        EXPECT_TRUE(open->isReadEnabled());
        EXPECT_FALSE(open->isWriteEnabled());
    }
    ASSERT_EQ(open->upgradeOpen(), Acad::eOk);
    {
        CArxDbgHandle table(new RebarTable());
        CConArxDbgXrecond container(open);
        ASSERT_TRUE(container << table);
        ExpectRows(table, 2);
        // Leaves the row numbered 1, the one the load further down expects at index 0.
        table->removeRow(0);
        ASSERT_TRUE(container >> table);
    }
    // Closed first, because the load that follows goes through the id and opens the entity anew.
    open->close();
    ExpectRows(load(kKinds[1]), 1, 1);

    // An object outside any database has nowhere to keep a table.
    AcDbLine loose(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    CArxDbgHandle table(new RebarTable());
    FillRows(table, 1);
    CConArxDbgXrecond container(&loose);
    EXPECT_FALSE(container >> table);
    EXPECT_FALSE(container.lastError().IsEmpty());
    // Storing fails without a database, but loading succeeds with no rows: nothing kept is not an
    // error, and the row filled in above is replaced.
    EXPECT_TRUE(container << table);
    EXPECT_EQ(table->getRowCount(), 0);
}

TEST_F(TableContainers, WithoutADatabaseNothingIsStored) {
    CArxDbgHandle table(new RebarTable());
    FillRows(table, 1);
    // A null database is accepted by the constructor; the failure shows at the store, with a
    // reason in lastError.
    CConArxDbgNamedDict container(nullptr, kEntry);
    EXPECT_FALSE(container >> table);
    EXPECT_FALSE(container.lastError().IsEmpty());
    EXPECT_TRUE(container << table);
    EXPECT_EQ(table->getRowCount(), 0);
}

TEST_F(TableContainers, AFailedStoreKeepsWhatWasStored) {
    for (const ContainerKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        CArxDbgHandle table(new RebarTable());
        FillRows(table, 2);
        ASSERT_TRUE(store(kind, table));
        AcDbDictionary* dictionary = nullptr;
        ASSERT_EQ(acdbOpenObject(dictionary, holder(kind), AcDb::kForRead), Acad::eOk);
        AcDbObjectId record;
        dictionary->getAt(L"RebarRows", record);
        dictionary->close();

        // From here on the stored record cannot be opened, which makes every store and load of
        // this table fail until AllowOpen.
        vqdb::testhooks::RefuseOpen(record);
        CArxDbgHandle changed(new RebarTable());
        // One row numbered 9, which could not pass for the two stored rows if it did get through.
        FillRows(changed, 1, 9);
        EXPECT_FALSE(store(kind, changed));
        // The message has to name the table, since one owner can hold several.
        EXPECT_NE(std::wstring(lastError.GetString()).find(L"RebarRows"), std::wstring::npos);
        CArxDbgHandle cleared(new RebarTable());
        // Clearing must fail as well and not drop a record it could not open; the count of 1 below
        // confirms that it is still there.
        EXPECT_FALSE(store(kind, cleared));
        EXPECT_EQ(recordCount(kind), 1);
        // Starts as true, so the false expected below can only come from the load.
        bool loaded = true;
        EXPECT_EQ(load(kind, L"RebarRows", &loaded)->getRowCount(), 0);
        EXPECT_FALSE(loaded);
        vqdb::testhooks::AllowOpen(record);
        ExpectRows(load(kind), 2);
    }
}

TEST_F(TableContainers, AnEntryOfAnotherKindIsNeitherReadNorReplaced) {
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(database()->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbXrecord();
    AcDbObjectId foreign;
    // Puts a plain record under the name where the container keeps a dictionary of tables.
    ASSERT_EQ(named->setAt(kEntry, record, foreign), Acad::eOk);
    record->close();
    named->close();

    CArxDbgHandle table(new RebarTable());
    FillRows(table, 1);
    EXPECT_FALSE(store(kKinds[0], table));
    bool loaded = true;
    EXPECT_EQ(load(kKinds[0], L"RebarRows", &loaded)->getRowCount(), 0);
    EXPECT_FALSE(loaded);
    // The same id as before shows that the failed store did not swap the entry for a dictionary.
    EXPECT_EQ(holder(kKinds[0]), foreign);
}

TEST_F(TableContainers, ADamagedRecordLoadsAsNoRowsWithAReason) {
    for (const ContainerKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        CArxDbgHandle other(new RebarTable(L"Other"));
        FillRows(other, 1);
        ASSERT_TRUE(store(kind, other));  // makes the holder
        // Read in order this says layout version 1, one field, called Name with code 1000, then
        // three rows, but only one cell follows where three are needed.
        const vqarx::ResBufList damaged(acutBuildList(1071, 1, 1071, 1, 1000, L"Name", 1071, 1000,
                                                      1071, 3, 1000, L"only one", 0));
        fileRecord(kind, L"RebarRows", damaged.get());

        CArxDbgHandle table(new RebarTable());
        FillRows(table, 2);
        std::unique_ptr<CConArxDbg> container(kind.make(database(), entity));
        EXPECT_FALSE(*container << table);
        // The two rows filled in beforehand are gone too: a failed load leaves an empty table,
        // never old rows or part of the damaged ones.
        EXPECT_EQ(table->getRowCount(), 0);
        EXPECT_NE(std::wstring(container->lastError().GetString()).find(L"table record"),
                  std::wstring::npos);
        // The damage stays within its own record; the neighbour in the same dictionary still
        // loads.
        ExpectRows(load(kind, L"Other"), 1);
        // Storing over it mends it.
        FillRows(table, 1);
        // The container that failed to load is used again here, so an earlier error does not stop
        // it from storing.
        EXPECT_TRUE(*container >> table);
        ExpectRows(load(kind), 1);
    }
}

TEST_F(TableContainers, AnErasedOwnerCannotBeRead) {
    CArxDbgHandle table(new RebarTable());
    FillRows(table, 1);
    ASSERT_TRUE(store(kKinds[1], table));
    VqFun::ent::Erase(entity, true);
    bool loaded = true;
    EXPECT_EQ(load(kKinds[1], L"RebarRows", &loaded)->getRowCount(), 0);
    // An erased owner is a failure, unlike an owner that merely has no tables, which loads as no
    // rows with success.
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(store(kKinds[1], table));
}

TEST_F(TableContainers, TablesSurviveSavingAndReadingTheDrawing) {
    CArxDbgHandle table(new RebarTable());
    FillRows(table, 2);
    // 300 bytes take in every byte value from 0 to 255 and then 0 to 43 again, and the length
    // itself does not fit in one byte.
    std::vector<unsigned char> allBytes(300);
    for (std::size_t i = 0; i < allBytes.size(); ++i) allBytes[i] = static_cast<unsigned char>(i);
    table->setBinary(L"Blob", 1, allBytes.data(), static_cast<long>(allBytes.size()));
    for (const ContainerKind& kind : kKinds) ASSERT_TRUE(store(kind, table));

    std::string folder = ::testing::TempDir() + "arxbase-XXXXXX";
    // mkdtemp writes the final name over the X characters, so it needs the string's own writable
    // buffer.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    for (const char* name : {"/tables.dwg", "/tables.dxf"}) {
        SCOPED_TRACE(name);
        const CString path = CString::FromUtf8(folder + name);
        ASSERT_EQ(database()->saveAs(path), Acad::eOk);
        // Made without a default drawing, as a database has to be before a file is read into it.
        AcDbDatabase read(false, true);
        ASSERT_EQ(read.readDwgFile(path), Acad::eOk);
        AcDbObjectId readEntity;
        // An object id holds only within its own database, while a handle is saved with the
        // drawing, so the entity is found again through its handle.
        ASSERT_EQ(VqFun::cad::Str2Id(&read, VqFun::cad::Handle2Str(entity), readEntity), 1);
        for (const ContainerKind& kind : kKinds) {
            SCOPED_TRACE(kind.name);
            CArxDbgHandle loaded(new RebarTable());
            std::unique_ptr<CConArxDbg> container(kind.make(&read, readEntity));
            ASSERT_TRUE(*container << loaded) << container->lastError().GetString();
            ASSERT_EQ(loaded->getRowCount(), 2);
            EXPECT_EQ(loaded->getString(L"Name", 0), L"行0");
            // Row 1 was filled with 1 * 100 - 7 = 93.
            EXPECT_EQ(loaded->getInteger(L"Count", 1), 93);
            EXPECT_EQ(BinaryOf(*loaded.get(), L"Blob", 0), (std::vector<unsigned char>{0}));
            EXPECT_EQ(BinaryOf(*loaded.get(), L"Blob", 1), allBytes);
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
