#pragma once
// CSpecPolyline_FixError: repairs a section outline (JM) handed in as a host polyline with
// one integer code per vertex. The outline becomes an edge list, each edge carrying the
// code of its start vertex; edges that run back over the outline and zero-length edges are
// cut out, and the codes of the edges that remain are handed back.

#include "frame/VqExport.h"
#include "host/ge/AcGeTol.h"
#include "host/mfc/CString.h"

class AcDbPolyline;
class CVQ_SpecPolyline;

class VQ_EXPORT CSpecPolyline_FixError {
  public:
    // The repair passes that RemoveVertexNotNeed runs.
    enum RepairFlags { kZeroLengthEdges = 1, kOverlaps = 2 };

    CSpecPolyline_FixError() = default;
    virtual ~CSpecPolyline_FixError() = default;

    // `codes` holds one code per vertex, separated by "|" (a part that is no number reads
    // as 0). On success (1) `out` is a new edge list that the caller deletes, repaired
    // with both passes, and `codes` holds the codes of its edges in order, joined by "|".
    // 0, with `out` and `codes` untouched, for a null polyline or a code count other than
    // the vertex count.
    int Get_FixJMPolyLine(AcDbPolyline* pl, CString& codes, CVQ_SpecPolyline*& out);

  protected:
    // Runs the passes of `flags` on a list of more than 2 edges: first the overlaps (with
    // `tol` for the crossings that re-join the outline), then the zero-length edges.
    // Always 1.
    int RemoveVertexNotNeed(CVQ_SpecPolyline* list, AcGeTol tol, int flags);
};
