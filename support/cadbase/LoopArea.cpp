/*
 * Adds up area and length edge by edge in a LoopSum, which both MeasureLoop overloads feed from
 * their own storage. Orientation asks EnclosesArea first, so a sliver has no direction, whatever
 * the sign of its area.
 */
#include "support/cadbase/LoopArea.h"

#include <cmath>

#include "support/cadbase/BulgeArc.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace cadbase {
namespace {

class LoopSum {
  public:
    explicit LoopSum(const AcGePoint2d& origin) : m_origin(origin) {}

    void AddEdge(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
        const AcGeVector2d a = start - m_origin;
        const AcGeVector2d b = end - m_origin;
        const double chord = start.distanceTo(end);
        const double arcBulge = vqcommon::CompareDbl(bulge, 0.0) != 0 ? bulge : 0.0;
        // Half the cross product is the signed triangle: a = (4,0) and b = (4,3) give 6, and the
        // reverse edge gives -6.
        m_measure.area += 0.5 * (a.x * b.y - a.y * b.x) + ArcSegmentArea(chord, arcBulge);
        m_measure.length += ArcLength(chord, arcBulge);
    }

    LoopMeasure Result() const { return m_measure; }

  private:
    AcGePoint2d m_origin;
    LoopMeasure m_measure;
};

AcGePoint2d Flat(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

}  // namespace

bool LoopMeasure::EnclosesArea() const {
    // Both sides are zero for an empty measure, and the strict comparison then says no.
    return std::fabs(area) > vqcommon::kLibraryTolerance * length;
}

int LoopMeasure::Orientation() const {
    if (!EnclosesArea()) return 0;
    return area > 0.0 ? 1 : -1;
}

LoopMeasure MeasureLoop(const PolyVertices& poly) {
    const int n = poly.VertexCount();
    if (n < 2) return LoopMeasure();
    LoopSum sum(poly.points[0]);
    for (int i = 0; i < poly.EdgeCount(); ++i)
        sum.AddEdge(poly.points[i], poly.points[poly.EdgeEnd(i)], poly.bulges[i]);
    if (!poly.closed) sum.AddEdge(poly.points[n - 1], poly.points[0], 0.0);
    return sum.Result();
}

LoopMeasure MeasureLoop(const CArray<CGeBorder>& borders) {
    const int n = borders.GetSize();
    if (n == 0) return LoopMeasure();
    LoopSum sum(Flat(borders[0].GetPointBegin()));
    for (int i = 0; i < n; ++i) {
        const CGeBorder& edge = borders[i];
        const AcGePoint2d end = Flat(edge.GetPointEnd());
        sum.AddEdge(Flat(edge.GetPointBegin()), end, edge.GetBulge());
        // Where the edges join exactly, this connector has no length and adds nothing. The modulo
        // leads the last edge back to the first start.
        sum.AddEdge(end, Flat(borders[(i + 1) % n].GetPointBegin()), 0.0);
    }
    return sum.Result();
}

}  // namespace cadbase
