#pragma once
// VqData::CTableOwner: where the module's drawing tables live, and the one way they are
// loaded and stored. Each load and each store makes its own container for the owner and
// deletes it afterwards, so no open object outlives the call.
//
// An owner is an object named by its id (its extension record), an object the caller
// holds open, or an entry of a database's named-object dictionary.

#include <memory>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObject.h"
#include "host/mfc/CString.h"
#include "support/arxbase/ArxDbgHandle.h"
#include "support/arxbase/ConArxDbg.h"

namespace VqData {

class CTableOwner {
  public:
    static CTableOwner ObjectById(AcDbObjectId id);
    static CTableOwner OpenObject(AcDbObject* object);
    static CTableOwner NamedDictEntry(AcDbDatabase* database, const wchar_t* entry);

    // False for an id that is null, unknown or erased, a null object or a null database:
    // such an owner is never written.
    bool IsUsable() const;

    // Replaces the rows of the handle's table with those stored under its name; an owner
    // that is not usable holds none. False when what is stored cannot be read (the table
    // then has no rows): an update must not store over data it could not read.
    bool Load(CArxDbgHandle& table) const;
    // Stores the whole table, replacing what was stored; 1 on success, else 0 (also for an
    // owner that is not usable).
    int Store(const CArxDbgHandle& table) const;

  private:
    enum class Kind { kObjectId, kOpenObject, kNamedDictEntry };
    explicit CTableOwner(Kind kind) : m_kind(kind) {}
    std::unique_ptr<CConArxDbg> MakeContainer() const;

    Kind m_kind;
    AcDbObjectId m_id;
    AcDbObject* m_object = nullptr;
    AcDbDatabase* m_database = nullptr;
    CString m_entry;
};

}  // namespace VqData
