/*
 * Files items in a map ordered by handle and deletes them with the node. A lookup by object id
 * first turns the id into its handle, so both lookups share one key. Pointers handed out stay
 * owned here and end with the node.
 */
#include "cache/CVQDWGData_ComTypeInfo.h"

CVQDWGData_ComTypeInfo::~CVQDWGData_ComTypeInfo() {
    for (auto& [handle, item] : m_items) delete item;
}

int CVQDWGData_ComTypeInfo::AddData_GJInfo(CVQDWGData_GJInfo* item) {
    return m_items.emplace(item->GetHandle(), item).second ? 1 : 0;
}

int CVQDWGData_ComTypeInfo::FindData_GJInfo(AcDbHandle handle, CVQDWGData_GJInfo*& out) const {
    const auto found = m_items.find(handle);
    if (found == m_items.end()) return 0;
    out = found->second;
    return 1;
}

int CVQDWGData_ComTypeInfo::FindData_GJInfo(AcDbObjectId id, CVQDWGData_GJInfo*& out) const {
    return FindData_GJInfo(id.handle(), out);
}

int CVQDWGData_ComTypeInfo::GetData_AllGJInfo(CVQDWGData_GJInfoArr& out) const {
    for (const auto& [handle, item] : m_items) {
        // A non-const copy of the pointer, because item is const through the loop's binding; the
        // object itself is not copied.
        CVQDWGData_GJInfo* filed = item;
        out.Add(filed);
    }
    return 1;
}
