/*
 * Reads and writes the component and vector_parm tables of the open project. The methods take the
 * connection from the connect manager when called, so they keep no state of their own. Parameter
 * reads and writes first look the component up with GetComponent, which also settles whether a
 * project is open. Successful changes to component rows raise the manager's data version, so that
 * caches know to forget.
 */
#include "support/projectdb/AccessProject_ComponentsTable.h"

#include <memory>

#include "support/logicdata/VQVectorEntityInfo.h"
#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/ProjectDatabase.h"
#include "support/projectdb/ProjectLayouts.h"

using VqProject::CStatement;

int CAccessProject_ComponentsTable::GetVectorParmDataSet(int comId, NDataModelDataSet*& table) {
    table = nullptr;
    CProject_ComponentRow component;
    // GetComponent also fails when no project is open, so the connection fetched next is not null
    // when it is dereferenced.
    if (!GetComponent(comId, component)) return 0;
    const VqProject::CProjectDatabase* db = CConnectManager::Instance()->Database();
    using Field = CProject_VectorParmsTable::CFieldInfo;
    auto parms = std::make_unique<CProject_VectorParmsTable>();
    parms->InitFieldStr();
    CStatement select(
        *db, "SELECT parm_name, parm_value FROM vector_parm WHERE com_id = ? ORDER BY seq");
    select.Bind(comId);
    while (select.Next()) {
        const int row = parms->AppendRow();
        parms->SetAsString(Field::parmname, row, select.Text(0));
        parms->SetAsString(Field::parmvalue, row, select.Text(1));
    }
    // Next returns false at the end of the rows and on an error alike; only Failed tells them
    // apart. A half-filled set is freed here and `table` stays null. A component without
    // parameters still yields 1, with a set of no rows.
    if (select.Failed()) return 0;
    table = parms.release();
    return 1;
}

int CAccessProject_ComponentsTable::GetComponent(int comId, CProject_ComponentRow& row) {
    const VqProject::CProjectDatabase* db = CConnectManager::Instance()->Database();
    if (!db) return 0;
    CStatement select(*db,
                      "SELECT com_type, com_name, floor_id, shape FROM component WHERE com_id = ?");
    // The row is written only after a match, so on 0 the caller's values are unchanged.
    if (!select.Bind(comId).Next()) return 0;
    row.comId = comId;
    row.comType = select.Int(0);
    row.comName = select.Text(1);
    row.floorId = select.Int(2);
    row.shape = select.Text(3);
    return 1;
}

NDataModelDataSet* CAccessProject_ComponentsTable::GetComponentDataSet() {
    const VqProject::CProjectDatabase* db = CConnectManager::Instance()->Database();
    if (!db) return nullptr;
    using Field = CProject_ComponentsTable::CFieldInfo;
    auto components = std::make_unique<CProject_ComponentsTable>();
    components->InitFieldStr();
    CStatement select(*db,
                      "SELECT com_id, com_type, com_name, floor_id FROM component ORDER BY com_id");
    while (select.Next()) {
        const int row = components->AppendRow();
        components->SetAsInteger(Field::comid, row, select.Int(0));
        components->SetAsInteger(Field::comtype, row, select.Int(1));
        components->SetAsString(Field::comname, row, select.Text(2));
        components->SetAsInteger(Field::floorid, row, select.Int(3));
    }
    if (select.Failed()) return nullptr;
    return components.release();
}

int CAccessProject_ComponentsTable::SetComponent(const CProject_ComponentRow& row, CString& error) {
    error.Empty();
    const VqProject::CProjectDatabase* db = CConnectManager::Instance()->Database();
    if (!db) {
        error = L"no project is open";
        return 0;
    }
    // Parsed before anything is written, so a shape that does not load leaves the stored component
    // as it was. An empty shape skips the parse.
    if (!row.shape.IsEmpty() && !CVQVectorEntityInfo::LoadJson(row.shape.ToUtf8(), error)) return 0;
    // An upsert, so that replacing a component keeps the parameters that refer to it.
    CStatement upsert(*db,
                      "INSERT INTO component (com_id, com_type, com_name, floor_id, shape) "
                      "VALUES (?, ?, ?, ?, ?) ON CONFLICT (com_id) DO UPDATE SET "
                      "com_type = excluded.com_type, com_name = excluded.com_name, "
                      "floor_id = excluded.floor_id, shape = excluded.shape");
    upsert.Bind(row.comId).Bind(row.comType).Bind(row.comName).Bind(row.floorId).Bind(row.shape);
    if (!upsert.Run()) {
        error = db->LastError();
        return 0;
    }
    CConnectManager::Instance()->NoteDataChanged();
    return 1;
}

int CAccessProject_ComponentsTable::SetVectorParms(int comId,
                                                   const std::vector<CProject_VectorParm>& parms) {
    VqProject::CProjectDatabase* db = CConnectManager::Instance()->Database();
    if (!db) return 0;
    CProject_ComponentRow component;
    if (!GetComponent(comId, component)) return 0;
    // The delete and the inserts share one transaction, so a failing insert does not leave the
    // component with half a list.
    const bool replaced = db->InTransaction([&] {
        CStatement clear(*db, "DELETE FROM vector_parm WHERE com_id = ?");
        if (!clear.Bind(comId).Run()) return false;
        // Numbers run from 1 in the order of the vector: two parameters get 1 and 2, which
        // GetVectorParmDataSet sorts by.
        int seq = 0;
        for (const CProject_VectorParm& parm : parms) {
            // A fresh statement per parameter, because a statement's bind position only moves
            // forward.
            CStatement insert(*db,
                              "INSERT INTO vector_parm (com_id, seq, parm_name, parm_value) "
                              "VALUES (?, ?, ?, ?)");
            if (!insert.Bind(comId).Bind(++seq).Bind(parm.first).Bind(parm.second).Run())
                return false;
        }
        return true;
    });
    return replaced ? 1 : 0;
}

int CAccessProject_ComponentsTable::RemoveComponent(int comId) {
    const VqProject::CProjectDatabase* db = CConnectManager::Instance()->Database();
    if (!db) return 0;
    CStatement remove(*db, "DELETE FROM component WHERE com_id = ?");
    // Deleting an unknown number succeeds in SQL with no rows changed, so the count is what turns
    // it into 0. The data version then stays as it is.
    if (!remove.Bind(comId).Run() || db->ChangedRows() == 0) return 0;
    CConnectManager::Instance()->NoteDataChanged();
    return 1;
}
