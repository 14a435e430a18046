/*
 * Models the editor's screen in memory and keeps it in step with the system variables. The view of
 * the current viewport lives in VIEWCTR and VIEWSIZE, those of the others in Screen::shown, and
 * MakeScreenViewportCurrent swaps between the two whenever CVPORT changes through it.
 * acgsSetViewParameters turns a pixel rectangle into a view, stores it in whichever place applies
 * and copies it to the matching "*Active" record. The view functions also append to a call list
 * that ViewCalls exposes.
 */
#include "host/ed/Views.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/SystemVariables.h"
#include "host/rx/adscodes.h"

namespace vqed {
namespace {

struct PixelRect {
    int left, bottom, right, top;
};

// What a viewport shows: the centre of its view and the height of drawing it spans.
struct ShownView {
    AcGePoint3d centre;
    double size = 0.0;
};

// Nearly all state sits in this one value, so ResetScreen can return to the start by assigning a
// fresh one. CVPORT, VIEWCTR, VIEWSIZE and SCREENSIZE are system variables and are not reset with
// it.
struct Screen {
    std::map<int, PixelRect> viewports{{2, {0, 0, kScreenWidth, kScreenHeight}}};
    // Owned here: a pointer handed out by acgsGetGsView is dead once its viewport is removed or
    // the viewports or the screen are reset.
    std::map<int, std::unique_ptr<AcGsView>> views;
    // The views of the viewports that are not current; the current one's is VIEWCTR and
    // VIEWSIZE.
    std::map<int, ShownView> shown;
    // Not tied to screen viewports, so ResetScreenViewports leaves these entries alone.
    std::map<AcDbDatabase*, AcDbObjectId> layoutViewports;
    std::vector<ViewCall> calls;
};

Screen& TheScreen() {
    static Screen screen;
    return screen;
}

bool HasViewport(int number) { return TheScreen().viewports.count(number) != 0; }

ViewCall Call(const wchar_t* function, int number) {
    ViewCall call;
    call.function = function;
    call.number = number;
    return call;
}

int CurrentViewportNumber() {
    resbuf value{};
    return acedGetVar(L"CVPORT", &value) == RTNORM ? value.resval.rint : 0;
}

bool ReadCurrentView(ShownView& view) {
    resbuf centre{};
    resbuf size{};
    if (acedGetVar(L"VIEWCTR", &centre) != RTNORM || acedGetVar(L"VIEWSIZE", &size) != RTNORM) {
        return false;
    }
    view.centre.set(centre.resval.rpoint[0], centre.resval.rpoint[1], centre.resval.rpoint[2]);
    view.size = size.resval.rreal;
    return true;
}

void SetCurrentView(const ShownView& view) {
    resbuf value{};
    value.restype = RT3DPOINT;
    value.resval.rpoint[0] = view.centre.x;
    value.resval.rpoint[1] = view.centre.y;
    value.resval.rpoint[2] = view.centre.z;
    SetSystemVariable(L"VIEWCTR", value);
    value.restype = RTREAL;
    value.resval.rreal = view.size;
    SetSystemVariable(L"VIEWSIZE", value);
}

// Width over height of a viewport's window; 1 for an empty window.
double AspectOf(const PixelRect& rect) {
    const int width = rect.right - rect.left;
    const int height = rect.top - rect.bottom;
    return width > 0 && height > 0 ? static_cast<double>(width) / height : 1.0;
}

// The view that shows the whole of the graphics view's rectangle, whose corners are display
// coordinates of the current view (pixels from the lower-left corner of the current
// viewport), in a viewport of that aspect, as a zoom to a window does. False when the
// current view cannot be read or the rectangle spans nothing.
bool ViewOfRectangle(const AcGsView& view, double aspect, ShownView& shown) {
    ShownView current;
    resbuf screen{};
    if (!ReadCurrentView(current) || acedGetVar(L"SCREENSIZE", &screen) != RTNORM) return false;
    const double screenWidth = screen.resval.rpoint[0];
    const double screenHeight = screen.resval.rpoint[1];
    // The comparisons are negated so that NaN is refused together with zero and negative values.
    if (!(current.size > 0.0) || !(screenHeight > 0.0)) return false;
    // VIEWSIZE is the height of drawing over the full SCREENSIZE height: a size of 300 on 600
    // pixels makes each pixel 0.5 units.
    const double unitsPerPixel = current.size / screenHeight;
    AcGePoint2d low;
    AcGePoint2d high;
    view.getViewport(low, high);
    // fabs allows the corners to come in either order.
    const double width = std::fabs(high.x - low.x) * unitsPerPixel;
    const double height = std::fabs(high.y - low.y) * unitsPerPixel;
    // The larger of the two heights shows the whole rectangle. One that is 400 units wide and 100
    // high, in a viewport of aspect 2, needs max(100, 200) = 200.
    shown.size = std::max(height, width / aspect);
    if (!(shown.size > 0.0) || !std::isfinite(shown.size)) return false;
    // The centre moves by the offset of the rectangle's middle from the screen's middle. On 800 by
    // 600 pixels at 0.5 units each, the rectangle (400, 300) to (800, 600) has its middle at (600,
    // 450), so the centre moves by (100, 75).
    shown.centre.set(
        current.centre.x + (0.5 * (low.x + high.x) - 0.5 * screenWidth) * unitsPerPixel,
        current.centre.y + (0.5 * (low.y + high.y) - 0.5 * screenHeight) * unitsPerPixel,
        current.centre.z);
    return true;
}

// The "*Active" record of the working database that describes the viewport: the screen
// numbers them from 2 in table order.
void DescribeInActiveRecord(int number, const ShownView& shown, double aspect) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbViewportTable* table = nullptr;
    if (database == nullptr || database->getViewportTable(table, AcDb::kForRead) != Acad::eOk) {
        return;
    }
    const std::vector<AcDbObjectId> active = ViewportRecordsNamed(*table, L"*Active");
    table->close();
    // A number below 2 wraps to a huge index here, but the next test turns it away before the
    // index is used.
    const std::size_t index = static_cast<std::size_t>(number - 2);
    if (number < 2 || index >= active.size()) return;
    AcDbViewportTableRecord* record = nullptr;
    if (acdbOpenObject(record, active[index], AcDb::kForWrite) != Acad::eOk) return;
    // The record's centre is measured in the view plane from the target.
    const AcGePoint3d target = record->target();
    record->setCenterPoint(AcGePoint2d(shown.centre.x - target.x, shown.centre.y - target.y));
    record->setHeight(shown.size);
    // The width follows from the viewport's own aspect, so the record describes the same shape as
    // the window.
    record->setWidth(shown.size * aspect);
    record->close();
}

}  // namespace

