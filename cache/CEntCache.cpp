/*
 * A duplicate-free id list for one component type: Add looks an id up before appending, and the
 * other calls work directly on the same array.
 */
#include "cache/CEntCache.h"

namespace {
constexpr int kIdGrowthStep = 8;
}

CEntCache::CEntCache(int comtype) : m_comtype(comtype), m_ids(0, kIdGrowthStep) {}

int CEntCache::CheckValid(int comtype) const { return comtype == m_comtype ? 1 : 0; }

int CEntCache::IsModified(const AcDbObjectId& id) const { return m_ids.contains(id) ? 1 : 0; }

void CEntCache::Add(const AcDbObjectId& id) {
    if (!m_ids.contains(id)) m_ids.append(id);
}

void CEntCache::Remove(const AcDbObjectId& id) { m_ids.remove(id); }

void CEntCache::Clear() { m_ids.removeAll(); }
