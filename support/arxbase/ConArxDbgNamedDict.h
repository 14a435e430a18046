#pragma once
// VqData::CConArxDbgNamedDict: the tables kept in one entry of a database's named-object
// dictionary. The entry is a dictionary of its own, made on the first store. Without a
// database nothing is stored and every load gives no rows.

#include "host/db/core/AcDbDatabase.h"
#include "support/arxbase/ConArxDbg.h"

namespace VqData {

class CConArxDbgNamedDict : public CConArxDbg {
  public:
    CConArxDbgNamedDict(AcDbDatabase* database, const wchar_t* name);

  protected:
    Acad::ErrorStatus openDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode,
                                     bool create) override;

  private:
    AcDbDatabase* m_database;
    CString m_name;
};

}  // namespace VqData
