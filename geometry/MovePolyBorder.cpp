// Offsetting an edge list: corner records, re-bounded offset edges and gap connectors.

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/MovePoly.h"
#include "geometry/MovePolyLoops.h"
#include "geometry/MovePolyTolerances.h"

namespace {

// The offset line re-bounded at its corners; a null corner leaves that end as it is. True when
// the corners have crossed over, so the line runs against its input edge.
bool ReboundLine(CGeBorder& moved, const CMovePoly::PTInfo* start, const CMovePoly::PTInfo* end) {
    const AcGeVector3d along = moved.GetPointEnd() - moved.GetPointBegin();
    if (start) moved.SetPointBegin(start->pt);
    if (end) moved.SetPointEnd(end->pt);
    return (moved.GetPointEnd() - moved.GetPointBegin()).dotProduct(along) < 0.0;
}

// The offset arc re-bounded on its circle at its corners. When the corners have crossed over,
// the arc runs between them the other way round, and the result is true.
bool ReboundArc(CGeBorder& moved, const CMovePoly::PTInfo* start, const CMovePoly::PTInfo* end) {
    if (!start && !end) return false;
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
    return !keepsDirection;
}

double DistanceToSegment(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b) {
    const AcGeVector3d ab = b - a;
    const double length = ab.lengthSqrd();
    const double t = length > 0.0 ? std::clamp((p - a).dotProduct(ab) / length, 0.0, 1.0) : 0.0;
    return p.distanceTo(a + ab * t);
}

double Cross(const AcGeVector3d& a, const AcGeVector3d& b) { return a.x * b.y - a.y * b.x; }

// The straight connector from the end p1 of one offset edge to the start p2 of the next, which
// meet nowhere, round the input vertex v they were moved from (t1 and t2 the input edges'
// directions there). Where the direct connector would pass closer to v than the smaller
// distance (the bevel of an outer corner), it goes through the crossing of the two edges'
// tangents at p1 and p2 when that lies within twice the distance of v, else along the tangents
// up to the line across the corner's bisector at that distance from v, and along that line.
// Every piece then keeps at least the smaller distance from v.
std::vector<AcGePoint3d> ConnectorPath(const AcGePoint3d& v, const AcGeVector3d& t1, double d1,
                                       const AcGeVector3d& t2, double d2, const AcGePoint3d& p1,
                                       const AcGePoint3d& p2) {
    const AcGeVector3d left1(-t1.y, t1.x, 0.0);
    const AcGeVector3d left2(-t2.y, t2.x, 0.0);
    const double clearance = std::min(std::fabs(d1), std::fabs(d2));
    const AcGeVector3d turn = t1 - t2;
    // Outward across the corner: both edges were moved to the side the corner points to.
    const bool outer = d1 * d2 > 0.0 && turn.length() > movepoly::kJoinTol &&
                       turn.dotProduct(left1 * d1) >= 0.0 && turn.dotProduct(left2 * d2) >= 0.0;
    if (!outer || DistanceToSegment(v, p1, p2) >= clearance * (1.0 - movepoly::kClearanceSlack))
        return {p1, p2};
    const AcGeVector3d b = turn.normal();
    const double sine = Cross(t1, t2);
    if (std::fabs(sine) > movepoly::kJoinTol) {
        const AcGeVector3d gap = p2 - p1;
        const double s1 = Cross(gap, t2) / sine;
        const double s2 = Cross(t1, gap) / sine;
        const AcGePoint3d mitre = p1 + t1 * s1;
        if (s1 >= 0.0 && s2 >= 0.0 && (mitre - v).dotProduct(b) <= 2.0 * clearance)
            return {p1, mitre, p2};
    }
    const double s1 = std::max(0.0, (clearance - (p1 - v).dotProduct(b)) / t1.dotProduct(b));
    const double s2 = std::max(0.0, (clearance - (p2 - v).dotProduct(b)) / -t2.dotProduct(b));
    return {p1, p1 + t1 * s1, p2 - t2 * s2, p2};
}

// Whether the end of one offset edge lies at least `clearance` from the next input edge, so
// that the connector there leaves the cover of both input edges whole.
bool Clears(const AcGePoint3d& end, const CGeBorder& input, double clearance) {
    return end.distanceTo(input.GetClosestPoint(end, 0)) >=
           clearance * (1.0 - movepoly::kClearanceSlack);
}

// Appends the connector from `from` to `to`, the offsets of `input` and `next`.
void AddConnector(const CGeBorder& input, double d1, const CGeBorder& next, double d2,
                  const CGeBorder& from, const CGeBorder& to, std::vector<CGeBorder>& out) {
    const AcGePoint3d v = input.GetPointEnd();
    const std::vector<AcGePoint3d> path = ConnectorPath(
        v, input.GetTanVct(v), d1, next.GetTanVct(v), d2, from.GetPointEnd(), to.GetPointBegin());
    if (path.size() == 2) {
        out.emplace_back(path[0], path[1]);
        return;
    }
    for (size_t k = 0; k + 1 < path.size(); ++k) {
        const CGeBorder piece(path[k], path[k + 1]);
        if (!piece.IsNull()) out.push_back(piece);
    }
}

}  // namespace

