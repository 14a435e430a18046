/*
 * Settles what becomes of a floor's database when its entry is destroyed: a lent one is left
 * alone, an owned one is saved if marked and then deleted. HoldFileLock decides beforehand whether
 * that save may touch the drawing's own file. SaveToOwnFile obeys that decision, and whatever
 * cannot go there falls through to KeepUnsavedChanges. Failures end in a message, since a
 * destructor has no caller to return a status to.
 */
#include "cache/CDWGDataBaseCacheInfo.h"

#include <unistd.h>

#include "cache/DrawingFailureReport.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/files/DrawingFiles.h"
#include "host/db/files/DrawingLock.h"
#include "host/db/files/SafeFileWrite.h"

namespace {

// "…/F1.dwg" -> "…/F1-unsaved-PID.dwg", either separator.
CString UnsavedName(const CString& fileName) {
    const int slash = std::max(fileName.ReverseFind(L'/'), fileName.ReverseFind(L'\\'));
    const int dot = fileName.ReverseFind(L'.');
    // The dot must come after at least one character of the file part, so a dot in a folder name
    // or a leading dot does not start an extension. For "a.b/F1" slash is 3 and dot is 1, so cut
    // is the full length 6 and the suffix goes at the end.
    const int cut = dot > slash + 1 ? dot : fileName.GetLength();
    CString name;
    // The process id keeps the copies of two running processes apart; a second copy of the same
    // drawing from one process gets the same name.
    name.Format(L"%s-unsaved-%d%s", fileName.Left(cut).GetString(), static_cast<int>(::getpid()),
                fileName.Mid(cut).GetString());
    return name;
}

}  // namespace

CDWGDataBaseCacheInfo::CDWGDataBaseCacheInfo(const int& floorId, AcDbDatabase* db, int needDel)
    : m_floorId(floorId), m_pDatabase(db), m_needDel(needDel) {}

CDWGDataBaseCacheInfo::~CDWGDataBaseCacheInfo() {
    if (m_pDatabase == nullptr || m_needDel == 0) return;
    if (m_needSave != 0) SaveToOwnFile();
    delete m_pDatabase;
    m_pDatabase = nullptr;
    // The lock outlives the save and the delete; if it were dropped earlier, another process could
    // take the file while it is still being written.
    m_lock.reset();
}

void CDWGDataBaseCacheInfo::HoldFileLock() {
    const wchar_t* fileName = nullptr;
    if (m_pDatabase == nullptr || m_needDel == 0 || m_pDatabase->getFilename(fileName) != Acad::eOk)
        return;
    const std::string path = vqdb::FileSystemPath(fileName);
    std::string refusal;
    m_lock = vqdb::DrawingLock::Take(path, refusal);
    // A lock file that cannot be made (a read-only folder) leaves a save to fail on its own.
    if (m_lock != nullptr || vqdb::DrawingLock::OtherHolder(path).empty()) return;
    // Reached only when another process holds the file. The refusal text is kept because
    // SaveToOwnFile gives it as the reason later.
    m_readOnly = true;
    m_holder = CString::FromUtf8(refusal);
    VqCache::ReportDrawingMessage(CString(L"图纸：") + fileName + L"以只读方式打开：" + m_holder);
}

void CDWGDataBaseCacheInfo::SaveToOwnFile() const {
    const wchar_t* fileName = nullptr;
    Acad::ErrorStatus status = m_pDatabase->getFilename(fileName);
    if (status != Acad::eOk) {
        VqCache::ReportDrawingFailure(L"图纸：%s保存失败：Error:%d", fileName, status);
        return;
    }
    const CString ownFile = fileName;
    CString reason = m_holder;
    if (m_readOnly) {
        // A read-only entry skips the write but still takes the failure path below, which is what
        // gets its changes kept beside the drawing.
        status = Acad::eFileAccessErr;
    } else {
        status = m_pDatabase->saveAs(ownFile, true, AcDb::kDHL_CURRENT, nullptr);
        reason = vqdb::LastDrawingFileMessage();
    }
    if (status == Acad::eOk) return;
    VqCache::ReportDrawingFailure(L"图纸：%s保存失败：Error:%d", ownFile, status, reason);
    KeepUnsavedChanges(ownFile);
}

void CDWGDataBaseCacheInfo::KeepUnsavedChanges(const CString& fileName) const {
    const CString unsaved = UnsavedName(fileName);
    if (m_pDatabase->saveAs(unsaved, false, AcDb::kDHL_CURRENT, nullptr) == Acad::eOk) {
        VqCache::ReportDrawingMessage(CString(L"图纸：") + fileName + L"的修改已另存为：" +
                                      unsaved);
    } else {
        VqCache::ReportDrawingMessage(CString(L"图纸：") + fileName + L"的修改无法另存：" +
                                      vqdb::LastDrawingFileMessage());
    }
}
