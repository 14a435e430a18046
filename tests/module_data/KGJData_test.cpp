// The five rebar data sets of a component entity in its table "KGJData", one buffer of the
// data set library per row.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/CLiangGraphiGJDataOp_Update.h"
#include "data/CVqKGJData.h"
#include "data/CVqKGJDataOp.h"
#include "support/arxbase/ConArxDbgXrecond.h"
#include "support/dataset/VQ_StorageDataSet.h"
#include "support/projectdb/ProjectLayouts.h"
#include "support/projectdb/SysGraphLayouts.h"
#include "support/projectdb/VqSpecialDataSetOpr.h"
#include "tests/module_data/DrawingDataTest.h"
#include "tests/support/HostSession.h"
#include "tests/support/arxbase/ArxTestDrawing.h"

namespace {

using VqData::CArxDbgHandle;
using VqData::CConArxDbgXrecond;
using VqData::CVqKGJData;
using VqData::CVqKGJDataOp;

using Bytes = std::vector<unsigned char>;
using DataSet = std::unique_ptr<NDataModelDataSet>;

// Tests CVqKGJDataOp, which keeps five data sets of an entity as five named rows, each holding one
// data set converted to a byte buffer. Generated sets are written and read back through it, while
// direct access to the stored table checks the bytes and plants rows that are missing, repeated or
// damaged. Index i means the same kind throughout: the i-th argument, row name and layout belong
// together. Both directions are all or nothing: a write stores five rows or none, and a failed
// read hands out no data sets.
constexpr int kCount = 5;
// The order is that of the arguments of SetDataToObj and GetDataFrom, and of the rows a write
// leaves in the table.
const wchar_t* const kRowNames[kCount] = {L"Parm_Component", L"Parm_GraphicMap",
                                          L"Parm_VectorGraphic", L"Parm_GJGraphicVector",
                                          L"Parm_OwnGangJin"};

template <class Layout>
DataSet Empty() {
    Layout layout;
    layout.InitFieldStr();
    // RowsCopy gives a separate data set that outlives the local layout object. The unique_ptr
    // takes it over; it has the layout's fields and no rows.
    return DataSet(CVqSpecialDataSetOpr::RowsCopy(&layout));
}

// A new empty data set with the fields of the layout of each row, in row order.
std::array<DataSet, kCount> EmptyLayouts() {
    return {Empty<CProject_ComponentsTable>(), Empty<CSysGraphMapTable>(),
            Empty<CSysVectorGraphTable>(), Empty<CSysVectorGraph_GraphicsTable>(),
            Empty<CProject_OwnGangjinVectorTable>()};
}

// The five data sets of a component; `version` makes different contents.
std::array<DataSet, kCount> Component(int version) {
    std::array<DataSet, kCount> sets = EmptyLayouts();
    for (int kind = 0; kind < kCount; ++kind) {
        NDataModelDataSet& set = *sets[kind];
        // The kinds 0 to 4 get 1, 2, 3, 1 and 2 rows, so both single-row and longer sets are
        // covered.
        for (int row = 1; row <= kind % 3 + 1; ++row) {
            set.AppendRow();
            for (int field = 0; field < set.GetFieldCount(); ++field) {
                // The value encodes where it belongs: version 1, kind 2, row 3, field 4 gives
                // 1234. A cell that ends up in the wrong place, or comes from another version,
                // therefore shows as a difference.
                const int value = version * 1000 + kind * 100 + row * 10 + field;
                switch (set.GetField(field)->GetFieldType()) {
                    case kFieldInteger:
                        set.SetAsInteger(field, row, value);
                        break;
                    case kFieldDouble:
                        // A quarter is exact in binary, so the number can be compared for equality
                        // after the round trip.
                        set.SetAsDouble(field, row, value + 0.25);
                        break;
                    case kFieldBinary:
                        // The leading zero byte would cut the value short wherever bytes were
                        // handled as a C string. The middle byte is the value modulo 256, so 1234
                        // gives 210.
                        set.SetAsBytes(field, row, {0, static_cast<unsigned char>(value), 0xff});
                        break;
                    default:
                        set.SetAsString(field, row, L"构件 " + CString(std::to_wstring(value)));
                }
            }
        }
    }
    return sets;
}

Bytes BufferOf(const NDataModelDataSet& dataset) {
    unsigned char* buffer = nullptr;
    long count = 0;
    EXPECT_TRUE(CVQ_StorageDataSet(&dataset).DataSet2Buffer(buffer, count));
    Bytes bytes(buffer, buffer + count);
    // The library allocates the buffer, so it goes back through the library's own release
    // function, after its bytes have been copied.
    CVQ_StorageDataSet::FreeBuffer(buffer);
    return bytes;
}

// What GetDataFrom handed over.
struct ReadBack {
    // Calls give 0 or 1, so -1 cannot pass for a result if the call was never made.
    int result = -1;
    std::array<DataSet, kCount> sets;
};

// Clears the conversion switch of the data set library at the end of a scope.
struct FailingConversion {
    explicit FailingConversion(const NDataModelDataSet* dataset) {
        CVQ_StorageDataSet::FailConversionOf(dataset);
    }
    // The switch is static and would outlast the test, making a later conversion fail, so it is
    // cleared on every way out of the scope.
    ~FailingConversion() { CVQ_StorageDataSet::FailConversionOf(nullptr); }
};

class KGJData : public vqtest::HostSession {
  protected:
    void SetUp() override {
        HostSession::SetUp();
        entity = arxtest::AppendLine(database());
    }

