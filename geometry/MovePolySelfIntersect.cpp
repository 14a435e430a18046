// Cutting a closed chain that crosses itself into loops at its crossings, and keeping the
// largest when it is a sound result.

#include "geometry/MovePoly.h"
#include "geometry/MovePolyLoops.h"
#include "geometry/MovePolyTolerances.h"
#include "support/cadbase/AreaOpr.h"

int CMovePoly::LargestLoop(const OffsetChain& offsets, double orientation, CGeArea& out) {
    const std::vector<CGeBorder>& edges = offsets.edges;
    std::vector<movepoly::Piece> chain;
    chain.reserve(edges.size());
    for (size_t i = 0; i < edges.size(); ++i)
        chain.push_back({edges[i], static_cast<unsigned char>(offsets.unsound[i])});
    const movepoly::LoopCut cut = movepoly::CutIntoLoops(chain, movepoly::CrossingSearch::kGrid);
    // Edges that no loop took may cross what was kept.
    if (!cut.complete) return 0;
    CArray<CGeArea> regions;
    std::vector<size_t> loopOf;
    for (size_t k = 0; k < cut.loops.size(); ++k) {
        CArray<CGeBorder> borders;
        for (const movepoly::Piece& piece : cut.loops[k]) borders.Add(piece.edge);
        CGeArea region;
        region.Set(borders);
        if (!region.CheckLegal(movepoly::kTouchTol)) continue;
        regions.Add(region);
        loopOf.push_back(k);
    }
    const int largest = AreaOpr::GetMaxArea(regions);
    if (largest < 0) return 0;
    // A loop that runs the other way round, or along an unsound offset edge, is the chain
    // turned inside out there, or inside the cover of the outline, not a region it bounds.
    if (regions[largest].GetPlaneVct().z != orientation) return 0;
    const std::vector<movepoly::Piece>& loop = cut.loops[loopOf[static_cast<size_t>(largest)]];
    for (size_t k = 0; k < loop.size(); ++k) {
        if (loop[k].unsound) return 0;
        // The passes close loops and go on across gaps within the tolerance; such a gap would
        // be bridged by an edge that is no offset.
        if (!loop[k].edge.IsJoinWith(loop[(k + 1) % loop.size()].edge, movepoly::kJoinTol))
            return 0;
    }
    out = regions[largest];
    return 1;
}

int CMovePoly::DealWithSelfIntersect(const CArray<CGeBorder>& borders, CGeArea& out) {
    if (borders.GetSize() < 3 || !AreaOpr::IsSelfIntersect(borders)) return 0;
    CGeArea whole;
    whole.Set(borders);
    OffsetChain chain;
    chain.edges.assign(borders.begin(), borders.end());
    chain.unsound.assign(chain.edges.size(), 0);
    return LargestLoop(chain, whole.GetPlaneVct().z, out);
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
