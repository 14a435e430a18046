/*
 * Holds the one project connection and opens, switches and closes it. OpenProject and
 * CreateProject both end in Connect, which closes the old project first and records the folder
 * only once the database is open. Opening and closing raise the data version.
 */
#include "support/projectdb/ConnectManager.h"

#include <filesystem>
#include <system_error>

#include "support/projectdb/ProjectDatabase.h"

CConnectManager* CConnectManager::m_pInstance = nullptr;

CConnectManager::CConnectManager() = default;
CConnectManager::~CConnectManager() = default;

CConnectManager* CConnectManager::Instance() {
    if (!m_pInstance) m_pInstance = new CConnectManager;
    return m_pInstance;
}

void CConnectManager::Release() {
    // Pointers from Instance are dead after this; the next Instance call makes a new manager with
    // no project and its data version back at 0.
    delete m_pInstance;
    m_pInstance = nullptr;
}

namespace {

// The folder without trailing separators (a root folder keeps its one).
CString TrimmedFolder(const CString& folder) {
    CString trimmed(folder);
    // The length test keeps a root: "/jobs//" becomes "/jobs", but "/" stays "/".
    while (trimmed.GetLength() > 1 && (trimmed.Right(1) == L"\\" || trimmed.Right(1) == L"/"))
        trimmed = trimmed.Left(trimmed.GetLength() - 1);
    return trimmed;
}

CString NativeFolder(const CString& folder) {
    CString native = TrimmedFolder(folder);
    native.Replace(L'\\', L'/');
    return native;
}

}  // namespace

CString CConnectManager::ProjectFileOf(const CString& folder) {
    return NativeFolder(folder) + L"/project.db";
}

bool CConnectManager::OpenProject(const CString& folder, CString& error) {
    return Connect(folder, false, error);
}

bool CConnectManager::CreateProject(const CString& folder, CString& error) {
    return Connect(folder, true, error);
}

bool CConnectManager::Connect(const CString& folder, bool createOnly, CString& error) {
    // Closed before the checks, so that a failure below leaves no project open.
    CloseProject();
    const CString trimmed = TrimmedFolder(folder);
    if (trimmed.IsEmpty()) {
        error = L"no project folder given";
        return false;
    }
    // With an error code the call reports file system failures instead of throwing; a folder that
    // already exists is no failure.
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(NativeFolder(folder).ToUtf8()),
                                        failure);
    if (failure) {
        error = L"cannot create the project folder " + trimmed + L": " +
                CString::FromUtf8(failure.message());
        return false;
    }
    using Mode = VqProject::CProjectDatabase::OpenMode;
    m_database = VqProject::CProjectDatabase::Open(
        ProjectFileOf(folder).ToUtf8(), createOnly ? Mode::kCreateOnly : Mode::kOpenOrCreate,
        error);
    if (!m_database) return false;
    m_folder = trimmed;
    NoteDataChanged();
    return true;
}

void CConnectManager::CloseProject() {
    // Closing with nothing open leaves the data version alone, so caches are not dropped for
    // nothing.
    if (!m_database) return;
    m_database.reset();
    m_folder.Empty();
    NoteDataChanged();
}

CString CConnectManager::GetFileDir(int kind) const {
    return kind == kDrawingFolder ? m_folder : CString();
}
