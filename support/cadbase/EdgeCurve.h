#pragma once
// The curve of one edge in the XY plane (a host segment or arc) with its bounding box, and
// the common points of two such curves within a tolerance. Used by CGeBorder and by the
// self-crossing search over whole chains.

#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeLineSeg2d.h"
#include "support/cadbase/BulgeArc.h"

namespace cadbase {

struct Box2d {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;

    void Include(const AcGePoint2d& p);
    bool Overlaps(const Box2d& other, double margin) const;
};

class EdgeCurve {
  public:
    // An arc when the bulge differs from 0 by more than the library tolerance; null when the
    // end points are within the library tolerance.
    EdgeCurve(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);

    bool IsArc() const { return m_isArc; }
    bool IsNull() const { return m_isNull; }
    AcGePoint2d Start() const { return m_start; }
    AcGePoint2d End() const { return m_end; }
    const AcGeLineSeg2d& Segment() const { return m_segment; }
    const AcGeCircArc2d& Arc() const { return m_arc; }
    const BulgeArc& Circle() const { return m_circle; }
    const AcGeCurve2d& Curve() const;
    const Box2d& Box() const { return m_box; }

  private:
    AcGePoint2d m_start;
    AcGePoint2d m_end;
    bool m_isArc = false;
    bool m_isNull = false;
    AcGeLineSeg2d m_segment;
    AcGeCircArc2d m_arc;
    BulgeArc m_circle;
    Box2d m_box;
};

// Points where two curves meet within tol: their crossings and touches, and where they run
// along one line or circle, the ends of each that lie on the other. Distinct within the
// library tolerance; null curves meet nothing.
struct CommonPoints {
    static constexpr int kMax = 4;
    AcGePoint2d points[kMax];
    int count = 0;

    void Add(const AcGePoint2d& p);
};

CommonPoints FindCommonPoints(const EdgeCurve& a, const EdgeCurve& b, double tol);

}  // namespace cadbase
