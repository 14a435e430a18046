/*
 * Keeps one loop of edges, shared by its methods, and converts it to and from closed polylines.
 * Storing a loop checks nothing about its shape, so CheckLegal has to be asked separately.
 */
#include "support/cadbase/GeArea.h"

#include "support/cadbase/BorderChain.h"
#include "support/cadbase/ChainCrossing.h"
#include "support/cadbase/LoopArea.h"
#include "support/cadbase/PolylineBorders.h"

int CGeArea::ResignFrom(const AcDbPolyline& polyline) {
    if (!polyline.isClosed()) return 0;
    CArray<CGeBorder> borders;
    cadbase::ReadBorders(polyline, borders);
    if (borders.IsEmpty()) return 0;
    m_borders.Copy(borders);
    return 1;
}

int CGeArea::GetPoly(AcDbPolyline& polyline) const {
    if (m_borders.IsEmpty()) return 0;
    return cadbase::WriteBorders(m_borders, true, polyline) ? 1 : 0;
}

AcGeVector3d CGeArea::GetPlaneVct() const {
    return AcGeVector3d(0.0, 0.0, cadbase::MeasureLoop(m_borders).Orientation());
}

// The joints and the area are tested before the search for meeting edges, which takes the loop as
// closed. The modulo pairs the last edge with the first.
int CGeArea::CheckLegal(double tol) const {
    const int n = m_borders.GetSize();
    if (n < 2) return 0;
    for (int i = 0; i < n; ++i) {
        const CGeBorder& edge = m_borders[i];
        if (edge.IsNull() || !edge.IsJoinWith(m_borders[(i + 1) % n], tol)) return 0;
    }
    if (!cadbase::MeasureLoop(m_borders).EnclosesArea()) return 0;
    return cadbase::ChainMeetsItself(cadbase::ChainCurves(m_borders), true, tol) ? 0 : 1;
}
