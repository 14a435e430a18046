// One outline loop from the edges of a shape description.

#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGePlane.h"
#include "shapes/CreateEntityPubFun.h"
#include "shapes/SectionGeometry.h"
#include "support/baseclass/Calc.h"
#include "support/cadbase/GeBorder.h"
#include "support/logicdata/UIFunction.h"
#include "support/logicdata/VQVectorEntityInfo_Bian.h"

namespace CreateEntityPubFun {

namespace {

// A loop of points and bulges being filled.
struct Loop {
    // References to the caller's arrays, so everything appended shows there at once. Both grow
    // together: bulge k belongs to the edge from point k to the next point.
    AcArray<AcGePoint3d>& points;
    AcArray<double>& bulges;
    // Set by circles and arcs only; a later one overwrites an earlier one.
    AcGeVector3d& normal;
};

// Only the start is stored, because the edge ends where the next edge in the list starts. The
// edges must therefore come in running order.
int AddLine(const CVQVectorEntityInfo_Line& edge, Loop& loop) {
    AcGePoint3d start;
    if (!GetPoint3d_PtInfo(edge.GetPtStart(), start)) return 0;
    loop.points.append(start);
    loop.bulges.append(0.0);
    return 1;
}

int AddCircle(const CVQVectorEntityInfo_Clrcle& edge, Loop& loop) {
    AcGePoint3d centre, normal;
    if (!GetPoint3d_PtInfo(edge.GetPtCenter(), centre) ||
        !GetPoint3d_PtInfo(edge.GetPtVer(), normal))
        return 0;
    // The normal is needed before AppendCircle, which lays the circle in its plane.
    loop.normal = normal.asVector();
    vqshapes::AppendCircle(centre, loop.normal, vqcommon::Calc(edge.GetRadio()), loop.points,
                           loop.bulges);
    return 1;
}

// The start point with the bulge in XY of the arc through the three points; points on one
// line make a straight edge.
int AddArc(const CVQVectorEntityInfo_ArcDD& edge, Loop& loop) {
    AcGePoint3d start, high, end;
    if (!GetPoint3d_PtInfo(edge.GetPtStart(), start) ||
        !GetPoint3d_PtInfo(edge.GetPtHigh(), high) || !GetPoint3d_PtInfo(edge.GetPtEnd(), end))
        return 0;
    // The bulge comes from the XY coordinates alone, while the stored start point and the normal
    // below use all three coordinates.
    const AcGeCircArc2d arc(start.convert2d(), high.convert2d(), end.convert2d());
    CGeBorder border;
    border.SetFromCurve(arc);
    loop.points.append(start);
    loop.bulges.append(border.GetBulge());
    loop.normal = AcGePlane(high, start, end).normal();
    return 1;
}

// The points of every copy of the edge, then without a point equal to the one after it.
int AddRepeated(const CVQVectorEntityInfo_XHNBian& edge, int count, Loop& loop) {
    const CArray<CVQVectorEntityInfo_Pt*>* points = edge.GetBianPtArr();
    const CArray<double>* bulges = edge.GetBianBugleArr();
    // Bulges are read with the index of their point, so a shorter bulge list fails here instead of
    // being read past its end.
    if (points == nullptr || bulges == nullptr || bulges->GetSize() < points->GetSize()) return 0;
    // Dividing the limit avoids the overflow that count * size could cause: for 300 copies at most
    // 3333 points are allowed. A count of zero or less skips the division, adds no points and
    // still succeeds.
    if (count > 0 && points->GetSize() > vqshapes::kMaxRepeatedPoints / count) return 0;
    const int first = loop.points.length();
    const CString n = vqshapes::DecimalText(count);
    for (int r = 0; r < count; ++r) {
        // i counts the copies up from 1 and j counts them down to 1: for a count of 3, i runs 1,
        // 2, 3 and j runs 3, 2, 1.
        const CString i = vqshapes::DecimalText(r + 1), j = vqshapes::DecimalText(count - r);
        for (int m = 0; m < points->GetSize(); ++m) {
            AcGePoint3d point;
            if (!GetPoint3d_XHBPtInfo(points->GetAt(m), n, i, j, point)) return 0;
            loop.points.append(point);
            loop.bulges.append(bulges->GetAt(m));
        }
    }
    // Compacts in place, from this edge's first point on, so points of earlier edges are never
    // dropped. Of a run of equal points the last stays, with its own bulge: A, B, B, C with bulges
    // 0, 0.5, 0, 0 become A, B, C with 0, 0, 0. `kept` never passes k, so the point at k + 1 is
    // still unchanged when it is compared.
    int kept = first;
    for (int k = first; k < loop.points.length(); ++k) {
        const bool last = k + 1 == loop.points.length();
        if (!last && loop.points[k].isEqualTo(loop.points[k + 1])) continue;
        loop.points[kept] = loop.points[k];
        loop.bulges[kept] = loop.bulges[k];
        ++kept;
    }
    loop.points.setLogicalLength(kept);
    loop.bulges.setLogicalLength(kept);
    return 1;
}

// A null edge fails silently; an edge of an unknown kind fails after a message box. Either one
// ends the whole outline.
int AddEdge(const CVQVectorEntityInfo_Bian* edge, int count, Loop& loop) {
    if (edge == nullptr) return 0;
    if (edge->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_Line)))
        return AddLine(static_cast<const CVQVectorEntityInfo_Line&>(*edge), loop);
    if (edge->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_Clrcle)))
        return AddCircle(static_cast<const CVQVectorEntityInfo_Clrcle&>(*edge), loop);
    if (edge->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_ArcDD)))
        return AddArc(static_cast<const CVQVectorEntityInfo_ArcDD&>(*edge), loop);
    if (edge->IsKindOf(RUNTIME_CLASS(CVQVectorEntityInfo_XHNBian)))
        return AddRepeated(static_cast<const CVQVectorEntityInfo_XHNBian&>(*edge), count, loop);
    UIFunction::VQMessageBox(L"CreateEntityPubFun::GetSectionInfo::出现未知绘制类型", L"",
                             UIFunction::kStyleOk);
    return 0;
}

}  // namespace

int GetSectionInfo(const CArray<CVQVectorEntityInfo_Bian*>* edges, int count,
                   AcArray<AcGePoint3d>& pts, AcArray<double>& bulges, AcGeVector3d& normal) {
    if (edges == nullptr) return 0;
    // The arrays are not emptied: points go behind what the caller already has, and after a
    // failure those of the earlier edges remain.
    Loop loop{pts, bulges, normal};
    for (const CVQVectorEntityInfo_Bian* edge : *edges) {
        if (!AddEdge(edge, count, loop)) return 0;
    }
    // Reached with a zero normal when the caller passed one in and no circle or arc replaced it.
    // The plane of the first three points then decides, and with fewer than three the normal stays
    // zero.
    if (normal.isZeroLength() && pts.length() > 2)
        normal = AcGePlane(pts[0], pts[1], pts[2]).normal();
    return 1;
}

}  // namespace CreateEntityPubFun
