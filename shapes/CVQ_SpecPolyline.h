#pragma once
// CVQ_SpecPolyline: an outline held as a list of separately owned edges, edge k running
// from vertex k to vertex k + 1 (for a closed list the last edge runs back to the first
// vertex), so that edges are easy to cut out and re-join. The list owns its edges and
// deletes them; it is not copyable.
//
// Members that take an index answer 0 (or null) for an index outside the list.

#include "frame/VqExport.h"
#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"
#include "host/mfc/CArray.h"

class AcDbPolyline;
class CPolyline_BianInfo;
class CSpecPolyline_FixError;

class VQ_EXPORT CVQ_SpecPolyline {
  public:
    // An open list without edges and with a zero normal.
    CVQ_SpecPolyline() = default;
    CVQ_SpecPolyline(const CVQ_SpecPolyline&) = delete;
    CVQ_SpecPolyline& operator=(const CVQ_SpecPolyline&) = delete;
    ~CVQ_SpecPolyline();

    // Appends the edge and takes it over; 0 for null.
    int AddPolyLineBian(CPolyline_BianInfo* edge);
    // Appends a new edge with the list's normal as its plane vector.
    int AddPolyLineBian(const AcGePoint3d& start, const AcGePoint3d& end, double bulge);

    int GetBianCount() const { return m_edges.GetSize(); }
    CPolyline_BianInfo* GetPolylineBian(int i) const;
    // The start point of edge i.
    int GetPointAt(int i, AcGePoint3d& point) const;
    int GetBulgeAt(int i, double& bulge) const;
    // Changes the bulge of edge i and drops its curve, which no longer fits it.
    int SetBulgeAt(int i, double bulge);
    // Removes edge i, closing the gap: the edge after it (after the last edge of a closed
    // list, the first; none after the last edge of an open list) takes edge i's start
    // point and drops its curve.
    int RemoveVertexAt(int i);

    int GetClose() const { return m_closed; }
    void SetClose(int closed) { m_closed = closed; }
    AcGeVector3d GetNormal() const { return m_normal; }
    void SetNormal(const AcGeVector3d& normal) { m_normal = normal; }

    // A new polyline, outside any database and owned by the caller, with the list's normal
    // (the Z axis while the normal is zero): one vertex per edge start, and for an open list
    // one more at the end of the last edge. A list without edges gives a polyline without
    // vertices.
    AcDbPolyline* GetPolyline() const;

  private:
    // The repair cuts many edges out in one pass.
    friend class CSpecPolyline_FixError;

    CArray<CPolyline_BianInfo*> m_edges;
    int m_closed = 0;
    AcGeVector3d m_normal;
};
