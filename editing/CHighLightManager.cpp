#include "editing/CHighLightManager.h"

#include "support/arxbase/VqFunEnt.h"

CHighLightManager::CHighLightManager() = default;

CHighLightManager::CHighLightManager(AcDbObjectId id) {
    m_ids.append(id);
    VqFun::ent::HighLight(m_ids);
}

CHighLightManager::CHighLightManager(const AcDbObjectIdArray& ids) { Append(ids); }

CHighLightManager::~CHighLightManager() { VqFun::ent::UnHighLight(m_ids); }

void CHighLightManager::Append(const AcDbObjectIdArray& ids) {
    m_ids.append(ids);
    VqFun::ent::HighLight(ids);
}

void CHighLightManager::Append(AcDbObjectId id) {
    m_ids.append(id);
    VqFun::ent::HighLight(id);
}
