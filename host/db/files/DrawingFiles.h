#pragma once
// Saving and reading whole drawings. The format follows the file name when saving: DXF for
// names ending in ".dxf" (DxfDrawingWriter.h), the host layer's own binary format
// (NativeDrawingFile.h) for any other. Reading recognises the format by the file's first
// bytes. AcDbDatabase::saveAs and readDwgFile call these.

#include <map>
#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/mfc/CString.h"

namespace vqdb {

enum class DrawingFormat { kNative, kDxf };

// What reading a drawing found out about its file.
struct DrawingFileInfo {
    DrawingFormat format = DrawingFormat::kNative;
    CString version;  // the native format's version ("2") or the DXF file's $ACADVER
    // What a DXF file held that was left out (entities outside any block, objects of the
    // TABLES section that are no table), by kind, with their count.
    std::map<std::wstring, int> skipped;
};

// The format a save under this name writes.
DrawingFormat FormatForName(const wchar_t* path);

// On failure `message` names the file and the reason (for a damaged file, the line or byte
// offset). A failed save leaves any previous file untouched; with keepBackup the previous
// file is kept under the name with the extension ".bak".
Acad::ErrorStatus SaveDrawing(AcDbDatabase& database, const wchar_t* path, bool keepBackup,
                              CString& message);
// Reads into a database that holds no objects yet (one made without a default drawing).
Acad::ErrorStatus ReadDrawing(AcDbDatabase& database, const wchar_t* path, DrawingFileInfo& info,
                              CString& message);
// The same for callers that only want to know the format.
inline Acad::ErrorStatus ReadDrawing(AcDbDatabase& database, const wchar_t* path,
                                     DrawingFormat& format, CString& message) {
    DrawingFileInfo info;
    const Acad::ErrorStatus status = ReadDrawing(database, path, info, message);
    format = info.format;
    return status;
}
// The message of the last saveAs or readDwgFile of the process that failed; empty after
// one that succeeded.
const CString& LastDrawingFileMessage();

}  // namespace vqdb
