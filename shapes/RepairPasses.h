#pragma once
// The two passes of the outline repair, over the edges of an edge-list outline in order.
// Both cut edges out as CVQ_SpecPolyline::RemoveVertexAt does, one edge at a time in the
// order the passes state, but re-build the array once at the end; cut edges are deleted.

#include "host/ge/AcGeTol.h"
#include "host/ge/AcGeVector3d.h"
#include "host/mfc/CArray.h"

class CPolyline_BianInfo;

namespace vqshapes {

// Cuts out the parts of the outline that run back over a straight edge. Each edge i is
// compared with the later edges j in turn; where they overlap (codes of
// CPolyline_BianInfo::IsOverlap) a cut runs between two edges that stay:
//   1, 4  the edge before i and j       2, 5  i and the edge after j
//   3     the edge before i and the edge after j
// Every edge strictly between them goes, and the later one starts where the first edge cut
// out started. For codes 1 and 2 the two must cross once (with `tol`); for code 2 the
// earlier one ends at the crossing and the later one starts there. When they do not cross
// once, the message box "处理出现未知情况!" is shown and the scan goes on with the edge after
// i. A cut that would need an edge before the first or after the last is not made. After a
// cut the scan goes on from the earlier of the two with the edge that now stands where the
// one after the later stood before the cut.
// `normal` is the outline's normal, in whose plane the edges are looked up.
void RemoveOverlaps(CArray<CPolyline_BianInfo*>& edges, const AcGeVector3d& normal,
                    const AcGeTol& tol);

// Removes every edge k ≥ 1 whose end lies closer than 1e-4 to the end of edge k − 1,
// from the last edge down; the edge after it (of a closed outline, the first edge after
// the last) takes its start point.
void RemoveZeroLengthEdges(CArray<CPolyline_BianInfo*>& edges, bool closed);

}  // namespace vqshapes
