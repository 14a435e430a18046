// Offsetting an edge list: corner records, re-bounded offset edges and gap connectors.

#include <vector>

#include "geometry/MovePoly.h"
#include "geometry/MovePolyTolerances.h"

namespace {

// The offset line re-bounded at its corners; a null corner leaves that end as it is.
void ReboundLine(CGeBorder& moved, const CMovePoly::PTInfo* start, const CMovePoly::PTInfo* end) {
    if (start) moved.SetPointBegin(start->pt);
    if (end) moved.SetPointEnd(end->pt);
}

// The offset arc re-bounded on its circle at its corners. When the corners have crossed over,
// the arc runs between them the other way round.
void ReboundArc(CGeBorder& moved, const CMovePoly::PTInfo* start, const CMovePoly::PTInfo* end) {
    if (!start && !end) return;
    AcGePoint3d s = moved.GetPointBegin();
    AcGePoint3d e = moved.GetPointEnd();
    double ps = 0.0;
    double pe = 1.0;
    if (start) {
        s = start->pt;
        ps = moved.GetParamAtExtend(s, 0.0, 1);
    }
    if (end) {
        e = end->pt;
        pe = moved.GetParamAtExtend(e, 1.0, 1);
    }
    const bool keepsDirection = pe > ps;
    const int cw = keepsDirection ? (moved.GetBulge() <= 0.0) : (moved.GetBulge() > 0.0);
    // Corners that meet leave the offset arc as it is; the gaps get connectors.
    moved.ResetOnExtend(s, e, cw);
}

}  // namespace

int CMovePoly::MovePolyBorder(const CArray<CGeBorder>& borders, const AcArray<double>& dists,
                              int closed, CArray<CGeBorder>& out, double angTol, double distTol) {
    if (borders.GetSize() != dists.length()) return 0;
    std::vector<CGeBorder> edges;
    std::vector<double> moves;
    for (int i = 0; i < borders.GetSize(); ++i) {
        if (borders[i].IsNull()) continue;
        edges.push_back(borders[i]);
        moves.push_back(dists[i]);
    }
    // Nothing left to offset is no result.
    if (edges.empty()) return 0;
    const int n = static_cast<int>(edges.size());

    std::vector<PTInfo> corners(n);
    for (int i = 0; i < n; ++i) {
        PTInfo& corner = corners[i];
        const int previous = (i - 1 + n) % n;
        if ((i > 0 || closed) && MoveBorder(edges[previous], moves[previous], edges[i], moves[i],
                                            corner.pt, angTol, distTol)) {
            corner.bLegal = 1;
        } else {
            corner.pt = OffsetOf(edges[i], moves[i]).GetPointBegin();
            corner.bLegal = 0;
        }
    }

    std::vector<CGeBorder> moved;
    moved.reserve(n);
    for (int i = 0; i < n; ++i) {
        CGeBorder edge = OffsetOf(edges[i], moves[i]);
        const PTInfo* next = (i + 1 < n || closed) ? &corners[(i + 1) % n] : nullptr;
        const PTInfo* start = IsPtInfoLegal(&corners[i]) ? &corners[i] : nullptr;
        const PTInfo* end = IsPtInfoLegal(next) ? next : nullptr;
        if (edge.IsArc()) {
            ReboundArc(edge, start, end);
        } else {
            ReboundLine(edge, start, end);
        }
        moved.push_back(edge);
    }

    CArray<CGeBorder> joined;
    for (int i = 0; i < n; ++i) {
        joined.Add(moved[i]);
        if (i + 1 == n && !closed) break;
        const CGeBorder& successor = moved[(i + 1) % n];
        if (!moved[i].IsJoinWith(successor, movepoly::kJoinTol))
            joined.Add(CGeBorder(moved[i].GetPointEnd(), successor.GetPointBegin()));
    }
    out.Append(joined);
    return 1;
}
