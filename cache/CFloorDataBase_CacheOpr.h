#pragma once
// CFloorDataBase_CacheOpr: the drawing databases of the project's floors, by floor number.
// The database of a drawing open in the host is handed out as it is; any other floor's
// drawing is read from its file into a side database. Between StartCache and EndCache
// every entry obtained is kept and handed out again, side databases marked for saving are
// written back at EndCache, and the project's floor calculation parameters are built once.
// The open flag does not count nesting: one EndCache closes.

#include "cache/CFloorDataBaseInfo.h"
#include "frame/VqExport.h"
#include "host/mfc/CString.h"
#include "host/rx/AcArray.h"

class AcDbDatabase;
class CFloorCC;

class VQ_EXPORT CFloorDataBase_CacheOpr {
  public:
    // Opens the cache, keeping what it holds; the floor parameters are built afresh.
    static void StartCache();
    // Closes the cache: frees the floor parameters and every entry (saving marked side
    // databases). Handles filled while it was open must not be used after it.
    static void EndCache();

    // Fills `info` with the floor's entry. 1 when the floor's database was obtained; 0 when
    // it could not be (the handle then holds a null database).
    static int GetDWGFileDataBase(int floorId, CFloorDataBaseInfo& info);
    // The floor calculation parameters of the open cache, owned by it; null while the
    // cache is closed or when the project has no floors.
    static const CFloorCC* GetCCFloorInfoCtrl();

  protected:
    // The floor's drawing path: the project's drawing folder, "/" and the drawing name.
    // 0 with `path` unchanged for a floor the project does not know.
    static int GetDWGFilePath_FloorID(int floorId, CString& path);
    // The database of an open document whose file name matches `path` (`needDel` 0), or
    // else the file read into a new side database (`needDel` 1); null when it cannot be
    // read, which is recorded and shown.
    static AcDbDatabase* GetDWGFileDataBase(CString path, int& needDel);

    static bool s_bCacheOpen;
    static AcArray<CDWGDataBaseCacheInfo*> s_FloorDataInfoArr;
    static CFloorCC* s_pFloorCCCtrl;
};
