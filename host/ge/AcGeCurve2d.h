#pragma once
// A curve of the plane with a parameter. Bounded curves run from the parameter of their
// start point to that of their end point.

#include "host/ge/AcGeArrays.h"
#include "host/ge/AcGeEntity2d.h"

class AcGeCurve2d : public AcGeEntity2d {
  public:
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kCurve2d || AcGeEntity2d::isKindOf(kind);
    }
    AcGeCurve2d* copy() const override = 0;

    // The point of the curve nearest to `point`.
    virtual AcGePoint2d closestPointTo(const AcGePoint2d& point,
                                       const AcGeTol& tol = AcGeContext::gTol) const = 0;
    double distanceTo(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;
    // True when the point is within the equal-point tolerance of the curve.
    bool isOn(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const;
    // The parameter of the curve point nearest to `point`.
    virtual double paramOf(const AcGePoint2d& point,
                           const AcGeTol& tol = AcGeContext::gTol) const = 0;
    virtual AcGePoint2d evalPoint(double param) const = 0;
    // The parameters of the start and end; an end the curve does not have is infinite.
    virtual void getInterval(double& startParam, double& endParam) const = 0;
    bool isBounded() const;
    bool hasStartPoint(AcGePoint2d& point) const;
    bool hasEndPoint(AcGePoint2d& point) const;
    // Replaces `points` by n points evenly spaced along a bounded curve, its start and end
    // included (one point: the start). An unbounded curve gives none.
    void getSamplePoints(int n, AcGePoint2dArray& points) const;

  protected:
    AcGeCurve2d() = default;
    AcGeCurve2d(const AcGeCurve2d&) = default;
    AcGeCurve2d& operator=(const AcGeCurve2d&) = default;
};
