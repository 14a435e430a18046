/*
 * Keeps three parallel arrays in which one index stands for one component type: the type, its
 * switch and a changed mark. Init fills them from the table, SetSizeCtlInfo overrides switches and
 * sets the marks, and the getters read them by linear search or in held order.
 */
#include "cache/CVqSizeShowCtrl.h"

#include <memory>

#include "frame/Singleton.h"
#include "support/projectdb/AccessProject_LayerInfoTable.h"

VQ_DEFINE_SINGLETON(CVqSizeShowCtrl)

namespace {

constexpr int kGrowthStep = 8;
constexpr int kSwitchFloor = 1;  // the floor whose layer rows hold the size switches

}  // namespace

CVqSizeShowCtrl::CVqSizeShowCtrl() {
    m_comTypes.SetSize(0, kGrowthStep);
    m_sizeSwitches.SetSize(0, kGrowthStep);
    m_changed.SetSize(0, kGrowthStep);
    Init();
}

CVqSizeShowCtrl::~CVqSizeShowCtrl() = default;

void CVqSizeShowCtrl::Init() {
    m_comTypes.RemoveAll();
    m_sizeSwitches.RemoveAll();
    m_changed.RemoveAll();
    CAccessProject_LayerInfoTable table;
    // The data set is owned here. Without one the arrays stay empty, and IsShowSize answers 0 for
    // every type.
    const std::unique_ptr<NDataModelDataSet> rows(table.GetFloorID_DataSet(kSwitchFloor));
    if (rows == nullptr) return;
    using Field = CProject_LayerInfoTable::CFieldInfo;
    // Rows count from 1, so the last one is GetRowCount() itself.
    for (int row = 1; row <= rows->GetRowCount(); ++row) {
        const int comType = rows->GetAsInteger(Field::comtype, row);
        if (comType <= 0) continue;
        // The three adds go together; a skipped row must add to none of them, or the indexes would
        // no longer match.
        m_comTypes.Add(comType);
        m_sizeSwitches.Add(rows->GetAsInteger(Field::showsize, row));
        m_changed.Add(0);
    }
}

void CVqSizeShowCtrl::SetSizeCtlInfo(CUIntArray& comTypes, CUIntArray& sizeSwitches) {
    for (int i = 0; i < m_comTypes.GetSize(); ++i) {
        int given = -1;
        // With 3, 5, 7 held, types {5, 9} and switches {0, 1} set 5 to 0 and mark it; 9 is
        // ignored, 3 and 7 are unmarked. A type counts as changed even when its switch had that
        // value already.
        if (find(comTypes, m_comTypes[i], given)) {
            m_sizeSwitches[i] = static_cast<int>(sizeSwitches[given]);
            m_changed[i] = 1;
        } else {
            m_changed[i] = 0;
        }
    }
}

int CVqSizeShowCtrl::IsShowSize(int comType) {
    const int i = LookUpComType(comType);
    return i < 0 ? 0 : m_sizeSwitches[i];
}

void CVqSizeShowCtrl::GetComChanged(CUIntArray& comTypes, CUIntArray& sizeSwitches) {
    for (int i = 0; i < m_comTypes.GetSize(); ++i) {
        if (m_changed[i] != 1) continue;
        comTypes.Add(static_cast<UINT>(m_comTypes[i]));
        sizeSwitches.Add(static_cast<UINT>(m_sizeSwitches[i]));
    }
}

int CVqSizeShowCtrl::LookUpComType(int comType) {
    for (int i = 0; i < m_comTypes.GetSize(); ++i) {
        if (m_comTypes[i] == comType) return i;
    }
    return -1;
}

bool CVqSizeShowCtrl::find(const CUIntArray& list, int value, int& index) {
    for (int i = 0; i < list.GetSize(); ++i) {
        if (static_cast<int>(list[i]) == value) {
            index = i;
            return true;
        }
    }
    return false;
}
