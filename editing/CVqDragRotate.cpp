#include "editing/CVqDrag.h"
#include "editing/DragSession.h"
#include "host/ed/CommandLine.h"
#include "host/ed/EditorInput.h"
#include "host/ed/Ucs.h"
#include "host/mfc/WideConvert.h"
#include "host/rx/adscodes.h"
#include "support/baseclass/TextChecks.h"

namespace {

constexpr double kRadiansPerDegree = 3.141592653589793 / 180.0;

// Typed degrees in radians; 0 for text that is no number.
double TypedAngle() {
    const CString typed = VqDrag::TypedInput();
    return vqcommon::IsNumeric(typed) != 0 ? _wtof(typed) * kRadiansPerDegree : 0.0;
}

}  // namespace

int CVqDrag::DbObjDragGen_Rotate(const AcDbObjectIdArray& ids, double* base) {
    try {
        VqDrag::DragSession session(ids, VqDrag::AsPoint(base));
        acedInitGet(RSG_OTHER, nullptr);
        ads_point point = {0.0, 0.0, 0.0};
        const int result = session.drag(L"请输入旋转角度:", dragsample_Rotate, point);
        // A point gives the angle of its direction, typed text a number of degrees;
        // Esc, Enter and a drag that could not run give none.
        const bool rotate = result == RTNORM || result == RTKWORD;
        if (rotate) {
            const double angle = result == RTNORM ? acutAngle(base, point) : TypedAngle();
            ads_point centre;
            acdbUcs2Wcs(base, centre, 0);
            session.transformEntities(AcGeMatrix3d::rotation(angle, VqDrag::DragState().m_normal,
                                                             VqDrag::AsPoint(centre)));
        }
        VqDrag::RemoveLastRubberBand();
        return rotate ? RTNORM : RTFAIL;
    } catch (...) {
        acutPrintf(L"\n DbObjDragGen_Rotate出错!");
        return RTFAIL;
    }
}

int CVqDrag::dragsample_Rotate(ads_point point, ads_matrix matrix) {
    try {
        CDocData& state = VqDrag::DragState();
        const AcGePoint3d base = VqDrag::AsPoint(state.m_basePt);
        const AcGeVector3d toCursor = VqDrag::AsPoint(point) - base;
        // The direction angle of the cursor seen from the base.
        const double angle = toCursor.isZeroLength()
                                 ? 0.0
                                 : toCursor.angleTo(AcGeVector3d::kXAxis, -AcGeVector3d::kZAxis);
        VqDrag::ToAdsMatrix(AcGeMatrix3d::rotation(angle, state.m_normal, base), matrix);
        VqDrag::RemoveLastRubberBand();
        state.m_bFirst = 0;
        VqDrag::DrawRubberBandTo(point);
        return RTNORM;
    } catch (...) {
        acutPrintf(L"\n dragsample_Rotate出错!");
        return RTFAIL;
    }
}
