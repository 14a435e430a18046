#pragma once
// CVQDWGData_ComTypeInfo: the rebar information items of one component type of a floor,
// keyed by entity handle. The node owns its items.

#include <map>

#include "cache/CVQDWGData_GJInfo.h"
#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"

class VQ_EXPORT CVQDWGData_ComTypeInfo {
  public:
    CVQDWGData_ComTypeInfo() = default;
    virtual ~CVQDWGData_ComTypeInfo();
    CVQDWGData_ComTypeInfo(const CVQDWGData_ComTypeInfo&) = delete;
    CVQDWGData_ComTypeInfo& operator=(const CVQDWGData_ComTypeInfo&) = delete;

    int GetComType() const { return m_comType; }
    void SetComType(int comType) { m_comType = comType; }

    // Files `item` under its handle and takes it: 0 (the caller keeps it) when an item of
    // that handle is filed already, else 1.
    int AddData_GJInfo(CVQDWGData_GJInfo* item);
    // 1 with `out` set when filed; 0 with `out` unchanged otherwise.
    int FindData_GJInfo(AcDbHandle handle, CVQDWGData_GJInfo*& out) const;
    int FindData_GJInfo(AcDbObjectId id, CVQDWGData_GJInfo*& out) const;
    // Appends every item in ascending handle order; returns 1.
    int GetData_AllGJInfo(CVQDWGData_GJInfoArr& out) const;

  private:
    int m_comType = 0;
    std::map<AcDbHandle, CVQDWGData_GJInfo*> m_items;
};
