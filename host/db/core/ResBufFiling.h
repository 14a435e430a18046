#pragma once
// Filing of result-buffer lists (extended data, extension-record data) through the filers.

#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/core/resbuf.h"

namespace vqdb {

// DWG: the item count, then per item its code and its value by kind.
Acad::ErrorStatus WriteResBufList(AcDbDwgFiler* filer, const resbuf* list);
// Reads a list written by WriteResBufList into `list` (caller frees); null on failure.
Acad::ErrorStatus ReadResBufList(AcDbDwgFiler* filer, resbuf*& list);

// DXF: each item as one group.
Acad::ErrorStatus WriteResBufItems(AcDbDxfFiler* filer, const resbuf* list);

}  // namespace vqdb
