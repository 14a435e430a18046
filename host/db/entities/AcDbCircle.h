#pragma once
// A circle entity. Its parameter is the angle from the normal's reference axis (+X for the
// normal (0,0,1)), counter-clockwise about the normal, from 0 to 2π; its start and end
// point is the point at angle 0.

#include "host/db/entities/CircleFields.h"
#include "host/db/entities/PathCurve.h"

class AcDbCircle : public vqdb::PathCurve<AcDbCircle> {
  public:
    ACRX_DECLARE_MEMBERS(AcDbCircle);
    AcDbCircle() = default;
    AcDbCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius);

    AcGePoint3d center() const;
    Acad::ErrorStatus setCenter(const AcGePoint3d& centre);
    double radius() const;
    // eInvalidInput for a radius that is negative or not a number.
    Acad::ErrorStatus setRadius(double radius);
    AcGeVector3d normal() const;
    // eInvalidInput for a vector of zero length.
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    double thickness() const;
    Acad::ErrorStatus setThickness(double thickness);

    bool isClosed() const override { return true; }
    bool isPeriodic() const override { return true; }
    Acad::ErrorStatus getArea(double& area) const override;

    // eNotApplicable when the matrix does not keep the circle circular.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    bool subWorldDraw(AcGiWorldDraw* draw) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    vqdb::CurvePath curvePath(bool extend) const;

  private:
    vqdb::CircleFields m_circle;
};
