#pragma once
// A circular arc entity. It runs counter-clockwise about its normal from the start angle
// to the end angle, both measured from the normal's reference axis (+X for the normal
// (0,0,1), −X for (0,0,−1)). Its parameter is the angle: from the start angle to the end
// angle, the end raised by 2π when it is not above the start.

#include "host/db/entities/CircleFields.h"
#include "host/db/entities/PathCurve.h"

class AcDbArc : public vqdb::PathCurve<AcDbArc> {
  public:
    ACRX_DECLARE_MEMBERS(AcDbArc);
    AcDbArc() = default;
    AcDbArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle);
    AcDbArc(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius, double startAngle,
            double endAngle);

    AcGePoint3d center() const;
    Acad::ErrorStatus setCenter(const AcGePoint3d& centre);
    double radius() const;
    // eInvalidInput for a radius that is negative or not a number.
    Acad::ErrorStatus setRadius(double radius);
    // Angles are kept in [0, 2π).
    double startAngle() const;
    Acad::ErrorStatus setStartAngle(double angle);
    double endAngle() const;
    Acad::ErrorStatus setEndAngle(double angle);
    // The included angle, in [0, 2π).
    double totalAngle() const;
    AcGeVector3d normal() const;
    // eInvalidInput for a vector of zero length.
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    double thickness() const;
    Acad::ErrorStatus setThickness(double thickness);

    // eNotApplicable when the matrix does not keep the arc circular.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    bool subWorldDraw(AcGiWorldDraw* draw) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    // The arc (extended: its whole circle, starting at the start angle).
    vqdb::CurvePath curvePath(bool extend) const;

  private:
    vqdb::CircleFields m_circle;
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
};
