#pragma once
// CDWGDataBaseCacheInfo: the drawing database of one floor. A database that the entry read
// from the floor's file itself is owned by it: when the entry goes, that database is saved
// back to its file if it was marked for saving, then deleted. The database of a drawing
// open in the host is only lent, and neither saved nor deleted here.

#include "frame/VqExport.h"

class AcDbDatabase;

class VQ_EXPORT CDWGDataBaseCacheInfo {
  public:
    // `needDel` is 1 for a database read from the file (owned), 0 for an open document's.
    CDWGDataBaseCacheInfo(const int& floorId, AcDbDatabase* db, int needDel);
    virtual ~CDWGDataBaseCacheInfo();
    CDWGDataBaseCacheInfo(const CDWGDataBaseCacheInfo&) = delete;
    CDWGDataBaseCacheInfo& operator=(const CDWGDataBaseCacheInfo&) = delete;

    int GetFloorID() const { return m_floorId; }
    // Null when the floor's drawing could not be obtained.
    AcDbDatabase* database() const { return m_pDatabase; }
    int GetNeedDel() const { return m_needDel; }
    void SetNeedSave() { m_needSave = 1; }

  private:
    // Writes the database over the file it was read from; a failure is told as a read
    // failure is, since the changes are lost with the database.
    void SaveToOwnFile() const;

    int m_floorId;
    AcDbDatabase* m_pDatabase;
    int m_needDel;
    int m_needSave = 0;
};
