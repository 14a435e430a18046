/*
 * Answers queries for layer names and colours either from the project's table or, while the cache
 * is open, from one stored entry per component type. The type-based getters go through Answer,
 * which picks the source by s_bCacheOpen and copies out the single field asked for. The entries
 * are static and shared by all callers, and a reference from CachedInfo holds only until EndCache
 * deletes them.
 */
#include "cache/CVqGJLayerCache.h"

#include <memory>

#include "support/projectdb/AccessProject_LayerInfoTable.h"
#include "support/projectdb/SLComponentManager.h"

namespace {

constexpr int kEveryFloor = CProject_LayerInfoTable::kAllFloors;

// The 2D values come with the show type from one look-up of the layer information.
int Ask2DLayerInfo(int comType, CString& name, int& color) {
    CAccessProject_LayerInfoTable table;
    CString text;
    int showType = 0;
    int value = 0;
    return table.GetLayerInfo(comType, name, color, showType, text, value, kEveryFloor);
}

int Ask2DLayerName(int comType, CString& name) {
    // Takes the half of the answer that the caller did not ask for.
    int color = 0;
    return Ask2DLayerInfo(comType, name, color);
}

int Ask2DLayerColor(int comType, int& color) {
    CString name;
    return Ask2DLayerInfo(comType, name, color);
}

int Ask3DLayerName(int comType, CString& name) {
    return CAccessProject_LayerInfoTable().Get3DLayerName(comType, name);
}

int Ask3DLayerColor(int comType, int& color) {
    return CAccessProject_LayerInfoTable().Get3DColor(comType, kEveryFloor, color);
}

}  // namespace

bool CVqGJLayerCache::s_bCacheOpen = false;
std::map<int, CVqGJLayerCache::CGJLayerInfo*> CVqGJLayerCache::s_GJLayerInfoMap;

CVqGJLayerCache::CGJLayerInfo::~CGJLayerInfo() = default;
CVqGJLayerCache::~CVqGJLayerCache() = default;

void CVqGJLayerCache::StartCache() { s_bCacheOpen = true; }

void CVqGJLayerCache::EndCache() {
    s_bCacheOpen = false;
    for (auto& [type, info] : s_GJLayerInfoMap) delete info;
    // Clearing drops the deleted pointers, so the next StartCache begins with no entries.
    s_GJLayerInfoMap.clear();
}

const CVqGJLayerCache::CGJLayerInfo& CVqGJLayerCache::CachedInfo(int comType) {
    // Serves as look-up and insertion in one: isNew is true only on the type's first query.
    const auto [entry, isNew] = s_GJLayerInfoMap.emplace(comType, nullptr);
    if (!isNew) return *entry->second;
    // A type that the table does not know keeps the entry's empty names and colours 0.
    auto info = std::make_unique<CGJLayerInfo>();
    CString name2D;
    int color2D = 0;
    // The 2D look-up decides whether the type is known; if it fails, the 3D questions are not
    // asked.
    if (Ask2DLayerInfo(comType, name2D, color2D) != 0) {
        info->m_2DLayerName = name2D;
        info->m_2DLayerColor = color2D;
        Ask3DLayerName(comType, info->m_3DLayerName);
        Ask3DLayerColor(comType, info->m_3DLayerColor);
    }
    entry->second = info.release();
    return *entry->second;
}

template <class Value>
int CVqGJLayerCache::Answer(int comType, Value& out, Value CGJLayerInfo::*field,
                            int (*askTable)(int, Value&)) {
    if (!s_bCacheOpen) return askTable(comType, out);
    // After Get2DLayerName for type 5, Get3DLayerColor for type 5 reads the same entry without
    // asking the table, since the first query filled all four fields.
    out = CachedInfo(comType).*field;
    return 1;
}

int CVqGJLayerCache::Get2DLayerName(int comType, CString& name) {
    return Answer(comType, name, &CGJLayerInfo::m_2DLayerName, Ask2DLayerName);
}

int CVqGJLayerCache::Get3DLayerName(int comType, CString& name) {
    return Answer(comType, name, &CGJLayerInfo::m_3DLayerName, Ask3DLayerName);
}

int CVqGJLayerCache::Get2DLayerColor(int comType, int& color) {
    return Answer(comType, color, &CGJLayerInfo::m_2DLayerColor, Ask2DLayerColor);
}

int CVqGJLayerCache::Get3DLayerColor(int comType, int& color) {
    return Answer(comType, color, &CGJLayerInfo::m_3DLayerColor, Ask3DLayerColor);
}

int CVqGJLayerCache::Get3DLayerColor_ComID(int comId, int& color) {
    return Get3DLayerColor(CSLComponentManager::Instance()->GetComType(comId), color);
}
