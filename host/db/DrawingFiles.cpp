#include "host/db/DrawingFiles.h"

#include <cwctype>

#include "host/db/NativeDrawingFile.h"
#include "host/db/SafeFileWrite.h"

namespace {

CString g_lastMessage;

bool EndsWithNoCase(const wchar_t* text, const wchar_t* tail) {
    const std::wstring_view whole(text ? text : L"");
    const std::wstring_view end(tail);
    if (whole.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        if (std::towlower(whole[whole.size() - end.size() + i]) != std::towlower(end[i]))
            return false;
    }
    return true;
}

CString InFile(const std::string& path, const CString& what) {
    return CString::FromUtf8(path) + L": " + what;
}

}  // namespace

vqdb::DrawingFormat vqdb::FormatForName(const wchar_t* path) {
    return EndsWithNoCase(path, L".dxf") ? DrawingFormat::kDxf : DrawingFormat::kNative;
}

Acad::ErrorStatus vqdb::SaveDrawing(AcDbDatabase& database, const wchar_t* path, bool keepBackup,
                                    CString& message) {
    const std::string fsPath = FileSystemPath(path);
    std::vector<std::uint8_t> bytes;
    CString what;
    Acad::ErrorStatus status = WriteNativeDrawing(database, bytes, what);
    if (status == Acad::eOk) status = WriteFileSafely(fsPath, bytes, keepBackup, what);
    if (status != Acad::eOk) {
        message = InFile(fsPath, what);
        return status;
    }
    database.setFilename(path);
    return Acad::eOk;
}

Acad::ErrorStatus vqdb::ReadDrawing(AcDbDatabase& database, const wchar_t* path,
                                    DrawingFormat& format, CString& message) {
    const std::string fsPath = FileSystemPath(path);
    if (database.approxNumObjects() != 0) {
        message = InFile(fsPath, L"the database already holds a drawing; read into one made "
                                 L"without a default drawing");
        return Acad::eWrongDatabase;
    }
    std::vector<std::uint8_t> bytes;
    CString what;
    Acad::ErrorStatus status = ReadWholeFile(fsPath, bytes, what);
    if (status == Acad::eOk) {
        format = DrawingFormat::kNative;
        status = ReadNativeDrawing(database, std::move(bytes), what);
    }
    if (status != Acad::eOk) {
        message = InFile(fsPath, what);
        return status;
    }
    database.setFilename(path);
    return Acad::eOk;
}

const CString& vqdb::LastDrawingFileMessage() { return g_lastMessage; }