    // The pointers are lent: the array still owns its sets, and tests compare against them after
    // the write.
    int write(const std::array<DataSet, kCount>& sets, AcDbObjectId id = AcDbObjectId::kNull) {
        return CVqKGJDataOp().SetDataToObj(id.isNull() ? entity : id, sets[0].get(), sets[1].get(),
                                           sets[2].get(), sets[3].get(), sets[4].get());
    }

    ReadBack read(AcDbObjectId id = AcDbObjectId::kNull) {
        // All five start as null, so a pointer that is still null after the call means that no
        // data set was handed over for that row.
        NDataModelDataSet* sets[kCount] = {};
        ReadBack back;
        back.result = CVqKGJDataOp().GetDataFrom(id.isNull() ? entity : id, sets[0], sets[1],
                                                 sets[2], sets[3], sets[4]);
        // The caller owns the data sets that come back, and the unique_ptrs free them even if a
        // check fails later.
        for (int i = 0; i < kCount; ++i) back.sets[i].reset(sets[i]);
        return back;
    }

    static void ExpectNone(const ReadBack& back) {
        for (int i = 0; i < kCount; ++i) EXPECT_EQ(back.sets[i], nullptr) << "data set " << i;
    }

    static void ExpectSame(const ReadBack& back, const std::array<DataSet, kCount>& sets) {
        EXPECT_EQ(back.result, 1);
        const std::array<DataSet, kCount> layouts = EmptyLayouts();
        for (int i = 0; i < kCount; ++i) {
            SCOPED_TRACE(CString(kRowNames[i]).ToUtf8());
            // This leaves the helper before a null pointer is used. The calling test carries on,
            // with the failure recorded.
            ASSERT_NE(back.sets[i], nullptr);
            // The fields are compared with a fresh layout and the content with what was written,
            // so a set rebuilt with the right cells but altered fields fails too.
            EXPECT_TRUE(back.sets[i]->HasSameFields(*layouts[i]));
            EXPECT_TRUE(back.sets[i]->HasSameContent(*sets[i]));
        }
    }

    // The stored rows: name and buffer.
    std::vector<std::pair<CString, Bytes>> stored(AcDbObjectId id = AcDbObjectId::kNull) {
        const CArxDbgHandle table =
            datatest::Stored(CConArxDbgXrecond(id.isNull() ? entity : id), new CVqKGJData);
        std::vector<std::pair<CString, Bytes>> rows;
        for (int row = 0; row < table->getRowCount(); ++row) {
            void* bytes = nullptr;
            long count = 0;
            // getBinary hands over a block that the caller must release. It is copied into the
            // vector before being freed with ::operator delete.
            table->getBinary(L"ParmValue", row, bytes, count);
            const auto* first = static_cast<const unsigned char*>(bytes);
            rows.emplace_back(table->getString(L"ParmName", row), Bytes(first, first + count));
            ::operator delete(bytes);
        }
        return rows;
    }

