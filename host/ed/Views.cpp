#include "host/ed/Views.h"

#include <map>
#include <memory>

#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/ed/SystemVariables.h"

namespace vqed {
namespace {

struct PixelRect {
    int left, bottom, right, top;
};

struct Screen {
    std::map<int, PixelRect> viewports{{2, {0, 0, kScreenWidth, kScreenHeight}}};
    std::map<int, std::unique_ptr<AcGsView>> views;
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

}  // namespace

const std::vector<ViewCall>& ViewCalls() { return TheScreen().calls; }

void ResetScreen() { TheScreen() = Screen(); }

void SetScreenViewport(int number, int left, int bottom, int right, int top) {
    TheScreen().viewports[number] = {left, bottom, right, top};
}

void RemoveScreenViewport(int number) {
    TheScreen().viewports.erase(number);
    TheScreen().views.erase(number);
}

void ResetScreenViewports() {
    TheScreen().viewports.clear();
    TheScreen().views.clear();
}

void MakeScreenViewportCurrent(int number) {
    resbuf value{};
    value.restype = RTSHORT;
    value.resval.rint = static_cast<short>(number);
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

}  // namespace vqed

bool acgsGetViewportInfo(int number, int& left, int& bottom, int& right, int& top) {
    auto found = vqed::TheScreen().viewports.find(number);
    if (found == vqed::TheScreen().viewports.end()) return false;
    left = found->second.left;
    bottom = found->second.bottom;
    right = found->second.right;
    top = found->second.top;
    return true;
}

AcGsView* acgsGetGsView(int number, bool createIfNone) {
    if (!vqed::HasViewport(number)) return nullptr;
    std::unique_ptr<AcGsView>& view = vqed::TheScreen().views[number];
    if (view == nullptr && createIfNone) view = std::make_unique<AcGsView>(number);
    return view.get();
}

bool acgsSetViewParameters(int number, const AcGsView* view, bool /*regenerate*/, bool /*rescale*/,
                           bool /*sync*/) {
    vqed::RecordViewCall(vqed::Call(L"acgsSetViewParameters", number));
    return view != nullptr && vqed::HasViewport(number);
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
