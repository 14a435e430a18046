#pragma once
// A curve in space with a parameter. Bounded curves run from the parameter of their start
// point to that of their end point.

#include "host/ge/AcGeArrays.h"
#include "host/ge/AcGeEntity3d.h"

class AcGeCurve3d : public AcGeEntity3d {
  public:
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kCurve3d || AcGeEntity3d::isKindOf(kind);
    }
    AcGeCurve3d* copy() const override = 0;

    // The point of the curve nearest to `point`.
    virtual AcGePoint3d closestPointTo(const AcGePoint3d& point,
                                       const AcGeTol& tol = AcGeContext::gTol) const = 0;
    double distanceTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
    // True when the point is within the equal-point tolerance of the curve.
    bool isOn(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
    // The parameter of the curve point nearest to `point`.
    virtual double paramOf(const AcGePoint3d& point,
                           const AcGeTol& tol = AcGeContext::gTol) const = 0;
    virtual AcGePoint3d evalPoint(double param) const = 0;
    // The parameters of the start and end; an end the curve does not have is infinite.
    virtual void getInterval(double& startParam, double& endParam) const = 0;
    bool isBounded() const;
    bool hasStartPoint(AcGePoint3d& point) const;
    bool hasEndPoint(AcGePoint3d& point) const;
    // Replaces `points` by n points evenly spaced along a bounded curve, its start and end
    // included (one point: the start). An unbounded curve gives none.
    void getSamplePoints(int n, AcGePoint3dArray& points) const;

  protected:
    AcGeCurve3d() = default;
    AcGeCurve3d(const AcGeCurve3d&) = default;
    AcGeCurve3d& operator=(const AcGeCurve3d&) = default;
};
