#pragma once
// ViewportFun: named views of a drawing (records of its view table).

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGePoint3d.h"
#include "host/mfc/CString.h"

class AcDbDatabase;
class AcDbViewTableRecord;

namespace ViewportFun {

// 1 with `id` set when the view table has a view of that name; 0 otherwise and for a null
// database.
VQ_EXPORT int HasView(AcDbDatabase* db, CString name, AcDbObjectId& id);
// Files `record` in the view table unless a view called `name` exists: then the result is
// 1 with the existing view's id and the record stays the caller's. Filed, the record is
// closed and the result is 1. 0 for a null database, a table that does not open or a record
// the table refuses (which stays the caller's). The record's own name is the caller's to set.
VQ_EXPORT int CreateView(AcDbDatabase* db, CString name, AcDbViewTableRecord* record,
                         AcDbObjectId& id);
// Makes the named view the host's current view; 0 when there is no such view or the host
// refuses it.
VQ_EXPORT int SetCurView(AcDbDatabase* db, CString name);
// The same with the view looking at `target`; the view record itself is not changed.
VQ_EXPORT int SetCurView(AcDbDatabase* db, CString name, AcGePoint3d target);

}  // namespace ViewportFun
