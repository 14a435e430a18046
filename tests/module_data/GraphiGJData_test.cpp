// Rebar graphic values of beams ("LiangGraphiGJData") and raft foundations
// ("MTJCTableData") on entities, moved between the entity and a data set.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "data/CLiangGraphiGJData.h"
#include "data/CLiangGraphiGJDataOp_Update.h"
#include "data/CMTJCGraphiGJData.h"
#include "data/CMTJCGraphiGJDataOp.h"
#include "data/CMTJCXDataset.h"
#include "host/db/entities/AcDbEntity.h"
#include "support/arxbase/ConArxDbgXrecond.h"
#include "tests/module_data/DrawingDataTest.h"
#include "tests/support/HostSession.h"
#include "tests/support/arxbase/ArxTestDrawing.h"

namespace {

using VqData::CArxDbgHandle;
using VqData::CArxDbgTableData;
using VqData::CConArxDbgXrecond;
using VqData::CLiangGraphiGJData;
using VqData::CLiangGraphiGJDataOp_Update;
using VqData::CMTJCGraphiGJData;
using VqData::CMTJCGraphiGJDataOp;
using VqData::CMTJCXDataset;

using Beam = CLiangGraphiGJDataOp_Update;
using Raft = CMTJCGraphiGJDataOp;

// Checks how the beam and raft operations move (row, name, value) triples between a table stored
// on an entity and an in-memory data set. Behaviour the two share runs in loops over a small table
// of function pointers, and behaviour of the beam class alone is called directly. The fixture
// gives every test a fresh line entity and can write or read the stored triples without the
// operations under test. Rows are numbered from 0 in the stored table and from 1 in the data set,
// so stored row 0 belongs to data set row 1.
struct Value {
    int row;
    CString name;
    CString value;
    bool operator==(const Value& other) const {
        return std::tie(row, name, value) == std::tie(other.row, other.name, other.value);
    }
};
using Values = std::vector<Value>;

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Value.
// Without it a failed comparison would print raw bytes instead of the triples.
void PrintTo(const Value& v, std::ostream* os) {
    *os << "(" << v.row << ", " << v.name.ToUtf8() << ", \"" << v.value.ToUtf8() << "\")";
}

// The beam and the raft operations behind one face, for what they share.
struct TableKind {
    const char* name;
    const wchar_t* tableName;
    // Returns a newly allocated table. Callers here hand it straight to a CArxDbgHandle and do not
    // delete it themselves.
    CArxDbgTableData* (*newTable)();
    int (*getById)(AcDbObjectId, NDataModelDataSet*);
    int (*getByEntity)(AcDbEntity*, NDataModelDataSet*);
    int (*set)(AcDbObjectId, int, const CString&, const CString&);
};

// GetDataFrom is overloaded, so a lambda with fixed parameter types picks the overload for each
// slot. The address of SetDataToObj can be taken as it is.
const TableKind kRaft = {
    "raft",
    L"MTJCTableData",
    [] { return static_cast<CArxDbgTableData*>(new CMTJCGraphiGJData); },
    [](AcDbObjectId id, NDataModelDataSet* d) { return Raft::GetDataFrom(id, d); },
    [](AcDbEntity* e, NDataModelDataSet* d) { return Raft::GetDataFrom(e, d); },
    &Raft::SetDataToObj};
const TableKind kBeam = {
    "beam",
    L"LiangGraphiGJData",
    [] { return static_cast<CArxDbgTableData*>(new CLiangGraphiGJData); },
    [](AcDbObjectId id, NDataModelDataSet* d) { return Beam::GetDataFrom(id, d); },
    [](AcDbEntity* e, NDataModelDataSet* d) { return Beam::GetDataFrom(e, d); },
    &Beam::SetDataToObj};
const TableKind* const kKinds[] = {&kRaft, &kBeam};

// A data set of text fields with `rows` empty rows.
std::unique_ptr<NDataModelDataSet> TextDataSet(std::vector<const wchar_t*> fields, int rows) {
    auto dataset = std::make_unique<NDataModelDataSet>();
    // Fields are added before rows, so each appended row starts with an empty cell for every
    // field.
    for (const wchar_t* field : fields) dataset->AddField(field, kFieldText, 0);
    for (int i = 0; i < rows; ++i) dataset->AppendRow();
    return dataset;
}

// Every cell as text, row after row.
std::vector<CString> Cells(const NDataModelDataSet& dataset) {
    std::vector<CString> cells;
    // Rows run from 1 to the row count inclusive, fields from 0. Two rows of the fields A and B
    // come out as A1, B1, A2, B2.
    for (int row = 1; row <= dataset.GetRowCount(); ++row)
        for (int field = 0; field < dataset.GetFieldCount(); ++field)
            cells.push_back(dataset.GetAsString(field, row));
    return cells;
}

class GraphiGJData : public vqtest::HostSession {
  protected:
    void SetUp() override {
        HostSession::SetUp();
        // The line is appended to the session's database, so the base set-up has to run first.
        entity = arxtest::AppendLine(database());
    }

