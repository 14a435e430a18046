#pragma once
// Saving and reading whole drawings. The format follows the file name when saving: DXF for
// names ending in ".dxf", the host layer's own binary format (NativeDrawingFile.h) for any
// other. Reading recognises the format by the file's first bytes. AcDbDatabase::saveAs and
// readDwgFile call these.

#include "host/db/AcDbDatabase.h"
#include "host/mfc/CString.h"

namespace vqdb {

enum class DrawingFormat { kNative, kDxf };

// The format a save under this name writes.
DrawingFormat FormatForName(const wchar_t* path);

// On failure `message` names the file and the reason (for a damaged file, the line or byte
// offset). A failed save leaves any previous file untouched.
Acad::ErrorStatus SaveDrawing(AcDbDatabase& database, const wchar_t* path, bool keepBackup,
                              CString& message);
// Reads into a database that holds no objects yet (one made without a default drawing).
Acad::ErrorStatus ReadDrawing(AcDbDatabase& database, const wchar_t* path, DrawingFormat& format,
                              CString& message);

// The message of the last saveAs or readDwgFile of the process that failed; empty after
// one that succeeded.
const CString& LastDrawingFileMessage();

}  // namespace vqdb
