#pragma once
// The base of curves: parameters, points along the curve and distances. Concrete curves
// override these; the base fails each with eNotApplicable.

#include "host/db/entities/AcDbEntity.h"
#include "host/ge/AcGeVector3d.h"

class AcDbCurve : public AcDbEntity {
  public:
    ACRX_DECLARE_MEMBERS(AcDbCurve);
    ~AcDbCurve() override = default;

    virtual bool isClosed() const { return false; }
    virtual bool isPeriodic() const { return false; }

    virtual Acad::ErrorStatus getStartParam(double& param) const;
    virtual Acad::ErrorStatus getEndParam(double& param) const;
    virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
    virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;
    virtual Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const;
    // Fails for a point off the curve (within the global tolerance).
    virtual Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const;
    virtual Acad::ErrorStatus getDistAtParam(double param, double& dist) const;
    virtual Acad::ErrorStatus getParamAtDist(double dist, double& param) const;
    virtual Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const;
    virtual Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const;
    virtual Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& derivative) const;
    virtual Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& derivative) const;
    virtual Acad::ErrorStatus getArea(double& area) const;
    // With `extend` the curve is taken as unbounded (a line as its line, an arc as its
    // circle).
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& point, AcGePoint3d& closest,
                                        bool extend = false) const override;

  protected:
    AcDbCurve() = default;
};
