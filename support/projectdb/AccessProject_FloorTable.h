#pragma once
// The floor table of the open project: floor number, name, drawing file name and place in
// the sorted floor list. Constructed and destroyed around each use.

#include "host/mfc/CString.h"
#include "support/dataset/NDataModelDataSet.h"

class CAccessProject_FloorTable {
  public:
    // The floor's drawing file name (no folder); nonzero when the floor is known and its
    // stored name is a plain file name.
    int GetFloorDwgName(int floorId, CString& name);
    // A new data set (layout CProject_FloorTable) of every floor in sorted order, which the
    // caller deletes; null when no project is open or it has no floors.
    NDataModelDataSet* GetSortDataSet();

    // Adds the floor or replaces the one of that number. Refuses (0) a drawing name that is
    // no plain file name: empty, ".", "..", or holding '\', '/' or ':'.
    int SetFloor(int floorId, const CString& floorName, const CString& dwgName, int sortIndex);
    int RemoveFloor(int floorId);

    static bool IsPlainFileName(const CString& name);
};
