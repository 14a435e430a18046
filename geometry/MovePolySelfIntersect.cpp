// Cutting a closed chain that crosses itself into loops at its crossings.

#include "geometry/MovePoly.h"
#include "geometry/MovePolyTolerances.h"
#include "support/cadbase/AreaOpr.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace {

// The index of the first edge after i + 1, scanning from the end of the list, that crosses
// edge i, with the crossing in x; -1 when none does. The edges next to i are left out: the
// one after it, the one that ends where it starts and, for the first edge, the last one.
int FindCrossing(const CArray<CGeBorder>& work, int i, AcGePoint3d& x) {
    const CGeBorder& k = work[i];
    const int m = work.GetSize();
    for (int j = (i == 0 ? m - 2 : m - 1); j > i + 1; --j) {
        const CGeBorder& o = work[j];
        if (o.IsJoinWith(k, movepoly::kTouchTol)) continue;
        int count = 0;
        AcGePoint3dArray points;
        if (k.IntersectWith(o, count, points, movepoly::kTouchTol)) {
            x = points[0];
            return j;
        }
    }
    return -1;
}

// Edge j becomes its part up to x followed by its part from x.
void SplitAt(CArray<CGeBorder>& work, int j, const AcGePoint3d& x) {
    CGeBorder first = work[j];
    CGeBorder second = work[j];
    first.Extend(0, x);
    second.Extend(1, x);
    work[j] = first;
    work.InsertAt(j + 1, second);
}

// One pass: takes a loop of edges out of the work list, cutting edges where they cross later
// ones. Every pass takes at least one edge.
CArray<CGeBorder> TakeLoop(CArray<CGeBorder>& work) {
    CArray<CGeBorder> loop;
    int i = 0;
    while (i < work.GetSize()) {
        AcGePoint3d x;
        const int j = FindCrossing(work, i, x);
        if (j >= 0) {
            SplitAt(work, j, x);
            SplitAt(work, i, x);
            loop.Add(work[i]);
            work.RemoveAt(i);
            // The crossing edge's second half, which starts at x.
            i = j + 1;
            continue;
        }
        const CGeBorder k = work[i];
        if (!loop.IsEmpty() && !vqcommon::IsSamePt(loop[loop.GetUpperBound()].GetPointEnd(),
                                                   k.GetPointBegin(), movepoly::kTouchTol))
            break;
        const bool closesLoop =
            !loop.IsEmpty() &&
            vqcommon::IsSamePt(k.GetPointEnd(), loop[0].GetPointBegin(), movepoly::kTouchTol);
        loop.Add(k);
        work.RemoveAt(i);
        if (closesLoop) break;
    }
    return loop;
}

}  // namespace

int CMovePoly::DealWithSelfIntersect(const CArray<CGeBorder>& borders, CGeArea& out) {
    if (borders.GetSize() < 3 || !AreaOpr::IsSelfIntersect(borders)) return 0;
    CArray<CGeBorder> work;
    work.Copy(borders);
    CArray<CGeArea> regions;
    for (int pass = 0; pass < movepoly::kMaxLoopPasses && !work.IsEmpty(); ++pass) {
        CGeArea region;
        region.Set(TakeLoop(work));
        if (region.CheckLegal(movepoly::kTouchTol)) regions.Add(region);
    }
    const int largest = AreaOpr::GetMaxArea(regions);
    if (largest < 0) return 0;
    out = regions[largest];
    return 1;
}

int CMovePoly::DealWithSelfIntersect(const CGeArea& src, CGeArea& out) {
    CArray<CGeBorder> borders;
    src.Get(borders);
    return DealWithSelfIntersect(borders, out);
}

int CMovePoly::DealWithSelfIntersect(const AcDbPolyline& src, AcDbPolyline& out) {
    // The polyline is taken as it is: a region that crosses itself never passes the legality
    // test, so only the loops cut from it are tested.
    CGeArea region;
    if (!region.ResignFrom(src)) return 0;
    CGeArea largest;
    if (!DealWithSelfIntersect(region, largest)) return 0;
    return largest.GetPoly(out);
}
