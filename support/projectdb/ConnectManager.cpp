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
    delete m_pInstance;
    m_pInstance = nullptr;
}

bool CConnectManager::OpenProject(const CString& folder, CString& error) {
    CloseProject();
    CString trimmed(folder);
    while (trimmed.GetLength() > 1 && (trimmed.Right(1) == L"\\" || trimmed.Right(1) == L"/"))
        trimmed = trimmed.Left(trimmed.GetLength() - 1);
    if (trimmed.IsEmpty()) {
        error = L"no project folder given";
        return false;
    }
    CString native(trimmed);
    native.Replace(L'\\', L'/');
    const std::filesystem::path path(native.ToUtf8());
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    if (failure) {
        error = L"cannot create the project folder " + trimmed + L": " +
                CString::FromUtf8(failure.message());
        return false;
    }
    m_database = VqProject::CProjectDatabase::Open((path / "project.db").string(), error);
    if (!m_database) {
        error = trimmed + L": " + error;
        return false;
    }
    m_folder = trimmed;
    NoteDataChanged();
    return true;
}

void CConnectManager::CloseProject() {
    if (!m_database) return;
    m_database.reset();
    m_folder.Empty();
    NoteDataChanged();
}

CString CConnectManager::GetFileDir(int kind) const {
    return kind == kDrawingFolder ? m_folder : CString();
}
