#pragma once
// An old-style 2D polyline (POLYLINE with VERTEX entities and SEQEND in drawing files):
// vertices in the plane of its normal at its elevation, each with the bulge of the segment
// that starts there and its widths, plus default widths, a fit or spline type and
// linetype generation. The curve runs through the vertices that are not spline frame
// control points; its parameter is the vertex index, as for lightweight polylines.

#include <memory>
#include <vector>

#include "host/db/entities/AcDb2dVertex.h"
#include "host/db/entities/PathCurve.h"
#include "host/db/entities/VertexList.h"

class AcDb2dPolyline : public vqdb::PathCurve<AcDb2dPolyline> {
  public:
    ACRX_DECLARE_MEMBERS(AcDb2dPolyline);
    enum Poly2dType { k2dSimplePoly = 0, k2dFitCurvePoly, k2dQuadSplinePoly, k2dCubicSplinePoly };

    AcDb2dPolyline() = default;

    // Takes the vertex (outside any database) and appends it; eInvalidInput for null.
    Acad::ErrorStatus appendVertex(AcDb2dVertex* vertex);
    std::size_t numVerts() const;
    // Null outside 0 to numVerts() − 1.
    const AcDb2dVertex* vertexAt(std::size_t index) const;
    // The vertex in world coordinates; eInvalidIndex outside the list.
    Acad::ErrorStatus vertexPosition(std::size_t index, AcGePoint3d& point) const;

    bool isClosed() const override;
    Acad::ErrorStatus setClosed(bool closed);
    Poly2dType polyType() const;
    Acad::ErrorStatus setPolyType(Poly2dType type);
    bool isLinetypeGenerationOn() const;
    Acad::ErrorStatus setLinetypeGeneration(bool on);
    double defaultStartWidth() const;
    double defaultEndWidth() const;
    // eInvalidInput for negative widths.
    Acad::ErrorStatus setDefaultWidths(double startWidth, double endWidth);
    double elevation() const;
    Acad::ErrorStatus setElevation(double elevation);
    double thickness() const;
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const;
    // eInvalidInput for a vector of zero length.
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    // eNotApplicable when the matrix scales the plane unevenly; a mirror negates bulges.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    bool subWorldDraw(AcGiWorldDraw* draw) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    // One piece per segment, in world coordinates; extended, an open polyline continues
    // before its first segment and after its last.
    vqdb::CurvePath curvePath(bool extend) const;

  private:
    struct Fields {
        std::int16_t flags = 0;      // 1 closed, 2 curve fit, 4 spline fit, 128 linetype generation
        std::int16_t curveType = 0;  // 0 none, 5 quadratic, 6 cubic, 8 Bézier
        std::int16_t smoothCounts[4] = {0, 0, 0, 0};  // groups 71 to 74, kept as read
        double startWidth = 0.0;
        double endWidth = 0.0;
        double elevation = 0.0;
        double thickness = 0.0;
        AcGeVector3d normal = AcGeVector3d::kZAxis;
    };
    struct Corner {
        AcGePoint2d point;
        double bulge;
    };
    static const wchar_t* faultOf(const Fields& fields);
    // The vertices on the curve, in order.
    std::vector<Corner> corners() const;
    Acad::ErrorStatus setFlag(std::int16_t flag, bool on);

    Fields m_fields;
    vqdb::VertexList<AcDb2dVertex> m_vertices;
};
