#pragma once
// VqData::CLiangGraphiGJDataOp_Update: the rebar graphic values of a beam, kept on the
// entity in the table "LiangGraphiGJData" (CLiangGraphiGJData): moved between the entity
// and a data set, or set and read one at a time. Data set rows are numbered from 1; table
// rows hold the index from 0. A (row, name) pair is stored at most once, never with an
// empty value. An invalid (null, unknown or erased) id or a null entity gives 0 and reads
// and writes nothing.

#include "frame/VqExport.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/mfc/CString.h"
#include "support/arxbase/ArxDbgHandle.h"
#include "support/dataset/NDataModelDataSet.h"

namespace VqData {

class VQ_EXPORT CLiangGraphiGJDataOp_Update {
  public:
    // Sets the cells of the existing rows of the data set pointed to from the entity's
    // table; 0 when the entity has no such rows (the data set is then untouched) or the
    // pointer is null.
    static int GetDataFrom(AcDbObjectId id, NDataModelDataSet*& dataset);
    static int GetDataFrom(AcDbEntity* entity, NDataModelDataSet*& dataset);
    // 1 and the value stored for (row, name); 0 when there is none.
    static int GetDataFrom(AcDbObjectId id, int row, const CString& name, CString& value);

    // Sets the value of (row, name); an empty value removes it. The result of storing.
    static int SetDataToObj(AcDbObjectId id, int row, const CString& name, const CString& value);

    // Removes every beam value of the entity (other tables stay); the result of storing.
    static int ClearData(AcDbObjectId id);
    static int ClearData(AcDbEntity* entity);

    // Replaces the entity's beam values with the data set's non-blank cells (leading white
    // space removed), row by row and field by field. A null data set clears them and gives
    // 0; otherwise the result of storing.
    static int FillObjFrom(AcDbObjectId id, NDataModelDataSet* dataset);
    static int FillObjFrom(AcDbEntity* entity, NDataModelDataSet* dataset);

  private:
    static int FillDataSet(const CArxDbgHandle& table, NDataModelDataSet* dataset);
};

}  // namespace VqData
