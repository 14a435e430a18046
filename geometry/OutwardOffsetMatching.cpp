// CVQGeoOpr: matching the outward offset of a ring against its input. Each output edge must
// run as the input edge it comes from; an edge that the move reversed is either accepted
// where the outline turns on through it, or the loop that it forms is cut away.

#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "geometry/GeoAngles.h"
#include "geometry/VqGeoFun.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/cadbase/AreaOpr.h"
#include "support/cadbase/VqCommonGeometry.h"
#include "support/cadbase/VqPoly.h"

namespace {

// Output edges closer than this meet: a millimetre, the reach within which the outline's
// own pieces are taken to touch.
constexpr double kTouchTol = 1.0;
// Two straight pieces lie on one line when their ends are this close to it (millimetres).
constexpr double kSameLineTol = 0.001;

AcGePoint2d Flat(const AcGePoint3d& p) { return p.convert2d(); }

// The ring of output edges under repair, with a mark per edge: true when it runs as its
// input edge.
class LoopCutter {
  public:
    enum Outcome { kFailed, kCut, kJoinedAcross };

    LoopCutter(CArray<CGeBorder>& edges, std::vector<bool>& matches)
        : m_edges(edges), m_matches(matches) {}

    int Next(int i) const { return (i + 1) % Count(); }
    int Previous(int i) const { return (i + Count() - 1) % Count(); }

    // Cuts away the loop that the reversed edge u forms with the edges about it.
    Outcome Cut(int u) {
        if (!CrossesOnlyAtItsEnds(u)) return kFailed;
        // Back from u to the first edge G that meets the outline elsewhere (at H0).
        int g = Previous(u);
        int h0 = -1;
        for (;; g = Previous(g)) {
            if (g == u || !m_matches[g]) return kFailed;
            h0 = EdgeMetAway(g);
            if (h0 >= 0) break;
        }
        // Forward from u to H0, or to an edge before it that meets the outline elsewhere.
        int h = Next(u);
        for (;; h = Next(h)) {
            if (h == h0) {
                if (!m_matches[h]) return kFailed;
                break;
            }
            if (!m_matches[h]) return kFailed;
            if (EdgeMetAway(h) >= 0) break;
        }
        // Both walks ended on one edge: nothing is left outside the loop.
        if (h == g) return kFailed;

        int count = 0;
        AcGePoint3d p1;
        AcGePoint3d p2;
        if (m_edges[h].IntersectWith(m_edges[g], count, p1, p2, kTouchTol)) {
            return JoinAt(g, h, count, p1, p2);
        }
        return JoinAcross(g, h);
    }

    int Count() const { return m_edges.GetSize(); }

  private:
    int Crossings(int a, int b, AcGePoint3d& p1, AcGePoint3d& p2) const {
        int count = 0;
        m_edges[a].IntersectWith(m_edges[b], count, p1, p2, kTouchTol);
        return count;
    }

    bool AreNeighbours(int a, int b) const { return b == Next(a) || b == Previous(a); }

    bool IsEndOf(int edge, const AcGePoint3d& p) const {
        return vqcommon::Compare(Flat(p), Flat(m_edges[edge].GetPointBegin())) ||
               vqcommon::Compare(Flat(p), Flat(m_edges[edge].GetPointEnd()));
    }

    // Edge u meets its neighbours anywhere, the others only at its own ends.
    bool CrossesOnlyAtItsEnds(int u) const {
        for (int l = 0; l < Count(); ++l) {
            if (l == u) continue;
            AcGePoint3d p1;
            AcGePoint3d p2;
            const int count = Crossings(u, l, p1, p2);
            if (count == 1 && !AreNeighbours(u, l) && !IsEndOf(u, p1)) return false;
            if (count == 2 && !(IsEndOf(u, p1) && IsEndOf(u, p2))) return false;
        }
        return true;
    }

    // The first edge that edge e meets although it is no neighbour, or that is a neighbour
    // met twice; -1 when there is none.
    int EdgeMetAway(int e) const {
        for (int l = 0; l < Count(); ++l) {
            if (l == e) continue;
            AcGePoint3d p1;
            AcGePoint3d p2;
            const int count = Crossings(e, l, p1, p2);
            if ((count >= 1 && !AreNeighbours(e, l)) || count == 2) return l;
        }
        return -1;
    }

