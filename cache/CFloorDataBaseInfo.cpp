/*
 * Replaces or drops the entry behind a handle, deleting the old one only if the handle owned it.
 */
#include "cache/CFloorDataBaseInfo.h"

CFloorDataBaseInfo::~CFloorDataBaseInfo() {
    if (m_owns != 0) delete m_pInfo;
}

void CFloorDataBaseInfo::SetDWGDataInfo(CDWGDataBaseCacheInfo* entry, int owns) {
    // Refilling with the same entry must not delete it, or m_pInfo would dangle.
    if (m_owns != 0 && m_pInfo != entry) delete m_pInfo;
    m_pInfo = entry;
    m_owns = owns;
}
