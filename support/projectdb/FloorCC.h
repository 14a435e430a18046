#pragma once
// The calculation parameter library's floor parameters: the project's floors in their
// sorted order, taken from the floor table's sorted data set (layout CProject_FloorTable).

#include <vector>

#include "host/mfc/CString.h"
#include "support/dataset/NDataModelDataSet.h"

class CFloorCC {
  public:
    CFloorCC() = default;
    virtual ~CFloorCC() = default;
    CFloorCC(const CFloorCC&) = delete;
    CFloorCC& operator=(const CFloorCC&) = delete;

    // Replaces the floors with the rows of `floors`; 0 for a null data set.
    int Init(const NDataModelDataSet* floors);

    int GetFloorCount() const { return static_cast<int>(m_floors.size()); }
    // The floor at a place of the sorted order, from 0; -1 / "" outside it.
    int GetFloorID(int index) const;
    CString GetFloorName(int index) const;

    // Init calls of every object since the last reset, for tests of the callers.
    static int GetInitCount();
    static void ResetInitCount();

  private:
    struct Floor {
        int id;
        CString name;
    };
    std::vector<Floor> m_floors;
};
