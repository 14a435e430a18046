#pragma once
// VqData::CConArxDbg: a drawing container of tables. A container is a dictionary of the
// drawing; each table lies in one extension record (AcDbXrecord) filed in it under the
// table's name (layout: TableRecordLayout.h), so tables of different names never touch
// each other. The two kinds of container:
//   CConArxDbgNamedDict  an entry of a database's named-object dictionary;
//   CConArxDbgXrecond    an object's extension dictionary.
// A container opens what it needs on each call and closes it before returning. The
// dictionary is made on the first store; loading never changes the drawing.
//
// Whole tables move with two operators:
//   container << handle   loads the rows stored under the handle's table name (none when
//                         nothing is stored); false when the container cannot be read or
//                         the record is damaged, and the table then has no rows;
//   container >> handle   stores the whole table under its name, replacing what was
//                         there; a table without rows removes the record. On failure what
//                         was stored before stays.
// After a false result lastError() says what went wrong.

#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/resbuf.h"
#include "host/mfc/CString.h"
#include "host/mfc/CStringArray.h"
#include "support/arxbase/ArxDbgHandle.h"

namespace VqData {

class CConArxDbg {
  public:
    virtual ~CConArxDbg() = default;
    CConArxDbg(const CConArxDbg&) = delete;
    CConArxDbg& operator=(const CConArxDbg&) = delete;

    // Replaces the items stored under `key` with a copy of `items` (not null).
    virtual bool setData(const wchar_t* key, const resbuf* items);
    // A copy of the items stored under `key` (caller frees with acutRelRb), null when
    // nothing is stored there. False when the container cannot be read or the entry is not
    // an extension record.
    virtual bool getData(const wchar_t* key, resbuf*& items);
    // Remove what is stored under the keys; keys with nothing stored are skipped.
    virtual bool eraseData(const CStringArray& keys);
    virtual bool eraseData(const wchar_t* key);

    const CString& lastError() const { return m_error; }

  protected:
    CConArxDbg() = default;

    // Opens the container's dictionary in `mode`. Without `create`, a container that has
    // no dictionary yet gives eOk and null. The caller closes what it gets.
    virtual Acad::ErrorStatus openDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode,
                                             bool create) = 0;

    bool fail(const CString& message);

  private:
    friend bool operator<<(CConArxDbg& container, CArxDbgHandle& handle);
    friend bool operator>>(CConArxDbg& container, const CArxDbgHandle& handle);

    CString m_error;
};

bool operator<<(CConArxDbg& container, CArxDbgHandle& handle);
bool operator>>(CConArxDbg& container, const CArxDbgHandle& handle);

}  // namespace VqData
