// The view commands: "-VPORTS" with "R" (restore a saved viewport configuration) and "ZOOM"
// with "E" (extents).

#include <algorithm>
#include <memory>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/CommandLine.h"
#include "host/ed/Commands.h"
#include "host/ed/SystemVariables.h"
#include "host/ed/Views.h"
#include "host/gi/ShownEntities.h"

namespace vqed {
namespace {

int InvalidOption() {
    acutPrintf(L"\nInvalid option keyword.\n");
    return RTERROR;
}

resbuf Point(short type, double x, double y, double z = 0.0) {
    resbuf value{};
    value.restype = type;
    value.resval.rpoint[0] = x;
    value.resval.rpoint[1] = y;
    value.resval.rpoint[2] = z;
    return value;
}

// The screen shows one viewport per record, numbered from 2 in table order, the first
// current.
void ShowConfiguration(const std::vector<AcDbObjectId>& records) {
    // Clearing first drops the old rectangles, graphics views and kept views, so that higher
    // numbers from a larger configuration do not linger.
    ResetScreenViewports();
    int number = 2;
    for (const AcDbObjectId& id : records) {
        AcDbViewportTableRecord* record = nullptr;
        // A record that cannot be opened uses up no number, so the viewports stay numbered without
        // gaps.
        if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) continue;
        const AcGePoint2d low = record->lowerLeftCorner();
        const AcGePoint2d high = record->upperRightCorner();
        record->close();
        // The corners are fractions of the screen: on 800 by 600 pixels, (0.5, 0) to (1, 1)
        // becomes left 400, bottom 0, right 800, top 600. The casts drop any part of a pixel.
        SetScreenViewport(number++, static_cast<int>(low.x * kScreenWidth),
                          static_cast<int>(low.y * kScreenHeight),
                          static_cast<int>(high.x * kScreenWidth),
                          static_cast<int>(high.y * kScreenHeight));
    }
    // This has to follow the loop, because SCREENSIZE is taken from the rectangle of viewport 2.
    MakeScreenViewportCurrent(2);
}

// The named configuration's records replace those of "*Active".
int RestoreConfiguration(const std::wstring& name) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbViewportTable* table = nullptr;
    if (database == nullptr || database->getViewportTable(table, AcDb::kForWrite) != Acad::eOk) {
        return RTERROR;
    }
    // The ids are gathered before anything is erased or added, so the loops below do not walk a
    // table while changing it.
    const std::vector<AcDbObjectId> saved = ViewportRecordsNamed(*table, name.c_str());
    if (saved.empty()) {
        table->close();
        acutPrintf(L"\nCannot find viewport configuration %s.\n", name.c_str());
        return RTERROR;
    }
    // Restoring "*Active" itself skips the replacement, since the records to copy would be the
    // very ones erased.
    if (CString(name.c_str()).CompareNoCase(L"*Active") != 0) {
        for (const AcDbObjectId& id : ViewportRecordsNamed(*table, L"*Active")) {
            AcDbViewportTableRecord* active = nullptr;
            if (acdbOpenObject(active, id, AcDb::kForWrite) != Acad::eOk) continue;
            active->erase();
            active->close();
        }
        for (const AcDbObjectId& id : saved) {
            AcDbViewportTableRecord* record = nullptr;
            if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) continue;
            // The copy is owned here until the table accepts it. If cloning, renaming or adding
            // fails, the unique_ptr deletes it and the remaining records are still tried; after a
            // successful add, release() gives up ownership and the new record is closed.
            std::unique_ptr<AcDbViewportTableRecord> copy(
                AcDbViewportTableRecord::cast(record->clone()));
            record->close();
            if (copy == nullptr || copy->setName(L"*Active") != Acad::eOk ||
                table->add(copy.get()) != Acad::eOk) {
                continue;
            }
            copy.release()->close();
        }
    }
    // Looked up again because the copies have ids of their own, which `saved` does not contain.
    const std::vector<AcDbObjectId> active = ViewportRecordsNamed(*table, L"*Active");
    table->close();
    ShowConfiguration(active);
    return RTNORM;
}

// The view of the current viewport fits the extents of what model space shows.
int ZoomExtents() {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbExtents extents;
    bool any = false;
    const AcDbObjectIdArray shown = vqgi::ShownModelSpaceEntities(database);
    for (int i = 0; i < shown.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, shown[i], AcDb::kForRead) != Acad::eOk) continue;
        AcDbExtents own;
        // An entity that cannot report its extents is left out rather than failing the zoom.
        if (entity->getGeomExtents(own) == Acad::eOk) {
            extents.addExt(own);
            any = true;
        }
        entity->close();
    }
    // With nothing to measure, the view stays as it is and the command still succeeds.
    if (!any) return RTNORM;
    resbuf screen{};
    acedGetVar(L"SCREENSIZE", &screen);
    const AcGePoint3d low = extents.minPoint();
    const AcGePoint3d high = extents.maxPoint();
    const double width = screen.resval.rpoint[0];
    const double height = screen.resval.rpoint[1];
    const double aspect = width > 0.0 && height > 0.0 ? width / height : 1.0;
    // VIEWSIZE is a height, so the width is first turned into the height that would show it.
    // Extents 400 wide and 100 high on a 4:3 screen need max(100, 300) = 300.
    const double size = std::max(high.y - low.y, (high.x - low.x) / aspect);
    SetSystemVariable(L"VIEWCTR", Point(RT3DPOINT, 0.5 * (low.x + high.x), 0.5 * (low.y + high.y),
                                        0.5 * (low.z + high.z)));
    resbuf viewSize{};
    viewSize.restype = RTREAL;
    // A single point has extents of zero size; a height of 1 stands in, because a view cannot have
    // height zero.
    viewSize.resval.rreal = size > 0.0 ? size : 1.0;
    SetSystemVariable(L"VIEWSIZE", viewSize);
    return RTNORM;
}

}  // namespace

int RunVportsCommand(const std::vector<CommandItem>& items) {
    // The size is tested first, so that both items exist when they are read, and the name is used
    // only if it came as a string.
    if (items.size() < 2 || CommandOption(items[0]) != L"R" || items[1].type != RTSTR) {
        return InvalidOption();
    }
    return RestoreConfiguration(items[1].text);
}

int RunZoomCommand(const std::vector<CommandItem>& items) {
    if (items.empty()) return InvalidOption();
    const std::wstring option = CommandOption(items[0]);
    if (option != L"E" && option != L"EXTENTS") return InvalidOption();
    return ZoomExtents();
}

}  // namespace vqed
