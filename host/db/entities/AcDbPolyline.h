#pragma once
// A lightweight polyline: vertices in the plane of its normal at its elevation, each with
// the bulge of the segment that starts there (0 straight; else the tangent of a quarter
// of the arc's included angle, positive counter-clockwise) and optional start and end
// widths. Segment i runs from vertex i to vertex i + 1, and from the last vertex back to
// the first when the polyline is closed.
//
// The parameter at vertex i is i; along a segment it grows in proportion to the length
// (the angle, on an arc), so i + 0.5 is the middle of segment i. The end parameter is the
// number of segments.
//
// Vertices are stored compactly (x, y and bulge); widths take memory only once some
// vertex has one. Indices out of range give eInvalidIndex.

#include <cstdint>
#include <vector>

#include "host/db/entities/PathCurve.h"
#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLineSeg2d.h"
#include "host/ge/AcGeLineSeg3d.h"

class AcDbPolyline : public vqdb::PathCurve<AcDbPolyline> {
  public:
    ACRX_DECLARE_MEMBERS(AcDbPolyline);
    enum SegType { kLine, kArc, kCoincident, kPoint, kEmpty };

    // A vertex in the polyline's own plane with the bulge of the segment that starts there.
    struct Vertex {
        double x;
        double y;
        double bulge;
    };

    AcDbPolyline() = default;
    // Room for this many vertices.
    explicit AcDbPolyline(unsigned int numVerts);

    unsigned int numVerts() const;
    // Every vertex in order, for passes over all of them without a call per vertex.
    const std::vector<Vertex>& vertices() const {
        assertReadEnabled();
        return m_vertices;
    }
    // Inserts before vertex `index` (index = numVerts() appends). A negative width means
    // none given: the vertex gets 0.
    Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge = 0.0,
                                  double startWidth = -1.0, double endWidth = -1.0);
    Acad::ErrorStatus removeVertexAt(unsigned int index);
    // With `reuse`, keeps the first numVerts vertices; without, removes every vertex and
    // makes room for numVerts.
    Acad::ErrorStatus reset(bool reuse, unsigned int numVerts);

    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& point) const;
    // The vertex in world coordinates (with the elevation, in the plane of the normal).
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& point) const;
    Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& point);
    Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
    Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
    // Negative widths give eInvalidInput.
    Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
    // eNotApplicable when the vertices' widths differ.
    Acad::ErrorStatus getConstantWidth(double& width) const;
    Acad::ErrorStatus setConstantWidth(double width);
    bool hasWidth() const;
    bool hasBulges() const;
    bool isOnlyLines() const { return !hasBulges(); }

    bool isClosed() const override;
    void setClosed(bool closed);
    // Linetype generation along the whole polyline rather than per segment.
    bool hasPlinegen() const;
    void setPlinegen(bool plinegen);
    double elevation() const;
    void setElevation(double elevation);
    AcGeVector3d normal() const;
    // eInvalidInput for a vector of zero length.
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    double thickness() const;
    Acad::ErrorStatus setThickness(double thickness);

    // The kind of segment `index`: kEmpty past the last segment, kPoint for a polyline of
    // one vertex, kCoincident for two equal vertices.
    SegType segType(unsigned int index) const;
    // eInvalidIndex past the last segment; eNotApplicable for a segment of the other kind.
    Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg2d& segment) const;
    Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg3d& segment) const;
    Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const;
    Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const;

    // The area enclosed with the closing segment, bulges included (not signed).
    Acad::ErrorStatus getArea(double& area) const override;

    // eNotApplicable when the matrix does not keep the polyline's plane shapes similar
    // (uneven scaling); a mirror negates the bulges.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    // Straight runs as polylines, arcs as circular arcs.
    bool subWorldDraw(AcGiWorldDraw* draw) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    // One piece per segment, in world coordinates. Extended, an open polyline continues
    // before its first segment and after its last (lines as rays, arcs round their circle).
    vqdb::CurvePath curvePath(bool extend) const;

  private:
    struct Widths {
        double start;
        double end;
    };

    unsigned int segmentCount() const;
    bool hasVertex(unsigned int index) const { return index < m_vertices.size(); }
    bool hasSegment(unsigned int index) const { return index < segmentCount(); }
    AcGePoint2d point2d(unsigned int index) const;
    unsigned int nextIndex(unsigned int index) const;
    // Segment `index` in world coordinates, the object-to-world matrix given.
    vqdb::CurvePiece segmentPiece(unsigned int index, const AcGeMatrix3d& toWorld) const;
    // Adds widths for every vertex (zero) the first time one is set.
    void ensureWidths();

    std::vector<Vertex> m_vertices;
    std::vector<Widths> m_widths;  // empty, or one per vertex
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_elevation = 0.0;
    double m_thickness = 0.0;
    bool m_closed = false;
    bool m_plinegen = false;
};
