/*
 * Reads a raft foundation's stored values into a data set and changes single values, with the row
 * handling left to the graphigj functions. Each call works on a table of its own and reaches the
 * entity through a CTableOwner made from the id or the pointer.
 */
#include "data/CMTJCGraphiGJDataOp.h"

#include "data/CMTJCGraphiGJData.h"
#include "data/GraphiGJRows.h"

namespace VqData {

int CMTJCGraphiGJDataOp::GetDataFrom(AcDbObjectId id, NDataModelDataSet* dataset) {
    CArxDbgHandle table(new CMTJCGraphiGJData);
    return graphigj::LoadRows(CTableOwner::ObjectById(id), table) ? FillDataSet(table, dataset) : 0;
}

int CMTJCGraphiGJDataOp::GetDataFrom(AcDbEntity* entity, NDataModelDataSet* dataset) {
    CArxDbgHandle table(new CMTJCGraphiGJData);
    return graphigj::LoadRows(CTableOwner::OpenObject(entity), table) ? FillDataSet(table, dataset)
                                                                      : 0;
}

int CMTJCGraphiGJDataOp::SetDataToObj(AcDbObjectId id, int row, const CString& name,
                                      const CString& value) {
    // Beams pass kAddsNothing here; with kAddsRow an empty value for a pair not yet stored still
    // gets a row.
    return graphigj::SetValue(CTableOwner::ObjectById(id), CArxDbgHandle(new CMTJCGraphiGJData),
                              row, name, value, graphigj::EmptyValue::kAddsRow);
}

int CMTJCGraphiGJDataOp::FillDataSet(const CArxDbgHandle& table, NDataModelDataSet* dataset) {
    return graphigj::FillDataSet(*table.get(), dataset);
}

}  // namespace VqData
