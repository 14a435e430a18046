#pragma once
// VqData::CMTJCGraphiGJDataOp: the rebar graphic values of a raft foundation, kept on the
// entity in the table "MTJCTableData" (CMTJCGraphiGJData), moved into a data set or set
// one at a time. Data set rows are numbered from 1; table rows hold the index from 0.
// An invalid (null, unknown or erased) id or a null entity gives 0 and reads nothing.

#include "frame/VqExport.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/mfc/CString.h"
#include "support/arxbase/ArxDbgHandle.h"
#include "support/dataset/NDataModelDataSet.h"

namespace VqData {

class VQ_EXPORT CMTJCGraphiGJDataOp {
  public:
    // Sets the cells of the data set's existing rows from the entity's table; 0 when the
    // entity has no such rows (the data set is then untouched) or the data set is null.
    static int GetDataFrom(AcDbObjectId id, NDataModelDataSet* dataset);
    static int GetDataFrom(AcDbEntity* entity, NDataModelDataSet* dataset);
    // Sets the value of (row, name): an empty value removes a stored one, and is stored
    // itself when there was none. The result of storing the table.
    static int SetDataToObj(AcDbObjectId id, int row, const CString& name, const CString& value);

  private:
    static int FillDataSet(const CArxDbgHandle& table, NDataModelDataSet* dataset);
};

}  // namespace VqData
