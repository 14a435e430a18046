/*
 * Stores the floors and answers for their drawing names and sorted order. Drawing names pass
 * IsPlainFileName when SetFloor writes them and again when GetFloorDwgName reads one, so the name
 * it returns has no folder part. GetSortDataSet produces the list that CFloorCC::Init takes.
 */
#include "support/projectdb/AccessProject_FloorTable.h"

#include <memory>

#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/ProjectDatabase.h"
#include "support/projectdb/ProjectLayouts.h"

using VqProject::CStatement;

bool CAccessProject_FloorTable::IsPlainFileName(const CString& name) {
    // FindOneOf gives the index of the first separator or -1, so "a.dwg" passes, while "x/a.dwg"
    // gives 1 and is refused.
    return !name.IsEmpty() && name != L"." && name != L".." && name.FindOneOf(L"\\/:") < 0;
}

int CAccessProject_FloorTable::GetFloorDwgName(int floorId, CString& name) {
    const VqProject::CProjectDatabase* db = CConnectManager::Instance()->Database();
    if (!db) return 0;
    CStatement select(*db, "SELECT dwg_name FROM floor WHERE floor_id = ?");
    if (!select.Bind(floorId).Next()) return 0;
    const CString stored = select.Text(0);
    // Checked again on reading, since the row may not have come through SetFloor; `name` is left
    // alone on refusal.
    if (!IsPlainFileName(stored)) return 0;
    name = stored;
    return 1;
}

NDataModelDataSet* CAccessProject_FloorTable::GetSortDataSet() {
    const VqProject::CProjectDatabase* db = CConnectManager::Instance()->Database();
    if (!db) return nullptr;
    using Field = CProject_FloorTable::CFieldInfo;
    auto floors = std::make_unique<CProject_FloorTable>();
    floors->InitFieldStr();
    // floor_id settles ties: floors 7 and 3 with the same sort_index come out as 3, 7.
    CStatement select(*db,
                      "SELECT floor_id, floor_name, dwg_name, sort_index FROM floor "
                      "ORDER BY sort_index, floor_id");
    while (select.Next()) {
        const int row = floors->AppendRow();
        floors->SetAsInteger(Field::floorid, row, select.Int(0));
        floors->SetAsString(Field::floorname, row, select.Text(1));
        floors->SetAsString(Field::dwgname, row, select.Text(2));
        floors->SetAsInteger(Field::sortindex, row, select.Int(3));
    }
    // An empty table counts as no list, so callers get null rather than a set without rows.
    if (select.Failed() || floors->GetRowCount() == 0) return nullptr;
    return floors.release();
}

int CAccessProject_FloorTable::SetFloor(int floorId, const CString& floorName,
                                        const CString& dwgName, int sortIndex) {
    const VqProject::CProjectDatabase* db = CConnectManager::Instance()->Database();
    if (!db || !IsPlainFileName(dwgName)) return 0;
    CStatement insert(*db,
                      "INSERT OR REPLACE INTO floor (floor_id, floor_name, dwg_name, sort_index) "
                      "VALUES (?, ?, ?, ?)");
    return insert.Bind(floorId).Bind(floorName).Bind(dwgName).Bind(sortIndex).Run() ? 1 : 0;
}

int CAccessProject_FloorTable::RemoveFloor(int floorId) {
    const VqProject::CProjectDatabase* db = CConnectManager::Instance()->Database();
    if (!db) return 0;
    CStatement remove(*db, "DELETE FROM floor WHERE floor_id = ?");
    // The conditional applies to the whole && expression: 1 only when the delete ran and a row
    // went.
    return remove.Bind(floorId).Run() && db->ChangedRows() > 0 ? 1 : 0;
}
