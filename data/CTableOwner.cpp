/*
 * Hides where a table is stored behind one load and one store call. A factory function records the
 * kind of place and the members that go with it; IsUsable and MakeContainer then switch on that
 * kind. Pointers are kept but not owned, so the object or database must stay alive while the owner
 * is used.
 */
#include "data/CTableOwner.h"

#include "support/arxbase/ConArxDbgNamedDict.h"
#include "support/arxbase/ConArxDbgXrecond.h"

namespace VqData {

CTableOwner CTableOwner::ObjectById(AcDbObjectId id) {
    CTableOwner owner(Kind::kObjectId);
    owner.m_id = id;
    return owner;
}

CTableOwner CTableOwner::OpenObject(AcDbObject* object) {
    CTableOwner owner(Kind::kOpenObject);
    owner.m_object = object;
    return owner;
}

CTableOwner CTableOwner::NamedDictEntry(AcDbDatabase* database, const wchar_t* entry) {
    CTableOwner owner(Kind::kNamedDictEntry);
    owner.m_database = database;
    owner.m_entry = entry;
    return owner;
}

bool CTableOwner::IsUsable() const {
    switch (m_kind) {
        case Kind::kObjectId:
            return m_id.isValid() && !m_id.isErased();
        case Kind::kOpenObject:
            return m_object != nullptr;
        case Kind::kNamedDictEntry:
            return m_database != nullptr;
    }
    return false;
}

std::unique_ptr<CConArxDbg> CTableOwner::MakeContainer() const {
    switch (m_kind) {
        case Kind::kObjectId:
            return std::make_unique<CConArxDbgXrecond>(m_id);
        case Kind::kOpenObject:
            return std::make_unique<CConArxDbgXrecond>(m_object);
        case Kind::kNamedDictEntry:
            break;
    }
    return std::make_unique<CConArxDbgNamedDict>(m_database, m_entry);
}

bool CTableOwner::Load(CArxDbgHandle& table) const {
    if (!IsUsable()) {
        table->removeAllRows();
        // Having nothing stored counts as a successful read; a later Store is what refuses such an
        // owner.
        return true;
    }
    // The temporary container lives until the end of this statement, so it is deleted before the
    // caller gets the result.
    return *MakeContainer() << table;
}

int CTableOwner::Store(const CArxDbgHandle& table) const {
    if (!IsUsable()) return 0;
    return *MakeContainer() >> table ? 1 : 0;
}

}  // namespace VqData
