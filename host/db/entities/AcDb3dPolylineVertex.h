/*
 * Adds a position to AcDbVertex, with read and write access checks and filing to DWG and DXF; the
 * vertex flags live in the base class, so the point is the only state declared here.
 */
#pragma once
// A vertex of a 3D polyline: a point in world coordinates.

#include "host/db/entities/AcDbVertex.h"

class AcDb3dPolylineVertex : public AcDbVertex {
  public:
    ACRX_DECLARE_MEMBERS(AcDb3dPolylineVertex);
    AcDb3dPolylineVertex();
    explicit AcDb3dPolylineVertex(const AcGePoint3d& position);

    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    // Replaced as a whole by the setter, by transformBy and by both readers.
    AcGePoint3d m_position;
};
