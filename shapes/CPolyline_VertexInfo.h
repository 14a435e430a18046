#pragma once
// CPolyline_VertexInfo: one end of an outline edge, a point with a data reference that the
// caller may use for anything (the module never reads it). A plain value; a new one is at
// the origin with null data.

#include "frame/VqExport.h"
#include "host/ge/AcGePoint3d.h"

class VQ_EXPORT CPolyline_VertexInfo {
  public:
    AcGePoint3d GetPointPt3d() const { return m_point; }
    void SetPointPt3d(const AcGePoint3d& point) { m_point = point; }
    void* GetDataInfo() const { return m_data; }
    void SetDataInfo(void* data) { m_data = data; }

  private:
    AcGePoint3d m_point;
    void* m_data = nullptr;
};
