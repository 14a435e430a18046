/*
 * Repairs an edge list the slow, plain way, for comparison with the module's own passes.
 * EdgeListOf turns an outline into the list, and ReferenceRepair then changes it in place: first
 * overlaps are cut out pair by pair, then edges of almost no length are removed. Both passes name
 * edges by index, so each removal shifts the edges behind it.
 */
#include "ReferenceRepair.h"

#include <cstdint>

#include "shapes/CPolyline_BianInfo.h"
#include "shapes/CPolyline_VertexInfo.h"
#include "support/logicdata/UIFunction.h"

namespace vqtest {

namespace {

void MoveStart(CPolyline_BianInfo* edge, const AcGePoint3d& point) {
    edge->GetStartPointInfo()->SetPointPt3d(point);
    edge->ClearCurve3d();
}

void MoveEnd(CPolyline_BianInfo* edge, const AcGePoint3d& point) {
    edge->GetEndPointInfo()->SetPointPt3d(point);
    edge->ClearCurve3d();
}

void RemoveOverlaps(CVQ_SpecPolyline& list, const AcGeTol& tol) {
    for (int i = 0; i < list.GetBianCount(); ++i) {
        for (int j = i + 1; j < list.GetBianCount(); ++j) {
            const int code = list.GetPolylineBian(i)->IsOverlap(list.GetPolylineBian(j));
            if (code == 0 || code == 6) continue;
            int first = i, last = j;
            // The kept edges are `first` and `last`, and all between them go. For i = 1, j = 2 and
            // code 3 that is 0 and 3, so edges 2 and 1 are removed.
            if (code == 1 || code == 3 || code == 4) --first;
            if (code == 2 || code == 3 || code == 5) ++last;
            // There is no step round the end of the list, even for a closed outline.
            if (first < 0 || last >= list.GetBianCount()) continue;
            CPolyline_BianInfo* before = list.GetPolylineBian(first);
            CPolyline_BianInfo* after = list.GetPolylineBian(last);
            AcGePoint3d crossing;
            if (code == 1 || code == 2) {
                AcGePoint3dArray crossings;
                before->intersectWith(after, crossings, tol);
                if (crossings.length() != 1) {
                    UIFunction::VQMessageBox(L"处理出现未知情况!", L"", 0);
                    // Leaves the pairs of this i only; the scan goes on with the next edge.
                    break;
                }
                crossing = crossings[0];
                if (code == 1) MoveStart(after, crossing);
                if (code == 2) MoveEnd(before, crossing);
            }
            for (int k = last - 1; k > first; --k) list.RemoveVertexAt(k);
            if (code == 2) MoveStart(after, crossing);
            i = first;
            j = last;
        }
    }
}

void RemoveZeroLengthEdges(CVQ_SpecPolyline& list) {
    // Runs from the back so that a removal moves only edges already checked. Edge 0 has none
    // before it and stays.
    for (int k = list.GetBianCount() - 1; k >= 1; --k) {
        const AcGePoint3d end = list.GetPolylineBian(k)->GetEndPointInfo()->GetPointPt3d();
        const AcGePoint3d before = list.GetPolylineBian(k - 1)->GetEndPointInfo()->GetPointPt3d();
        if (end.distanceTo(before) < 1e-4) list.RemoveVertexAt(k);
    }
}

}  // namespace

void ReferenceRepair(CVQ_SpecPolyline& list) {
    if (list.GetBianCount() <= 2) return;
    AcGeTol tol;
    tol.setEqualPoint(0.001);
    RemoveOverlaps(list, tol);
    RemoveZeroLengthEdges(list);
}

std::unique_ptr<CVQ_SpecPolyline> EdgeListOf(const CodedOutline& outline,
                                             const AcGeVector3d& normal) {
    const std::unique_ptr<AcDbPolyline> polyline = outline.ToPolyline();
    // Must come before the points are read, as getPointAt gives them in world coordinates, which
    // depend on the normal.
    polyline->setNormal(normal);
    auto list = std::make_unique<CVQ_SpecPolyline>();
    list->SetNormal(polyline->normal());
    list->SetClose(outline.closed ? 1 : 0);
    const int n = static_cast<int>(outline.vertices.size());
    for (int i = 0; i < outline.EdgeCount(); ++i) {
        AcGePoint3d start, end;
        polyline->getPointAt(static_cast<unsigned>(i), start);
        polyline->getPointAt(static_cast<unsigned>((i + 1) % n), end);
        auto* edge =
            new CPolyline_BianInfo(start, end, outline.vertices[i].bulge, polyline->normal());
        // The code itself is stored as the pointer value, so it must never be dereferenced.
        edge->SetDataInfo(
            reinterpret_cast<void*>(static_cast<std::intptr_t>(outline.vertices[i].code)));
        list->AddPolyLineBian(edge);
    }
    return list;
}

}  // namespace vqtest