const std::vector<ViewCall>& ViewCalls() { return TheScreen().calls; }

void ResetScreen() { TheScreen() = Screen(); }

void SetScreenViewport(int number, int left, int bottom, int right, int top) {
    // Replaces the rectangle of an existing viewport but leaves SCREENSIZE alone; that follows
    // when the viewport is next made current.
    TheScreen().viewports[number] = {left, bottom, right, top};
}

void RemoveScreenViewport(int number) {
    TheScreen().viewports.erase(number);
    TheScreen().views.erase(number);
    TheScreen().shown.erase(number);
}

void ResetScreenViewports() {
    TheScreen().viewports.clear();
    TheScreen().views.clear();
    TheScreen().shown.clear();
}

void MakeScreenViewportCurrent(int number) {
    // The view follows the viewport: the one left keeps its view, the one made current
    // shows the view it had.
    Screen& screen = TheScreen();
    const int left = CurrentViewportNumber();
    ShownView leftView;
    // The old view must be read before SetCurrentView overwrites it below. It is not kept when the
    // same viewport is chosen again, nor for one that is no longer on the screen, which would
    // leave an entry nobody owns.
    if (left != number && screen.viewports.count(left) != 0 && ReadCurrentView(leftView)) {
        screen.shown[left] = leftView;
    }
    auto kept = screen.shown.find(number);
    if (kept != screen.shown.end()) {
        SetCurrentView(kept->second);
        // The view is live in VIEWCTR and VIEWSIZE from here on, so the kept copy goes before it
        // can become stale.
        screen.shown.erase(kept);
    }
    resbuf value{};
    value.restype = RTSHORT;
    value.resval.rint = static_cast<short>(number);
    // CVPORT changes even for a number the screen does not have; in that case SCREENSIZE keeps its
    // former value.
    SetSystemVariable(L"CVPORT", value);
    auto found = TheScreen().viewports.find(number);
    if (found == TheScreen().viewports.end()) return;
    value.restype = RTPOINT;
    value.resval.rpoint[0] = found->second.right - found->second.left;
    value.resval.rpoint[1] = found->second.top - found->second.bottom;
    value.resval.rpoint[2] = 0.0;
    SetSystemVariable(L"SCREENSIZE", value);
}

void SetCurrentLayoutViewport(AcDbDatabase* database, AcDbObjectId viewportId) {
    TheScreen().layoutViewports[database] = viewportId;
}

