#pragma once
// A straight curve of the plane: the points base + t·direction for t in the curve's
// interval (all t for a line, t ≥ 0 for a ray, 0 ≤ t ≤ 1 for a segment). A linear entity
// whose direction has zero length is degenerate: it is the single point base and crosses
// nothing.

#include "host/ge/AcGeCurve2d.h"

class AcGeLine2d;

class AcGeLinearEnt2d : public AcGeCurve2d {
  public:
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kLinearEnt2d || AcGeCurve2d::isKindOf(kind);
    }
    AcGeLinearEnt2d* copy() const override = 0;

    AcGePoint2d pointOnLine() const { return m_point; }
    // The unit direction (zero for a degenerate entity).
    AcGeVector2d direction() const { return m_direction.normal(); }
    bool isDegenerate(const AcGeTol& tol = AcGeContext::gTol) const;

    bool isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    // The one point where both entities pass, within their bounds. False for parallel
    // (also coincident) or degenerate entities and for crossings outside either bound.
    bool intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& point,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    // The unbounded line through `point` perpendicular to this one.
    void getPerpLine(const AcGePoint2d& point, AcGeLine2d& perpLine) const;

    AcGePoint2d closestPointTo(const AcGePoint2d& point,
                               const AcGeTol& tol = AcGeContext::gTol) const override;
    double paramOf(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGePoint2d evalPoint(double param) const override { return m_point + m_direction * param; }

  protected:
    AcGeLinearEnt2d(const AcGePoint2d& point, const AcGeVector2d& direction)
        : m_point(point), m_direction(direction) {}
    // True when `param` lies in the interval, widened by the equal-point tolerance.
    bool containsParam(double param, const AcGeTol& tol) const;

    AcGePoint2d m_point;
    AcGeVector2d m_direction;
};