    // Writes the rows exactly as given, with any names, order and bytes, and replaces the whole
    // table. This is how tests get tables that SetDataToObj would not write.
    void store(const std::vector<std::pair<CString, Bytes>>& rows) {
        CArxDbgHandle table(new CVqKGJData);
        for (const auto& [name, bytes] : rows) {
            const int row = table->addRow();
            table->setString(L"ParmName", row, name);
            table->setBinary(L"ParmValue", row, bytes.data(), static_cast<long>(bytes.size()));
        }
        CConArxDbgXrecond container(entity);
        ASSERT_TRUE(container >> table) << container.lastError().GetString();
    }

    AcDbObjectId entity;
};

TEST_F(KGJData, TheTableLayoutIsTheStoredOne) {
    const CVqKGJData table;
    EXPECT_EQ(table.getTableName(), L"KGJData");
    ASSERT_EQ(table.getFieldCount(), 2);
    EXPECT_EQ(table.getFieldName(0), L"ParmName");
    EXPECT_EQ(table.getFieldCode(0), 1000);
    EXPECT_EQ(table.getFieldName(1), L"ParmValue");
    // Group code 1004 holds binary data, unlike the string code 1000 of the name field.
    EXPECT_EQ(table.getFieldCode(1), 1004);
    EXPECT_EQ(CVqKGJData::KGJDataTable, L"KGJData");
    EXPECT_EQ(CVqKGJData::ParmName, L"ParmName");
    EXPECT_EQ(CVqKGJData::ParmValue, L"ParmValue");
    const CString* names[kCount] = {&CVqKGJDataOp::Parm_Component, &CVqKGJDataOp::Parm_GraphicMap,
                                    &CVqKGJDataOp::Parm_VectorGraphic,
                                    &CVqKGJDataOp::Parm_GJGraphicVector,
                                    &CVqKGJDataOp::Parm_OwnGangJin};
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(*names[i], kRowNames[i]);
}

TEST_F(KGJData, AnEntityWithoutTheTableHasNoDataSets) {
    const ReadBack back = read();
    // An entity without the table is a successful read with five null pointers. Callers must look
    // at the pointers and not just the result.
    EXPECT_EQ(back.result, 1);
    ExpectNone(back);
}

TEST_F(KGJData, FiveDataSetsAreWrittenInOrderAndReadBackWithTheirLayouts) {
    const std::array<DataSet, kCount> sets = Component(1);
    ASSERT_EQ(write(sets), 1);
    const auto rows = stored();
    ASSERT_EQ(rows.size(), static_cast<size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(rows[i].first, kRowNames[i]);
        // The stored bytes are exactly the library's buffer for the set, with nothing added around
        // them.
        EXPECT_EQ(rows[i].second, BufferOf(*sets[i]));
    }
    ExpectSame(read(), sets);

    // Writing again replaces all five.
    const std::array<DataSet, kCount> changed = Component(2);
    ASSERT_EQ(write(changed), 1);
    // Still five rows and not ten: the second write replaces the table instead of adding to it.
    EXPECT_EQ(stored().size(), static_cast<size_t>(kCount));
    ExpectSame(read(), changed);
}

TEST_F(KGJData, OnlyTheRowsThatAreThereGiveDataSets) {
    const std::array<DataSet, kCount> sets = Component(1);
    // The rows are stored in reverse order and three are left out. The name decides which pointer
    // is filled, not the position in the table.
    store({{kRowNames[2], BufferOf(*sets[2])}, {kRowNames[0], BufferOf(*sets[0])}});
    const ReadBack back = read();
    EXPECT_EQ(back.result, 1);
    ASSERT_NE(back.sets[0], nullptr);
    ASSERT_NE(back.sets[2], nullptr);
    EXPECT_TRUE(back.sets[0]->HasSameContent(*sets[0]));
    EXPECT_TRUE(back.sets[2]->HasSameContent(*sets[2]));
    EXPECT_EQ(back.sets[1], nullptr);
    EXPECT_EQ(back.sets[3], nullptr);
    EXPECT_EQ(back.sets[4], nullptr);
}

// A later row of a name replaces the data set of the earlier one (which is freed).
TEST_F(KGJData, ARepeatedRowGivesItsLastDataSet) {
    const std::array<DataSet, kCount> first = Component(1);
    const std::array<DataSet, kCount> second = Component(2);
    store({{kRowNames[1], BufferOf(*first[1])}, {kRowNames[1], BufferOf(*second[1])}});
    const ReadBack back = read();
    EXPECT_EQ(back.result, 1);
    ASSERT_NE(back.sets[1], nullptr);
    EXPECT_TRUE(back.sets[1]->HasSameContent(*second[1]));
}

TEST_F(KGJData, ARowThatDoesNotReadFailsTheWholeRead) {
    const std::array<DataSet, kCount> sets = Component(1);
    std::vector<std::pair<CString, Bytes>> valid;
    for (int i = 0; i < kCount; ++i) valid.emplace_back(kRowNames[i], BufferOf(*sets[i]));
    Bytes damaged = valid[3].second;
    // Flips one bit of the last byte. The length stays right, so the damage has to be noticed from
    // the content.
    damaged.back() ^= 0x01;
    const Bytes foreign = {'n', 'o', 't', ' ', 'a', ' ', 'd', 'a', 't', 'a', ' ', 's', 'e', 't'};

    struct Case {
        const char* what;
        // Index in the five valid rows at which the row is put in, or which it replaces. kCount
        // puts it behind the last.
        size_t at;
        std::pair<CString, Bytes> row;
        bool replaces;
    };
    // Added rows leave all five valid ones in place, so the extra name alone causes the failure.
    // In "a buffer of other fields" the bytes are a sound buffer of the first kind under the
    // second name, so it fails because its fields do not fit the layout of that name.
    const Case cases[] = {
        {"another name first", 0, {L"Parm_Other", valid[0].second}, false},
        {"another name last", kCount, {L"Parm_Other", valid[0].second}, false},
        {"a name in another case", 2, {L"parm_component", valid[0].second}, false},
        {"an empty name", 1, {L"", valid[0].second}, false},
        {"a buffer of other fields", 1, {kRowNames[1], valid[0].second}, true},
        {"damaged bytes", 3, {kRowNames[3], damaged}, true},
        {"bytes that are no buffer", 4, {kRowNames[4], foreign}, true},
        {"no bytes", 0, {kRowNames[0], {}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<CString, Bytes>> rows = valid;
        if (c.replaces) {
            rows[c.at] = c.row;
        } else {
            // With at equal to 5 the position is end(), which appends the row.
            rows.insert(rows.begin() + static_cast<long>(c.at), c.row);
        }
        store(rows);
        const ReadBack back = read();
        EXPECT_EQ(back.result, 0);
        // Even when the bad row comes last, after others that read well, no data set is handed
        // out.
        ExpectNone(back);
    }
}

// Nothing is stored until all five have converted, so the entity keeps what it had.
TEST_F(KGJData, AWriteThatCannotConvertADataSetKeepsTheStoredOnes) {
    const std::array<DataSet, kCount> kept = Component(1);
    ASSERT_EQ(write(kept), 1);
    const std::array<DataSet, kCount> changed = Component(2);
    {
        // The third of five fails, so a write that stored each set as it converted would already
        // have changed the first two rows. The inner braces end the failure before the sets are
        // read again.
        const FailingConversion failing(changed[2].get());
        EXPECT_EQ(write(changed), 0);
    }
    ExpectSame(read(), kept);

    std::array<DataSet, kCount> missingOne = Component(3);
    // A null data set is refused like one that fails to convert. It is the last argument, so the
    // four valid ones before it must not be stored either.
    missingOne[4].reset();
    EXPECT_EQ(write(missingOne), 0);
    ExpectSame(read(), kept);

    // An entity without data gets none.
    const AcDbObjectId fresh = arxtest::AppendLine(database());
    EXPECT_EQ(write(missingOne, fresh), 0);
    // A refused first write must not leave a partly filled table behind.
    EXPECT_TRUE(stored(fresh).empty());
}

TEST_F(KGJData, ClearingRemovesTheTableOnly) {
    ASSERT_EQ(write(Component(1)), 1);
    // A second table on the same entity shows that clearing takes away "KGJData" and not
    // everything attached.
    ASSERT_EQ(VqData::CLiangGraphiGJDataOp_Update::SetDataToObj(entity, 0, L"GJ", L"2C25"), 1);
    EXPECT_EQ(CVqKGJDataOp().ClearData(entity), 1);
    EXPECT_TRUE(stored().empty());
    const ReadBack back = read();
    // After clearing, the entity reads like one that never had data: result 1 and no data sets.
    EXPECT_EQ(back.result, 1);
    ExpectNone(back);
    CString value;
    EXPECT_EQ(VqData::CLiangGraphiGJDataOp_Update::GetDataFrom(entity, 0, L"GJ", value), 1);
    EXPECT_EQ(value, L"2C25");
}

// A stored table that cannot be read is a failure, not an entity without data.
TEST_F(KGJData, AnUnreadableTableIsAFailedRead) {
    datatest::StoreRecordOfALaterLayout(CConArxDbgXrecond(entity), L"KGJData");
    const ReadBack back = read();
    // The 0 sets this apart from an entity without the table, which gives 1. The pointers are null
    // in both cases, so only the result tells them apart.
    EXPECT_EQ(back.result, 0);
    ExpectNone(back);
}

TEST_F(KGJData, NoEntityMeansNothingReadOrWritten) {
    const AcDbObjectId erased = arxtest::AppendLine(database());
    // The entity gets its data before it is erased, so the failures below come from the erasure
    // and not from missing data.
    ASSERT_EQ(write(Component(1), erased), 1);
    AcDbEntity* open = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(open, erased, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(open->erase(), Acad::eOk);
    open->close();

    const std::array<DataSet, kCount> sets = Component(2);
    for (const AcDbObjectId id : {AcDbObjectId::kNull, erased}) {
        SCOPED_TRACE(id.isNull() ? "null id" : "erased entity");
        // The operations are called directly because the fixture's write() and read() turn a null
        // id into the fixture's entity.
        EXPECT_EQ(CVqKGJDataOp().SetDataToObj(id, sets[0].get(), sets[1].get(), sets[2].get(),
                                              sets[3].get(), sets[4].get()),
                  0);
        NDataModelDataSet* out[kCount] = {};
        EXPECT_EQ(CVqKGJDataOp().GetDataFrom(id, out[0], out[1], out[2], out[3], out[4]), 0);
        for (NDataModelDataSet* set : out) EXPECT_EQ(set, nullptr);
        EXPECT_EQ(CVqKGJDataOp().ClearData(id), 0);
    }
}

TEST_F(KGJData, DataSetsSurviveSavingAndReadingTheDrawing) {
    const std::array<DataSet, kCount> sets = Component(4);
    ASSERT_EQ(write(sets), 1);
    for (const char* name : {"component.dwg", "component.dxf"}) {
        SCOPED_TRACE(name);
        // A local variable called read would hide the fixture's read(), which is needed below.
        const std::unique_ptr<AcDbDatabase> drawing = datatest::SavedAndRead(database(), name);
        ASSERT_NE(drawing, nullptr);
        const AcDbObjectId readEntity = datatest::SameObjectIn(drawing.get(), entity);
        // The raw bytes are compared first, then the decoded sets. A difference in the first check
        // points to saving and loading the drawing, not to the conversion.
        EXPECT_EQ(stored(readEntity), stored());
        ExpectSame(read(readEntity), sets);
    }
}

}  // namespace
