// CVQGeoOpr: the outward offset of edge lists. Every edge is moved parallel to itself,
// re-trimmed between the corners it makes with its neighbours, and traced back to the input
// edge it comes from.

#include <cmath>
#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "geometry/OutwardOffsetCorners.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/cadbase/AreaOpr.h"
#include "support/cadbase/VqCommonGeometry.h"
#include "support/cadbase/VqPoly.h"

namespace {

// The index map's mark of an edge that shrank to nothing.
constexpr int kCollapsed = -1;

// The flags of MovePolyOut_Spec.
constexpr int kNoChecks = 1;
constexpr int kNoOutputCheck = 2;
constexpr int kNoMatching = 4;
constexpr int kDropAndRepair = 8;

AcGePoint2d Flat(const AcGePoint3d& p) { return p.convert2d(); }

AcGePoint3d Lifted(const AcGePoint2d& p, const CGeBorder& edge) {
    return AcGePoint3d(p.x, p.y, edge.GetPointBegin().z);
}

AcGeDoubleArray SameForEvery(int edges, double distance) {
    AcGeDoubleArray distances(edges);
    for (int i = 0; i < edges; ++i) distances.append(distance);
    return distances;
}

// An arc whose offset by `toRight` to its right has no radius left: the move reaches or
// passes its centre, and nothing of the arc remains.
bool ArcCollapses(const CGeBorder& edge, double toRight) {
    double radius = 0.0;
    if (!edge.IsArc() || !edge.GetRadius(radius)) return false;
    // The right of a counter-clockwise arc is away from its centre.
    const double moved = edge.GetBulge() > 0.0 ? radius + toRight : radius - toRight;
    return vqcommon::CompareDbl(moved, 0.0) <= 0;
}

// Replaces every edge by its copy moved by `sign` × its distance to its right. An arc that
// would lose its radius stays where it is and is marked collapsed, like an edge whose corners
// meet.
bool MoveAll(CArray<CGeBorder>& edges, const AcGeDoubleArray& distances, double sign,
             std::vector<bool>& collapsed) {
    collapsed.assign(static_cast<size_t>(edges.GetSize()), false);
    for (int i = 0; i < edges.GetSize(); ++i) {
        CGeBorder& edge = edges[i];
        if (ArcCollapses(edge, sign * distances[i])) {
            collapsed[i] = true;
        } else if (!edge.MoveByZoom(-edge.GetLeftVector(), sign * distances[i])) {
            return false;
        }
    }
    return true;
}

// Re-trims edge i from corner i to the next corner (corner 0 after the last on a ring). An
// edge whose corners meet has collapsed: in mode 0 it becomes a straight edge of length 0,
// in any other mode its map entry is marked.
bool TrimBetweenCorners(CArray<CGeBorder>& edges, const AcGePoint2dArray& corners,
                        AcGeIntArray& map, int mode, bool closed) {
    const int n = edges.GetSize();
    for (int i = 0; i < n; ++i) {
        const AcGePoint2d& from = corners[i];
        const AcGePoint2d& to = corners[closed ? (i + 1) % n : i + 1];
        CGeBorder& edge = edges[i];
        if (vqcommon::Compare(from, to)) {
            if (mode != 0) {
                map[i] = kCollapsed;
            } else {
                edge = CGeBorder(Lifted(from, edge), Lifted(to, edge), 0.0);
            }
        } else if (!edge.ReSetInTrack(Lifted(from, edge), Lifted(to, edge))) {
            return false;
        }
    }
    return true;
}

// Writes the edges that `map` keeps into the output: a vertex at the start of each with its
// bulge, and after the last one of an open chain a vertex at its end. Collapsed entries leave
// the map.
void WriteKept(const CArray<CGeBorder>& edges, AcGeIntArray& map, bool closed,
               AcDbPolyline& output) {
    AcGeIntArray kept(map.length());
    for (int k = 0; k < map.length(); ++k) {
        if (map[k] != kCollapsed) kept.append(map[k]);
    }
    map = kept;
    output.reset(false, static_cast<unsigned int>(kept.length() + 1));
    for (int k = 0; k < kept.length(); ++k) {
        const CGeBorder& edge = edges[kept[k]];
        output.addVertexAt(output.numVerts(), Flat(edge.GetPointBegin()), edge.GetBulge());
    }
    if (!closed && !kept.isEmpty()) {
        output.addVertexAt(output.numVerts(), Flat(edges[kept.last()].GetPointEnd()), 0.0);
    }
    output.setClosed(closed);
}

// The re-trimmed neighbours of every dropped edge keep the smaller of their distances from
// its end points: joined across what the move left out, they must not pass over it.
bool ClearOfDropped(const CArray<CGeBorder>& input, const CArray<CGeBorder>& trimmed,
                    const AcGeDoubleArray& distances, const std::vector<bool>& dropped,
                    bool closed) {
    const int n = input.GetSize();
    for (int j = 0; j < n; ++j) {
        if (!dropped[j]) continue;
        for (const int step : {-1, 1}) {
            int k = j;
            do {
                k += step;
                if (closed) k = (k + n) % n;
            } while (k >= 0 && k < n && k != j && dropped[k]);
            if (k < 0 || k >= n || k == j) continue;
            for (const AcGePoint3d& end : {input[j].GetPointBegin(), input[j].GetPointEnd()}) {
                const double distance = trimmed[k].GetClosestPoint(end, 0).distanceTo(end);
                if (vqcommon::CompareDbl(distance, std::fabs(distances[k])) < 0 &&
                    vqcommon::CompareDbl(distance, std::fabs(distances[j])) < 0) {
                    return false;
                }
            }
        }
    }
    return true;
}

AcGeIntArray Identity(int n) {
    AcGeIntArray map(n);
    for (int i = 0; i < n; ++i) map.append(i);
    return map;
}

// The geometry operations' corner search of two moved edges (GetIntersection).
using CornerSearch = int (CVQGeoOpr::*)(const CGeBorder& edge, const CGeBorder& previous,
                                        AcGePoint2d& corner, AcGePoint2d reference);

// Moves the edges of a ring (to their right, outwards when it runs counter-clockwise) or of
// an open chain (to their left), finds their corners, re-trims them and writes the kept ones
// into the output; the index map of a ring traces each output edge to its input edge.
int Generate(const CArray<CGeBorder>& edges, const AcGeDoubleArray& distances, bool closed,
             int mode, CVQGeoOpr& geo, CornerSearch cornerOf, AcDbPolyline& output,
             AcGeIntArray& map) {
    const int n = edges.GetSize();
    if (n == 0 || distances.length() < n) return 0;
    CArray<CGeBorder> moved = edges;
    std::vector<bool> collapsed;
    if (!MoveAll(moved, distances, closed ? 1.0 : -1.0, collapsed)) return 0;
    const vqgeo::CornerFinder meet = [&](int i, int previous, const AcGePoint2d& reference,
                                         AcGePoint2d& corner) {
        return (geo.*cornerOf)(moved[i], moved[previous], corner, reference) != 0;
    };
    AcGePoint2dArray corners;
    if (!vqgeo::FindCorners(edges, moved, distances, closed, mode != 0, meet, collapsed, corners))
        return 0;
    AcGeIntArray entries = Identity(n);
    if (!TrimBetweenCorners(moved, corners, entries, mode, closed) ||
        !ClearOfDropped(edges, moved, distances, collapsed, closed)) {
        return 0;
    }
    // Edges whose corners met have no length left, whether they go or stay: a ring needs
    // two edges of some length, a chain one.
    int lasting = 0;
    for (int i = 0; i < n; ++i) {
        if (!vqcommon::Compare(corners[i], corners[closed ? (i + 1) % n : i + 1])) ++lasting;
    }
    if (lasting < (closed ? 2 : 1)) return 0;
    WriteKept(moved, entries, closed, output);
    if (closed) map = entries;
    return 1;
}

// The offset meets the outline it was moved from although no edge stays where it was: a cut
// loop or a vanished edge has left a piece of the result across the input.
bool TouchesInput(const AcDbPolyline& input, const AcGeDoubleArray& distances,
                  const AcDbPolyline& output) {
    for (int i = 0; i < distances.length(); ++i) {
        if (vqcommon::CompareDbl(distances[i], 0.0) == 0) return false;
    }
    AcGePoint3dArray points;
    return input.intersectWith(&output, AcDb::kOnBothOperands, points) != Acad::eOk ||
           !points.isEmpty();
}

// The offset ring encloses some area and runs round the way of the input ring: a ring
// turned inside out or shrunk to nothing is no offset.
bool KeepsOrientation(const AcDbPolyline& input, const AcDbPolyline& output) {
    AcGeVector3d before;
    AcGeVector3d after;
    return VqPoly::GetPolyDirc(input, before) && VqPoly::GetPolyDirc(output, after) &&
           (before.z > 0.0) == (after.z > 0.0);
}

}  // namespace

