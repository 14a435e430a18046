// The zero-length pass of the outline repair. Removing an edge changes only the start of
// the edge after it, never an end, so which edges go depends on the ends as they were; and
// after a run of removed edges the next edge starts where the first of the run started.

#include <vector>

#include "shapes/CPolyline_BianInfo.h"
#include "shapes/CPolyline_VertexInfo.h"
#include "shapes/RepairPasses.h"
#include "shapes/RepairTolerances.h"

namespace vqshapes {

namespace {

AcGePoint3d EndOf(const CPolyline_BianInfo* edge) {
    return edge->GetEndPointInfo()->GetPointPt3d();
}

}  // namespace

void RemoveZeroLengthEdges(CArray<CPolyline_BianInfo*>& edges, bool closed) {
    const int n = edges.GetSize();
    std::vector<bool> removed(static_cast<size_t>(n), false);
    bool any = false;
    for (int k = 1; k < n; ++k) {
        removed[k] = EndOf(edges[k]).distanceTo(EndOf(edges[k - 1])) < kShortEdge;
        any = any || removed[k];
    }
    if (!any) return;
    // Each run of removed edges hands the start of its first edge to the edge after it.
    for (int k = 1; k < n; ++k) {
        if (!removed[k] || removed[k - 1]) continue;
        int after = k;
        while (after < n && removed[after]) ++after;
        if (after == n && !closed) continue;
        CPolyline_BianInfo* receiver = edges[after == n ? 0 : after];
        receiver->GetStartPointInfo()->SetPointPt3d(edges[k]->GetStartPointInfo()->GetPointPt3d());
        receiver->ClearCurve3d();
    }
    CArray<CPolyline_BianInfo*> kept;
    for (int k = 0; k < n; ++k) {
        if (removed[k]) {
            delete edges[k];
        } else {
            kept.Add(edges[k]);
        }
    }
    edges.Copy(kept);
}

}  // namespace vqshapes