int CMovePoly::OffsetEdges(const CArray<CGeBorder>& borders, const AcArray<double>& dists,
                           int closed, double angTol, double distTol, OffsetChain& out) {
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

    std::vector<CGeBorder> offsets;
    offsets.reserve(n);
    for (int i = 0; i < n; ++i) offsets.push_back(OffsetOf(edges[i], moves[i]));
    std::vector<PTInfo> corners(n);
    for (int i = 0; i < n; ++i) {
        PTInfo& corner = corners[i];
        const int previous = (i - 1 + n) % n;
        if ((i > 0 || closed) &&
            Corner(edges[previous], offsets[previous], moves[previous], edges[i], offsets[i],
                   moves[i], corner.pt, angTol, distTol)) {
            corner.bLegal = 1;
        } else {
            corner.pt = offsets[i].GetPointBegin();
            corner.bLegal = 0;
        }
    }

    std::vector<CGeBorder> moved;
    std::vector<char> astray;
    moved.reserve(n);
    astray.reserve(n);
    for (int i = 0; i < n; ++i) {
        CGeBorder edge = offsets[i];
        const PTInfo* next = (i + 1 < n || closed) ? &corners[(i + 1) % n] : nullptr;
        const PTInfo* start = IsPtInfoLegal(&corners[i]) ? &corners[i] : nullptr;
        const PTInfo* end = IsPtInfoLegal(next) ? next : nullptr;
        const bool crossedOver =
            edge.IsArc() ? ReboundArc(edge, start, end) : ReboundLine(edge, start, end);
        double radius = 0.0;
        const bool throughCentre =
            edges[i].GetRadius(radius) && GetRadiusNew(edges[i], radius, moves[i]) <= 0.0;
        astray.push_back(crossedOver || throughCentre ? movepoly::kUnsoundWhole : 0);
        moved.push_back(edge);
    }
    const auto joined = [&](int i) {
        return moved[i].IsJoinWith(moved[(i + 1) % n], movepoly::kJoinTol);
    };
    for (int i = 0; i + 1 < n || (closed && i < n); ++i) {
        if (joined(i)) continue;
        const int j = (i + 1) % n;
        const double clearance = std::min(std::fabs(moves[i]), std::fabs(moves[j]));
        if (!Clears(moved[i].GetPointEnd(), edges[j], clearance))
            astray[i] |= movepoly::kUnsoundEnd;
        if (!Clears(moved[j].GetPointBegin(), edges[i], clearance))
            astray[j] |= movepoly::kUnsoundStart;
    }

    out = OffsetChain();
    out.edges.reserve(2 * n);
    for (int i = 0; i < n; ++i) {
        out.edges.push_back(moved[i]);
        out.unsound.push_back(astray[i]);
        if (i + 1 == n && !closed) break;
        if (joined(i)) continue;
        const int j = (i + 1) % n;
        AddConnector(edges[i], moves[i], edges[j], moves[j], moved[i], moved[j], out.edges);
        // A connector from or to an end inside a cover lies there too.
        const bool inCover =
            (astray[i] & movepoly::kUnsoundEnd) || (astray[(i + 1) % n] & movepoly::kUnsoundStart);
        out.unsound.resize(out.edges.size(), inCover ? movepoly::kUnsoundWhole : 0);
    }
    return 1;
}

int CMovePoly::MovePolyBorder(const CArray<CGeBorder>& borders, const AcArray<double>& dists,
                              int closed, CArray<CGeBorder>& out, double angTol, double distTol) {
    OffsetChain chain;
    if (!OffsetEdges(borders, dists, closed, angTol, distTol, chain)) return 0;
    for (const CGeBorder& edge : chain.edges) out.Add(edge);
    return 1;
}
