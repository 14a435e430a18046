#pragma once
// A straight segment in space from its start point (parameter 0) to its end point
// (parameter 1).

#include "host/ge/AcGeLinearEnt3d.h"

class AcGeLineSeg3d : public AcGeLinearEnt3d {
  public:
    // From the origin to (1, 0).
    AcGeLineSeg3d();
    AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end);

    AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end);

    AcGePoint3d startPoint() const { return m_point; }
    AcGePoint3d endPoint() const { return m_end; }
    AcGePoint3d midPoint() const { return m_point + m_direction * 0.5; }
    double length() const { return m_direction.length(); }

    AcGe::EntityId type() const override { return AcGe::kLineSeg3d; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kLineSeg3d || AcGeLinearEnt3d::isKindOf(kind);
    }
    AcGeLineSeg3d* copy() const override { return new AcGeLineSeg3d(*this); }
    void getInterval(double& startParam, double& endParam) const override;
    // Parameter 1 gives the end point exactly as it was set.
    AcGePoint3d evalPoint(double param) const override;

  private:
    AcGePoint3d m_end;
};