int CVQGeoOpr::GetIntersection(const CGeBorder& edge, const CGeBorder& previous,
                               AcGePoint2d& corner, AcGePoint2d reference) {
    if (vqcommon::Compare(edge.GetPointBegin(), previous.GetPointBegin()) ||
        vqcommon::Compare(edge.GetPointEnd(), previous.GetPointEnd())) {
        return 0;
    }
    if (vqcommon::Compare(edge.GetPointEnd(), previous.GetPointBegin())) {
        // Two edges that close a ring between them meet at both ends; the corner of the edge
        // is the one where it starts.
        const bool bothEnds = vqcommon::Compare(edge.GetPointBegin(), previous.GetPointEnd()) != 0;
        corner = Flat(bothEnds ? edge.GetPointBegin() : edge.GetPointEnd());
        return 1;
    }
    if ((edge.IsArc() || previous.IsArc()) &&
        vqcommon::Compare(edge.GetPointBegin(), previous.GetPointEnd())) {
        // A tangent join moved by one distance stays joined: the join is the corner, which
        // the crossing of two tangent curves cannot give reliably.
        corner = Flat(edge.GetPointBegin());
        return 1;
    }
    AcGePoint2dArray crossings;
    IntersectAll(edge, previous, crossings);
    if (crossings.isEmpty() || crossings.length() > 2) return 0;
    if (crossings.length() == 1) {
        corner = crossings[0];
        return 1;
    }
    int nearer = vqcommon::CompareDbl(reference.distanceTo(crossings[0]),
                                      reference.distanceTo(crossings[1]));
    if (nearer == 0) {
        // Both as near: the middle of the arc (of the edge when it is one) decides.
        reference = Flat((edge.IsArc() ? edge : previous).GetPointLCent());
        nearer = vqcommon::CompareDbl(reference.distanceTo(crossings[0]),
                                      reference.distanceTo(crossings[1]));
        if (nearer == 0) return 0;
    }
    corner = crossings[nearer < 0 ? 0 : 1];
    return 1;
}