    Values stored(const TableKind& kind, AcDbObjectId owner = AcDbObjectId::kNull) {
        // A null owner stands for the fixture's entity. Passing another id lets the same reader
        // look at an entity in a drawing that was read back.
        const CArxDbgHandle table =
            datatest::Stored(CConArxDbgXrecond(owner.isNull() ? entity : owner), kind.newTable());
        Values values;
        for (int i = 0; i < table->getRowCount(); ++i)
            values.push_back({table->getInteger(L"ParmRow", i), table->getString(L"ParmName", i),
                              table->getString(L"ParmValue", i)});
        return values;
    }

    void store(const TableKind& kind, const Values& values) {
        // Starts from a new table and not from the stored one, so storing replaces whatever the
        // entity held under this table name. An empty list leaves no rows behind.
        CArxDbgHandle table(kind.newTable());
        for (const Value& v : values) {
            const int i = table->addRow();
            table->setInteger(L"ParmRow", i, v.row);
            table->setString(L"ParmName", i, v.name);
            table->setString(L"ParmValue", i, v.value);
        }
        CConArxDbgXrecond container(entity);
        ASSERT_TRUE(container >> table) << container.lastError().GetString();
    }

    AcDbObjectId entity;
};

TEST_F(GraphiGJData, TheTableLayoutsAreTheStoredOnes) {
    const CMTJCGraphiGJData raft;
    const CLiangGraphiGJData beam;
    EXPECT_EQ(raft.getTableName(), L"MTJCTableData");
    EXPECT_EQ(beam.getTableName(), L"LiangGraphiGJData");
    EXPECT_EQ(CMTJCGraphiGJData::MTJCTableData, L"MTJCTableData");
    EXPECT_EQ(CLiangGraphiGJData::LiangGraphiGJData, L"LiangGraphiGJData");
    // Both pointers are cast to the common base because a braced list in a range-for needs
    // elements of one type.
    for (const CArxDbgTableData* table : {static_cast<const CArxDbgTableData*>(&raft),
                                          static_cast<const CArxDbgTableData*>(&beam)}) {
        SCOPED_TRACE(table->getTableName().ToUtf8());
        ASSERT_EQ(table->getFieldCount(), 3);
        // These literals are the stored form: group code 1071 is a 32-bit integer and 1000 a
        // string. Both tables share it and differ in the table name.
        const std::pair<const wchar_t*, int> fields[] = {
            {L"ParmRow", 1071}, {L"ParmName", 1000}, {L"ParmValue", 1000}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(table->getFieldName(i), fields[i].first);
            EXPECT_EQ(table->getFieldCode(i), fields[i].second);
        }
    }
    EXPECT_EQ(CMTJCGraphiGJData::ParmRow, L"ParmRow");
    EXPECT_EQ(CLiangGraphiGJData::ParmName, L"ParmName");
    EXPECT_EQ(CLiangGraphiGJData::ParmValue, L"ParmValue");
}

TEST_F(GraphiGJData, TheRaftDataSetHasItsTwoTextFields) {
    CMTJCXDataset dataset;
    EXPECT_EQ(dataset.InitFieldStr(), 2);
    // Calling it again must not add the fields twice: the result and the field count both stay at
    // 2.
    EXPECT_EQ(dataset.InitFieldStr(), 2);
    ASSERT_EQ(dataset.GetFieldCount(), 2);
    EXPECT_EQ(dataset.GetField(0)->GetFieldName(), L"Field_TFGZM");
    EXPECT_EQ(dataset.GetField(1)->GetFieldName(), L"Field_TFFPXS");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(dataset.GetField(i)->GetFieldType(), 15);
        EXPECT_EQ(dataset.GetField(i)->GetFieldSize(), 0);
    }
    EXPECT_EQ(CMTJCXDataset::Field_TFGZM, L"Field_TFGZM");
    EXPECT_EQ(CMTJCXDataset::Field_TFFPXS, L"Field_TFFPXS");

