/*
 * Routes requests about rebar items to the tree, which stores them, and to the installed control,
 * which loads floors, makes items and knows the display relations. NotifyActiveCurDataBase chooses
 * the current floor; the methods that work on the current floor give 0 or null while there is
 * none. Loading, making items from entities and relation queries also need a control, so
 * SetGJInfo_Control has to come before them.
 */
#include "cache/CVQDWG_GJInfoManager.h"

#include "frame/Singleton.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/ed/AcApDocManager.h"

VQ_DEFINE_SINGLETON(CVQDWG_GJInfoManager)

namespace {

constexpr int kHandleGrowthStep = 8;

// The key of a floor drawing: its path from the last backslash on, the backslash included.
CString FloorKeyOf(const CString& path) {
    // "C:\jobs\F1.dwg" gives "\F1.dwg", and "F1.dwg" stays whole. Drawings of the same file name
    // in different folders therefore share one key.
    const int backslash = path.ReverseFind(L'\\');
    return backslash < 0 ? path : path.Mid(backslash);
}

// Null without a document manager or an open document; the caller then answers with null ids.
AcDbDatabase* CurrentDocumentDatabase() {
    AcApDocManager* documents = acDocManager;
    AcApDocument* current = documents != nullptr ? documents->curDocument() : nullptr;
    return current != nullptr ? current->database() : nullptr;
}

}  // namespace

CVQDWG_GJInfoManager::CVQDWG_GJInfoManager() : m_pGJData(new CVQDWG_GJData) {
    // The tree gets the address of the member, not its value, so a deletion clears whichever floor
    // is current by then.
    m_pGJData->m_pWatchedFloor = &m_pCurFloor;
}

CVQDWG_GJInfoManager::~CVQDWG_GJInfoManager() {
    delete m_pGJData;
    delete m_pControl;
}

void CVQDWG_GJInfoManager::SetGJInfo_Control(CVQDWG_GJInfo_ControlBase* control) {
    // Installing the same control again must not delete it; a null control just removes the old
    // one.
    if (control != m_pControl) delete m_pControl;
    m_pControl = control;
    if (m_pControl != nullptr) m_pControl->SetVQDWG_GJData(m_pGJData);
}

int CVQDWG_GJInfoManager::NotifyActiveCurDataBase(AcDbDatabase* db, CString path, int reload) {
    if (m_pControl == nullptr) return 0;
    const CString key = FloorKeyOf(path);
    m_pCurFloor = m_pGJData->FindFloorInfo(key);
    if (reload == 0 && m_pCurFloor != nullptr) return 1;
    const int loaded = m_pControl->LoadFloor_GJInfo(db, key);
    // Looked up again because the load may have filed, replaced or deleted the floor. The load's
    // own result is returned even when no floor is found here.
    m_pCurFloor = m_pGJData->FindFloorInfo(key);
    return loaded;
}

// The control's result is dropped: 1 says only that a control was asked.
int CVQDWG_GJInfoManager::ReFreshFloor_RelationGJ(CVQDWGData_FloorInfo* floor) {
    if (m_pControl == nullptr) return 0;
    m_pControl->ReFreshFloor_Relation(floor);
    return 1;
}

int CVQDWG_GJInfoManager::AddData_GJInfo(CVQDWGData_FloorInfo* floor, CVQDWGData_GJInfo* item) {
    return floor->AddData_GJInfo(item);
}

int CVQDWG_GJInfoManager::AddDataCurFloor_GJInfo(CVQDWGData_GJInfo* item) {
    return m_pCurFloor != nullptr ? AddData_GJInfo(m_pCurFloor, item) : 0;
}

int CVQDWG_GJInfoManager::AddData_GJInfo(CVQDWGData_FloorInfo* floor, AcDbEntity* entity) {
    if (m_pControl == nullptr) return 0;
    CVQDWGData_GJInfo* item = nullptr;
    if (m_pControl->CreateGJInfo_Entity(entity, item) == 0) return 0;
    const int filed = floor->AddData_GJInfo(item);
    // The new item belongs to this method until the floor takes it, so a refusal has to free it
    // here.
    if (filed == 0) delete item;
    return filed;
}

int CVQDWG_GJInfoManager::AddDataCurFloor_GJInfo(AcDbEntity* entity) {
    return m_pCurFloor != nullptr ? AddData_GJInfo(m_pCurFloor, entity) : 0;
}

CVQDWGData_GJInfo* CVQDWG_GJInfoManager::GetVQDWGData_GJInfo(CVQDWGData_FloorInfo* floor, int type,
                                                             AcDbObjectId id) {
    CVQDWGData_ComTypeInfo* node = nullptr;
    CVQDWGData_GJInfo* item = nullptr;
    if (floor->FindData_ComTypeInfo(type, node) == 0) return nullptr;
    return node->FindData_GJInfo(id, item) != 0 ? item : nullptr;
}

CVQDWGData_GJInfo* CVQDWG_GJInfoManager::GetCurVQDWGData_GJInfo(int type, AcDbObjectId id) {
    return m_pCurFloor != nullptr ? GetVQDWGData_GJInfo(m_pCurFloor, type, id) : nullptr;
}

int CVQDWG_GJInfoManager::GetRelationData_ObjId_3DShow(CVQDWGData_FloorInfo* floor, int type,
                                                       AcDbHandle handle,
                                                       AcArray<AcDbHandle>& out) {
    if (m_pControl == nullptr) return 0;
    CVQDWGData_GJInfoArr items;
    if (m_pControl->GetRelation_3DShow(floor, type, handle, items) == 0) return 0;
    for (const CVQDWGData_GJInfo* item : items) out.append(item->GetHandle());
    return 1;
}

int CVQDWG_GJInfoManager::GetCurDWGRelationData_ObjId_3DShow(int type, AcDbObjectId id,
                                                             AcArray<AcDbObjectId>& out) {
    if (m_pCurFloor == nullptr) return 0;
    AcArray<AcDbHandle> handles(0, kHandleGrowthStep);
    if (GetRelationData_ObjId_3DShow(m_pCurFloor, type, id.handle(), handles) == 0) return 0;
    // Emptied only after the relations were found, which keeps the caller's list intact on
    // failure.
    out.removeAll();
    AcDbDatabase* db = CurrentDocumentDatabase();
    for (const AcDbHandle& handle : handles) {
        AcDbObjectId related;
        if (db == nullptr || db->getAcDbObjectId(related, false, handle) != Acad::eOk) {
            // Each handle gets exactly one entry, so the places match: three handles of which the
            // second is unknown give id, null, id.
            related.setNull();
        }
        out.append(related);
    }
    return 1;
}

int CVQDWG_GJInfoManager::SetCurDWGRelationData_ObjId_3DShow2NULL(int type, AcDbObjectId id) {
    if (m_pCurFloor == nullptr || m_pControl == nullptr) return 0;
    return m_pControl->SetRelation_3DShow2NULL(m_pCurFloor, type, id);
}

CVQDWGData_FloorInfo* CVQDWG_GJInfoManager::GetNewFloorInfo() { return new CVQDWGData_FloorInfo; }

CVQDWGData_GJInfo* CVQDWG_GJInfoManager::GetNewGJInfo() { return new CVQDWGData_GJInfo; }
