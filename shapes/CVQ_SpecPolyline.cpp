#include "shapes/CVQ_SpecPolyline.h"

#include "host/db/entities/AcDbPolyline.h"
#include "host/ge/AcGeMatrix3d.h"
#include "shapes/CPolyline_BianInfo.h"
#include "shapes/CPolyline_VertexInfo.h"

CVQ_SpecPolyline::~CVQ_SpecPolyline() {
    for (CPolyline_BianInfo* edge : m_edges) delete edge;
}

int CVQ_SpecPolyline::AddPolyLineBian(CPolyline_BianInfo* edge) {
    if (edge == nullptr) return 0;
    m_edges.Add(edge);
    return 1;
}

int CVQ_SpecPolyline::AddPolyLineBian(const AcGePoint3d& start, const AcGePoint3d& end,
                                      double bulge) {
    return AddPolyLineBian(new CPolyline_BianInfo(start, end, bulge, m_normal));
}

CPolyline_BianInfo* CVQ_SpecPolyline::GetPolylineBian(int i) const {
    return i >= 0 && i < GetBianCount() ? m_edges[i] : nullptr;
}

int CVQ_SpecPolyline::GetPointAt(int i, AcGePoint3d& point) const {
    const CPolyline_BianInfo* edge = GetPolylineBian(i);
    if (edge == nullptr) return 0;
    point = edge->GetStartPointInfo()->GetPointPt3d();
    return 1;
}

int CVQ_SpecPolyline::GetBulgeAt(int i, double& bulge) const {
    const CPolyline_BianInfo* edge = GetPolylineBian(i);
    if (edge == nullptr) return 0;
    bulge = edge->GetBugle();
    return 1;
}

int CVQ_SpecPolyline::SetBulgeAt(int i, double bulge) {
    CPolyline_BianInfo* edge = GetPolylineBian(i);
    if (edge == nullptr) return 0;
    edge->SetBugle(bulge);
    edge->ClearCurve3d();
    return 1;
}

int CVQ_SpecPolyline::RemoveVertexAt(int i) {
    CPolyline_BianInfo* edge = GetPolylineBian(i);
    if (edge == nullptr) return 0;
    const bool last = i == GetBianCount() - 1;
    CPolyline_BianInfo* next = last ? (m_closed == 1 ? m_edges[0] : nullptr) : m_edges[i + 1];
    if (next != nullptr && next != edge) {
        next->GetStartPointInfo()->SetPointPt3d(edge->GetStartPointInfo()->GetPointPt3d());
        next->ClearCurve3d();
    }
    m_edges.RemoveAt(i);
    delete edge;
    return 1;
}

AcDbPolyline* CVQ_SpecPolyline::GetPolyline() const {
    auto* polyline = new AcDbPolyline;
    const AcGeVector3d normal = m_normal.isZeroLength() ? AcGeVector3d::kZAxis : m_normal;
    polyline->setNormal(normal);
    const int edgeCount = GetBianCount();
    if (edgeCount == 0) return polyline;
    const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(normal);
    const int vertexCount = m_closed == 1 ? edgeCount : edgeCount + 1;
    for (int i = 0; i < vertexCount; ++i) {
        const CPolyline_BianInfo* edge = m_edges[i < edgeCount ? i : edgeCount - 1];
        const CPolyline_VertexInfo* vertex =
            i < edgeCount ? edge->GetStartPointInfo() : edge->GetEndPointInfo();
        const AcGePoint3d inPlane = toPlane * vertex->GetPointPt3d();
        if (i == 0) polyline->setElevation(inPlane.z);
        polyline->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(inPlane.x, inPlane.y), 0.0,
                              -1.0, -1.0);
        polyline->setBulgeAt(static_cast<unsigned>(i), edge->GetBugle());
    }
    polyline->setClosed(m_closed == 1);
    return polyline;
}
