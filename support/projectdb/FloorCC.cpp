/*
 * Copies the floors out of a sorted data set and answers for them by place.
 */
#include "support/projectdb/FloorCC.h"

#include "support/projectdb/ProjectLayouts.h"

namespace {

int g_initCount = 0;

}  // namespace

int CFloorCC::Init(const NDataModelDataSet* floors) {
    ++g_initCount;
    // The call is counted even for a null set, which leaves the earlier floors in place.
    if (!floors) return 0;
    using Field = CProject_FloorTable::CFieldInfo;
    m_floors.clear();
    // Data set rows count from 1 and places from 0, so row 1 becomes place 0.
    for (int row = 1; row <= floors->GetRowCount(); ++row)
        m_floors.push_back({floors->GetAsInteger(Field::floorid, row),
                            floors->GetAsString(Field::floorname, row)});
    return 1;
}

int CFloorCC::GetFloorID(int index) const {
    if (index < 0 || index >= GetFloorCount()) return -1;
    return m_floors[static_cast<size_t>(index)].id;
}

CString CFloorCC::GetFloorName(int index) const {
    if (index < 0 || index >= GetFloorCount()) return CString();
    return m_floors[static_cast<size_t>(index)].name;
}

int CFloorCC::GetInitCount() { return g_initCount; }

void CFloorCC::ResetInitCount() { g_initCount = 0; }
