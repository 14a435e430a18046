#pragma once
// CVQDWG_GJData: the root of the rebar information tree: one floor per drawing file name,
// names compared exactly (letter case counts). The root owns its floors.

#include <map>

#include "cache/CVQDWGData_FloorInfo.h"
#include "frame/VqExport.h"
#include "host/mfc/CString.h"

class VQ_EXPORT CVQDWG_GJData {
  public:
    CVQDWG_GJData() = default;
    virtual ~CVQDWG_GJData();
    CVQDWG_GJData(const CVQDWG_GJData&) = delete;
    CVQDWG_GJData& operator=(const CVQDWG_GJData&) = delete;

    // Files `floor` under the name it has now and takes it: 0 (not taken) when a floor of
    // that name is filed. Renaming a filed floor later does not re-key it.
    int AddFloorInfo(CVQDWGData_FloorInfo* floor);
    // The floor filed under exactly `name`, or null.
    CVQDWGData_FloorInfo* FindFloorInfo(CString name) const;
    // Deletes the floor of `name` with everything below it; 0 when there is none. Links
    // that other floors' items held to its items are dropped with it.
    int DelFloorInfo(CString name);

  private:
    friend class CVQDWG_GJInfoManager;

    // A floor pointer kept outside the tree (the manager's current floor): DelFloorInfo
    // clears it when it deletes that floor, so that it never points at a freed node.
    CVQDWGData_FloorInfo** m_pWatchedFloor = nullptr;
    std::map<CString, CVQDWGData_FloorInfo*> m_floors;
};
