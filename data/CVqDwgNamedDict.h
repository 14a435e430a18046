#pragma once
// VqData::CVqDwgNamedDict: named text values of a drawing, kept in the table "DwgData"
// (CDwgData) of the named-object dictionary's entry "VQ_SYSTEMVAR". Names are compared
// exactly (case-sensitive); each operation loads the whole table and stores it again.
// A null database reads as an empty table and is never written.

#include "frame/VqExport.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/mfc/CString.h"
#include "support/arxbase/ArxDbgHandle.h"
#include "support/baseclass/Parms.h"

namespace VqData {

class VQ_EXPORT CVqDwgNamedDict {
  public:
    static const CString kSystemDictName;  // "VQ_SYSTEMVAR"

    // 1 and the value stored under the name; 0 when there is none (the value is then left
    // as it was).
    static int GetData(AcDbDatabase* database, const CString& name, CString& value);
    // Writes the value under the name, adding a row for a new name; the result of storing
    // (1 or 0). 0 without writing when the stored table cannot be read, so that values
    // stored under other names are never lost.
    static int SetData(AcDbDatabase* database, const CString& name, const CString& value);
    // Removes the value of the name; the result of storing, or 1 when no value has that
    // name. 0 without writing when the stored table cannot be read.
    static int RemoveData(AcDbDatabase* database, const CString& name);

  private:
    // Empties the list and adds every row in row order as (name, value, "", type 1).
    static void FillParms(const CArxDbgHandle& table, CParms& parms);
};

}  // namespace VqData
