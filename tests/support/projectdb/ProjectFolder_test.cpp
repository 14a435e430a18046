/*
 * Checks what opening a project does with the folder it is given: a missing folder is created with
 * its schema, an existing project is found again, and files or paths that cannot be a project are
 * refused with a message. A refused open must leave no project open and the file unchanged. The
 * tests work through the shared connection manager, so they close one project before they turn to
 * the next. The last test covers the table classes while no project is open.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "ProjectFixture.h"
#include "support/projectdb/AccessProject_FloorTable.h"
#include "support/projectdb/AccessProject_LayerInfoTable.h"
#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/ProjectDatabase.h"

namespace {

using vqtest::ProjectTest;

// Creates the project of the folder that holds `file` and changes it with one statement.
void CreateAndChange(const std::filesystem::path& file, const char* sql) {
    CString error;
    // OpenProject takes the folder, not the database file. A failed ASSERT leaves this helper
    // only; the calling test goes on.
    ASSERT_TRUE(CConnectManager::Instance()->OpenProject(
        CString::FromUtf8(file.parent_path().string()), error));
    EXPECT_TRUE(VqProject::CStatement(*CConnectManager::Instance()->Database(), sql).Run());
    // Closed here so that the caller can read or overwrite the file's bytes with no connection
    // open on it.
    CConnectManager::Instance()->CloseProject();
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST_F(ProjectTest, FirstOpenCreatesTheFolderAndItsSchema) {
    // Neither "site" nor "tower" exists yet, so the open has to create both levels.
    const std::filesystem::path nested = FolderPath() / "site" / "tower";
    CString folder = CString::FromUtf8(nested.string()) + L"\\";
    // The path is now written with backslashes throughout and one at the end; it must still lead
    // to the same folder as the nested path.
    folder.Replace(L'/', L'\\');
    CString error;
    ASSERT_TRUE(CConnectManager::Instance()->OpenProject(folder, error)) << error.ToUtf8();
    EXPECT_TRUE(std::filesystem::exists(nested / "project.db"));
    EXPECT_EQ(CConnectManager::Instance()->GetFileDir(0), folder.Left(folder.GetLength() - 1))
        << "the folder as given, without its trailing separator";
    EXPECT_EQ(CConnectManager::Instance()->GetFileDir(1), L"");

    CAccessProject_FloorTable floors;
    EXPECT_EQ(floors.SetFloor(1, L"首层", L"F1.dwg", 0), 1) << "the tables exist";
    CConnectManager::Instance()->CloseProject();
    EXPECT_EQ(CConnectManager::Instance()->GetFileDir(0), L"");

    // This time the path has its native separators and no trailing one. The same floors object is
    // used on both sides of the close, so it has to work with whichever project is open at the
    // call.
    ASSERT_TRUE(CConnectManager::Instance()->OpenProject(CString::FromUtf8(nested.string()), error))
        << "a second open finds the schema: " << error.ToUtf8();
    CString name;
    EXPECT_EQ(floors.GetFloorDwgName(1, name), 1);
    EXPECT_EQ(name, L"F1.dwg");
}

TEST_F(ProjectTest, FilesThatAreNoProjectDatabaseAreRefused) {
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path& file);
        const char* message;
    };
    // Each case writes its own kind of project.db and names a part of the message that must come
    // back for it.
    const Case cases[] = {
        {"a text file",
         [](const std::filesystem::path& file) {
             // The file is 615 bytes long, more than SQLite's 100-byte header, so it is its
             // content that gives it away and not a short length.
             std::ofstream(file) << "floor;1;F1.dwg\n" << std::string(600, 'x');
         },
         "not a database"},
        {"another program's SQLite file",
         [](const std::filesystem::path& file) {
             // 0 is the user_version that SQLite gives a database nobody has marked, so it cannot
             // stand for a project.
             CreateAndChange(file, "PRAGMA user_version = 0");
         },
         "not a project database"},
        {"a project of a later schema",
         [](const std::filesystem::path& file) {
             CreateAndChange(file, "PRAGMA user_version = 2");
         },
         "schema version 2"},
        {"an empty file", [](const std::filesystem::path& file) { std::ofstream{file}; },
         "the file is empty (0 bytes)"},
        {"a project with damaged pages",
         [](const std::filesystem::path& file) {
             CreateAndChange(file,
                             "INSERT INTO floor (floor_id, floor_name, dwg_name, sort_index) "
                             "VALUES (1, 'F', 'F1.dwg', 1)");
             // The page after the header page is overwritten.
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             // With pages of 4096 bytes, page 1 covers bytes 0 to 4095 and this write starts on
             // page 2. The header stays intact, so the damage shows only when more than the header
             // is checked. Opening with both in and out keeps the rest of the file.
             bytes.seekp(4096);
             bytes << std::string(2000, '\x5a');
         },
         "the database is damaged"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path folder = FolderPath() / c.what;
        std::filesystem::create_directories(folder);
        c.make(folder / "project.db");
        // Read after the file is made and before the open, so any write by the refused open would
        // show up as a difference.
        const std::string before = Bytes(folder / "project.db");
        CString error;
        EXPECT_FALSE(
            CConnectManager::Instance()->OpenProject(CString::FromUtf8(folder.string()), error))
            << c.what;
        EXPECT_FALSE(CConnectManager::Instance()->IsProjectOpen()) << c.what;
        EXPECT_NE(error.ToUtf8().find(c.message), std::string::npos)
            << c.what << ": " << error.ToUtf8();
        EXPECT_NE(error.ToUtf8().find(folder.string()), std::string::npos)
            << "the message names the folder: " << error.ToUtf8();
        EXPECT_EQ(Bytes(folder / "project.db"), before) << c.what << " is left as it was";
    }
}

TEST_F(ProjectTest, AnUnusableFolderIsRefused) {
    // A regular file now stands where the project folder would have to be.
    std::ofstream(FolderPath() / "file") << "x";
    CString error;
    EXPECT_FALSE(CConnectManager::Instance()->OpenProject(Folder() + L"/file", error));
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_FALSE(CConnectManager::Instance()->OpenProject(L"", error));
    EXPECT_EQ(error, L"no project folder given");
}

TEST(NoProject, TablesAnswerUnknown) {
    // This test has no fixture, so it makes sure itself that no project is open.
    CConnectManager::Instance()->CloseProject();
    CString name = L"kept";
    CAccessProject_FloorTable floors;
    EXPECT_EQ(floors.GetFloorDwgName(1, name), 0);
    EXPECT_EQ(name, L"kept");
    EXPECT_EQ(floors.GetSortDataSet(), nullptr);
    EXPECT_EQ(floors.SetFloor(1, L"a", L"a.dwg", 0), 0);
    CAccessProject_LayerInfoTable layers;
    EXPECT_EQ(layers.Get3DLayerName(101, name), 0);
    // Null tells "no project" apart from a floor without rows, which gives an empty data set.
    EXPECT_EQ(layers.GetFloorID_DataSet(1), nullptr);
}

}  // namespace
