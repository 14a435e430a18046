/*
 * A two-level index of a floor's items: by component type, then by handle within the type's node.
 * Adding an item makes a missing node on demand. Deleting the floor deletes its nodes, and each
 * node its items.
 */
#include "cache/CVQDWGData_FloorInfo.h"

CVQDWGData_FloorInfo::~CVQDWGData_FloorInfo() {
    for (auto& [type, node] : m_types) delete node;
}

int CVQDWGData_FloorInfo::AddData_ComTypeInfo(CVQDWGData_ComTypeInfo* node) {
    // Filed under the type the node has now, so SetComType must come first; a later change does
    // not move the node.
    return m_types.emplace(node->GetComType(), node).second ? 1 : 0;
}

int CVQDWGData_FloorInfo::FindData_ComTypeInfo(int type, CVQDWGData_ComTypeInfo*& out) const {
    const auto found = m_types.find(type);
    if (found == m_types.end()) return 0;
    out = found->second;
    return 1;
}

int CVQDWGData_FloorInfo::AddData_GJInfo(CVQDWGData_GJInfo* item) {
    // For a new type operator[] inserts a null pointer, and the reference lets the new node be
    // stored in its place.
    CVQDWGData_ComTypeInfo*& node = m_types[item->GetComType()];
    if (node == nullptr) {
        node = new CVQDWGData_ComTypeInfo;
        node->SetComType(item->GetComType());
    }
    return node->AddData_GJInfo(item);
}

int CVQDWGData_FloorInfo::FindData_GJInfo(AcDbObjectId id, CVQDWGData_GJInfo*& out) const {
    for (const auto& [type, node] : m_types) {
        // The id does not tell the type, so nodes are tried in ascending type order and the first
        // match wins.
        if (node->FindData_GJInfo(id, out)) return 1;
    }
    return 0;
}

int CVQDWGData_FloorInfo::GetData_AllGJInfo(CVQDWGData_GJInfoArr& out) const {
    for (const auto& [type, node] : m_types) node->GetData_AllGJInfo(out);
    return 1;
}
