#pragma once
// CPolyline_BianInfo: one edge of an edge-list outline, a straight segment or a circular
// arc from its start vertex to its end vertex. The bulge is the tangent of a quarter of the
// included angle, positive when the arc runs counter-clockwise about the plane vector.
//
// The edge owns its two vertex records and the host curve it builds on demand for crossing
// and overlap tests. That curve reaches a little beyond the edge's ends (half a millimetre
// for a segment, 1e-4 radian for an arc) so that edges ending just short of each other
// still meet. It is kept until ClearCurve3d: whoever moves the edge's points or changes its
// bulge clears it.

#include "frame/VqExport.h"
#include "host/ge/AcGeArrays.h"
#include "host/ge/AcGeContext.h"
#include "host/ge/AcGeVector3d.h"

class AcGeCurve3d;
class CPolyline_VertexInfo;

class VQ_EXPORT CPolyline_BianInfo {
  public:
    // An edge from the origin to the origin: straight, zero plane vector, null data.
    CPolyline_BianInfo();
    CPolyline_BianInfo(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                       const AcGeVector3d& planeVector);
    // A copy has vertex records of its own with the same points and data, and no curve.
    CPolyline_BianInfo(const CPolyline_BianInfo& other);
    CPolyline_BianInfo& operator=(const CPolyline_BianInfo& other);
    virtual ~CPolyline_BianInfo();

    // The edge's curve, built when there is none; owned by the edge.
    const AcGeCurve3d* GetCurve3d() const;
    void ClearCurve3d();

    AcGeVector3d GetPlaneVer() const { return m_planeVector; }
    void SetPlaneVer(const AcGeVector3d& planeVector) { m_planeVector = planeVector; }
    CPolyline_VertexInfo* GetStartPointInfo() const { return m_start; }
    CPolyline_VertexInfo* GetEndPointInfo() const { return m_end; }
    double GetBugle() const { return m_bulge; }
    void SetBugle(double bulge) { m_bulge = bulge; }
    void* GetDataInfo() const { return m_data; }
    void SetDataInfo(void* data) { m_data = data; }

    // Appends the crossings of the two edges' curves to `points`. Nothing for a null edge.
    void intersectWith(const CPolyline_BianInfo* other, AcGePoint3dArray& points,
                       const AcGeTol& tol) const;

    // How two straight edges overlap, seen from this edge:
    //   0  not parallel straight edges of some length, or neither touches the other;
    //   1  this start lies on the other, whose ends are both away from it;
    //   3  this start lies on the other, which ends there;
    //   4  this start lies on the other, which starts there too;
    //   and when this start does not lie on the other (but some end touches):
    //   2  the other's ends are both away from this end;
    //   5  the other ends where this edge ends;
    //   6  the other starts where this edge ends.
    // "Lies on" is the host's global tolerance on the reaching curve, "where" within 1e-4.
    // 0 for a null edge.
    int IsOverlap(const CPolyline_BianInfo* other) const;

  private:
    AcGePoint3d StartPoint() const;
    AcGePoint3d EndPoint() const;
    AcGeCurve3d* BuildCurve() const;

    mutable AcGeCurve3d* m_curve = nullptr;
    AcGeVector3d m_planeVector;
    CPolyline_VertexInfo* m_start;
    CPolyline_VertexInfo* m_end;
    double m_bulge = 0.0;
    void* m_data = nullptr;
};
