/*
 * Decides which vertices of a polyline can go and rebuilds it from the rest. Cleanup walks the
 * edges in order and lists start vertices with their bulges. An edge's end is not stored: it is
 * the vertex of the next entry, so leaving an entry out lengthens the edge before it. Edges are
 * tested for dropping before merging, so a null edge is never offered as the second of a pair. The
 * entries carry input indices, which is why RemoveNeedlessVertices overwrites the polyline last.
 */
#include "support/cadbase/NeedlessVertices.h"

#include <cmath>
#include <vector>

#include "host/ge/GeMath.h"
#include "support/cadbase/BulgeArc.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace cadbase {
namespace {

constexpr double kTol = vqcommon::kLibraryTolerance;

bool IsStraight(double bulge) { return vqcommon::CompareDbl(bulge, 0.0) == 0; }

bool IsDropped(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, int mode) {
    if (vqcommon::Compare(start, end)) return true;
    if (!(mode & kDropTinyEdges)) return false;
    // A bulge within the tolerance of zero is measured as exactly zero, so the length compared is
    // the chord's.
    return ArcLength(start.distanceTo(end), IsStraight(bulge) ? 0.0 : bulge) < kTinyEdgeLength;
}

// The cross product of ac and ab, divided by the length of ac, is b's distance from the line a-c;
// scaling the tolerance by that length saves the division. For a (0,0), b (5,0), c (3,0) the cross
// product is 0, but ab·bc is -10: the path doubles back, and b must stay as its turning point.
bool MergeStraight(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c) {
    const AcGeVector2d ab = b - a;
    const AcGeVector2d bc = c - b;
    const AcGeVector2d ac = c - a;
    if (ab.dotProduct(bc) <= 0.0) return false;
    return std::fabs(ac.x * ab.y - ac.y * ab.x) <= kTol * ac.length();
}

bool MergeArcs(const AcGePoint2d& a, double abBulge, const AcGePoint2d& b, double bcBulge,
               const AcGePoint2d& c, double& merged) {
    if ((abBulge > 0.0) != (bcBulge > 0.0)) return false;
    BulgeArc first;
    BulgeArc second;
    if (!MakeBulgeArc(a, b, abBulge, first) || !MakeBulgeArc(b, c, bcBulge, second)) return false;
    if (first.centre.distanceTo(second.centre) > kTol ||
        std::fabs(first.radius - second.radius) > kTol)
        return false;
    const double sweep = first.sweep + second.sweep;
    // A bulge is the tangent of a quarter of the sweep, which has no finite value for a full
    // circle. Two quarter arcs merge well: π/2 + π/2 = π, giving bulge 1.
    if (std::fabs(sweep) >= gemath::kTwoPi) return false;
    merged = BulgeFromSweep(sweep);
    return true;
}

// The bulge of the edge a → c that replaces a → b → c, when the two edges form one.
bool MergedBulge(const AcGePoint2d& a, double abBulge, const AcGePoint2d& b, double bcBulge,
                 const AcGePoint2d& c, double& merged) {
    const bool straight = IsStraight(abBulge);
    // Coinciding outer points would make the merged edge null, so two half circles that form a
    // ring keep their common vertex.
    if (straight != IsStraight(bcBulge) || vqcommon::Compare(a, c)) return false;
    if (!straight) return MergeArcs(a, abBulge, b, bcBulge, c, merged);
    merged = abBulge;
    return MergeStraight(a, b, c);
}

class Cleanup {
  public:
    Cleanup(const PolyVertices& poly, int mode) : m_poly(poly), m_mode(mode) {}

    std::vector<KeptVertex> Run() {
        const int edges = m_poly.EdgeCount();
        m_kept.reserve(static_cast<size_t>(edges) + 1);
        for (int i = 0; i < edges; ++i) Take(i);
        if (m_poly.closed) MergeAcrossStart();
        // A ring whose edges were all dropped would end up empty, so vertex 0 is put back.
        if (m_poly.closed && Kept() == 0 && m_poly.VertexCount() > 0)
            m_kept.push_back({0, m_poly.bulges[0]});
        // The last vertex of an open polyline starts no edge, so Take never records it.
        if (!m_poly.closed && m_poly.VertexCount() > 0)
            m_kept.push_back({m_poly.VertexCount() - 1, m_poly.bulges.last()});
        return std::vector<KeptVertex>(m_kept.begin() + static_cast<long>(m_first), m_kept.end());
    }

  private:
    size_t Kept() const { return m_kept.size() - m_first; }
    const AcGePoint2d& Point(const KeptVertex& kept) const { return m_poly.points[kept.vertex]; }

    void Take(int i) {
        const AcGePoint2d& start = m_poly.points[i];
        const AcGePoint2d& end = m_poly.points[m_poly.EdgeEnd(i)];
        const double bulge = m_poly.bulges[i];
        if (IsDropped(start, end, bulge, m_mode)) return;
        double merged = 0.0;
        if ((m_mode & kMergeRuns) && !m_kept.empty()) {
            KeptVertex& last = m_kept.back();
            if (MergedBulge(Point(last), last.bulge, start, bulge, end, merged)) {
                // The entry now stands for the whole run so far, and the next edge is tested
                // against that longer edge.
                last.bulge = merged;
                return;
            }
        }
        m_kept.push_back({i, bulge});
    }

    // The last edge may go on into the first one (and further) across vertex 0.
    void MergeAcrossStart() {
        if (!(m_mode & kMergeRuns)) return;
        double merged = 0.0;
        // With two entries left, `next` would be `last` itself and the merged edge would start and
        // end at one point.
        while (Kept() >= 3) {
            KeptVertex& last = m_kept.back();
            const KeptVertex& head = m_kept[m_first];
            const KeptVertex& next = m_kept[m_first + 1];
            if (!MergedBulge(Point(last), last.bulge, Point(head), head.bulge, Point(next), merged))
                return;
            last.bulge = merged;
            // Moving m_first past the old head removes it without shifting the list; Kept() and
            // Run() count from there.
            ++m_first;
        }
    }

    const PolyVertices& m_poly;
    int m_mode;
    std::vector<KeptVertex> m_kept;
    size_t m_first = 0;
};

}  // namespace

std::vector<KeptVertex> FindNeededVertices(const PolyVertices& poly, int mode) {
    return Cleanup(poly, mode).Run();
}

AcGeDoubleArray KeptDistances(const std::vector<KeptVertex>& kept, bool closed,
                              const AcGeDoubleArray& distances) {
    // An open polyline's last vertex starts no edge, nor does a ring's only vertex.
    size_t edges = 0;
    if (closed)
        edges = kept.size() > 1 ? kept.size() : 0;
    else
        edges = kept.empty() ? 0 : kept.size() - 1;
    AcGeDoubleArray result;
    // Edge i starts at vertex i, so a kept vertex's input index also finds its distance.
    for (size_t k = 0; k < edges; ++k) result.append(distances[kept[k].vertex]);
    return result;
}

bool RemoveNeedlessVertices(PolyVertices& poly, int mode, AcGeDoubleArray* distances) {
    if (distances && distances->length() != poly.EdgeCount()) return false;
    const std::vector<KeptVertex> kept = FindNeededVertices(poly, mode);
    PolyVertices result;
    result.closed = poly.closed;
    for (const KeptVertex& k : kept) {
        result.points.append(poly.points[k.vertex]);
        result.bulges.append(k.bulge);
    }
    if (distances) *distances = KeptDistances(kept, poly.closed, *distances);
    poly = result;
    return true;
}

}  // namespace cadbase
