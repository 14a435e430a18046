#pragma once
// CVQDWG_GJInfo_ControlBase: what a sibling module supplies to the rebar information
// manager: how a floor's items are read from its drawing, how an item is made from an
// entity and which items the 3D display shows together. The manager owns the installed
// control and gives it the tree.

#include "cache/CVQDWG_GJData.h"
#include "frame/VqExport.h"
#include "host/db/core/AcDbHandle.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/mfc/CString.h"

class AcDbDatabase;
class AcDbEntity;

class VQ_EXPORT CVQDWG_GJInfo_ControlBase {
  public:
    CVQDWG_GJInfo_ControlBase() = default;
    CVQDWG_GJInfo_ControlBase(const CVQDWG_GJInfo_ControlBase&) = default;
    CVQDWG_GJInfo_ControlBase& operator=(const CVQDWG_GJInfo_ControlBase&) = default;
    virtual ~CVQDWG_GJInfo_ControlBase();

    void SetVQDWG_GJData(CVQDWG_GJData* tree) { m_pGJData = tree; }

    // Reads the floor of `db` into the tree; the floor becomes current when it is filed
    // under exactly `floorKey` afterwards. The result goes back to the caller.
    virtual int LoadFloor_GJInfo(AcDbDatabase* db, CString floorKey) = 0;
    // Rebuilds the relations of the floor's items.
    virtual int ReFreshFloor_Relation(CVQDWGData_FloorInfo* floor) = 0;
    // Nonzero with `item` set to a new item describing the entity (handle and component
    // type set), which the caller then owns.
    virtual int CreateGJInfo_Entity(AcDbEntity* entity, CVQDWGData_GJInfo*& item) = 0;
    // Nonzero with `items` holding the tree items that the 3D display shows with the item.
    virtual int GetRelation_3DShow(CVQDWGData_FloorInfo* floor, int comType, AcDbHandle handle,
                                   CVQDWGData_GJInfoArr& items) = 0;
    // Drops the 3D-display relations of the item.
    virtual int SetRelation_3DShow2NULL(CVQDWGData_FloorInfo* floor, int comType,
                                        AcDbObjectId id) = 0;

  protected:
    CVQDWG_GJData* m_pGJData = nullptr;  // the tree; not owned
};
