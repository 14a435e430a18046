#pragma once
// A straight segment of the plane from its start point (parameter 0) to its end point
// (parameter 1).

#include "host/ge/AcGeLinearEnt2d.h"

class AcGeLineSeg2d : public AcGeLinearEnt2d {
  public:
    // From the origin to (1, 0).
    AcGeLineSeg2d();
    AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end);

    AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGePoint2d& end);

    AcGePoint2d startPoint() const { return m_point; }
    AcGePoint2d endPoint() const { return m_end; }
    AcGePoint2d midPoint() const { return m_point + m_direction * 0.5; }
    double length() const { return m_direction.length(); }

    AcGe::EntityId type() const override { return AcGe::kLineSeg2d; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kLineSeg2d || AcGeLinearEnt2d::isKindOf(kind);
    }
    AcGeLineSeg2d* copy() const override { return new AcGeLineSeg2d(*this); }
    void getInterval(double& startParam, double& endParam) const override;
    // Parameter 1 gives the end point exactly as it was set.
    AcGePoint2d evalPoint(double param) const override;

  private:
    AcGePoint2d m_end;
};
