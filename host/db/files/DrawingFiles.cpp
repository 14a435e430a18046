/*
 * Saves a database to a file and reads one back, choosing between the DXF and the native code. A
 * save builds the whole file in memory, then looks for another process's lock and only then
 * writes; a read loads all bytes before it decides on the format. Both set the database's file
 * name only after success. The AcDbDatabase members at the end wrap these two and record the
 * message for LastDrawingFileMessage, which direct callers of SaveDrawing and ReadDrawing leave
 * unchanged.
 */
#include "host/db/files/DrawingFiles.h"

#include <cwctype>
#include <string_view>

#include "host/db/dxf/DxfDrawingReader.h"
#include "host/db/dxf/DxfDrawingWriter.h"
#include "host/db/files/DrawingLock.h"
#include "host/db/files/SafeFileWrite.h"
#include "host/db/native/NativeDrawingFile.h"
#include "host/mfc/OneLineText.h"

namespace {

CString g_lastMessage;

bool EndsWithNoCase(const wchar_t* text, const wchar_t* tail) {
    // A null path counts as an empty name, so FormatForName gives the native format for it.
    const std::wstring_view whole(text ? text : L"");
    const std::wstring_view end(tail);
    // Without this test the subtraction in the index below would wrap around for a name shorter
    // than the tail.
    if (whole.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        if (std::towlower(whole[whole.size() - end.size() + i]) != std::towlower(end[i]))
            return false;
    }
    return true;
}

// DXF text starts with a group 0 (or a 999 comment), after an optional byte-order mark.
bool LooksLikeDxf(const std::vector<std::uint8_t>& bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return false;
    text.remove_prefix(start);
    // Without a line end `end` is npos and the whole rest is the first line. For "  0 \r\n" the
    // leading blanks are already gone, the line is "0 " and the trim below leaves "0". An empty
    // first line stays empty, as npos + 1 is 0, and matches neither code.
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view code = text.substr(0, end);
    return code.substr(0, code.find_last_not_of(" \t") + 1) == "0" ||
           code.substr(0, code.find_last_not_of(" \t") + 1) == "999";
}

// One line, whatever bytes of the file the reason quotes.
CString InFile(const std::string& path, const CString& what) {
    return vqmfc::OneLineText(CString::FromUtf8(path) + L": " + what);
}

// Hands the status back so that callers can return it in one statement; a success clears the
// message of an earlier failure.
Acad::ErrorStatus Remember(Acad::ErrorStatus status, const CString& message) {
    g_lastMessage = status == Acad::eOk ? CString() : message;
    return status;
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
    Acad::ErrorStatus status = Acad::eOk;
    if (FormatForName(path) == DrawingFormat::kDxf) {
        std::string text;
        status = WriteDxfDrawing(database, text, what);
        bytes.assign(text.begin(), text.end());
    } else {
        status = WriteNativeDrawing(database, bytes, what);
    }
    // A drawing that another process holds open is its work: it is not saved over.
    const std::string holder = DrawingLock::OtherHolder(fsPath);
    // A failure to build the file keeps its own reason, and the lock is reported only when there
    // was none. A lock held by this process gives an empty holder and does not stop the save.
    if (status == Acad::eOk && !holder.empty()) {
        status = Acad::eFileAccessErr;
        what = CString::FromUtf8(holder + "; it is not saved over");
    }
    if (status == Acad::eOk) status = WriteFileSafely(fsPath, bytes, keepBackup, what);
    if (status != Acad::eOk) {
        message = InFile(fsPath, what);
        return status;
    }
    database.setFilename(path);
    return Acad::eOk;
}

Acad::ErrorStatus vqdb::ReadDrawing(AcDbDatabase& database, const wchar_t* path,
                                    DrawingFileInfo& info, CString& message) {
    const std::string fsPath = FileSystemPath(path);
    // Tested before the file is read, so on this refusal the database and `info` stay as they
    // were.
    if (database.approxNumObjects() != 0) {
        message = InFile(fsPath,
                         L"the database already holds a drawing; read into one made "
                         L"without a default drawing");
        return Acad::eWrongDatabase;
    }
    std::vector<std::uint8_t> bytes;
    CString what;
    Acad::ErrorStatus status = ReadWholeFile(fsPath, bytes, what);
    if (status == Acad::eOk) {
        // The native signature outranks the name: a native file called plan.dxf is read as native.
        // Without the signature, either the .dxf ending or a DXF-like first line selects the DXF
        // reader, so DXF text called plan.txt is read too. Whatever is left goes to the native
        // reader.
        const bool dxf = !IsNativeDrawing(bytes.data(), bytes.size()) &&
                         (FormatForName(path) == DrawingFormat::kDxf || LooksLikeDxf(bytes));
        info = DrawingFileInfo();
        if (dxf) {
            info.format = DrawingFormat::kDxf;
            DxfReadReport report;
            const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            status = ReadDxfDrawing(database, text, report, what);
            info.version = report.version;
            info.skipped = std::move(report.skipped);
        } else {
            info.format = DrawingFormat::kNative;
            // The version has to be taken here, because the next statement moves the bytes away.
            info.version.Format(L"%u", NativeFormatVersionOf(bytes.data(), bytes.size()));
            status = ReadNativeDrawing(database, std::move(bytes), what);
        }
    }
    if (status != Acad::eOk) {
        message = InFile(fsPath, what);
        return status;
    }
    database.setFilename(path);
    return Acad::eOk;
}

const CString& vqdb::LastDrawingFileMessage() { return g_lastMessage; }

// The sharing mode, code-page conversion and password concern the host's own drawing
// files; this layer's files are plain files read whole, in no code page but their own.
Acad::ErrorStatus AcDbDatabase::readDwgFile(const wchar_t* fileName, int, bool, const wchar_t*) {
    vqdb::DrawingFileInfo info;
    CString message;
    // The message is passed by reference, so Remember sees the text ReadDrawing put there,
    // whatever the order in which the arguments are evaluated.
    return Remember(vqdb::ReadDrawing(*this, fileName, info, message), message);
}

// Every version writes the current format. This layer's files cannot be signed or
// protected by a password, so a save that asks for either is refused rather than written
// without it.
Acad::ErrorStatus AcDbDatabase::saveAs(const wchar_t* fileName, bool backupAndRename,
                                       AcDb::AcDbDwgVersion, const SecurityParams* security) {
    // Any non-null parameters are refused, whatever they hold, before a file is touched.
    if (security != nullptr) {
        return Remember(Acad::eNotApplicable, CString(fileName) +
                                                  L": drawings of this host cannot be signed or "
                                                  L"protected by a password");
    }
    CString message;
    return Remember(vqdb::SaveDrawing(*this, fileName, backupAndRename, message), message);
}
