#pragma once
// CDisableUndo: no undo recording in a database for the length of a scope. At the end
// recording is on, whatever it was before the guard.

#include "frame/VqExport.h"

class AcDbDatabase;

class VQ_EXPORT CDisableUndo {
  public:
    // A null database stands for the host's working database; with neither the guard does
    // nothing.
    explicit CDisableUndo(AcDbDatabase* db = nullptr);
    ~CDisableUndo();

  private:
    AcDbDatabase* m_db;
};
