#pragma once
// A solid: a filled triangle or quadrilateral of four corners in the plane of its normal
// (a triangle repeats its third corner). The corners are kept in object coordinates; the
// outline runs 0, 1, 3, 2 (the order of drawing files).

#include "host/db/entities/AcDbEntity.h"

class AcDbSolid : public AcDbEntity {
  public:
    ACRX_DECLARE_MEMBERS(AcDbSolid);
    AcDbSolid() = default;
    // Corners in world coordinates, in the plane of +Z.
    AcDbSolid(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2,
              const AcGePoint3d& p3);

    // The corner in world coordinates; eInvalidIndex outside 0 to 3.
    Acad::ErrorStatus getPointAt(std::uint16_t index, AcGePoint3d& point) const;
    // Puts a world point into the plane of the solid.
    Acad::ErrorStatus setPointAt(std::uint16_t index, const AcGePoint3d& point);
    double thickness() const;
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const;
    // eInvalidInput for a vector of zero length.
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    bool subWorldDraw(AcGiWorldDraw* draw) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    AcGePoint3d m_corners[4];  // object coordinates
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_thickness = 0.0;
};
