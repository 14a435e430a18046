/*
 * Adds a line to the working database with the CONTINUOUS linetype and a given colour, then
 * highlights it on screen. The line is written and closed first, then reopened by its id for the
 * highlight.
 */
#include "editing/DashedLine.h"

#include <cstdint>
#include <memory>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/CommandLine.h"
#include "support/arxbase/GUtilDb.h"

namespace VqFun {
namespace ent {

namespace {

AcDbObjectId ContinuousLinetype(AcDbDatabase* database) {
    AcDbObjectId id;
    AcDbLinetypeTable* table = nullptr;
    if (database->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return id;
    table->getAt(L"CONTINUOUS", id);
    table->close();
    return id;
}

}  // namespace

int CreateDashedLine(const AcGePoint3d& p1, const AcGePoint3d& p2, int colorIndex,
                     AcDbObjectId& id) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) {
        acedAlert(L"No database!");
        return 0;
    }
    const AcDbObjectId linetype = ContinuousLinetype(database);
    auto line = std::make_unique<AcDbLine>(p1, p2);
    // Until the append succeeds the unique_ptr owns the line and deletes it on failure.
    if (CGUtilDb::append(line.get(), id) == 0) return 0;
    // The appended line is still open for write.
    AcDbLine* appended = line.release();
    appended->setLinetype(linetype);
    appended->setColorIndex(static_cast<std::uint16_t>(colorIndex));
    // Closed before the reopening below, since an object open for write cannot be opened for read.
    appended->close();
    AcDbEntity* shown = nullptr;
    if (acdbOpenObject(shown, id, AcDb::kForRead) == Acad::eOk) {
        shown->highlight();
        shown->close();
    }
    // The line counts as created even when it could not be reopened for the highlight.
    return 1;
}

}  // namespace ent
}  // namespace VqFun
