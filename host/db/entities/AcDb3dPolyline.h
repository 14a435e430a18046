#pragma once
// A 3D polyline (POLYLINE with flag 8, its VERTEX entities and SEQEND in drawing files):
// straight segments through vertices in world coordinates, optionally closed or spline
// fitted. The curve runs through the vertices that are not spline frame control points;
// its parameter is the vertex index.

#include "host/db/entities/AcDb3dPolylineVertex.h"
#include "host/db/entities/PathCurve.h"
#include "host/db/entities/VertexList.h"

class AcDb3dPolyline : public vqdb::PathCurve<AcDb3dPolyline> {
  public:
    ACRX_DECLARE_MEMBERS(AcDb3dPolyline);
    enum Poly3dType { k3dSimplePoly = 0, k3dQuadSplinePoly, k3dCubicSplinePoly };

    AcDb3dPolyline() = default;

    // Takes the vertex (outside any database) and appends it; eInvalidInput for null.
    Acad::ErrorStatus appendVertex(AcDb3dPolylineVertex* vertex);
    std::size_t numVerts() const;
    // Null outside 0 to numVerts() − 1.
    const AcDb3dPolylineVertex* vertexAt(std::size_t index) const;

    bool isClosed() const override;
    Acad::ErrorStatus setClosed(bool closed);
    Poly3dType polyType() const;
    Acad::ErrorStatus setPolyType(Poly3dType type);

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    bool subWorldDraw(AcGiWorldDraw* draw) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    // One segment per pair of vertices on the curve; extended, an open polyline continues
    // before its first segment and after its last.
    vqdb::CurvePath curvePath(bool extend) const;

  private:
    std::vector<AcGePoint3d> points() const;

    std::int16_t m_flags = 8;      // 1 closed, 4 spline fit, 8 3D polyline
    std::int16_t m_curveType = 0;  // 0 none, 5 quadratic, 6 cubic
    vqdb::VertexList<AcDb3dPolylineVertex> m_vertices;
};
