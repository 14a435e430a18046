#pragma once
// Symbol-table records that entities name by their names in DXF files: the style of a
// text, the block of a block reference.

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDxfFiler.h"

namespace vqdb {

// The record of that name in the table (null id when there is none).
AcDbObjectId recordNamed(AcDbObjectId tableId, const wchar_t* name);
// The same, made (with that name and nothing else) when the table lacks it; null when the
// table cannot be opened for write.
AcDbObjectId recordNamedOrAdded(AcDbObjectId tableId, const wchar_t* name);
// The record a DXF group names: in the database the filer reads into, added there when it
// lacks one (the file names it, so the drawing keeps it); without one, looked up in the
// `fallback` database only.
AcDbObjectId recordForDxf(AcDbDxfFiler* filer, AcDbDatabase* fallback,
                          AcDbDatabase::RootObject table, const wchar_t* name);
// The record's name ("" for an id that names no record).
const wchar_t* nameOfRecord(AcDbObjectId recordId);

}  // namespace vqdb
