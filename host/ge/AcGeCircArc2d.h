#pragma once
// A circular arc (or full circle) of the plane.
//
// Angles are measured counter-clockwise from the reference vector (+X unless set). The arc
// covers the angles from startAng() counter-clockwise to endAng(); endAng() − startAng()
// is the sweep, in (0, 2π] (2π for a full circle), so the sweep brought into [0, 2π) is
// the included angle of every arc short of a full circle. A clockwise arc covers the same
// points but runs the other way: it starts at the point of endAng() and ends at the point
// of startAng(). The parameter is the angle; it runs from startAng() at the start point to
// endAng() at the end point for either orientation.
//
// An arc whose radius is not positive (or not a number) is degenerate: it is the single
// point centre() and crosses nothing. Constructors given unusable input (equal or
// collinear points, a zero bulge, infinite coordinates) make such an arc.

#include <algorithm>
#include <cmath>

#include "host/ge/AcGeCurve2d.h"

class AcGeLinearEnt2d;

class AcGeCircArc2d : public AcGeCurve2d {
  public:
    // The unit circle about the origin.
    AcGeCircArc2d();
    // The full circle.
    AcGeCircArc2d(const AcGePoint2d& centre, double radius);
    AcGeCircArc2d(const AcGePoint2d& centre, double radius, double startAng, double endAng,
                  const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
    // The arc from `start` to `end` whose bulge is the tangent of a quarter of its included
    // angle: positive runs counter-clockwise, negative clockwise.
    AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);
    // The arc from p1 through p2 to p3.
    AcGeCircArc2d(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3);

    AcGeCircArc2d& set(const AcGePoint2d& centre, double radius);
    AcGeCircArc2d& set(const AcGePoint2d& centre, double radius, double startAng, double endAng,
                       const AcGeVector2d& refVec = AcGeVector2d::kXAxis, bool isClockWise = false);
    AcGeCircArc2d& set(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);
    AcGeCircArc2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3);
    // As above; `error` tells whether the points made an arc.
    AcGeCircArc2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3,
                       AcGe::ErrorCondition& error);

    AcGePoint2d center() const { return m_centre; }
    double radius() const { return m_radius; }
    double startAng() const { return m_startAng; }
    double endAng() const { return m_startAng + m_sweep; }
    AcGeVector2d refVec() const { return m_refVec; }
    bool isClockWise() const { return m_clockwise; }
    bool isClosed() const;
    bool isDegenerate() const;
    AcGePoint2d startPoint() const;
    AcGePoint2d endPoint() const;
    double length() const { return m_radius * m_sweep; }

    AcGeCircArc2d& setCenter(const AcGePoint2d& centre);
    AcGeCircArc2d& setRadius(double radius);
    // The sweep becomes endAng − startAng brought into (0, 2π]; equal angles give a point.
    AcGeCircArc2d& setAngles(double startAng, double endAng);
    AcGeCircArc2d& setRefVec(const AcGeVector2d& refVec);

    // Crossings on both curves, counted in n (0 to 2) and stored in p1, then p2. A line
    // that touches the circle gives one point. False when there is none.
    bool intersectWith(const AcGeLinearEnt2d& line, int& n, AcGePoint2d& p1, AcGePoint2d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    // Two circles that touch give one point; concentric and coincident circles none.
    bool intersectWith(const AcGeCircArc2d& arc, int& n, AcGePoint2d& p1, AcGePoint2d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;

    AcGe::EntityId type() const override { return AcGe::kCircArc2d; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kCircArc2d || AcGeCurve2d::isKindOf(kind);
    }
    AcGeCircArc2d* copy() const override { return new AcGeCircArc2d(*this); }
    AcGePoint2d closestPointTo(const AcGePoint2d& point,
                               const AcGeTol& tol = AcGeContext::gTol) const override;
    double paramOf(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGePoint2d evalPoint(double param) const override;
    void getInterval(double& startParam, double& endParam) const override;

  private:
    // The size of the numbers a crossing with this circle is computed from: its centre's
    // coordinates and its radius.
    double reach() const {
        return std::max(std::fabs(m_centre.x), std::fabs(m_centre.y)) + m_radius;
    }
    void makeDegenerate(const AcGePoint2d& at);
    AcGePoint2d pointAtAngle(double angle) const;
    // The angle of `v` from the reference vector, in [0, 2π).
    double angleOf(const AcGeVector2d& v) const;
    // True when the direction `v` from the centre falls within the arc's angles.
    bool coversDirection(const AcGeVector2d& v) const;

    AcGePoint2d m_centre;
    double m_radius = 1.0;
    AcGeVector2d m_refVec = AcGeVector2d::kXAxis;
    double m_startAng = 0.0;
    double m_sweep = 0.0;
    bool m_clockwise = false;
};
