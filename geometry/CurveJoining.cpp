// CVQGeoOpr: how two segments lie on one line, and joining collinear straight edges.

#include "editing/PointLists.h"
#include "geometry/CVQGeoOpr.h"
#include "geometry/CVqGeCurve.h"
#include "geometry/GeoTolerances.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace {

void AppendInOrder(AcGePoint3dArray& pts, const AcGePoint3d& p1, const AcGePoint3d& p2,
                   const AcGePoint3d& p3, const AcGePoint3d& p4) {
    pts.append(p1);
    pts.append(p2);
    pts.append(p3);
    pts.append(p4);
}

AcGePoint3d OnXY(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }

}  // namespace

int CVQGeoOpr::GetPointsRelation(AcGePoint3d A, AcGePoint3d B, AcGePoint3d C, AcGePoint3d D,
                                 AcGePoint3dArray& pts) {
    const AcGeVector3d alongAB = B - A;
    const AcGeVector3d alongCD = D - C;
    if (!VqFun::ent::IsVectorSameLine(alongCD, alongAB, VqFun::geo::kParallelAngle)) return 0;
    if ((vqcommon::Compare(A, C) && vqcommon::Compare(B, D)) ||
        (vqcommon::Compare(A, D) && vqcommon::Compare(B, C))) {
        AppendInOrder(pts, A, A, B, B);
        return 3;
    }
    const bool same = vqcommon::CompareDbl(alongCD.angleTo(alongAB), 0.0) == 0;
    const AcGeLineSeg3d segmentCD(C, D);
    const bool aOnCD = segmentCD.isOn(A);
    const bool bOnCD = segmentCD.isOn(B);
    if (aOnCD && !bOnCD) {
        if (same) {
            AppendInOrder(pts, C, A, D, B);
            return 41;
        }
        AppendInOrder(pts, B, C, A, D);
        return 42;
    }
    if (aOnCD && bOnCD) {
        if (same) {
            AppendInOrder(pts, C, A, B, D);
            return 43;
        }
        AppendInOrder(pts, C, B, A, D);
        return 44;
    }
    if (bOnCD) {
        if (same) {
            AppendInOrder(pts, A, C, B, D);
            return 45;
        }
        AppendInOrder(pts, C, B, D, A);
        return 46;
    }
    const AcGeLineSeg3d segmentAB(A, B);
    if (segmentAB.isOn(C) && segmentAB.isOn(D)) {
        if (same) {
            AppendInOrder(pts, A, C, D, B);
            return 47;
        }
        AppendInOrder(pts, A, D, C, B);
        return 48;
    }
    return 4;
}

int CVQGeoOpr::CombineLine(CVqGeCurve c1, CVqGeCurve c2, CVqGeCurve& out) {
    if (c1.m_pCurve == nullptr || c2.m_pCurve == nullptr || c1.IsArc() || c2.IsArc()) return 0;
    AcGePoint3dArray pts;
    const int relation = GetPointsRelation(OnXY(c1.GetStartPoint()), OnXY(c1.GetEndPoint()),
                                           OnXY(c2.GetStartPoint()), OnXY(c2.GetEndPoint()), pts);
    if (relation == 0 || pts.length() < 2) return 0;
    out = CVqGeCurve(pts.first().convert2d(), pts.last().convert2d(), 0.0);
    return 1;
}

int CVQGeoOpr::CombineLine(AcDbObjectId id1, AcDbObjectId id2, CVqGeCurve& out) {
    return CombineLine(CVqGeCurve(id1), CVqGeCurve(id2), out);
}

int CVQGeoOpr::CombineLine(const AcDbObjectIdArray& ids, CArray<CVqGeCurve>& out) {
    if (ids.isEmpty()) return 1;
    CArray<CVqGeCurve> curves;
    for (int i = 0; i < ids.length(); ++i) {
        CVqGeCurve curve(ids[i]);
        if (curve.m_pCurve != nullptr) curves.Add(curve);
    }
    // Every join leaves one edge fewer, so the passes end.
    bool joined = true;
    while (joined) {
        joined = false;
        for (int i = 0; i < curves.GetSize(); ++i) {
            for (int j = i + 1; j < curves.GetSize();) {
                CVqGeCurve combined;
                if (CombineLine(curves[i], curves[j], combined)) {
                    curves.Add(combined);
                    curves.RemoveAt(j);
                    curves.RemoveAt(i);
                    joined = true;
                    j = i + 1;
                } else {
                    ++j;
                }
            }
        }
    }
    out.Copy(curves);
    return 1;
}
