#pragma once
// An elliptical arc entity: centre, major axis (a vector from the centre to the end of
// the major axis), normal and the ratio of the minor radius to the major. The point at
// parameter t is centre + cos t · major + sin t · minor, with minor = ratio · (normal ×
// major); the curve runs from the start parameter to the end parameter (raised by 2π when
// not above the start), 0 to 2π for a whole ellipse. Angles, as the interface takes
// them, are measured from the major axis to the point, counter-clockwise about the normal.

#include "host/db/entities/PathCurve.h"

class AcDbEllipse : public vqdb::PathCurve<AcDbEllipse> {
  public:
    ACRX_DECLARE_MEMBERS(AcDbEllipse);
    AcDbEllipse() = default;
    AcDbEllipse(const AcGePoint3d& centre, const AcGeVector3d& unitNormal,
                const AcGeVector3d& majorAxis, double radiusRatio, double startAngle = 0.0,
                double endAngle = 6.28318530717958647692);

    // eInvalidInput for a zero normal or major axis, an axis not perpendicular to the
    // normal, or a ratio outside (0, 1].
    Acad::ErrorStatus set(const AcGePoint3d& centre, const AcGeVector3d& unitNormal,
                          const AcGeVector3d& majorAxis, double radiusRatio,
                          double startAngle = 0.0, double endAngle = 6.28318530717958647692);

    AcGePoint3d center() const;
    Acad::ErrorStatus setCenter(const AcGePoint3d& centre);
    AcGeVector3d normal() const;
    AcGeVector3d majorAxis() const;
    AcGeVector3d minorAxis() const;
    double radiusRatio() const;
    Acad::ErrorStatus setRadiusRatio(double ratio);
    double startAngle() const;
    double endAngle() const;
    Acad::ErrorStatus setStartAngle(double angle);
    Acad::ErrorStatus setEndAngle(double angle);
    Acad::ErrorStatus setStartParam(double param);
    Acad::ErrorStatus setEndParam(double param);
    double paramAtAngle(double angle) const;
    double angleAtParam(double param) const;

    bool isClosed() const override;

    // eNotApplicable when the matrix does not keep the ellipse's plane shapes similar.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    // A polyline through points at evenly spaced parameters.
    bool subWorldDraw(AcGiWorldDraw* draw) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    // Extended: the whole ellipse from the start parameter.
    vqdb::CurvePath curvePath(bool extend) const;

  private:
    struct Fields {
        AcGePoint3d centre;
        AcGeVector3d majorAxis = AcGeVector3d::kXAxis;
        AcGeVector3d normal = AcGeVector3d::kZAxis;
        double ratio = 1.0;
        double startParam = 0.0;
        double endParam = 6.28318530717958647692;
    };
    static bool isValid(const Fields& fields);
    double sweep() const;

    Fields m_fields;
};
