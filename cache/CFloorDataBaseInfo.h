#pragma once
// CFloorDataBaseInfo: the caller's handle on the database entry of a floor, filled by
// CFloorDataBase_CacheOpr::GetDWGFileDataBase. A handle filled while the cache is closed
// owns its entry and deletes it (saving a marked side database first) when it goes; one
// filled while the cache is open only refers to the cached entry, which EndCache frees.

#include "cache/CDWGDataBaseCacheInfo.h"
#include "frame/VqExport.h"

class VQ_EXPORT CFloorDataBaseInfo {
  public:
    CFloorDataBaseInfo() = default;
    virtual ~CFloorDataBaseInfo();
    CFloorDataBaseInfo(const CFloorDataBaseInfo&) = delete;
    CFloorDataBaseInfo& operator=(const CFloorDataBaseInfo&) = delete;

    // Refers to `entry`, owning it when `owns` is nonzero. An entry owned before is
    // deleted first, so that refilling a handle neither leaks nor drops unsaved changes.
    void SetDWGDataInfo(CDWGDataBaseCacheInfo* entry, int owns);

    // The entry's values; valid once the handle is filled.
    AcDbDatabase* database() const { return m_pInfo->database(); }
    int GetFloorID() const { return m_pInfo->GetFloorID(); }
    void SetNeedSave() { m_pInfo->SetNeedSave(); }
    int GetNeedDel() const { return m_pInfo->GetNeedDel(); }

  private:
    CDWGDataBaseCacheInfo* m_pInfo = nullptr;
    int m_owns = 0;
};
