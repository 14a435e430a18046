#pragma once
// The base of the vertex entities that a 2D or 3D polyline holds. A polyline owns its
// vertices: they live inside it (filed with it, cloned with it), not as objects of their
// own in the database.

#include "host/db/entities/AcDbEntity.h"

class AcDbVertex : public AcDbEntity {
  public:
    ACRX_DECLARE_MEMBERS(AcDbVertex);
    ~AcDbVertex() override = default;

    // Vertex flags of drawing files: 1 made by curve fitting, 2 tangent given, 8 made by
    // spline fitting, 16 spline frame control point, 32 vertex of a 3D polyline.
    std::int16_t flags() const;
    Acad::ErrorStatus setFlags(std::int16_t flags);
    // A spline frame control point steers the curve but is not on it.
    bool isControlPoint() const { return (flags() & 16) != 0; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // The empty subclass AcDbVertex.
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  protected:
    AcDbVertex() = default;
    std::int16_t m_flags = 0;
};