void RecordViewCall(const ViewCall& call) { TheScreen().calls.push_back(call); }

std::vector<AcDbObjectId> ViewportRecordsNamed(const AcDbViewportTable& table,
                                               const wchar_t* name) {
    std::vector<AcDbObjectId> found;
    for (const AcDbObjectId& id : table.recordIds()) {
        AcDbViewportTableRecord* record = nullptr;
        // Each record is open only while its name is compared, so callers can reopen the returned
        // ids in any mode, also after closing the table.
        if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) continue;
        if (CString(record->name()).CompareNoCase(name) == 0) found.push_back(id);
        record->close();
    }
    return found;
}

}  // namespace vqed

bool acgsGetViewportInfo(int number, int& left, int& bottom, int& right, int& top) {
    auto found = vqed::TheScreen().viewports.find(number);
    // On false the four outputs are left untouched.
    if (found == vqed::TheScreen().viewports.end()) return false;
    left = found->second.left;
    bottom = found->second.bottom;
    right = found->second.right;
    top = found->second.top;
    return true;
}

AcGsView* acgsGetGsView(int number, bool createIfNone) {
    if (!vqed::HasViewport(number)) return nullptr;
    // Indexing adds an empty slot for a viewport without a view. A null slot counts as no view, so
    // a later call may still fill it.
    std::unique_ptr<AcGsView>& view = vqed::TheScreen().views[number];
    if (view == nullptr && createIfNone) view = std::make_unique<AcGsView>(number);
    return view.get();
}

bool acgsSetViewParameters(int number, const AcGsView* view, bool /*regenerate*/, bool /*rescale*/,
                           bool /*sync*/) {
    // Recorded before the checks, so refused calls appear in the list as well.
    vqed::RecordViewCall(vqed::Call(L"acgsSetViewParameters", number));
    auto& screen = vqed::TheScreen();
    auto viewport = screen.viewports.find(number);
    if (view == nullptr || viewport == screen.viewports.end()) return false;
    const double aspect = vqed::AspectOf(viewport->second);
    vqed::ShownView shown;
    // The rectangle is measured against the view that is current now, and nothing has been stored
    // yet, so a failure leaves every view unchanged.
    if (!vqed::ViewOfRectangle(*view, aspect, shown)) return false;
    if (number == vqed::CurrentViewportNumber()) {
        vqed::SetCurrentView(shown);
    } else {
        // A viewport that is not current keeps its new view here until MakeScreenViewportCurrent
        // moves it into the variables.
        screen.shown[number] = shown;
    }
    vqed::DescribeInActiveRecord(number, shown, aspect);
    return true;
}

Acad::ErrorStatus acedSetCurrentView(const AcDbViewTableRecord* record,
                                     AcDbViewport* /*viewport*/) {
    if (record == nullptr) return Acad::eNullObjectPointer;
    vqed::ViewCall call = vqed::Call(L"acedSetCurrentView", 0);
    const wchar_t* name = nullptr;
    if (record->getName(name) == Acad::eOk && name != nullptr) call.name = name;
    call.target = record->target();
    vqed::RecordViewCall(call);
    // The record's centre is measured in the view plane from the target.
    resbuf value{};
    value.restype = RT3DPOINT;
    // The offset in the view plane is added back to the target: target (10, 5) with record centre
    // (2, 3) gives VIEWCTR (12, 8).
    value.resval.rpoint[0] = call.target.x + record->centerPoint().x;
    value.resval.rpoint[1] = call.target.y + record->centerPoint().y;
    value.resval.rpoint[2] = call.target.z;
    vqed::SetSystemVariable(L"VIEWCTR", value);
    value.restype = RTREAL;
    value.resval.rreal = record->height();
    vqed::SetSystemVariable(L"VIEWSIZE", value);
    return Acad::eOk;
}

Acad::ErrorStatus acedSetCurrentVPort(int number) {
    if (number < 1) return Acad::eInvalidInput;
    vqed::RecordViewCall(vqed::Call(L"acedSetCurrentVPort", number));
    vqed::MakeScreenViewportCurrent(number);
    return Acad::eOk;
}

Acad::ErrorStatus acedVports2VportTableRecords() {
    vqed::RecordViewCall(vqed::Call(L"acedVports2VportTableRecords", 0));
    return Acad::eOk;
}

AcDbObjectId acdbGetCurVportId(AcDbDatabase* database) {
    auto& layoutViewports = vqed::TheScreen().layoutViewports;
    auto found = layoutViewports.find(database);
    return found != layoutViewports.end() ? found->second : AcDbObjectId();
}
