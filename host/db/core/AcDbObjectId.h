#pragma once
// An object id: the name of one object of one database. Ids stay comparable after their
// object is erased; they become meaningless when their database is deleted.

#include <cstdint>

#include "host/db/core/AcDbHandle.h"
#include "host/rx/AcArray.h"

class AcDbDatabase;
class AcDbObject;

namespace vqdb {

// The database's record of one handle. The object pointer is null for a handle that was
// looked up before its object was read, and after the object was erased for good.
struct ObjectStub {
    AcDbDatabase* database = nullptr;
    AcDbObject* object = nullptr;
    std::uint64_t handle = 0;
    std::uint32_t index = 0;  // position among the database's stubs
    bool erased = false;
    bool permanentlyErased = false;
};

}  // namespace vqdb

class AcDbObjectId {
  public:
    static const AcDbObjectId kNull;

    AcDbObjectId() = default;
    explicit AcDbObjectId(vqdb::ObjectStub* stub) : m_stub(stub) {}

    bool isNull() const { return m_stub == nullptr; }
    void setNull() { m_stub = nullptr; }
    // Not null and naming an object that exists (erased or not).
    bool isValid() const { return m_stub != nullptr && m_stub->object != nullptr; }
    bool isErased() const { return m_stub != nullptr && m_stub->erased; }
    // Erased so that it is gone for good (not undoable).
    bool isPermanentlyErased() const { return m_stub != nullptr && m_stub->permanentlyErased; }
    AcDbHandle handle() const { return m_stub ? AcDbHandle(m_stub->handle) : AcDbHandle(); }
    AcDbDatabase* database() const { return m_stub ? m_stub->database : nullptr; }

    // A number that stands for the id in entity names (ads_name); setFromOldId accepts only
    // numbers made by asOldId of a live database and gives the null id for anything else.
    std::int64_t asOldId() const;
    AcDbObjectId& setFromOldId(std::int64_t oldId);

    vqdb::ObjectStub* stub() const { return m_stub; }

    bool operator==(const AcDbObjectId& other) const { return m_stub == other.m_stub; }
    bool operator!=(const AcDbObjectId& other) const { return m_stub != other.m_stub; }
    // Ordered by handle; ids of different databases by their database.
    bool operator<(const AcDbObjectId& other) const;
    bool operator>(const AcDbObjectId& other) const { return other < *this; }
    bool operator<=(const AcDbObjectId& other) const { return !(other < *this); }
    bool operator>=(const AcDbObjectId& other) const { return !(*this < other); }

  private:
    vqdb::ObjectStub* m_stub = nullptr;
};

using AcDbObjectIdArray = AcArray<AcDbObjectId>;
using AcDbVoidPtrArray = AcArray<void*>;
