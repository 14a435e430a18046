#pragma once
// CMovePoly: offsets an outline of line and arc edges by one distance per edge. Every edge
// moves sideways by its own distance (positive to its left; on a closed outline positive is
// outward), neighbouring offset edges are trimmed or extended to the corner where they meet,
// and where they meet nowhere a straight connector closes the gap. A closed result that
// crosses itself can be cut into loops, keeping the largest.
//
// The class holds no data. Int results are 1 on success and 0 on failure; outputs are written
// only on success.

#include <vector>

#include "frame/VqExport.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/rx/AcArray.h"
#include "support/cadbase/GeArea.h"
#include "support/cadbase/GeBorder.h"

class VQ_EXPORT CMovePoly {
  public:
    // The corner record at the start of an edge: with bLegal = 1, pt is where the previous
    // edge's offset meets this edge's offset; with 0 it is only the start of this edge's
    // offset.
    struct PTInfo {
        AcGePoint3d pt;
        int bLegal = 0;
    };

    // Open offset: one distance per edge that AreaOpr::GetBorderFrom gives.
    int MovePolyUnClosed(const AcDbPolyline& src, const AcArray<double>& dists, AcDbPolyline& out);
    int MovePolyUnClosed(const AcDbPolyline& src, double dist, AcDbPolyline& out);

    // Closed offsets of a closed polyline; the offset edges are appended to `out` as they are.
    int MovePolyClosed(const AcDbPolyline& src, AcArray<double> dists, CArray<CGeBorder>& out,
                       double angTol, double distTol);
    // The same written into a closed polyline: the largest loop of a self-crossing result when
    // `dealSelfIntersect` is set and the result crosses itself, else the result when it is a
    // legal region.
    int MovePolyClosed(const AcDbPolyline& src, const AcArray<double>& dists, AcDbPolyline& out,
                       int dealSelfIntersect, double angTol, double distTol);
    int MovePolyClosed(const AcDbPolyline& src, double dist, AcDbPolyline& out,
                       int dealSelfIntersect, double angTol, double distTol);
    // Closed offsets of a region; the result must be a legal region.
    int MovePolyClosed(const CGeArea& src, AcArray<double> dists, CGeArea& out);
    int MovePolyClosed(const CGeArea& src, double dist, CGeArea& out, int dealSelfIntersect);

    // Cuts a closed chain that crosses itself into loops at its crossings and gives the
    // largest legal one. 0 when the chain does not cross itself, has fewer than 3 edges or
    // gives no legal loop.
    static int DealWithSelfIntersect(const CArray<CGeBorder>& borders, CGeArea& out);
    static int DealWithSelfIntersect(const CGeArea& src, CGeArea& out);
    static int DealWithSelfIntersect(const AcDbPolyline& src, AcDbPolyline& out);

  protected:
    // The region's edges as a closed outline, the distances negated on a counter-clockwise
    // region so that positive means outward.
    int MovePolyClosed(const CGeArea& src, AcArray<double> dists, CArray<CGeBorder>& out,
                       double angTol, double distTol);
    // Offsets the edges, corners them and closes the gaps; the result is appended to `out`.
    int MovePolyBorder(const CArray<CGeBorder>& borders, const AcArray<double>& dists, int closed,
                       CArray<CGeBorder>& out, double angTol, double distTol);
    // The corner where the offset of e1 (ending at the shared vertex) meets the offset of e2
    // (starting there). 0 when there is none.
    int MoveBorder(const CGeBorder& e1, double d1, const CGeBorder& e2, double d2,
                   AcGePoint3d& corner, double angTol, double distTol);
    // The crossing of the two offsets as they stand, the one nearest the shared vertex.
    int IntersectNotExtend(const CGeBorder& e1, double d1, const CGeBorder& e2, double d2,
                           AcGePoint3d& corner);
    // The crossing of the two offset lines, unbounded.
    int MoveLineLine(const CGeBorder& e1, double d1, const CGeBorder& e2, double d2,
                     AcGePoint3d& corner);
    // The crossing of the offset arc's circle with the offset line; `arcFirst` tells whether
    // the arc comes before the line at the vertex v.
    int MoveArcLine(const AcGePoint3d& v, const CGeBorder& arc, double da, const CGeBorder& line,
                    double dl, int arcFirst, AcGePoint3d& corner);
    // The crossing of the two offset arcs' circles on the side of the centre line that v is on.
    int MoveArcArc(const AcGePoint3d& v, const CGeBorder& arc1, double d1, const CGeBorder& arc2,
                   double d2, AcGePoint3d& corner);
    // Of a and b, the one nearer to the offset edge's end (its start when `useStart` is set);
    // a when they are equally near.
    AcGePoint3d PickPrior(const CGeBorder& edge, double d, int useStart, const AcGePoint3d& a,
                          const AcGePoint3d& b);
    // The radius of the arc's offset: r − d for a counter-clockwise arc, else r + d.
    double GetRadiusNew(const CGeBorder& arc, double r, double d);
    void ReverseDouble(AcArray<double>& dists);
    // 0 for a null record, else its bLegal.
    int IsPtInfoLegal(const PTInfo* info);

  private:
    // The closed offset of a region: the largest loop when `dealSelfIntersect` is set and the
    // offset crosses itself, else the offset when it is a legal region. Either must run round
    // as the region does and hold no offset edge run backwards, else the result is 0.
    int MoveRegion(const CGeArea& src, const AcArray<double>& dists, CGeArea& out,
                   int dealSelfIntersect, double angTol, double distTol);
    // The offset edges of steps B1 to B5, with, for each, whether it is unsound (no part of a
    // sound ring: it runs against its input edge, because its corners crossed over or an arc
    // shrank through its centre, or, where no corner joins it to its neighbour, its end lies
    // closer to the neighbour's input edge than the smaller of their distances).
    struct OffsetChain {
        std::vector<CGeBorder> edges;
        std::vector<char> unsound;
    };
    int OffsetEdges(const CArray<CGeBorder>& borders, const AcArray<double>& dists, int closed,
                    double angTol, double distTol, OffsetChain& out);
    // The largest legal loop cut from a chain that crosses itself, when it has the given
    // orientation (the z of GetPlaneVct), takes no piece of an unsound edge and leaves no gap
    // between its edges; 0 otherwise, and when the pass limit leaves edges uncut.
    static int LargestLoop(const OffsetChain& chain, double orientation, CGeArea& out);
    // MoveBorder with the offsets of the two edges given.
    int Corner(const CGeBorder& e1, const CGeBorder& moved1, double d1, const CGeBorder& e2,
               const CGeBorder& moved2, double d2, AcGePoint3d& corner, double angTol,
               double distTol);
    // IntersectNotExtend of the two offsets, v the vertex they were moved from.
    static int CrossingOfOffsets(const AcGePoint3d& v, const CGeBorder& moved1,
                                 const CGeBorder& moved2, AcGePoint3d& corner);
    // A copy of the edge moved by d to its left.
    static CGeBorder OffsetOf(const CGeBorder& edge, double d);
};
