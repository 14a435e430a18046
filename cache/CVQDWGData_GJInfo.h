#pragma once
// CVQDWGData_GJInfo: one rebar information item of a floor drawing: the component it
// belongs to, the entity it describes (by handle), its extents, and the items that the 3D
// display shows with it. Related items are linked, never owned; a copy links to the same
// items.

#include <map>
#include <set>

#include "frame/VqExport.h"
#include "host/db/core/AcDbHandle.h"
#include "host/ge/AcGePoint3d.h"
#include "host/mfc/CArray.h"

class CVQDWGData_GJInfo;
using CVQDWGData_GJInfoArr = CArray<CVQDWGData_GJInfo*, CVQDWGData_GJInfo*&>;

class VQ_EXPORT CVQDWGData_GJInfo {
  public:
    CVQDWGData_GJInfo() = default;

    int GetComID() const { return m_comId; }
    void SetComID(int comId) { m_comId = comId; }
    int GetComType() const { return m_comType; }
    void SetComType(int comType) { m_comType = comType; }
    AcDbHandle GetHandle() const { return m_handle; }
    void SetHandle(const AcDbHandle& handle) { m_handle = handle; }
    void GetMin_MaxPt(AcGePoint3d& minPt, AcGePoint3d& maxPt) const;
    void SetMin_MaxPt(const AcGePoint3d& minPt, const AcGePoint3d& maxPt);

    void ClearRelation() { m_relations.clear(); }
    // Links `item` under its handle: 0 when a link of that handle exists (it stays), else 1.
    int AddRelationGJ(CVQDWGData_GJInfo* item);
    // Empties `out`, then gives the related items in ascending handle order; returns 1.
    int GetRelationGjInfoArr(CVQDWGData_GJInfoArr& out) const;

  private:
    friend class CVQDWG_GJData;
    // Unlinks every related item of `gone`, items that are about to be deleted.
    void DropRelations(const std::set<const CVQDWGData_GJInfo*>& gone);

    int m_comId = 0;
    int m_comType = 0;
    AcDbHandle m_handle;
    AcGePoint3d m_minPt;
    AcGePoint3d m_maxPt;
    std::map<AcDbHandle, CVQDWGData_GJInfo*> m_relations;
};
