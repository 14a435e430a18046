/*
 * Runs a drag with live preview and then moves the entities for real. The short overloads forward
 * to the longest one with move set to 1; it opens a DragSession and hands the drag dragsample,
 * which fills the preview matrix for a cursor position. dragsample has no parameter for the base
 * and reads it from DragState.
 */
#include "editing/CVqDrag.h"

#include "editing/DragSession.h"
#include "host/ed/CommandLine.h"
#include "host/ed/Ucs.h"
#include "host/rx/adscodes.h"

int CVqDrag::DbObjDragGen(const AcDbObjectIdArray& ids) {
    return DbObjDragGen(ids, AcGePoint3d::kOrigin);
}

int CVqDrag::DbObjDragGen(const AcDbObjectIdArray& ids, AcGePoint3d base) {
    AcGePoint3d target;
    return DbObjDragGen(ids, base, 1, target);
}

int CVqDrag::DbObjDragGen(const AcDbObjectIdArray& ids, AcGePoint3d base, int move,
                          AcGePoint3d& target) {
    try {
        VqDrag::DragSession session(ids, base);
        ads_point point = {0.0, 0.0, 0.0};
        const int result = session.drag(L"\n 请选择目标点:", dragsample, point);
        if (result == RTNORM) {
            target = VqDrag::AsPoint(point);
            if (move == 1) session.transformEntities(AcGeMatrix3d::translation(target - base));
        }
        return result;
    } catch (...) {
        acutPrintf(L"\n DbObjDragGen出错!");
        return RTFAIL;
    }
}

int CVqDrag::dragsample(ads_point point, ads_matrix matrix) {
    try {
        ads_point base;
        acdbUcs2Wcs(VqDrag::DragState().m_basePt, base, 0);
        // With the base at (10, 5) and the cursor at (13, 9) the preview shifts by (3, 4, 0).
        const AcGeVector3d shift(point[0] - base[0], point[1] - base[1], 0.0);
        VqDrag::ToAdsMatrix(AcGeMatrix3d::translation(shift), matrix);
        return RTNORM;
    } catch (...) {
        acutPrintf(L"\n dragsample出错!");
        return RTFAIL;
    }
}
