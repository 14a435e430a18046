#pragma once
// A vertex of a 2D polyline: a point in the polyline's object coordinates (its z the
// polyline's elevation), the bulge of the segment that starts there, start and end widths
// and the tangent direction that curve fitting used.

#include "host/db/entities/AcDbVertex.h"

class AcDb2dVertex : public AcDbVertex {
  public:
    ACRX_DECLARE_MEMBERS(AcDb2dVertex);
    AcDb2dVertex() = default;
    explicit AcDb2dVertex(const AcGePoint3d& position, double bulge = 0.0, double startWidth = 0.0,
                          double endWidth = 0.0);

    // Object coordinates of the polyline's plane.
    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    double bulge() const;
    Acad::ErrorStatus setBulge(double bulge);
    double startWidth() const;
    double endWidth() const;
    // eInvalidInput for a negative width.
    Acad::ErrorStatus setStartWidth(double width);
    Acad::ErrorStatus setEndWidth(double width);
    double tangent() const;
    Acad::ErrorStatus setTangent(double angle);
    std::int32_t vertexIdentifier() const;
    Acad::ErrorStatus setVertexIdentifier(std::int32_t identifier);

    // Moves the vertex from the object coordinates of one plane into another's: `map`
    // takes the point; widths scale by `scale`; a mirror (`reversed`) negates the bulge.
    void moveInPlane(const AcGeMatrix3d& map, double scale, bool reversed);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    AcGePoint3d m_position;
    double m_bulge = 0.0;
    double m_startWidth = 0.0;
    double m_endWidth = 0.0;
    double m_tangent = 0.0;
    std::int32_t m_identifier = 0;
};
