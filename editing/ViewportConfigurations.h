#pragma once
// ViewportFun: tiled viewport configurations of model space. A configuration is the set of
// viewport table records that share a name, compared without regard to letter case; the
// host's own is "*Active". Records are walked in table order, erased ones skipped.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/mfc/CString.h"

class AcDbDatabase;

namespace ViewportFun {

// 1 when the viewport table has a record of that name.
VQ_EXPORT int IsHasViewport(AcDbDatabase* db, CString name);
// Empties `ids` and appends the records of the configuration; 1 when there is at least
// one, 0 when there is none or the table does not open.
VQ_EXPORT int GetViewports(AcDbDatabase* db, CString name, AcDbObjectIdArray& ids);
VQ_EXPORT int GetCurViewports(AcDbDatabase* db, AcDbObjectIdArray& ids);
// Empties `ids` and appends the records of the configuration that look straight down or
// up, (0, 0, ±1) within the global tolerance; 1 when there are two such records or more.
VQ_EXPORT int GetPlaneViewport(AcDbDatabase* db, CString name, AcDbObjectIdArray& ids);
// 1 when the configuration has two records or more.
VQ_EXPORT int IsMultiViewport(AcDbDatabase* db, CString name);
VQ_EXPORT int IsCurrentMultiViewport(AcDbDatabase* db);

// Collapses the configuration to one full-screen record: its first plane record when it
// has any, else its first record, gets the corners (0, 0)-(1, 1) and every other record is
// erased. Records that cannot be opened for write are left as they are. 0 when the table
// does not open, else 1. The screen is not told; the caller restores the configuration.
VQ_EXPORT int CombineViewport(AcDbDatabase* db, CString name);
VQ_EXPORT int CombineViewport(AcDbDatabase* db);

// The split of a left/right configuration of exactly two records. The left record has
// lower-left (0, 0) and upper-right y 1; the right one lower-left y 0 and upper-right
// (1, 1). SetLRViewRatio moves the split of those records to `ratio` and restores the
// configuration with "-VPORTS"; 0, with nothing done, unless 0.01 < ratio < 0.99 and the
// configuration has two records, else 1 when the host restored it. GetLRViewRatio gives
// the split of the first left or right record found: 1 when one was, else 0 with `ratio`
// 0.5.
VQ_EXPORT int SetLRViewRatio(AcDbDatabase* db, CString name, double ratio);
VQ_EXPORT int GetLRViewRatio(AcDbDatabase* db, CString name, double& ratio);

}  // namespace ViewportFun
