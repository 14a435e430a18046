#pragma once
// ViewportFun: the current viewport, its number, window and view, and the kind of the
// current view.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGePoint3d.h"

class AcDbDatabase;

namespace ViewportFun {

// The kind of the current view.
enum ViewType {
    kViewNone = 0,    // none, or the paper space itself
    kViewTiled = 1,   // a tiled viewport of model space
    kViewLayout = 2,  // a viewport of a paper-space layout
};

// `number` becomes the system variable "CVPORT" (0 when it cannot be read); nonzero when
// it was read.
VQ_EXPORT int GetCurrentViewportNumber(AcDbDatabase* db, int& number);
// The current viewport's window rectangle in pixels; 0 when there is none.
VQ_EXPORT int GetCurrentViewportSize(int& left, int& right, int& top, int& bottom);
// Its size in pixels: right - left - 1 by top - bottom - 1; 0 when there is none.
VQ_EXPORT int GetCurrentViewportSize(int& width, int& height);
// The current view: centre "VIEWCTR", height "VIEWSIZE", width the height stretched by the
// viewport's aspect ("SCREENSIZE" x over y).
VQ_EXPORT void GetCurViewportInfo(AcGePoint2d& center, double& width, double& height);
// Shows the rectangle of that centre and size in viewport `number` (its graphics view is
// made when missing); 0 when the viewport has no view, else the host's answer.
VQ_EXPORT int SetCurrentViewportSize(int number, const AcGePoint3d& center, double width,
                                     double height);
// 1 with `id` set when the viewport table has the record "*Active".
VQ_EXPORT int GetCurrentViewId(AcDbDatabase* db, AcDbObjectId& id);
// The current view's id and kind: with model space tiled the "*Active" record (after the
// screen's viewports are copied into the table), kind 1; otherwise the current layout
// viewport, kind 2, or kind 0 for the paper space itself or a viewport that does not open.
// A null database gives the null id and kind 0.
VQ_EXPORT AcDbObjectId GetCurrentViewId(AcDbDatabase* db, ViewType& type);

}  // namespace ViewportFun
