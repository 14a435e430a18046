/*
 * Reads and sets the viewport the user is working in, through system variables, the graphics
 * system and the viewport table. The number in CVPORT leads to the window rectangle and its size,
 * while the view's centre and height come from variables of their own. GetCurrentViewId with a
 * type sorts the current view into tiled or layout and uses the plain lookup of the "*Active"
 * record for the tiled case.
 */
#include "editing/CurrentViewport.h"

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/ed/Views.h"
#include "support/arxbase/CadScreen.h"
#include "support/arxbase/VQSystemVar.h"
#include "support/arxbase/VqAcDbOpenAction.h"

namespace ViewportFun {

int GetCurrentViewportNumber(AcDbDatabase* /*db*/, int& number) {
    number = 0;
    return CVQSystemVar().GetVar(L"CVPORT", number);
}

int GetCurrentViewportSize(int& left, int& right, int& top, int& bottom) {
    int number = 0;
    if (CVQSystemVar().GetVar(L"CVPORT", number) == 0) return 0;
    // The host takes left, bottom, right, top, an order other than this function's.
    return acgsGetViewportInfo(number, left, bottom, right, top) ? 1 : 0;
}

int GetCurrentViewportSize(int& width, int& height) {
    int left = 0, right = 0, top = 0, bottom = 0;
    if (GetCurrentViewportSize(left, right, top, bottom) == 0) return 0;
    width = right - left - 1;
    height = top - bottom - 1;
    return 1;
}

void GetCurViewportInfo(AcGePoint2d& center, double& width, double& height) {
    const CVQSystemVar variables;
    AcGePoint3d viewCenter;
    AcGePoint3d screen;
    double size = 0.0;
    variables.GetVar(L"VIEWCTR", viewCenter);
    variables.GetVar(L"VIEWSIZE", size);
    variables.GetVar(L"SCREENSIZE", screen);
    center.set(viewCenter.x, viewCenter.y);
    height = size;
    // A view 100 units high on a screen of 1600 by 800 is 200 wide.
    width = size * screen.x / screen.y;
}

int SetCurrentViewportSize(int number, const AcGePoint3d& center, double width, double height) {
    AcGsView* view = acgsGetGsView(number, true);
    if (view == nullptr) return 0;
    const AcGePoint2d lowerLeft(center.x - width / 2, center.y - height / 2);
    const AcGePoint2d upperRight(center.x + width / 2, center.y + height / 2);
    view->setViewport(VqFun::cad::CcsToDcs(lowerLeft), VqFun::cad::CcsToDcs(upperRight));
    // Invalidating first marks the view as needing a redraw, which update then carries out.
    view->invalidate();
    view->update();
    return acgsSetViewParameters(number, view, true, true, false) ? 1 : 0;
}

int GetCurrentViewId(AcDbDatabase* db, AcDbObjectId& id) {
    AcDbViewportTable* table = nullptr;
    if (db == nullptr || db->getViewportTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbObjectId active;
    const bool has = table->getAt(L"*Active", active) == Acad::eOk;
    table->close();
    if (has) id = active;
    return has ? 1 : 0;
}

AcDbObjectId GetCurrentViewId(AcDbDatabase* db, ViewType& type) {
    type = kViewNone;
    AcDbObjectId id;
    if (db == nullptr) return id;
    if (db->tilemode()) {
        // Copies the screen's present viewports into the table first; otherwise the record found
        // could be out of date.
        acedVports2VportTableRecords();
        GetCurrentViewId(db, id);
        type = kViewTiled;
        return id;
    }
    id = acdbGetCurVportId(db);
    CVqAcDbOpenAction<AcDbViewport> viewport;
    // Number 1 is the paper space sheet itself, so its id is returned with kViewNone.
    if (viewport.OpenObject(id, AcDb::kForRead) == Acad::eOk && viewport->number() != 1) {
        type = kViewLayout;
    }
    return id;
}

}  // namespace ViewportFun
