#pragma once
// CVQDWG_GJInfoManager: the singleton owning the rebar information tree of the project's
// floor drawings, the control that fills it, and the floor worked on now. Sibling modules
// release it; the module's unload does not.

#include "cache/CVQDWG_GJData.h"
#include "cache/CVQDWG_GJInfo_ControlBase.h"
#include "frame/VqExport.h"
#include "host/db/core/AcDbHandle.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/mfc/CString.h"
#include "host/rx/AcArray.h"

class AcDbDatabase;
class AcDbEntity;

class VQ_EXPORT CVQDWG_GJInfoManager {
  public:
    static CVQDWG_GJInfoManager* Instance();
    static void Release();
    CVQDWG_GJInfoManager(const CVQDWG_GJInfoManager&) = delete;
    CVQDWG_GJInfoManager& operator=(const CVQDWG_GJInfoManager&) = delete;

    CVQDWG_GJData* GetVQDWG_GJData() const { return m_pGJData; }
    // Installs the control, which the manager owns from now on (a control installed before
    // is deleted), and gives it the tree.
    void SetGJInfo_Control(CVQDWG_GJInfo_ControlBase* control);

    // Makes the floor of the drawing at `path` current, keyed by the part of the path from
    // its last backslash on. The control loads the floor when it is not filed yet or when
    // `reload` is set. 0 without a control.
    int NotifyActiveCurDataBase(AcDbDatabase* db, CString path, int reload);
    // Asks the control to rebuild the floor's relations; 1 with a control, else 0.
    int ReFreshFloor_RelationGJ(CVQDWGData_FloorInfo* floor);

    // Files an item in a floor (not null); on 0 the caller keeps the item.
    int AddData_GJInfo(CVQDWGData_FloorInfo* floor, CVQDWGData_GJInfo* item);
    int AddDataCurFloor_GJInfo(CVQDWGData_GJInfo* item);
    // Files the item that the control makes for the entity; a refused item is deleted.
    int AddData_GJInfo(CVQDWGData_FloorInfo* floor, AcDbEntity* entity);
    int AddDataCurFloor_GJInfo(AcDbEntity* entity);

    // The item of the id's handle in the floor's node of `type`, or null.
    CVQDWGData_GJInfo* GetVQDWGData_GJInfo(CVQDWGData_FloorInfo* floor, int type, AcDbObjectId id);
    CVQDWGData_GJInfo* GetCurVQDWGData_GJInfo(int type, AcDbObjectId id);

    // Appends the handles of the items that the 3D display shows with the item.
    int GetRelationData_ObjId_3DShow(CVQDWGData_FloorInfo* floor, int type, AcDbHandle handle,
                                     AcArray<AcDbHandle>& out);
    // Replaces `out` with the ids, in the current document's drawing, of the items that the
    // 3D display shows with the item of the current floor; a null id for a handle that the
    // drawing does not know. `out` is untouched on 0.
    int GetCurDWGRelationData_ObjId_3DShow(int type, AcDbObjectId id, AcArray<AcDbObjectId>& out);
    int SetCurDWGRelationData_ObjId_3DShow2NULL(int type, AcDbObjectId id);

    // New nodes that the caller owns until an add takes them.
    CVQDWGData_FloorInfo* GetNewFloorInfo();
    CVQDWGData_GJInfo* GetNewGJInfo();

  protected:
    CVQDWG_GJInfoManager();
    virtual ~CVQDWG_GJInfoManager();
    static CVQDWG_GJInfoManager* m_pInstance;

  private:
    CVQDWG_GJInfo_ControlBase* m_pControl = nullptr;  // owned
    CVQDWG_GJData* m_pGJData = nullptr;               // owned
    CVQDWGData_FloorInfo* m_pCurFloor = nullptr;      // a node of the tree
};
