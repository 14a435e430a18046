/*
 * Gives a test its own temporary folder and opens, closes and removes the project in it through
 * the one shared connection manager.
 */
#include "ProjectFixture.h"

#include <stdlib.h>

#include <string>

#include "support/projectdb/ConnectManager.h"

namespace vqtest {

void ProjectTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vqproject-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern holds the real folder name only
    // after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
}

void ProjectTest::TearDown() {
    // The project is closed before its files are deleted.
    CConnectManager::Instance()->CloseProject();
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

CString ProjectTest::Folder() const { return CString::FromUtf8(m_folder.string()); }

void ProjectTest::Open() {
    CString error;
    ASSERT_TRUE(CConnectManager::Instance()->OpenProject(Folder(), error)) << error.ToUtf8();
}

void ProjectTest::Reopen() {
    CConnectManager::Instance()->CloseProject();
    Open();
}

}  // namespace vqtest
