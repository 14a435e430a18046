#pragma once
// A circular arc (or full circle) in space.
//
// It lies in the plane through center() with the unit normal normal(). Angles are measured
// from the reference vector refVec() (a unit vector in that plane), counter-clockwise about
// the normal (right-handed). The arc runs from startAng() to endAng(); endAng() − startAng()
// is the sweep, in (0, 2π] (2π for a full circle). The parameter is the angle.
//
// An arc whose radius is not positive (or not a number) or whose normal could not be formed
// is degenerate: it is the single point center() and crosses nothing.

#include <algorithm>
#include <cmath>

#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeCurve3d.h"

class AcGeLinearEnt3d;

class AcGeCircArc3d : public AcGeCurve3d {
  public:
    // The unit circle about the origin in the XY plane.
    AcGeCircArc3d();
    // The full circle; the reference vector is normal.perpVector().
    AcGeCircArc3d(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius);
    // `refVec` is made perpendicular to the normal and unit.
    AcGeCircArc3d(const AcGePoint3d& centre, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                  double radius, double startAng, double endAng);
    // The arc from p1 through p2 to p3. Its normal makes the turn p1, p2, p3
    // counter-clockwise; its reference vector points at p1, so the start angle is 0.
    AcGeCircArc3d(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);

    AcGeCircArc3d& set(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius);
    AcGeCircArc3d& set(const AcGePoint3d& centre, const AcGeVector3d& normal,
                       const AcGeVector3d& refVec, double radius, double startAng, double endAng);
    AcGeCircArc3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
    AcGeCircArc3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                       AcGe::ErrorCondition& error);

    AcGePoint3d center() const { return m_centre; }
    AcGeVector3d normal() const { return m_normal; }
    AcGeVector3d refVec() const { return m_refVec; }
    double radius() const { return m_arc.radius(); }
    double startAng() const { return m_arc.startAng(); }
    double endAng() const { return m_arc.endAng(); }
    bool isClosed() const { return m_arc.isClosed(); }
    bool isDegenerate() const;
    AcGePoint3d startPoint() const { return evalPoint(startAng()); }
    AcGePoint3d endPoint() const { return evalPoint(endAng()); }
    double length() const { return m_arc.length(); }

    AcGeCircArc3d& setCenter(const AcGePoint3d& centre);
    AcGeCircArc3d& setRadius(double radius);
    // The sweep becomes endAng − startAng brought into (0, 2π]; equal angles give a point.
    AcGeCircArc3d& setAngles(double startAng, double endAng);

    // Crossings on both curves, counted in n (0 to 2) and stored in p1, then p2. False when
    // there is none.
    bool intersectWith(const AcGeLinearEnt3d& line, int& n, AcGePoint3d& p1, AcGePoint3d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    // Coplanar arcs cross as circles of their plane (concentric and coincident ones do not);
    // arcs in crossing planes meet on the planes' common line.
    bool intersectWith(const AcGeCircArc3d& arc, int& n, AcGePoint3d& p1, AcGePoint3d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;

    AcGe::EntityId type() const override { return AcGe::kCircArc3d; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kCircArc3d || AcGeCurve3d::isKindOf(kind);
    }
    AcGeCircArc3d* copy() const override { return new AcGeCircArc3d(*this); }
    AcGePoint3d closestPointTo(const AcGePoint3d& point,
                               const AcGeTol& tol = AcGeContext::gTol) const override;
    double paramOf(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGePoint3d evalPoint(double param) const override;
    void getInterval(double& startParam, double& endParam) const override;

  private:
    // The size of the numbers a crossing with this circle is computed from: its centre's
    // coordinates and its radius.
    double reach() const {
        return std::max({std::fabs(m_centre.x), std::fabs(m_centre.y), std::fabs(m_centre.z)}) +
               m_arc.radius();
    }
    void setFrame(const AcGePoint3d& centre, const AcGeVector3d& normal,
                  const AcGeVector3d& refVec);
    // Coordinates in the arc's frame: x along refVec, y along normal × refVec, z along normal.
    AcGePoint3d toLocal(const AcGePoint3d& point) const;
    AcGeVector3d toLocal(const AcGeVector3d& vector) const;
    AcGePoint3d toWorld(const AcGePoint2d& local) const;
    // How well the shadow in this plane of the line (point, direction) places its crossings
    // with the full circle: the sine of the angle at which it crosses the circle. A shadow
    // that only touches the circle (or misses it) gives 1: its one candidate, the foot of
    // the centre, is hardly moved by rounding.
    double crossingSine(const AcGePoint3d& point, const AcGeVector3d& direction,
                        const AcGeTol& tol) const;
    // The crossings of this arc's full circle with the shadow in its plane of the line
    // (point, direction), lifted back onto the line and kept when they lie on this arc and
    // on `other`.
    template <class Other>
    void crossInPlane(const AcGePoint3d& point, const AcGeVector3d& direction, const Other& other,
                      const AcGeTol& tol, int& n, AcGePoint3d& p1, AcGePoint3d& p2) const;

    AcGePoint3d m_centre;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    AcGeVector3d m_refVec = AcGeVector3d::kXAxis;
    AcGeVector3d m_yAxis = AcGeVector3d::kYAxis;
    // The same arc in its own frame: centre at the origin, reference vector +X.
    AcGeCircArc2d m_arc;
};