    // G and H cross: G now ends and H starts at their crossing (of two, the one nearer to
    // G's end) and the edges between them go.
    Outcome JoinAt(int g, int h, int count, const AcGePoint3d& p1, const AcGePoint3d& p2) {
        AcGePoint3d point = p1;
        if (count == 2) {
            const AcGePoint3d gEnd = m_edges[g].GetPointEnd();
            const int nearer = vqcommon::CompareDbl(gEnd.distanceTo(p1), gEnd.distanceTo(p2));
            if (nearer == 0) return kFailed;
            if (nearer > 0) point = p2;
        }
        CGeBorder& first = m_edges[g];
        CGeBorder& second = m_edges[h];
        if (IsSamePoint(point, first.GetPointBegin()) || IsSamePoint(point, second.GetPointEnd()) ||
            !first.ReSetInTrack(first.GetPointBegin(), point) ||
            !second.ReSetInTrack(point, second.GetPointEnd())) {
            return kFailed;
        }
        EraseAfter(g, h, false);
        return kCut;
    }

    // G and H do not cross: the edges one step further out may still be pieces of one line
    // or one circle that overlap; then that edge before G runs on to the end of the one after
    // H, and the edges between them and the one after H go.
    Outcome JoinAcross(int g, int h) {
        const int before = Previous(g);
        const int after = Next(h);
        // Nothing, or only one edge, is left outside the stretch from G to H.
        if (before == h || before == after) return kFailed;
        AcGePoint3d p1;
        AcGePoint3d p2;
        if (Crossings(before, after, p1, p2) == 0) return kFailed;
        CGeBorder& first = m_edges[before];
        const CGeBorder& second = m_edges[after];
        if (!OnOneLine(first, second) && !OnOneCircle(first, second)) return kFailed;
        const AcGePoint3d end = second.GetPointEnd();
        if (IsSamePoint(p1, first.GetPointBegin()) || IsSamePoint(p1, end) ||
            !first.ReSetInTrack(first.GetPointBegin(), end)) {
            return kFailed;
        }
        EraseAfter(before, after, true);
        return kJoinedAcross;
    }

    static bool IsSamePoint(const AcGePoint3d& a, const AcGePoint3d& b) {
        return vqcommon::Compare(Flat(a), Flat(b)) != 0;
    }

    static bool OnOneLine(const CGeBorder& g, const CGeBorder& h) {
        return !g.IsArc() && !h.IsArc() &&
               VqFun::geo::IsSameLine(h.GetPointBegin(), h.GetPointEnd(), g.GetPointBegin(),
                                      kSameLineTol) &&
               VqFun::geo::IsSameLine(h.GetPointBegin(), h.GetPointEnd(), g.GetPointEnd(),
                                      kSameLineTol);
    }

    static bool OnOneCircle(const CGeBorder& g, const CGeBorder& h) {
        AcGePoint3d gCentre;
        AcGePoint3d hCentre;
        return g.GetPointCent(gCentre) && h.GetPointCent(hCentre) &&
               vqcommon::Compare(Flat(gCentre), Flat(hCentre));
    }

    // Erases the edges after `from` up to `to` (and `to` itself when `through`), going on
    // round the ring.
    void EraseAfter(int from, int to, bool through) {
        std::vector<bool> erased(static_cast<size_t>(Count()), false);
        const int stop = through ? Next(to) : to;
        for (int i = Next(from); i != stop; i = Next(i)) erased[i] = true;
        for (int i = Count() - 1; i >= 0; --i) {
            if (!erased[i]) continue;
            m_edges.RemoveAt(i);
            m_matches.erase(m_matches.begin() + i);
        }
    }

