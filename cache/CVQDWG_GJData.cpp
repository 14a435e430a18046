/*
 * Keeps the floors in a map by name and deletes them with the root.
 */
#include "cache/CVQDWG_GJData.h"

#include <set>

CVQDWG_GJData::~CVQDWG_GJData() {
    for (auto& [name, floor] : m_floors) delete floor;
}

int CVQDWG_GJData::AddFloorInfo(CVQDWGData_FloorInfo* floor) {
    return m_floors.emplace(floor->GetDWGFileName(), floor).second ? 1 : 0;
}

CVQDWGData_FloorInfo* CVQDWG_GJData::FindFloorInfo(CString name) const {
    const auto found = m_floors.find(name);
    return found == m_floors.end() ? nullptr : found->second;
}

int CVQDWG_GJData::DelFloorInfo(CString name) {
    const auto found = m_floors.find(name);
    if (found == m_floors.end()) return 0;
    CVQDWGData_FloorInfo* floor = found->second;
    // Taken out of the map first, so that the loop below visits only the floors that stay.
    m_floors.erase(found);

    CVQDWGData_GJInfoArr items;
    floor->GetData_AllGJInfo(items);
    // The addresses are gathered while the items still exist; a link left to one of them would
    // point at freed memory once the floor is deleted.
    const std::set<const CVQDWGData_GJInfo*> gone(items.begin(), items.end());
    for (auto& [otherName, other] : m_floors) {
        CVQDWGData_GJInfoArr kept;
        other->GetData_AllGJInfo(kept);
        for (CVQDWGData_GJInfo* item : kept) item->DropRelations(gone);
    }
    if (m_pWatchedFloor != nullptr && *m_pWatchedFloor == floor) *m_pWatchedFloor = nullptr;
    delete floor;
    return 1;
}
