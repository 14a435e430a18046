#pragma once
// The component table of the open project: every component's number, type, name, floor and
// shape description (JSON, see CVQVectorEntityInfo), and its named parameters in order.
// Constructed and destroyed around each use.

#include <utility>
#include <vector>

#include "host/mfc/CString.h"
#include "support/dataset/NDataModelDataSet.h"

// One component.
struct CProject_ComponentRow {
    int comId = 0;
    int comType = 0;
    CString comName;
    int floorId = 0;
    CString shape;  // a JSON shape description, "" for none
};

// One named parameter of a component.
using CProject_VectorParm = std::pair<CString, CString>;

class CAccessProject_ComponentsTable {
  public:
    // A new data set (layout CProject_VectorParmsTable) of the component's parameters in
    // order, which the caller deletes. 0 with `table` null when the component is unknown
    // or no project is open.
    int GetVectorParmDataSet(int comId, NDataModelDataSet*& table);
    // Nonzero when the component is known.
    int GetComponent(int comId, CProject_ComponentRow& row);
    // A new data set (layout CProject_ComponentsTable) of every component by number, which
    // the caller deletes; null when no project is open.
    NDataModelDataSet* GetComponentDataSet();

    // Adds the component or replaces the one of that number, keeping its parameters. A
    // shape description that does not load is refused (0) with `error` saying why.
    int SetComponent(const CProject_ComponentRow& row, CString& error);
    // Replaces the parameters of a known component; on failure the old ones stay.
    int SetVectorParms(int comId, const std::vector<CProject_VectorParm>& parms);
    // Removes the component and its parameters.
    int RemoveComponent(int comId);
};