int CVQGeoOpr::GeneratePoly_Close(const CArray<CGeBorder>& edges, const AcGeDoubleArray& distances,
                                  AcDbPolyline& output, AcGeIntArray& map, int mode) {
    return Generate(edges, distances, true, mode, *this, &CVQGeoOpr::GetIntersection, output, map);
}

int CVQGeoOpr::GeneratePoly_NotClose(const CArray<CGeBorder>& edges,
                                     const AcGeDoubleArray& distances, AcDbPolyline& output,
                                     int mode) {
    AcGeIntArray map;
    return Generate(edges, distances, false, mode, *this, &CVQGeoOpr::GetIntersection, output, map);
}

int CVQGeoOpr::MovePolyOut_Close(const AcDbPolyline& polyline, const AcGeDoubleArray& distances,
                                 AcDbPolyline& output, AcGeIntArray& map, int mode) {
    // A clockwise ring's right is its inside: its distances change sign to move it out.
    AcGeVector3d normal(0.0, 0.0, 0.0);
    VqPoly::GetPolyDirc(polyline, normal);
    AcGeDoubleArray outwards = distances;
    if (normal.z < 0.0) {
        for (int i = 0; i < outwards.length(); ++i) outwards[i] = -outwards[i];
    }
    CArray<CGeBorder> edges;
    AreaOpr::GetBorderFrom(polyline, edges);
    return GeneratePoly_Close(edges, outwards, output, map, mode);
}

