#pragma once
// Filing of result-buffer lists (extended data, extension-record data) through the filers.

#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/core/resbuf.h"

namespace vqdb {

// False for a handle of extended data (group 1005) that names an object the filer's
// check refuses (a drawing file names no object it does not hold): it is written as "0".
bool KeepsGroupText(AcDbDwgFiler* filer, int code, const wchar_t* text);

// DWG: the item count, then per item its code and its value by kind.
Acad::ErrorStatus WriteResBufList(AcDbDwgFiler* filer, const resbuf* list);
// Reads a list written by WriteResBufList into `list` (caller frees); null on failure.
Acad::ErrorStatus ReadResBufList(AcDbDwgFiler* filer, resbuf*& list);

// DXF: each item as one group.
Acad::ErrorStatus WriteResBufItems(AcDbDxfFiler* filer, const resbuf* list);

}  // namespace vqdb
