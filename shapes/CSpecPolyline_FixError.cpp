#include "shapes/CSpecPolyline_FixError.h"

#include <cstdint>

#include "host/db/entities/AcDbPolyline.h"
#include "host/mfc/CStringArray.h"
#include "host/mfc/WideConvert.h"
#include "shapes/CPolyline_BianInfo.h"
#include "shapes/CVQ_SpecPolyline.h"
#include "shapes/RepairPasses.h"
#include "shapes/RepairTolerances.h"
#include "support/baseclass/VqMfcFun.h"

namespace {

// Edges carry their code in their data reference.
void* CodeAsData(int code) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(code)); }

int DataAsCode(void* data) { return static_cast<int>(reinterpret_cast<std::intptr_t>(data)); }

}  // namespace

int CSpecPolyline_FixError::Get_FixJMPolyLine(AcDbPolyline* pl, CString& codes,
                                              CVQ_SpecPolyline*& out) {
    if (pl == nullptr) return 0;
    CStringArray parts;
    VqMfc::Fun::SplitCString(codes, L"|", parts);
    const int vertexCount = static_cast<int>(pl->numVerts());
    if (parts.GetSize() != vertexCount) return 0;

    auto* list = new CVQ_SpecPolyline;
    out = list;
    const AcGeVector3d normal = pl->normal();
    list->SetNormal(normal);
    const bool closed = pl->isClosed();
    const int edgeCount = closed ? vertexCount : vertexCount - 1;
    for (int i = 0; i < edgeCount; ++i) {
        AcGePoint3d start, end;
        double bulge = 0.0;
        pl->getPointAt(static_cast<unsigned>(i), start);
        pl->getPointAt(static_cast<unsigned>((i + 1) % vertexCount), end);
        pl->getBulgeAt(static_cast<unsigned>(i), bulge);
        auto* edge = new CPolyline_BianInfo(start, end, bulge, normal);
        edge->SetDataInfo(CodeAsData(_wtoi(parts[i])));
        list->AddPolyLineBian(edge);
    }
    list->SetClose(closed ? 1 : 0);

    AcGeTol tol;
    tol.setEqualPoint(vqshapes::kJoinPointTol);
    RemoveVertexNotNeed(list, tol, kZeroLengthEdges | kOverlaps);

    CString repaired;
    for (int i = 0; i < list->GetBianCount(); ++i) {
        repaired.AppendFormat(i > 0 ? L"|%d" : L"%d",
                              DataAsCode(list->GetPolylineBian(i)->GetDataInfo()));
    }
    codes = repaired;
    return 1;
}

int CSpecPolyline_FixError::RemoveVertexNotNeed(CVQ_SpecPolyline* list, AcGeTol tol, int flags) {
    if (list == nullptr || list->GetBianCount() <= 2) return 1;
    if (flags & kOverlaps) vqshapes::RemoveOverlaps(list->m_edges, list->GetNormal(), tol);
    if (flags & kZeroLengthEdges)
        vqshapes::RemoveZeroLengthEdges(list->m_edges, list->GetClose() == 1);
    return 1;
}
