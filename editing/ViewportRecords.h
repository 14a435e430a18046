#pragma once
// ViewportFun: single viewport records and the paper-space viewport.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGePoint2d.h"
#include "host/rx/AcadErrorStatus.h"

class AcDbDatabase;
class AcDbViewportTableRecord;

namespace ViewportFun {

// Files a new record in the viewport table of `db` and sets `id`. The record is done with
// afterwards: closed when it was filed, deleted when it was not. On failure the command
// line shows "\nERROR: could not add viewport to current space". The status is that of
// the table's opening or of the add (eNoDatabase for a null database).
VQ_EXPORT Acad::ErrorStatus AddViewport(AcDbViewportTableRecord* record, AcDbDatabase* db,
                                        AcDbObjectId& id);
// Adds the record "test222" with corners (400, 400)-(800, 800) to the working database;
// 1 when it was filed, else 0.
VQ_EXPORT int CreateViewport(AcDbObjectId& id);
// The view centre, width and height of a viewport record; 0 when the id does not open as
// one.
VQ_EXPORT int GetViewportInfo(AcDbObjectId vportId, AcGePoint2d& center, double& width,
                              double& height);
// Appends an 800 by 800 layout viewport centred on (400, 400) to the current drawing,
// switches it on, enters model space, makes that viewport current and zooms to the extents.
VQ_EXPORT void makeViewport();

}  // namespace ViewportFun
