#pragma once
// A list of vertex markers that the manager placed in the current drawing. The markers are
// erased when the manager goes, unless it was told to keep them.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGePoint3d.h"
#include "host/rx/AcArray.h"

class VQ_EXPORT CVertexManager {
  public:
    CVertexManager();
    CVertexManager(const CVertexManager& other);
    CVertexManager& operator=(const CVertexManager& other);
    // Erases every marker still in the drawing unless the reserve flag is set.
    virtual ~CVertexManager();

    // Places a marker on the layer "tempLayerName" when the drawing has it; the result of
    // the append (nonzero on success).
    int AddVertex(const AcGePoint3d& point, double radius);
    int GetNum() const;
    // The marker's centre; the origin for an index outside the list or a marker that does
    // not open (erased, say).
    AcGePoint3d GetVertex(int index) const;
    AcGePoint3d GetVertexLast() const;
    void MoveVertex(int index, const AcGePoint3d& point);
    void HideVertex(int index);
    void ShowVertex(int index);
    // Erases one marker; its id stays in the list. RTERROR for an index outside the list.
    int RemoveVertex(int index);
    void SetReserve(int reserve);

  private:
    bool holds(int index) const { return index >= 0 && index < m_ids.length(); }
    void setVisibility(int index, bool visible);

    AcArray<AcDbObjectId> m_ids;
    int m_reserve;
};
