#pragma once
// CDWGDataBaseCacheInfo: the drawing database of one floor. A database that the entry read
// from the floor's file itself is owned by it: when the entry goes, that database is saved
// back to its file if it was marked for saving, then deleted. The database of a drawing
// open in the host is only lent, and neither saved nor deleted here.
//
// An owned database holds the lock of its file while the entry lives. When another process
// holds it, the entry is read-only: its changes are never saved over that process's work
// but kept beside the drawing ("F1.dwg" -> "F1-unsaved-PID.dwg"), and so are the changes of
// any save that fails (a read-only file, a full disk).

#include <memory>

#include "frame/VqExport.h"
#include "host/mfc/CString.h"

class AcDbDatabase;
namespace vqdb {
class DrawingLock;
}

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
    // Takes the lock of an owned database's file; told in a message when another process
    // holds it, and the entry is read-only from then on.
    void HoldFileLock();
    bool IsReadOnly() const { return m_readOnly; }

  private:
    // Writes the database over the file it was read from; a failure is told as a read
    // failure is, since the changes are lost with the database.
    void SaveToOwnFile() const;
    // Saves the changes beside the drawing when they cannot go to its file.
    void KeepUnsavedChanges(const CString& fileName) const;

    int m_floorId;
    AcDbDatabase* m_pDatabase;
    int m_needDel;
    int m_needSave = 0;
    std::unique_ptr<vqdb::DrawingLock> m_lock;
    bool m_readOnly = false;
    CString m_holder;  // who holds the lock of a read-only entry's file
};
