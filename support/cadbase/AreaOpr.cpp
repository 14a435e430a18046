/*
 * Turns polylines into edge lists and back, tests a list for self-intersection and picks the
 * largest region. The geometry is done by cadbase; the functions here decide from the end points
 * whether a chain is closed and turn the outcome into 1, 0 or an index.
 */
#include "support/cadbase/AreaOpr.h"

#include <cmath>

#include "support/cadbase/BorderChain.h"
#include "support/cadbase/ChainCrossing.h"
#include "support/cadbase/LoopArea.h"
#include "support/cadbase/PolylineBorders.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace AreaOpr {

int GetBorderFrom(const AcDbPolyline& polyline, CArray<CGeBorder>& borders) {
    cadbase::ReadBorders(polyline, borders);
    return borders.IsEmpty() ? 0 : 1;
}

int GetPolyFromBorder(const CArray<CGeBorder>& borders, AcDbPolyline& polyline) {
    if (borders.IsEmpty()) return 0;
    const bool closed =
        borders[borders.GetUpperBound()].IsJoinWith(borders[0], vqcommon::kLibraryTolerance);
    return cadbase::WriteBorders(borders, closed, polyline) ? 1 : 0;
}

int IsSelfIntersect(const CArray<CGeBorder>& borders) {
    const std::vector<cadbase::EdgeCurve> curves = cadbase::ChainCurves(borders);
    if (curves.size() < 2) return 0;
    // Compare is non-zero for coinciding points. Null edges are already gone, so the back and
    // front are the real ends of the chain.
    const bool closed = vqcommon::Compare(curves.back().End(), curves.front().Start()) != 0;
    return cadbase::ChainMeetsItself(curves, closed, vqcommon::kLibraryTolerance) ? 1 : 0;
}

int GetMaxArea(const CArray<CGeArea>& areas) {
    int largest = -1;
    double largestArea = 0.0;
    CArray<CGeBorder> borders;
    for (int i = 0; i < areas.GetSize(); ++i) {
        areas[i].Get(borders);
        const double area = std::fabs(cadbase::MeasureLoop(borders).area);
        // The first region is taken even when its area is 0, so a list with regions never gives
        // -1.
        if (largest >= 0 && vqcommon::CompareDbl(area, largestArea) <= 0) continue;
        largest = i;
        largestArea = area;
    }
    return largest;
}

}  // namespace AreaOpr
