/*
 * Looks up and stores layer names, colours and show types per component type and floor. The
 * getters for a single type go through FindRow, which prefers the floor's own row over the common
 * one, while GetFloorID_DataSet lists own rows only. Both paths read their columns with ReadRow.
 * Look-ups are counted in one counter for the whole process.
 */
#include "support/projectdb/AccessProject_LayerInfoTable.h"

#include <memory>

#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/ProjectDatabase.h"

using VqProject::CStatement;

namespace {

// Shared by all objects of the class, as these are made anew around each use and could not keep a
// count themselves.
int g_lookups = 0;

// Every statement below names the columns in this order.
void ReadRow(const CStatement& s, CProject_LayerInfoRow& row) {
    // Positions count from 0. A column moved in one SELECT has to move here and in the other
    // SELECT as well.
    row.floorId = s.Int(0);
    row.comType = s.Int(1);
    row.layerName = s.Text(2);
    row.color = s.Int(3);
    row.showType = s.Int(4);
    row.showSize = s.Int(5);
    row.layerName3D = s.Text(6);
    row.color3D = s.Int(7);
    row.text = s.Text(8);
    row.value = s.Int(9);
}

}  // namespace

int CAccessProject_LayerInfoTable::GetLookupCount() { return g_lookups; }

void CAccessProject_LayerInfoTable::ResetLookupCount() { g_lookups = 0; }

bool CAccessProject_LayerInfoTable::FindRow(int comType, int floor, CProject_LayerInfoRow& row) {
    // Counted before the connection is checked, so a look-up without an open project or without a
    // match counts too.
    ++g_lookups;
    const VqProject::CProjectDatabase* db = CConnectManager::Instance()->Database();
    if (!db) return false;
    // The floor's own row sorts before the row of every floor.
    CStatement select(*db,
                      "SELECT floor_id, com_type, layer_name, color, show_type, show_size, "
                      "layer_name_3d, color_3d, text, value FROM layer_info "
                      "WHERE com_type = ? AND floor_id IN (?, ?) ORDER BY floor_id = ? LIMIT 1");
    const int all = CProject_LayerInfoTable::kAllFloors;
    // `floor_id = ?` is 0 for the floor's own row and 1 for the common one, and 0 sorts first. If
    // a type has a row for floor 3 and one for kAllFloors, asking for 3 matches both and returns
    // the row of 3. `all` is bound twice, once for IN and once for the ordering.
    if (!select.Bind(comType).Bind(floor).Bind(all).Bind(all).Next()) return false;
    ReadRow(select, row);
    return true;
}

int CAccessProject_LayerInfoTable::GetLayerInfo(int comType, CString& layerName, int& color,
                                                int& showType, CString& text, int& value,
                                                int floor) {
    CProject_LayerInfoRow row;
    // The outputs are set only once a row is found, so a caller's defaults survive a 0.
    if (!FindRow(comType, floor, row)) return 0;
    layerName = row.layerName;
    color = row.color;
    showType = row.showType;
    text = row.text;
    value = row.value;
    return 1;
}

int CAccessProject_LayerInfoTable::Get3DLayerName(int comType, CString& name) {
    CProject_LayerInfoRow row;
    // Looks at the common row only; a floor's own 3D layer name plays no part.
    if (!FindRow(comType, CProject_LayerInfoTable::kAllFloors, row)) return 0;
    name = row.layerName3D;
    return 1;
}

int CAccessProject_LayerInfoTable::Get3DColor(int comType, int floor, int& color) {
    CProject_LayerInfoRow row;
    if (!FindRow(comType, floor, row)) return 0;
    color = row.color3D;
    return 1;
}

NDataModelDataSet* CAccessProject_LayerInfoTable::GetFloorID_DataSet(int floorId) {
    // One call counts as one look-up, however many rows it returns.
    ++g_lookups;
    const VqProject::CProjectDatabase* db = CConnectManager::Instance()->Database();
    if (!db) return nullptr;
    using Field = CProject_LayerInfoTable::CFieldInfo;
    auto rows = std::make_unique<CProject_LayerInfoTable>();
    rows->InitFieldStr();
    CStatement select(*db,
                      "SELECT floor_id, com_type, layer_name, color, show_type, show_size, "
                      "layer_name_3d, color_3d, text, value FROM layer_info "
                      "WHERE floor_id = ? ORDER BY com_type");
    // A floor without rows of its own gives an empty set, not null; the common rows are not filled
    // in.
    select.Bind(floorId);
    while (select.Next()) {
        CProject_LayerInfoRow row;
        ReadRow(select, row);
        const int r = rows->AppendRow();
        rows->SetAsInteger(Field::floorid, r, row.floorId);
        rows->SetAsInteger(Field::comtype, r, row.comType);
        rows->SetAsString(Field::layername, r, row.layerName);
        rows->SetAsInteger(Field::color, r, row.color);
        rows->SetAsInteger(Field::showtype, r, row.showType);
        rows->SetAsInteger(Field::showsize, r, row.showSize);
        rows->SetAsString(Field::layername3d, r, row.layerName3D);
        rows->SetAsInteger(Field::color3d, r, row.color3D);
        rows->SetAsString(Field::text, r, row.text);
        rows->SetAsInteger(Field::value, r, row.value);
    }
    if (select.Failed()) return nullptr;
    return rows.release();
}

int CAccessProject_LayerInfoTable::SetLayerInfo(const CProject_LayerInfoRow& row) {
    const VqProject::CProjectDatabase* db = CConnectManager::Instance()->Database();
    if (!db) return 0;
    CStatement insert(*db,
                      "INSERT OR REPLACE INTO layer_info (floor_id, com_type, layer_name, color, "
                      "show_type, show_size, layer_name_3d, color_3d, text, value) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Binding continues where the last call stopped: parameters 1 to 4 here, then 5 to 8, then 9
    // and 10, in the order of the column list.
    insert.Bind(row.floorId).Bind(row.comType).Bind(row.layerName).Bind(row.color);
    insert.Bind(row.showType).Bind(row.showSize).Bind(row.layerName3D).Bind(row.color3D);
    insert.Bind(row.text).Bind(row.value);
    return insert.Run() ? 1 : 0;
}
