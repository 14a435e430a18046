/*
 * Moves a beam's values between its stored table and a data set. Reading loads a new table from
 * the owner and copies it into the data set; writing builds a complete table in memory and stores
 * it in one step. The overloads for an id and for an entity differ only in the CTableOwner they
 * create. No state is kept between calls.
 */
#include "data/CLiangGraphiGJDataOp_Update.h"

#include "data/CLiangGraphiGJData.h"
#include "data/GraphiGJRows.h"

namespace VqData {
namespace {

// The beam table holding the data set's non-blank cells.
CArxDbgHandle TableOf(const NDataModelDataSet& dataset) {
    CArxDbgHandle table(new CLiangGraphiGJData);
    for (int row = 0; row < dataset.GetRowCount(); ++row) {
        for (int field = 0; field < dataset.GetFieldCount(); ++field) {
            // GetAsString numbers rows from 1 while the table keeps the index from 0, so the first
            // pass reads row 1 and records it as row 0.
            CString text = dataset.GetAsString(field, row + 1, 0, 0);
            // Trimming comes before the test, so a cell of spaces alone becomes empty and gets no
            // row.
            text.TrimLeft();
            if (text.IsEmpty()) continue;
            graphigj::AddValue(*table.get(), row, dataset.GetField(field)->GetFieldName(), text);
        }
    }
    return table;
}

int StoreDataSet(const CTableOwner& owner, const NDataModelDataSet* dataset) {
    // Checked first, so that no table is built for an owner that Store would refuse anyway.
    if (!owner.IsUsable()) return 0;
    if (dataset == nullptr) {
        owner.Store(CArxDbgHandle(new CLiangGraphiGJData));
        return 0;
    }
    // Storing replaces the whole table, so a failed store keeps the values held before.
    return owner.Store(TableOf(*dataset));
}

}  // namespace

int CLiangGraphiGJDataOp_Update::GetDataFrom(AcDbObjectId id, NDataModelDataSet*& dataset) {
    CArxDbgHandle table(new CLiangGraphiGJData);
    return graphigj::LoadRows(CTableOwner::ObjectById(id), table) ? FillDataSet(table, dataset) : 0;
}

int CLiangGraphiGJDataOp_Update::GetDataFrom(AcDbEntity* entity, NDataModelDataSet*& dataset) {
    CArxDbgHandle table(new CLiangGraphiGJData);
    return graphigj::LoadRows(CTableOwner::OpenObject(entity), table) ? FillDataSet(table, dataset)
                                                                      : 0;
}

int CLiangGraphiGJDataOp_Update::GetDataFrom(AcDbObjectId id, int row, const CString& name,
                                             CString& value) {
    CArxDbgHandle table(new CLiangGraphiGJData);
    if (!graphigj::LoadRows(CTableOwner::ObjectById(id), table)) return 0;
    // This is the position in the table, not the data set's index `row`: when both cells of a
    // two-field row 0 are filled, the pair of row 1 and the first field sits at position 2.
    const int found = graphigj::FindRow(*table.get(), row, name);
    if (found < 0) return 0;
    value = table->getString(CLiangGraphiGJData::ParmValue, found);
    return 1;
}

int CLiangGraphiGJDataOp_Update::SetDataToObj(AcDbObjectId id, int row, const CString& name,
                                              const CString& value) {
    return graphigj::SetValue(CTableOwner::ObjectById(id), CArxDbgHandle(new CLiangGraphiGJData),
                              row, name, value, graphigj::EmptyValue::kAddsNothing);
}

int CLiangGraphiGJDataOp_Update::ClearData(AcDbObjectId id) {
    // Storing a table without rows replaces the stored one, which drops every value.
    return CTableOwner::ObjectById(id).Store(CArxDbgHandle(new CLiangGraphiGJData));
}

int CLiangGraphiGJDataOp_Update::ClearData(AcDbEntity* entity) {
    return CTableOwner::OpenObject(entity).Store(CArxDbgHandle(new CLiangGraphiGJData));
}

int CLiangGraphiGJDataOp_Update::FillObjFrom(AcDbObjectId id, NDataModelDataSet* dataset) {
    return StoreDataSet(CTableOwner::ObjectById(id), dataset);
}

int CLiangGraphiGJDataOp_Update::FillObjFrom(AcDbEntity* entity, NDataModelDataSet* dataset) {
    return StoreDataSet(CTableOwner::OpenObject(entity), dataset);
}

int CLiangGraphiGJDataOp_Update::FillDataSet(const CArxDbgHandle& table,
                                             NDataModelDataSet* dataset) {
    return graphigj::FillDataSet(*table.get(), dataset);
}

}  // namespace VqData