    // Raft values land in it.
    dataset.AppendRow();
    // Stored row 0 goes to the first data set row, and the name selects the second field. The
    // first cell therefore stays empty and the second becomes "0.5".
    ASSERT_EQ(Raft::SetDataToObj(entity, 0, CMTJCXDataset::Field_TFFPXS, L"0.5"), 1);
    EXPECT_EQ(Raft::GetDataFrom(entity, &dataset), 1);
    EXPECT_EQ(Cells(dataset), (std::vector<CString>{L"", L"0.5"}));
}

TEST_F(GraphiGJData, AnEntityWithoutValuesLeavesTheDataSetAlone) {
    for (const TableKind* kind : kKinds) {
        SCOPED_TRACE(kind->name);
        auto dataset = TextDataSet({L"A"}, 1);
        dataset->SetAsString(L"A", 1, L"kept");
        // The result 0 says that no table was found. The cell filled beforehand shows that the
        // data set is not cleared on the way.
        EXPECT_EQ(kind->getById(entity, dataset.get()), 0);
        AcDbEntity* open = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(open, entity, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(kind->getByEntity(open, dataset.get()), 0);
        // The overload taking an entity works on the caller's open and leaves it open, so closing
        // it is up to the caller.
        open->close();
        EXPECT_EQ(Cells(*dataset), (std::vector<CString>{L"kept"}));
    }
}

// Table rows name a data set row (from 0) and field; those that fit nowhere are skipped,
// and no row is added.
TEST_F(GraphiGJData, OnlyValuesThatFitTheDataSetAreTaken) {
    // The data set has two rows and the fields A and B. Stored (0, A) lands in row 1 and (1, B) in
    // row 2. Row 2 would need a third row, row -1 lies before the first, Z is no field, and "a"
    // does not match "A" because case counts.
    const Values values = {{0, L"A", L"a1"},   {1, L"B", L"b2"},       {2, L"A", L"beyond"},
                           {-1, L"A", L"neg"}, {0, L"Z", L"no field"}, {1, L"a", L"case"}};
    for (const TableKind* kind : kKinds) {
        SCOPED_TRACE(kind->name);
        store(*kind, values);
        auto dataset = TextDataSet({L"A", L"B"}, 2);
        // The result is 1 although four of the six values were skipped: it tells that the table
        // was read, not how many values were taken.
        EXPECT_EQ(kind->getById(entity, dataset.get()), 1);
        EXPECT_EQ(dataset->GetRowCount(), 2);
        EXPECT_EQ(Cells(*dataset), (std::vector<CString>{L"a1", L"", L"", L"b2"}));

        // A data set without rows takes nothing; a null one gives 0.
        auto empty = TextDataSet({L"A", L"B"}, 0);
        EXPECT_EQ(kind->getById(entity, empty.get()), 1);
        EXPECT_EQ(empty->GetRowCount(), 0);
        EXPECT_EQ(kind->getById(entity, nullptr), 0);
    }
}

// One call of SetDataToObj with the rows before it and after it. The outcome is given separately
// for raft and beam because they differ when an empty value meets no stored row.
struct SetCase {
    const char* what;
    Values before;
    Value set;
    Values raftAfter;
    Values beamAfter;
};

// Setting an empty value removes the row if the row and name are already stored, in both tables.
// If they are not, the raft table gains an empty row and the beam table stays as it was: (3, A,
// "") gives the raft two rows and leaves the beam one.
const SetCase kSetCases[] = {
    {"a new value is added",
     {{0, L"A", L"1"}},
     {1, L"A", L"2"},
     {{0, L"A", L"1"}, {1, L"A", L"2"}},
     {{0, L"A", L"1"}, {1, L"A", L"2"}}},
    {"a stored value is replaced in its row",
     {{0, L"A", L"1"}, {0, L"B", L"x"}},
     {0, L"A", L"9"},
     {{0, L"A", L"9"}, {0, L"B", L"x"}},
     {{0, L"A", L"9"}, {0, L"B", L"x"}}},
    {"names are exact",
     {{0, L"A", L"1"}},
     {0, L"a", L"2"},
     {{0, L"A", L"1"}, {0, L"a", L"2"}},
     {{0, L"A", L"1"}, {0, L"a", L"2"}}},
    {"an empty value removes a stored one",
     {{0, L"A", L"1"}, {0, L"B", L"x"}},
     {0, L"A", L""},
     {{0, L"B", L"x"}},
     {{0, L"B", L"x"}}},
    {"an empty value where none is stored",
     {{0, L"A", L"1"}},
     {3, L"A", L""},
     {{0, L"A", L"1"}, {3, L"A", L""}},
     {{0, L"A", L"1"}}},
    {"an empty value on an entity without values", {}, {0, L"A", L""}, {{0, L"A", L""}}, {}},
    {"a value keeps its blanks",
     {},
     {0, L"A", L"  7 "},
     {{0, L"A", L"  7 "}},
     {{0, L"A", L"  7 "}}},
};

TEST_F(GraphiGJData, SettingOneValue) {
    for (const SetCase& c : kSetCases) {
        for (const TableKind* kind : kKinds) {
            SCOPED_TRACE(std::string(c.what) + ", " + kind->name);
            // Each case starts by replacing the table, so the cases do not depend on each other or
            // on their order.
            store(*kind, c.before);
            // The result is 1 even where the beam ends up storing nothing new: leaving out an
            // empty value counts as success.
            EXPECT_EQ(kind->set(entity, c.set.row, c.set.name, c.set.value), 1);
            EXPECT_EQ(stored(*kind), kind == &kRaft ? c.raftAfter : c.beamAfter);
        }
    }
}

TEST_F(GraphiGJData, ABeamValueIsReadByRowAndExactName) {
    ASSERT_EQ(Beam::SetDataToObj(entity, 2, L"GJ", L"2C25"), 1);
    CString value = L"unchanged";
    EXPECT_EQ(Beam::GetDataFrom(entity, 2, L"GJ", value), 1);
    EXPECT_EQ(value, L"2C25");
    // The output is reset so that the two misses below, one by row and one by case, can show that
    // they leave it alone.
    value = L"unchanged";
    EXPECT_EQ(Beam::GetDataFrom(entity, 1, L"GJ", value), 0);
    EXPECT_EQ(Beam::GetDataFrom(entity, 2, L"gj", value), 0);
    EXPECT_EQ(value, L"unchanged");
    // The raft table is another table.
    EXPECT_EQ(stored(kRaft), Values{});
}

TEST_F(GraphiGJData, ADataSetReplacesTheBeamValues) {
    // Row 7 has no counterpart in the two-row data set, so it survives only if filling merges with
    // the old table instead of replacing it.
    ASSERT_EQ(Beam::SetDataToObj(entity, 7, L"Old", L"gone"), 1);
    auto dataset = TextDataSet({L"A", L"B", L"C"}, 2);
    const wchar_t* cells[2][3] = {{L"  a1", L"b1", L"c1 "}, {L"a2", L"", L"\t c2"}};
    for (int row = 0; row < 2; ++row)
        for (int field = 0; field < 3; ++field)
            dataset->SetAsString(field, row + 1, cells[row][field]);

    // Leading blanks and tabs are cut and trailing ones kept: "  a1" is stored as "a1", "\t c2" as
    // "c2", but "c1 " stays. The empty cell gives no row, so six cells become five rows.
    // SetDataToObj, in contrast, keeps leading blanks.
    EXPECT_EQ(Beam::FillObjFrom(entity, dataset.get()), 1);
    EXPECT_EQ(stored(kBeam), (Values{{0, L"A", L"a1"},
                                     {0, L"B", L"b1"},
                                     {0, L"C", L"c1 "},
                                     {1, L"A", L"a2"},
                                     {1, L"C", L"c2"}}));

    auto readBack = TextDataSet({L"A", L"B", L"C"}, 2);
    EXPECT_EQ(kBeam.getById(entity, readBack.get()), 1);
    // The cell that was not stored reads back empty because the receiving data set was new. In a
    // reused one the old text would stay there.
    EXPECT_EQ(Cells(*readBack), (std::vector<CString>{L"a1", L"b1", L"c1 ", L"a2", L"", L"c2"}));

    // Cells of blanks only are blank; a data set of blanks leaves no beam values.
    auto blanks = TextDataSet({L"A"}, 1);
    blanks->SetAsString(L"A", 1, L" \t ");
    // Once the leading blanks are cut nothing is left to store. The five earlier rows go as well,
    // so the table ends up empty.
    EXPECT_EQ(Beam::FillObjFrom(entity, blanks.get()), 1);
    EXPECT_EQ(stored(kBeam), Values{});
}

TEST_F(GraphiGJData, ADataSetOfNumbersIsStoredAsText) {
    NDataModelDataSet dataset;
    dataset.AddField(L"Count", kFieldInteger, 0);
    dataset.AddField(L"Length", kFieldDouble, 0);
    dataset.AppendRow();
    dataset.SetAsInteger(L"Count", 1, 12);
    dataset.SetAsDouble(L"Length", 1, 2.5);
    // Cells are taken as text whatever the field type, with no padding: 12 becomes "12" and 2.5
    // becomes "2.5".
    EXPECT_EQ(Beam::FillObjFrom(entity, &dataset), 1);
    EXPECT_EQ(stored(kBeam), (Values{{0, L"Count", L"12"}, {0, L"Length", L"2.5"}}));
}

TEST_F(GraphiGJData, BeamAndRaftValuesStayApart) {
    ASSERT_EQ(Raft::SetDataToObj(entity, 0, L"A", L"raft"), 1);
    ASSERT_EQ(Beam::SetDataToObj(entity, 0, L"A", L"beam"), 1);
    EXPECT_EQ(stored(kRaft), (Values{{0, L"A", L"raft"}}));
    EXPECT_EQ(stored(kBeam), (Values{{0, L"A", L"beam"}}));

    // Clearing goes by table name, so the raft row with the same row number and name on the same
    // entity is untouched.
    EXPECT_EQ(Beam::ClearData(entity), 1);
    EXPECT_EQ(stored(kBeam), Values{});
    EXPECT_EQ(stored(kRaft), (Values{{0, L"A", L"raft"}}));

    ASSERT_EQ(Beam::SetDataToObj(entity, 0, L"A", L"beam"), 1);
    // A null data set still clears the beam values, although the result is 0. A caller must not
    // take this 0 to mean that the entity is unchanged.
    EXPECT_EQ(Beam::FillObjFrom(entity, nullptr), 0);
    EXPECT_EQ(stored(kBeam), Values{});
    EXPECT_EQ(stored(kRaft), (Values{{0, L"A", L"raft"}}));
}

TEST_F(GraphiGJData, AnEntityHeldOpenIsReadAndWrittenThroughItsOpen) {
    AcDbEntity* open = nullptr;
    // The entity stays open for read through the calls below, and still they write, read and clear
    // its data. They have to use this pointer, as a second open for write would be refused while
    // it is held.
    ASSERT_EQ(acdbOpenAcDbEntity(open, entity, AcDb::kForRead), Acad::eOk);
    auto dataset = TextDataSet({L"A"}, 1);
    dataset->SetAsString(L"A", 1, L"v");
    EXPECT_EQ(Beam::FillObjFrom(open, dataset.get()), 1);
    auto readBack = TextDataSet({L"A"}, 1);
    NDataModelDataSet* pointer = readBack.get();
    EXPECT_EQ(Beam::GetDataFrom(open, pointer), 1);
    EXPECT_EQ(Cells(*readBack), (std::vector<CString>{L"v"}));
    EXPECT_EQ(Beam::ClearData(open), 1);
    EXPECT_EQ(Beam::FillObjFrom(open, nullptr), 0);
    open->close();
    // Read after the close, through a container made from the id, so this shows what was left on
    // the entity by the calls made while it was open.
    EXPECT_EQ(stored(kBeam), Values{});
}

TEST_F(GraphiGJData, NoEntityMeansNothingReadOrWritten) {
    const AcDbObjectId erased = arxtest::AppendLine(database());
    AcDbEntity* open = nullptr;
    // Erasing needs the entity open for write. Its id stays non-null afterwards, so it gets past a
    // plain null check and fails later, at the open.
    ASSERT_EQ(acdbOpenAcDbEntity(open, erased, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(open->erase(), Acad::eOk);
    open->close();

    auto dataset = TextDataSet({L"A"}, 1);
    NDataModelDataSet* pointer = dataset.get();
    CString value = L"unchanged";
    for (const AcDbObjectId id : {AcDbObjectId::kNull, erased}) {
        SCOPED_TRACE(id.isNull() ? "null id" : "erased entity");
        EXPECT_EQ(Raft::SetDataToObj(id, 0, L"A", L"1"), 0);
        EXPECT_EQ(Raft::GetDataFrom(id, dataset.get()), 0);
        EXPECT_EQ(Beam::SetDataToObj(id, 0, L"A", L"1"), 0);
        EXPECT_EQ(Beam::GetDataFrom(id, pointer), 0);
        EXPECT_EQ(Beam::GetDataFrom(id, 0, L"A", value), 0);
        EXPECT_EQ(Beam::ClearData(id), 0);
        EXPECT_EQ(Beam::FillObjFrom(id, dataset.get()), 0);
    }
    // A typed null variable selects the overload that takes an entity pointer, which the loop over
    // ids does not reach.
    AcDbEntity* none = nullptr;
    EXPECT_EQ(Raft::GetDataFrom(none, dataset.get()), 0);
    EXPECT_EQ(Beam::GetDataFrom(none, pointer), 0);
    EXPECT_EQ(Beam::ClearData(none), 0);
    EXPECT_EQ(Beam::FillObjFrom(none, dataset.get()), 0);
    EXPECT_EQ(value, L"unchanged");
    // One empty cell is what the data set began with, so none of the failed reads wrote to it.
    EXPECT_EQ(Cells(*dataset), (std::vector<CString>{L""}));
}

// A stored table that cannot be read is not replaced by one holding only the new value.
TEST_F(GraphiGJData, AnUnreadableTableIsNotOverwrittenByOneValue) {
    for (const TableKind* kind : kKinds) {
        SCOPED_TRACE(kind->name);
        // The record lies under the table's own name, so the entity does have something there, but
        // the table layout cannot load it.
        datatest::StoreRecordOfALaterLayout(CConArxDbgXrecond(entity), kind->tableName);
        const vqarx::ResBufList before =
            datatest::StoredItems(CConArxDbgXrecond(entity), kind->tableName);
        EXPECT_EQ(kind->set(entity, 0, L"A", L"1"), 0);
        // An empty value fails too, though for a beam with no such row it would otherwise be a
        // successful no-op. An unreadable table must not be treated as an empty one.
        EXPECT_EQ(kind->set(entity, 0, L"A", L""), 0);
        const vqarx::ResBufList after =
            datatest::StoredItems(CConArxDbgXrecond(entity), kind->tableName);
        EXPECT_TRUE(vqdb::EqualResBufLists(before.get(), after.get()));
    }
    // Filling from a data set replaces the whole table, so it mends it.
    auto dataset = TextDataSet({L"A"}, 1);
    dataset->SetAsString(L"A", 1, L"new");
    // Nothing has to be kept from the old record here, so the fill need not read it first and
    // succeeds where SetDataToObj gave 0.
    EXPECT_EQ(Beam::FillObjFrom(entity, dataset.get()), 1);
    EXPECT_EQ(stored(kBeam), (Values{{0, L"A", L"new"}}));
}

TEST_F(GraphiGJData, ValuesSurviveSavingAndReadingTheDrawing) {
    ASSERT_EQ(Raft::SetDataToObj(entity, 0, CMTJCXDataset::Field_TFGZM, L"筏板"), 1);
    // An empty raft value is stored as a row of its own, so the files must carry a row whose text
    // is empty.
    ASSERT_EQ(Raft::SetDataToObj(entity, 1, CMTJCXDataset::Field_TFFPXS, L""), 1);
    ASSERT_EQ(Beam::SetDataToObj(entity, 0, L"GJ", L" 4C20"), 1);
    ASSERT_EQ(Beam::SetDataToObj(entity, 1, L"GJ", L"2C16"), 1);
    for (const char* name : {"rebar.dwg", "rebar.dxf"}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<AcDbDatabase> read = datatest::SavedAndRead(database(), name);
        ASSERT_NE(read, nullptr);
        // An object id is valid in its own database, while the handle is saved with the drawing.
        // The entity is therefore looked up in the copy by handle.
        const AcDbObjectId readEntity = datatest::SameObjectIn(read.get(), entity);
        EXPECT_EQ(stored(kRaft, readEntity), stored(kRaft));
        EXPECT_EQ(stored(kBeam, readEntity), stored(kBeam));

        CMTJCXDataset raft;
        raft.InitFieldStr();
        // Reading adds no rows, so two are appended beforehand for the stored rows 0 and 1.
        raft.AppendRow();
        raft.AppendRow();
        EXPECT_EQ(Raft::GetDataFrom(readEntity, &raft), 1);
        // Only the first cell holds text. The empty value stored for row 1 cannot be told from an
        // untouched cell here, so the comparison of stored rows above is what proves it survived.
        EXPECT_EQ(Cells(raft), (std::vector<CString>{L"筏板", L"", L"", L""}));
        CString value;
        EXPECT_EQ(Beam::GetDataFrom(readEntity, 0, L"GJ", value), 1);
        EXPECT_EQ(value, L" 4C20");
    }
}

}  // namespace
