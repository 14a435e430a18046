#pragma once
// The layer-information table of the open project: per component type and floor, the 2D
// layer name and colour, the show type, the size switch, the 3D layer name and colour.
// A look-up for a floor uses the floor's own row when there is one, else the row of every
// floor (CProject_LayerInfoTable::kAllFloors). Constructed and destroyed around each use.

#include "host/mfc/CString.h"
#include "support/dataset/NDataModelDataSet.h"
#include "support/projectdb/ProjectLayouts.h"

// One row of the table.
struct CProject_LayerInfoRow {
    int floorId = CProject_LayerInfoTable::kAllFloors;
    int comType = 0;
    CString layerName;
    int color = 0;
    int showType = 15;
    int showSize = 0;
    CString layerName3D;
    int color3D = 0;  // a packed colour value
    CString text;
    int value = 0;
};

class CAccessProject_LayerInfoTable {
  public:
    // Nonzero when the table has the type: its 2D layer name, colour and show type, and the
    // row's text and value.
    int GetLayerInfo(int comType, CString& layerName, int& color, int& showType, CString& text,
                     int& value, int floor);
    // The 3D layer name of the type for every floor; nonzero on success.
    int Get3DLayerName(int comType, CString& name);
    // The 3D colour of the type on the floor; nonzero on success.
    int Get3DColor(int comType, int floor, int& color);
    // A new data set (layout CProject_LayerInfoTable) of the floor's own rows ordered by
    // type, which the caller deletes; null when no project is open.
    NDataModelDataSet* GetFloorID_DataSet(int floorId);

    // Adds the row or replaces the one of the same floor and type.
    int SetLayerInfo(const CProject_LayerInfoRow& row);

    // The look-ups made by the four getters above since the last reset, for tests of
    // the callers' caches.
    static int GetLookupCount();
    static void ResetLookupCount();

  private:
    // The row that answers (type, floor); false when there is none.
    bool FindRow(int comType, int floor, CProject_LayerInfoRow& row);
};
