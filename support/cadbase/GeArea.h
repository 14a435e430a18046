#pragma once
// CGeArea: a closed region, the loop of CGeBorder edges that bounds it, in order.
//
// A region is legal (CheckLegal) when it has at least two edges, none of them null, each
// edge's end meets the next edge's start (the last edge's end the first one's start) within
// the given tolerance, the loop encloses an area (it is on average wider than the library
// tolerance, see LoopArea.h) and no two of its edges meet except where neighbours join
// (within the given tolerance of the joint).

#include "host/db/entities/AcDbPolyline.h"
#include "host/mfc/CArray.h"
#include "support/cadbase/GeBorder.h"

class CGeArea {
  public:
    CGeArea() = default;
    CGeArea(const CGeArea&) = default;
    CGeArea& operator=(const CGeArea&) = default;
    virtual ~CGeArea() = default;

    // Takes the edges of a closed polyline (0 for an open one or one without edges, the
    // region unchanged).
    int ResignFrom(const AcDbPolyline& polyline);
    // Writes the edges into a closed polyline (0 for a region without edges or with
    // coordinates that are not finite numbers, the polyline unchanged).
    int GetPoly(AcDbPolyline& polyline) const;

    void Set(const CArray<CGeBorder>& borders) { m_borders.Copy(borders); }
    void Get(CArray<CGeBorder>& borders) const { borders.Copy(m_borders); }
    int GetBorderCount() const { return m_borders.GetSize(); }

    // The loop's normal by the right-hand rule: (0,0,1) when it runs counter-clockwise,
    // (0,0,-1) when clockwise, the zero vector when it encloses no area.
    AcGeVector3d GetPlaneVct() const;
    int CheckLegal(double tol) const;

  private:
    CArray<CGeBorder> m_borders;
};
