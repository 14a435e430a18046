#pragma once
// The screen: its viewports (numbered as the CVPORT variable numbers them, each with a
// window rectangle in pixels), their graphics views, and the view calls, all recorded.
// At the start the screen has one viewport, number 2, of the whole screen.

#include <string>
#include <vector>

#include "host/db/core/AcDbObjectId.h"
#include "host/ed/AcGsView.h"
#include "host/ge/AcGePoint3d.h"
#include "host/rx/AcadErrorStatus.h"

class AcDbDatabase;
class AcDbViewportTable;
class AcDbViewTableRecord;
class AcDbViewport;

// The window rectangle of a screen viewport in pixels; false when there is no such viewport.
bool acgsGetViewportInfo(int number, int& left, int& bottom, int& right, int& top);
// The graphics view of a screen viewport, made when missing if `createIfNone`; null when the
// screen has no viewport of that number or it has no view and none is to be made.
AcGsView* acgsGetGsView(int number, bool createIfNone);
// Shows in the viewport the whole of the view's rectangle (its corners in display
// coordinates of the current view), as a zoom to a window does: the viewport's view gets
// that centre and the height that fits the rectangle in the viewport's window. For the
// current viewport VIEWCTR and VIEWSIZE change; the working database's "*Active" record of
// the viewport follows. False, with nothing changed, for an unknown viewport, a null view,
// a rectangle that spans nothing or a current view that cannot be read.
bool acgsSetViewParameters(int number, const AcGsView* view, bool regenerate, bool rescale,
                           bool sync);
// Makes a named view current (VIEWCTR and VIEWSIZE follow it); eNullObjectPointer for a
// null record.
Acad::ErrorStatus acedSetCurrentView(const AcDbViewTableRecord* record, AcDbViewport* viewport);
// Makes the viewport of that number current (CVPORT); eInvalidInput for a number below 1.
Acad::ErrorStatus acedSetCurrentVPort(int number);
// Copies the screen's viewports into the viewport table of the working database. Its
// "*Active" records already describe the screen here, so only the call is recorded.
Acad::ErrorStatus acedVports2VportTableRecords();
// The current layout viewport of a database, or null (set by the host with
// vqed::SetCurrentLayoutViewport).
AcDbObjectId acdbGetCurVportId(AcDbDatabase* database);

namespace vqed {

// The screen's size in pixels.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

struct ViewCall {
    std::wstring function;  // "acgsSetViewParameters", "acedSetCurrentView", ...
    int number = 0;         // viewport number, where the call has one
    std::wstring name;      // the view's name (acedSetCurrentView)
    AcGePoint3d target;     // the view's target (acedSetCurrentView)
};
const std::vector<ViewCall>& ViewCalls();

// The screen as at the start, with no views and no recorded calls.
void ResetScreen();
void SetScreenViewport(int number, int left, int bottom, int right, int top);
void RemoveScreenViewport(int number);
// No screen viewports (and no graphics views) until new ones are set.
void ResetScreenViewports();
// Makes a viewport current: CVPORT, and SCREENSIZE when the screen has that viewport; the
// view (VIEWCTR, VIEWSIZE) becomes the one last shown in it, if it was ever left.
void MakeScreenViewportCurrent(int number);
void SetCurrentLayoutViewport(AcDbDatabase* database, AcDbObjectId viewportId);
void RecordViewCall(const ViewCall& call);
// The live records of the viewport table with that name (letter case ignored), in table
// order.
std::vector<AcDbObjectId> ViewportRecordsNamed(const AcDbViewportTable& table, const wchar_t* name);

}  // namespace vqed
