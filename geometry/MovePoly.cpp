#include "geometry/MovePoly.h"

#include "geometry/MovePolyTolerances.h"
#include "host/ge/AcGeContext.h"
#include "support/cadbase/AreaOpr.h"

namespace {

AcArray<double> SameForEach(int count, double dist) {
    AcArray<double> dists(count);
    for (int i = 0; i < count; ++i) dists.append(dist);
    return dists;
}

bool AnyUnsound(const std::vector<char>& unsound) {
    for (char r : unsound)
        if (r) return true;
    return false;
}

}  // namespace

CGeBorder CMovePoly::OffsetOf(const CGeBorder& edge, double d) {
    CGeBorder moved = edge;
    // An arc whose offset radius would be zero keeps its place: MoveByZoom leaves it as it is.
    moved.MoveByZoom(moved.GetLeftVector(), d);
    return moved;
}

void CMovePoly::ReverseDouble(AcArray<double>& dists) {
    for (int i = 0; i < dists.length(); ++i) dists[i] = -dists[i];
}

int CMovePoly::IsPtInfoLegal(const PTInfo* info) { return info ? info->bLegal : 0; }

int CMovePoly::MovePolyUnClosed(const AcDbPolyline& src, const AcArray<double>& dists,
                                AcDbPolyline& out) {
    CArray<CGeBorder> borders;
    if (!AreaOpr::GetBorderFrom(src, borders) || borders.GetSize() != dists.length()) return 0;
    CArray<CGeBorder> moved;
    if (!MovePolyBorder(borders, dists, 0, moved, movepoly::kDefaultParallelAngle,
                        movepoly::kDefaultParallelDistance))
        return 0;
    return AreaOpr::GetPolyFromBorder(moved, out);
}

int CMovePoly::MovePolyUnClosed(const AcDbPolyline& src, double dist, AcDbPolyline& out) {
    CArray<CGeBorder> borders;
    if (!AreaOpr::GetBorderFrom(src, borders)) return 0;
    return MovePolyUnClosed(src, SameForEach(borders.GetSize(), dist), out);
}

int CMovePoly::MovePolyClosed(const CGeArea& src, AcArray<double> dists, CArray<CGeBorder>& out,
                              double angTol, double distTol) {
    if (src.GetPlaneVct().isEqualTo(AcGeVector3d::kZAxis, AcGeContext::gTol)) ReverseDouble(dists);
    CArray<CGeBorder> borders;
    src.Get(borders);
    return MovePolyBorder(borders, dists, 1, out, angTol, distTol);
}

int CMovePoly::MovePolyClosed(const AcDbPolyline& src, AcArray<double> dists,
                              CArray<CGeBorder>& out, double angTol, double distTol) {
    CGeArea region;
    if (!src.isClosed() || !region.ResignFrom(src)) return 0;
    return MovePolyClosed(region, dists, out, angTol, distTol);
}

int CMovePoly::MovePolyClosed(const AcDbPolyline& src, const AcArray<double>& dists,
                              AcDbPolyline& out, int dealSelfIntersect, double angTol,
                              double distTol) {
    CGeArea region;
    if (!src.isClosed() || !region.ResignFrom(src)) return 0;
    CGeArea result;
    if (!MoveRegion(region, dists, result, dealSelfIntersect, angTol, distTol)) return 0;
    return result.GetPoly(out);
}

int CMovePoly::MovePolyClosed(const AcDbPolyline& src, double dist, AcDbPolyline& out,
                              int dealSelfIntersect, double angTol, double distTol) {
    CGeArea region;
    if (!src.isClosed() || !region.ResignFrom(src)) return 0;
    CGeArea result;
    if (!MoveRegion(region, SameForEach(region.GetBorderCount(), dist), result, dealSelfIntersect,
                    angTol, distTol))
        return 0;
    return result.GetPoly(out);
}

int CMovePoly::MoveRegion(const CGeArea& src, const AcArray<double>& dists, CGeArea& out,
                          int dealSelfIntersect, double angTol, double distTol) {
    const double orientation = src.GetPlaneVct().z;
    AcArray<double> outward = dists;
    if (orientation > 0.0) ReverseDouble(outward);
    CArray<CGeBorder> borders;
    src.Get(borders);
    OffsetChain moved;
    if (!OffsetEdges(borders, outward, 1, angTol, distTol, moved)) return 0;
    CArray<CGeBorder> ring;
    for (const CGeBorder& edge : moved.edges) ring.Add(edge);
    // A region that crosses itself is never legal, so its crossings are cut first.
    if (dealSelfIntersect && ring.GetSize() >= 3 && AreaOpr::IsSelfIntersect(ring) &&
        LargestLoop(moved, orientation, out))
        return 1;
    CGeArea region;
    region.Set(ring);
    if (!region.CheckLegal(movepoly::kTouchTol) || region.GetPlaneVct().z != orientation ||
        AnyUnsound(moved.unsound))
        return 0;
    out = region;
    return 1;
}

int CMovePoly::MovePolyClosed(const CGeArea& src, AcArray<double> dists, CGeArea& out) {
    return MoveRegion(src, dists, out, 0, movepoly::kDefaultParallelAngle,
                      movepoly::kDefaultParallelDistance);
}

int CMovePoly::MovePolyClosed(const CGeArea& src, double dist, CGeArea& out,
                              int dealSelfIntersect) {
    return MoveRegion(src, SameForEach(src.GetBorderCount(), dist), out, dealSelfIntersect,
                      movepoly::kDefaultParallelAngle, movepoly::kDefaultParallelDistance);
}
