/*
 * Copies an item's extents in and out and keeps its links in a map keyed by handle, which sorts
 * the list and refuses a second link of one handle.
 */
#include "cache/CVQDWGData_GJInfo.h"

void CVQDWGData_GJInfo::GetMin_MaxPt(AcGePoint3d& minPt, AcGePoint3d& maxPt) const {
    minPt = m_minPt;
    maxPt = m_maxPt;
}

void CVQDWGData_GJInfo::SetMin_MaxPt(const AcGePoint3d& minPt, const AcGePoint3d& maxPt) {
    m_minPt = minPt;
    m_maxPt = maxPt;
}

int CVQDWGData_GJInfo::AddRelationGJ(CVQDWGData_GJInfo* item) {
    return m_relations.emplace(item->GetHandle(), item).second ? 1 : 0;
}

int CVQDWGData_GJInfo::GetRelationGjInfoArr(CVQDWGData_GJInfoArr& out) const {
    out.RemoveAll();
    for (const auto& [handle, item] : m_relations) {
        CVQDWGData_GJInfo* related = item;
        out.Add(related);
    }
    return 1;
}

void CVQDWGData_GJInfo::DropRelations(const std::set<const CVQDWGData_GJInfo*>& gone) {
    for (auto it = m_relations.begin(); it != m_relations.end();) {
        // erase returns the place after the removed link, so only a kept link needs the step
        // forward.
        it = gone.count(it->second) != 0 ? m_relations.erase(it) : std::next(it);
    }
}
