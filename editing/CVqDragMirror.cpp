/*
 * Asks for the second point of a mirror line while the entities are previewed mirrored.
 * DbObjDragGen_Mirror runs the drag and turns its result into a point, picked or typed;
 * dragsample_Mirror builds the mirror matrix for a cursor position and redraws the rubber band.
 * The callback keeps the last screen point in the drag state, to be compared on its next call.
 */
#include "editing/CVqDrag.h"
#include "editing/DragSession.h"
#include "host/ed/CommandLine.h"
#include "host/ed/EditorInput.h"
#include "host/mfc/CStringArray.h"
#include "host/mfc/WideConvert.h"
#include "host/rx/adscodes.h"
#include "support/arxbase/CadScreen.h"
#include "support/baseclass/TextChecks.h"
#include "support/baseclass/TextSplit.h"
#include "support/cadbase/VqCommonGeometry.h"
#include "support/cadbase/VqGeFun.h"

namespace {

// Typed coordinates "x,y,z": the numeric pieces among the first three set their
// coordinate, the others leave it at 0.
AcGePoint3d TypedPoint() {
    CStringArray pieces;
    vqcommon::Split(VqDrag::TypedInput(), L",", pieces);
    double xyz[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 3 && i < pieces.GetSize(); ++i) {
        // "12,abc,3" gives (12, 0, 3) and "12,3" gives (12, 3, 0); pieces after the third are
        // ignored.
        if (vqcommon::IsNumeric(pieces[i]) != 0) xyz[i] = _wtof(pieces[i]);
    }
    return VqDrag::AsPoint(xyz);
}

}  // namespace

int CVqDrag::DbObjDragGen_Mirror(const AcDbObjectIdArray& ids, AcGePoint3d base,
                                 AcGePoint3d& second) {
    try {
        VqDrag::DragSession session(ids, base);
        // Must come before the drag, as it applies to the next input request; it lets typed text
        // through as RTKWORD.
        acedInitGet(RSG_OTHER, nullptr);
        ads_point point = {0.0, 0.0, 0.0};
        const int result = session.drag(L"请输入第二点:", dragsample_Mirror, point);
        VqDrag::RemoveLastRubberBand();
        if (result == RTCAN || result == RTNONE) return RTCAN;
        if (result != RTNORM && result != RTKWORD) return result;
        // Set after the other results have returned, so a cancelled drag leaves the caller's point
        // alone.
        second = result == RTNORM ? VqDrag::AsPoint(point) : TypedPoint();
        return RTNORM;
    } catch (...) {
        acutPrintf(L"\n DbObjDragGen_Mirror出错!");
        return RTFAIL;
    }
}

int CVqDrag::dragsample_Mirror(ads_point point, ads_matrix matrix) {
    try {
        CDocData& state = VqDrag::DragState();
        const AcGePoint3d base = VqDrag::AsPoint(state.m_basePt);
        VqDrag::ToAdsMatrix(VqGeFun::GetMirrorMatrix(base, VqDrag::AsPoint(point) - base), matrix);
        AcGePoint3d screen;
        AcGePoint3d display;
        VqFun::cad::GetScreemPt(screen, display);
        // A changed view was drawn afresh, taking the old rubber band with it.
        if (vqcommon::Compare(screen, state.m_screenPt) == 1) VqDrag::RemoveLastRubberBand();
        state.m_bFirst = 0;
        VqDrag::DrawRubberBandTo(point);
        // Stored after the comparison above; stored earlier, it would make every view look
        // unchanged.
        state.m_screenPt = screen;
        return RTNORM;
    } catch (...) {
        acutPrintf(L"\n dragsample_Mirror出错!");
        return RTFAIL;
    }
}
