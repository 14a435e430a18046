#pragma once
// A straight curve in space: the points base + t·direction for t in the curve's interval
// (all t for a line, 0 ≤ t ≤ 1 for a segment). A linear entity whose direction has zero
// length is degenerate: it is the single point base and crosses nothing.

#include "host/ge/AcGeCurve3d.h"

class AcGeLinearEnt3d : public AcGeCurve3d {
  public:
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kLinearEnt3d || AcGeCurve3d::isKindOf(kind);
    }
    AcGeLinearEnt3d* copy() const override = 0;

    AcGePoint3d pointOnLine() const { return m_point; }
    // The unit direction (zero for a degenerate entity).
    AcGeVector3d direction() const { return m_direction.normal(); }
    bool isDegenerate(const AcGeTol& tol = AcGeContext::gTol) const;

    bool isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    // The one point where both entities pass (within the equal-point tolerance of each
    // other, so skew lines do not cross), within their bounds. False for parallel (also
    // coincident) or degenerate entities.
    bool intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& point,
                       const AcGeTol& tol = AcGeContext::gTol) const;

    AcGePoint3d closestPointTo(const AcGePoint3d& point,
                               const AcGeTol& tol = AcGeContext::gTol) const override;
    double paramOf(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGePoint3d evalPoint(double param) const override { return m_point + m_direction * param; }

  protected:
    AcGeLinearEnt3d(const AcGePoint3d& point, const AcGeVector3d& direction)
        : m_point(point), m_direction(direction) {}
    // True when `param` lies in the interval, widened by the equal-point tolerance.
    bool containsParam(double param, const AcGeTol& tol) const;

    AcGePoint3d m_point;
    AcGeVector3d m_direction;
};