    CArray<CGeBorder>& m_edges;
    std::vector<bool>& m_matches;
};

void WriteRing(const CArray<CGeBorder>& edges, AcDbPolyline& output) {
    output.reset(false, static_cast<unsigned int>(edges.GetSize()));
    for (int k = 0; k < edges.GetSize(); ++k) {
        output.addVertexAt(output.numVerts(), Flat(edges[k].GetPointBegin()), edges[k].GetBulge());
    }
    output.setClosed(true);
}

// The output edge runs as its input edge. A line keeps its recognise vector, its direction.
// An arc re-trimmed between corners of other distances turns its chord, so it is judged by
// what the trimming keeps: its sense of turning, and the side of its circle where it lies.
// Moved through its centre, or trimmed between corners that crossed over, it runs round
// through the point opposite the middle of its input arc.
bool RunsAs(const CGeBorder& output, const CGeBorder& input) {
    if (!output.IsArc() || !input.IsArc()) {
        return vqcommon::Compare(output.GetRecogniseVct(), input.GetRecogniseVct()) != 0;
    }
    AcGePoint3d centre;
    double radius = 0.0;
    double inputRadius = 0.0;
    if ((output.GetBulge() > 0.0) != (input.GetBulge() > 0.0) || !output.GetPointCent(centre) ||
        !output.GetRadius(radius) || !input.GetRadius(inputRadius)) {
        return false;
    }
    const AcGeVector3d towardsMiddle = input.GetPointLCent() - centre;
    const AcGePoint3d opposite = centre - towardsMiddle * (radius / inputRadius);
    return !output.IsPtOn(opposite, vqcommon::kLibraryTolerance);
}

}  // namespace

int CVQGeoOpr::MatchPoly_Close(const AcDbPolyline& input, AcDbPolyline& output, AcGeIntArray map,
                               int mode) {
    CArray<CGeBorder> in;
    CArray<CGeBorder> out;
    AreaOpr::GetBorderFrom(input, in);
    AreaOpr::GetBorderFrom(output, out);
    if (static_cast<int>(output.numVerts()) != map.length() || in.GetSize() < out.GetSize()) {
        return 0;
    }
    for (int k = 0; k < out.GetSize(); ++k) {
        if (map[k] < 0 || map[k] >= in.GetSize()) return 0;
    }

    std::vector<bool> matches;
    int unmatched = 0;
    for (int k = 0; k < out.GetSize(); ++k) {
        matches.push_back(RunsAs(out[k], in[map[k]]));
        if (!matches.back()) ++unmatched;
    }
    if (mode == 0) {
        if (unmatched > 0) return 0;
        WriteRing(out, output);
        return 1;
    }
    if (unmatched == 0) return 1;
    AcGeVector3d normal;
    if (!VqPoly::GetPolyDirc(input, normal)) return 0;

    LoopCutter cutter(out, matches);
    while (unmatched >= 1) {
        // A ring of fewer than three edges has no loop to cut and keeps no ring without it.
        if (cutter.Count() < 3) return 0;
        int u = 0;
        while (u < cutter.Count() && matches[u]) ++u;
        // The count tells of an edge that no mark shows any more.
        if (u == cutter.Count()) return 0;

        const CGeBorder& edge = out[u];
        const AcGeVector3d along = edge.GetDirectVct();
        const AcGeVector3d before = out[cutter.Previous(u)].GetTanVct(edge.GetPointBegin());
        const AcGeVector3d after = out[cutter.Next(u)].GetTanVct(edge.GetPointEnd());
        const int turnIn = vqcommon::CompareDbl(before.angleTo(along, normal), VqFun::geo::kPi);
        const int turnOut = vqcommon::CompareDbl(along.angleTo(after, normal), VqFun::geo::kPi);
        if ((turnIn < 0 && turnOut > 0) || (turnIn > 0 && turnOut < 0)) {
            // The outline turns one way into the edge and the other way out of it: it goes on.
            matches[u] = true;
            --unmatched;
            continue;
        }
        if (turnIn >= 0 || turnOut >= 0) return 0;
        const LoopCutter::Outcome outcome = cutter.Cut(u);
        if (outcome == LoopCutter::kFailed) return 0;
        // One cut per reversed edge, however many of the erased edges were reversed.
        --unmatched;
        if (outcome == LoopCutter::kJoinedAcross) break;
    }
    WriteRing(out, output);
    return 1;
}
