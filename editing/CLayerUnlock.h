#pragma once
// CLayerUnlock: the locked and frozen layers of a database usable for the length of a
// scope. The constructor notes which layers are locked and which frozen and opens them up;
// the destructor locks and freezes exactly those again. Layers that were neither are left
// alone, also when someone locks them meanwhile.

#include "frame/VqExport.h"
#include "host/mfc/CStringArray.h"

class AcDbDatabase;

class VQ_EXPORT CLayerUnlock {
  public:
    // A null database stands for the host's working database; with neither the guard does
    // nothing.
    explicit CLayerUnlock(AcDbDatabase* db = nullptr);
    ~CLayerUnlock();

  private:
    AcDbDatabase* m_db;
    CStringArray m_locked;
    CStringArray m_frozen;
};
