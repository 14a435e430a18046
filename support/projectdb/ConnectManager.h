#pragma once
// The open project: its folder (which holds project.db and the floor drawings) and its
// database connection. One project is open at a time; the table classes of this library
// work on it and answer "unknown" while none is open.

#include <memory>

#include "host/mfc/CString.h"

namespace VqProject {
class CProjectDatabase;
}

class CConnectManager {
  public:
    // The kinds of folder that GetFileDir knows.
    enum FileDirKind { kDrawingFolder = 0 };

    static CConnectManager* Instance();
    static void Release();

    // Opens the project in `folder` ('\' or '/' separators), creating the folder and its
    // project.db when they do not exist yet. Closes the project open before. On failure no
    // project is open and `error` says why.
    bool OpenProject(const CString& folder, CString& error);
    // The same for a new project only: refused when the folder holds a project.db already.
    bool CreateProject(const CString& folder, CString& error);
    void CloseProject();
    bool IsProjectOpen() const { return m_database != nullptr; }

    // Kind 0: the project's drawing folder, as it was given, without a trailing separator.
    // "" for any other kind or when no project is open.
    CString GetFileDir(int kind) const;

    // The database file of the project in `folder`: "project.db" in it, '/' separated.
    static CString ProjectFileOf(const CString& folder);

    // The open project's database, null when none is open.
    VqProject::CProjectDatabase* Database() const { return m_database.get(); }
    // Changes whenever a project is opened or closed or a component is written, so that
    // caches of project data know when to forget.
    unsigned long DataVersion() const { return m_dataVersion; }
    void NoteDataChanged() { ++m_dataVersion; }

  private:
    CConnectManager();
    bool Connect(const CString& folder, bool createOnly, CString& error);
    ~CConnectManager();

    static CConnectManager* m_pInstance;
    std::unique_ptr<VqProject::CProjectDatabase> m_database;
    CString m_folder;
    unsigned long m_dataVersion = 0;
};
