#include "editing/CDisableUndo.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/ed/AcDbHostApplicationServices.h"

CDisableUndo::CDisableUndo(AcDbDatabase* db)
    : m_db(db != nullptr ? db : acdbHostApplicationServices()->workingDatabase()) {
    if (m_db != nullptr) m_db->disableUndoRecording(true);
}

CDisableUndo::~CDisableUndo() {
    if (m_db != nullptr) m_db->disableUndoRecording(false);
}
