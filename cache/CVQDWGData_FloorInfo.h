#pragma once
// CVQDWGData_FloorInfo: the rebar information of one floor drawing: its component-type
// nodes keyed by type. The floor owns its nodes.

#include <map>

#include "cache/CVQDWGData_ComTypeInfo.h"
#include "frame/VqExport.h"
#include "host/mfc/CString.h"

class VQ_EXPORT CVQDWGData_FloorInfo {
  public:
    CVQDWGData_FloorInfo() = default;
    virtual ~CVQDWGData_FloorInfo();
    CVQDWGData_FloorInfo(const CVQDWGData_FloorInfo&) = delete;
    CVQDWGData_FloorInfo& operator=(const CVQDWGData_FloorInfo&) = delete;

    CString GetDWGFileName() const { return m_dwgFileName; }
    void SetDWGFileName(CString name) { m_dwgFileName = name; }

    // Files `node` under its type and takes it: 0 (not taken) when the type is filed.
    int AddData_ComTypeInfo(CVQDWGData_ComTypeInfo* node);
    // 1 with `out` set, or 0 with `out` unchanged.
    int FindData_ComTypeInfo(int type, CVQDWGData_ComTypeInfo*& out) const;
    // Files `item` in the node of its type, made when missing (it stays even when the node
    // refuses the item); the node's answer.
    int AddData_GJInfo(CVQDWGData_GJInfo* item);
    // The item of the id's handle in the first node that has it, types ascending.
    int FindData_GJInfo(AcDbObjectId id, CVQDWGData_GJInfo*& out) const;
    // Appends every item, types ascending and handles ascending within a type; returns 1.
    int GetData_AllGJInfo(CVQDWGData_GJInfoArr& out) const;

  private:
    CString m_dwgFileName;
    std::map<int, CVQDWGData_ComTypeInfo*> m_types;
};
