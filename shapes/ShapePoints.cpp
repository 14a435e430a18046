// Points of shape descriptions and point lists from text.

#include "host/mfc/CStringArray.h"
#include "shapes/CreateEntityPubFun.h"
#include "support/baseclass/Calc.h"
#include "support/baseclass/TextSplit.h"
#include "support/logicdata/VQVectorEntityInfo_Pt.h"

namespace CreateEntityPubFun {

namespace {

CString WithRepeatVariables(CString text, const CString& n, const CString& i, const CString& j) {
    // The order matters: replacing the bare N first would also hit the N inside "<N" and ">N" and
    // leave stray signs in the expression. With n = 5 and i = 2, "N*100+>N" becomes "5*100+2".
    text.Replace(L"<N", j);
    text.Replace(L">N", i);
    text.Replace(L"N", n);
    return text;
}

// Reads "a,b,c[,d];…": each part must have `pieces` pieces, the first three a point, a
// fourth the bulge.
int ReadPointList(const CString& text, int pieces, AcArray<AcGePoint3d>& pts,
                  AcArray<double>* bulges) {
    CStringArray parts;
    if (!vqcommon::SplitRegularFormat(text, L";", parts)) return 0;
    for (int k = 0; k < parts.GetSize(); ++k) {
        CStringArray values;
        // A part with too few or too many pieces ends the reading; points of the parts before it
        // stay in `pts`.
        if (vqcommon::Split(parts[k], L",", values) != pieces) return 0;
        pts.append(AcGePoint3d(vqcommon::Calc(values[0]), vqcommon::Calc(values[1]),
                               vqcommon::Calc(values[2])));
        // Piece 3 exists only when `pieces` is 4, so a bulge array may be passed only with that
        // count.
        if (bulges != nullptr) bulges->append(vqcommon::Calc(values[3]));
    }
    return 1;
}

}  // namespace

int GetPoint3d_PtInfo(const CVQVectorEntityInfo_Pt* pt, AcGePoint3d& out) {
    // On null `out` keeps its old value, so callers must check the result before using the point.
    if (pt == nullptr) return 0;
    out.set(vqcommon::Calc(pt->GetPtX()), vqcommon::Calc(pt->GetPtY()),
            vqcommon::Calc(pt->GetPtZ()));
    return 1;
}

int GetPoint3d_XHBPtInfo(const CVQVectorEntityInfo_Pt* pt, const CString& n, const CString& i,
                         const CString& j, AcGePoint3d& out) {
    if (pt == nullptr) return 0;
    // Each coordinate is substituted on a copy of its text, so the description stays unchanged and
    // can be evaluated again for the next copy.
    out.set(vqcommon::Calc(WithRepeatVariables(pt->GetPtX(), n, i, j)),
            vqcommon::Calc(WithRepeatVariables(pt->GetPtY(), n, i, j)),
            vqcommon::Calc(WithRepeatVariables(pt->GetPtZ(), n, i, j)));
    return 1;
}

int GetPoint3dArray(CString text, AcArray<AcGePoint3d>& pts) {
    return ReadPointList(text, 3, pts, nullptr);
}

int GetPoint3d_BulgeArray(CString text, AcArray<AcGePoint3d>& pts, AcArray<double>& bulges) {
    return ReadPointList(text, 4, pts, &bulges);
}

}  // namespace CreateEntityPubFun
