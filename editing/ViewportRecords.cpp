/*
 * Files viewport records in a drawing's table, reads the view of one back, and puts a layout
 * viewport into the current drawing. CreateViewport builds a record and hands it to AddViewport,
 * which files it through FileViewport and then closes or deletes it, so the record pointer must
 * not be used afterwards, whatever the status. makeViewport stands apart: it appends an entity and
 * then drives the editor with commands.
 */
#include "editing/ViewportRecords.h"

#include <memory>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/entities/AcDbViewport.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/CommandLine.h"
#include "host/ed/Commands.h"
#include "host/ed/Views.h"
#include "support/arxbase/GUtilDb.h"
#include "support/arxbase/VqAcDbOpenAction.h"

namespace ViewportFun {
namespace {

// Sets `id` only when the add succeeds, and closes the table on either outcome of the add. The
// record stays with the caller, who has to close or delete it.
Acad::ErrorStatus FileViewport(AcDbViewportTableRecord* record, AcDbDatabase* db,
                               AcDbObjectId& id) {
    if (db == nullptr) return Acad::eNoDatabase;
    AcDbViewportTable* table = nullptr;
    const Acad::ErrorStatus status = db->getViewportTable(table, AcDb::kForWrite);
    if (status != Acad::eOk) return status;
    AcDbObjectId added;
    const Acad::ErrorStatus addStatus = table->add(added, record);
    table->close();
    if (addStatus == Acad::eOk) id = added;
    return addStatus;
}

}  // namespace

Acad::ErrorStatus AddViewport(AcDbViewportTableRecord* record, AcDbDatabase* db, AcDbObjectId& id) {
    const Acad::ErrorStatus status = FileViewport(record, db, id);
    if (status != Acad::eOk) acutPrintf(L"\nERROR: could not add viewport to current space");
    // A record that is in no database ends with its close: it is deleted.
    if (record != nullptr && record->isNewObject()) {
        delete record;
    } else if (record != nullptr) {
        record->close();
    }
    return status;
}

int CreateViewport(AcDbObjectId& id) {
    auto* record = new AcDbViewportTableRecord();
    record->setName(L"test222");
    record->setLowerLeftCorner(AcGePoint2d(400.0, 400.0));
    record->setUpperRightCorner(AcGePoint2d(800.0, 800.0));
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    return AddViewport(record, db, id) == Acad::eOk ? 1 : 0;
}

int GetViewportInfo(AcDbObjectId vportId, AcGePoint2d& center, double& width, double& height) {
    CVqAcDbOpenAction<AcDbViewportTableRecord> record;
    if (record.OpenObject(vportId, AcDb::kForRead) != Acad::eOk) return 0;
    center = record->centerPoint();
    width = record->width();
    height = record->height();
    return 1;
}

void makeViewport() {
    // The unique_ptr owns the viewport until append answers nonzero, which means success. From
    // then on the database owns it, so it is released and only closed; after a failure the pointer
    // deletes it.
    auto viewport = std::make_unique<AcDbViewport>();
    viewport->setCenterPoint(AcGePoint3d(400.0, 400.0, 0.0));
    viewport->setHeight(800.0);
    viewport->setWidth(800.0);
    viewport->setDatabaseDefaults();
    AcDbObjectId id;
    if (CGUtilDb::append(viewport.get(), id) != 0) viewport.release()->close();

    int number = 0;
    CVqAcDbOpenAction<AcDbViewport> appended;
    if (appended.OpenObject(id, AcDb::kForWrite) == Acad::eOk) {
        appended->setOn();
        number = appended->number();
    }
    // Closed before the commands run, because they work on this viewport and it must not still be
    // open for write.
    appended.CloseAction();

    acedCommand(RTSTR, L"_MSPACE", RTNONE);
    acedSetCurrentVPort(number);
    // The zoom acts on the current viewport, so it has to come after the one above was made
    // current.
    acedCommand(RTSTR, L"_ZOOM", RTSTR, L"_Extents", RTNONE);
}

}  // namespace ViewportFun