int CVQGeoOpr::MovePolyOut_NotClose(const AcDbPolyline& polyline, const AcGeDoubleArray& distances,
                                    AcDbPolyline& output, int mode) {
    CArray<CGeBorder> edges;
    AreaOpr::GetBorderFrom(polyline, edges);
    return GeneratePoly_NotClose(edges, distances, output, mode);
}

int CVQGeoOpr::MoveSimplePolyOut(const AcDbPolyline& polyline, double distance,
                                 AcDbPolyline& output) {
    const int vertices = static_cast<int>(polyline.numVerts());
    if (vertices < 2) return 0;
    const bool closed = polyline.isClosed();
    const AcGeDoubleArray distances = SameForEvery(closed ? vertices : vertices - 1, distance);
    if (!closed) return MovePolyOut_NotClose(polyline, distances, output, 1);
    AcGeIntArray map;
    return MovePolyOut_Close(polyline, distances, output, map, 1);
}

int CVQGeoOpr::MoveSimplePolyOut_Spec(const AcDbPolyline& polyline, double distance,
                                      AcDbPolyline& output) {
    return MoveSimplePolyOut(polyline, IsConterClock(&polyline) ? -distance : distance, output);
}

int CVQGeoOpr::MovePolyOut_Spec(const AcDbPolyline& polyline, const AcGeDoubleArray& distances,
                                AcDbPolyline& output, int flags) {
    const bool checks = (flags & kNoChecks) == 0;
    const bool dropAndRepair = (flags & kDropAndRepair) != 0;
    const int mode = dropAndRepair ? 1 : 0;

    AcDbPolyline copy;
    VqPoly::AssignPoly(polyline, copy);
    const int vertices = static_cast<int>(copy.numVerts());
    const int edges = copy.isClosed() ? vertices : vertices - 1;
    if (distances.length() > edges) return 0;
    AcGeDoubleArray padded = distances;
    while (padded.length() < edges) padded.append(0.0);
    if (dropAndRepair && !VqPoly::RemoveVertexNotNeedWithWidth(copy, padded)) return 0;
    if (copy.numVerts() < 2) return 0;
    if (checks && VqPoly::IsSelfIntersect(copy)) return 0;

    if (copy.isClosed()) {
        AcGeIntArray map;
        if (!MovePolyOut_Close(copy, padded, output, map, mode)) return 0;
        if (checks && (flags & kNoMatching) == 0 &&
            (!MatchPoly_Close(copy, output, map, mode) || !KeepsOrientation(copy, output))) {
            return 0;
        }
    } else if (!MovePolyOut_NotClose(copy, padded, output, mode)) {
        return 0;
    }

    if (checks && TouchesInput(copy, padded, output)) return 0;
    if (dropAndRepair) {
        // Whatever this clean-up finds, the offset stands.
        VqPoly::RemoveVertexNotNeedWithWidth(output, padded);
    } else if (output.numVerts() != polyline.numVerts()) {
        return 0;
    }
    if (checks && (flags & kNoOutputCheck) == 0 && VqPoly::IsSelfIntersect(output)) return 0;
    return 1;
}
