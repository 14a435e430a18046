#include "editing/DragSession.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/CommandLine.h"
#include "host/ed/EditorInput.h"
#include "host/ed/GrDraw.h"
#include "host/ed/SelectionSets.h"
#include "host/ed/SystemVariables.h"
#include "host/rx/AcadErrorStatus.h"
#include "host/rx/adscodes.h"
#include "support/arxbase/CadSelection.h"

namespace VqDrag {
namespace {

// The UCS z axis of the working drawing; the world's without one.
AcGeVector3d UcsNormal() {
    const AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return AcGeVector3d::kZAxis;
    return database->ucsxdir().crossProduct(database->ucsydir());
}

void CopyPoint(const AcGePoint3d& from, double to[3]) {
    to[0] = from.x;
    to[1] = from.y;
    to[2] = from.z;
}

}  // namespace

CDocData& DragState() { return VqModule::DocDataManager().docData(); }

DragSession::DragSession(const AcDbObjectIdArray& ids, const AcGePoint3d& base) {
    CDocData& state = DragState();
    state.m_normal = UcsNormal();
    CopyPoint(base, state.m_basePt);
    resbuf lastPoint{};
    lastPoint.restype = RT3DPOINT;
    CopyPoint(base, lastPoint.resval.rpoint);
    acedSetVar(L"LASTPOINT", &lastPoint);
    state.m_bFirst = 1;
    m_hasSet = VqFun::cad::ChangeID2SS(ids, m_set) != 0;
}

DragSession::~DragSession() {
    if (m_hasSet) acedSSFree(m_set);
}

int DragSession::drag(const wchar_t* prompt, AcedDragCallback callback, ads_point result) {
    return acedDragGen(m_set, prompt, 0, callback, result);
}

void DragSession::transformEntities(const AcGeMatrix3d& transform) const {
    AcDbObjectIdArray entities;
    if (!m_hasSet || VqFun::cad::ChangeSS2ID(m_set, entities) != RTNORM) return;
    for (int i = 0; i < entities.length(); ++i) {
        AcDbEntity* entity = nullptr;
        const Acad::ErrorStatus status = acdbOpenAcDbEntity(entity, entities[i], AcDb::kForWrite);
        if (status != Acad::eOk) {
            acutPrintf(L"\nFailed to open entity because:%s", acadErrorStatusText(status));
            continue;
        }
        entity->transformBy(transform);
        entity->close();
    }
}

void DrawRubberBand(const double from[3], const double to[3]) { acedGrDraw(from, to, -1, 0); }

void RemoveLastRubberBand() {
    const CDocData& state = DragState();
    if (state.m_bFirst == 0) DrawRubberBand(state.m_basePt, state.m_lastPt);
}

void DrawRubberBandTo(const ads_point cursor) {
    CDocData& state = DragState();
    DrawRubberBand(state.m_basePt, cursor);
    for (int i = 0; i < 3; ++i) state.m_lastPt[i] = cursor[i];
}

CString TypedInput() {
    wchar_t text[kAcedInputBufferLength] = {};
    if (acedGetInput(text, kAcedInputBufferLength) != RTNORM) return CString();
    return CString(text);
}

void ToAdsMatrix(const AcGeMatrix3d& transform, ads_matrix matrix) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            matrix[row][column] = transform.entry[row][column];
    }
}

AcGePoint3d AsPoint(const double xyz[3]) { return AcGePoint3d(xyz[0], xyz[1], xyz[2]); }

}  // namespace VqDrag
