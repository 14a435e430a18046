#pragma once
// Symbol-table records that entities name by their names in DXF files: the style of a
// text, the block of a block reference.

#include "host/db/core/AcDbDatabase.h"

namespace vqdb {

// The record of that name in the table (null id when there is none).
AcDbObjectId recordNamed(AcDbObjectId tableId, const wchar_t* name);
// The same, made (with that name and nothing else) when the table lacks it; null when the
// table cannot be opened for write.
AcDbObjectId recordNamedOrAdded(AcDbObjectId tableId, const wchar_t* name);
// The record's name ("" for an id that names no record).
const wchar_t* nameOfRecord(AcDbObjectId recordId);

}  // namespace vqdb
