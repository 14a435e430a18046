/*
 * Opens a database's locked and frozen layers and puts both states back from two stored lists.
 */
#include "editing/CLayerUnlock.h"

#include "host/ed/AcDbHostApplicationServices.h"
#include "support/arxbase/VqLayer.h"

CLayerUnlock::CLayerUnlock(AcDbDatabase* db)
    : m_db(db != nullptr ? db : acdbHostApplicationServices()->workingDatabase()) {
    if (m_db == nullptr) return;
    // Both lists must be filled before the layers change, or the destructor would have nothing to
    // restore.
    VqLayer::GetLayersLocked(m_db, m_locked);
    VqLayer::GetLayersFreeze(m_db, m_frozen);
    VqLayer::LockLayer(m_db, m_locked, 0);
    VqLayer::FreezeLayer(m_db, m_frozen, 0);
}

CLayerUnlock::~CLayerUnlock() {
    if (m_db == nullptr) return;
    VqLayer::LockLayer(m_db, m_locked, 1);
    VqLayer::FreezeLayer(m_db, m_frozen, 1);
}
