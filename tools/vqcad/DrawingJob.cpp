#include "tools/vqcad/DrawingJob.h"

#include <cstdio>
#include <memory>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbHandle.h"
#include "host/db/files/DrawingFiles.h"
#include "host/ed/AcApDocManager.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/Transcript.h"
#include "host/mfc/Utf8.h"
#include "host/rx/LoadedModules.h"
#include "support/arxbase/VqAcDbOpenAction.h"
#include "tools/vqcad/OutlineOf.h"
#include "tools/vqcad/OutputFile.h"

namespace vqcad {

namespace {

// Finds the polyline of model space with the given handle text: an empty result and its id,
// or the reason why the handle names none that the job takes.
std::string FindPolyline(AcDbDatabase& database, const std::string& handleText, bool closedOnly,
                         AcDbObjectId& id) {
    const std::string named = "the handle \"" + handleText + "\"";
    AcDbHandle handle;
    if (!handle.fromString(vqmfc::Utf8ToWide(handleText).c_str())) return named + " is no handle";
    if (database.getAcDbObjectId(id, false, handle) != Acad::eOk || id.isErased()) {
        return "no object has " + named;
    }
    const OpenOutline outline(id, AcDb::kForRead);
    if (outline.polyline() == nullptr) {
        if (outline.oldStyle() != nullptr) {
            return "the polyline " + handleText + " is curve- or spline-fit";
        }
        return named + " names no polyline";
    }
    if (outline.entity()->ownerId() != database.modelSpaceId()) {
        return "the polyline " + handleText + " is not in model space";
    }
    if (closedOnly && !outline.polyline()->isClosed()) {
        return "the polyline " + handleText + " is not closed";
    }
    return {};
}

}  // namespace

int DrawingJob::fail(const std::string& what) const {
    std::fprintf(stderr, "vqcad %s: %s\n", name(), what.c_str());
    return 1;
}

int DrawingJob::runOnDrawing(const CommonOptions& options, const std::string& file,
                             const std::function<int(AcDbDatabase&)>& work) const {
    vqed::StartDocumentManager();
    AcRxLoadedModules modules;
    std::vector<std::string> paths = {options.modulePath};
    paths.insert(paths.end(), options.siblingModules.begin(), options.siblingModules.end());
    // Echoed, so that a module's own reason for refusing to start is seen.
    vqed::SetEcho(true);
    const Acad::ErrorStatus loaded = modules.load(paths);
    vqed::SetEcho(false);
    if (loaded != Acad::eOk) return fail(vqmfc::WideToUtf8(modules.error()));
    auto database = std::make_unique<AcDbDatabase>(false, true);
    vqdb::DrawingFileInfo info;
    CString message;
    int result = 1;
    if (vqdb::ReadDrawing(*database, vqmfc::Utf8ToWide(file).c_str(), info, message) != Acad::eOk) {
        fail(message.ToUtf8());
    } else {
        AcApDocument* document =
            acDocManager->createDocument(std::move(database), vqmfc::Utf8ToWide(file));
        acDocManager->setCurDocument(document);
        acdbHostApplicationServices()->setWorkingDatabase(document->database());
        vqed::SetEcho(true);
        result = work(*document->database());
        vqed::SetEcho(false);
        acDocManager->destroyAllDocuments();
    }
    if (modules.unload() != Acad::eOk) return fail(vqmfc::WideToUtf8(modules.error()));
    return result;
}

bool DrawingJob::saveAs(AcDbDatabase& database, const std::string& file) const {
    CString message;
    if (vqdb::SaveDrawing(database, vqmfc::Utf8ToWide(file).c_str(), false, message) != Acad::eOk) {
        fail(message.ToUtf8());
        return false;
    }
    return true;
}

bool DrawingJob::mayWrite(const std::string& input, const std::string& output) const {
    const std::string refused = RefusedOutput(input, output);
    if (!refused.empty()) fail(refused);
    return refused.empty();
}

bool DrawingJob::selectPolylines(AcDbDatabase& database, const std::string& file,
                                 const std::string& handleText, bool closedOnly,
                                 std::vector<AcDbObjectId>& polylines) const {
    polylines.clear();
    if (!handleText.empty()) {
        AcDbObjectId id;
        const std::string refused = FindPolyline(database, handleText, closedOnly, id);
        if (!refused.empty()) {
            fail(file + ": " + refused);
            return false;
        }
        polylines.push_back(id);
        return true;
    }
    CVqAcDbOpenAction<AcDbBlockTableRecord> space;
    if (space.OpenObject(database.modelSpaceId(), AcDb::kForRead) != Acad::eOk) {
        fail(file + ": model space cannot be read");
        return false;
    }
    for (AcDbObjectId id : space->entityIds()) {
        const OpenOutline outline(id, AcDb::kForRead);
        if (outline.polyline() == nullptr) continue;
        if (!closedOnly || outline.polyline()->isClosed()) polylines.push_back(id);
    }
    if (polylines.empty()) {
        fail(file + ": model space holds no " + (closedOnly ? "closed polyline" : "polyline"));
        return false;
    }
    return true;
}

std::string HandleText(AcDbObjectId id) { return id.handle().toString().ToUtf8(); }

}  // namespace vqcad
