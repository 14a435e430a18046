/*
 * Saves sample drawings into a folder of their own and checks what the folder holds afterwards.
 * Each test builds its database with MakeSampleDrawing, saves it through saveAs, then compares the
 * names from FilesIn, and where content matters the bytes from ReadText, with what was there
 * before. Refused operations are judged by their status, some also by the text of
 * LastDrawingFileMessage.
 */
#include <gtest/gtest.h>

#include <dirent.h>

#include <cmath>
#include <set>

#include "SampleDrawing.h"
#include "host/db/files/DrawingFiles.h"
#include "host/mfc/CString.h"

namespace filestest {
namespace {

// A folder that cannot be opened gives an empty set, so the comparison in the test fails. The set
// also makes the order in which readdir lists the entries irrelevant.
std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.insert(name);
        }
        ::closedir(dir);
    }
    return names;
}

Acad::ErrorStatus Save(AcDbDatabase& db, const std::string& path, bool backup = true) {
    return db.saveAs(CString::FromUtf8(path), backup);
}

// Both formats: a second save keeps the first file as ".bak" only when asked, and leaves
// no temporary file behind.
TEST(SafeSave, BackupKeepsThePreviousFileWhenAsked) {
    for (const char* name : {"plan.dwg", "plan.dxf"}) {
        const std::string folder = TestFolder();
        const std::string path = folder + "/" + name;
        std::unique_ptr<AcDbDatabase> db = MakeSampleDrawing();
        ASSERT_EQ(Save(*db, path), Acad::eOk);
        const std::string first = ReadText(path);
        EXPECT_EQ(FilesIn(folder), std::set<std::string>({name}));
        // Changes the content, so that the second file must differ from the first and the backup
        // can be told from the new file.
        AppendToModelSpace(*db, new TestMarker(AcGePoint3d(9, 9, 0), 1.0));
        ASSERT_EQ(Save(*db, path), Acad::eOk);
        EXPECT_EQ(FilesIn(folder), std::set<std::string>({name, "plan.bak"}));
        EXPECT_EQ(ReadText(folder + "/plan.bak"), first);
        EXPECT_NE(ReadText(path), first);

        // Skips the four letters of "plan": "plan.dxf" leaves ".dxf", giving "other.dxf".
        const std::string other = folder + "/other" + (name + 4);
        ASSERT_EQ(Save(*db, other, false), Acad::eOk);
        // Only this second save finds a file that it could have kept as "other.bak".
        ASSERT_EQ(Save(*db, other, false), Acad::eOk);
        EXPECT_EQ(FilesIn(folder).count("other.bak"), 0u);
    }
}

TEST(SafeSave, FailedSaveLeavesThePreviousFileAsItWas) {
    const std::string folder = TestFolder();
    const std::string path = folder + "/plan.dxf";
    std::unique_ptr<AcDbDatabase> db = MakeSampleDrawing();
    ASSERT_EQ(Save(*db, path), Acad::eOk);
    const std::string before = ReadText(path);
    // A DXF file cannot hold a real that is no number.
    AppendToModelSpace(*db, new TestMarker(AcGePoint3d(1, 2, 0), std::nan("")));
    EXPECT_NE(Save(*db, path), Acad::eOk);
    EXPECT_NE(vqdb::LastDrawingFileMessage().Find(L"TestMarker"), -1)
        << vqdb::LastDrawingFileMessage().ToUtf8();
    EXPECT_EQ(ReadText(path), before);
    // Backup was asked for here, yet a failed save leaves no "plan.bak" either.
    EXPECT_EQ(FilesIn(folder), std::set<std::string>({"plan.dxf"}));
}

TEST(SafeSave, PathsTakeEitherSeparatorAndAreRemembered) {
    const std::string folder = TestFolder();
    const CString path = CString::FromUtf8(folder) + L"\\plan.dwg";
    std::unique_ptr<AcDbDatabase> db = MakeSampleDrawing();
    ASSERT_EQ(db->saveAs(path), Acad::eOk) << vqdb::LastDrawingFileMessage().ToUtf8();
    // If the backslash were taken as part of a name, the file would land beside the folder and
    // this set would be empty.
    EXPECT_EQ(FilesIn(folder), std::set<std::string>({"plan.dwg"}));
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(path), Acad::eOk);
    const wchar_t* name = nullptr;
    ASSERT_EQ(read.getFilename(name), Acad::eOk);
    EXPECT_STREQ(name, path.GetString());
}

TEST(SafeSave, ReadsAndSavesThatCannotWorkSayWhy) {
    const std::string folder = TestFolder();
    std::unique_ptr<AcDbDatabase> db = MakeSampleDrawing();
    ASSERT_EQ(Save(*db, folder + "/plan.dwg"), Acad::eOk);

    AcDbDatabase fresh(false, true);
    EXPECT_EQ(fresh.readDwgFile(CString::FromUtf8(folder + "/missing.dwg")), Acad::eFileNotFound);
    EXPECT_NE(vqdb::LastDrawingFileMessage().Find(L"missing.dwg"), -1);
    EXPECT_NE(fresh.readDwgFile(CString::FromUtf8(folder)), Acad::eOk);

    // Built with the default drawing inside, unlike `fresh`, so it may not be read into.
    AcDbDatabase withDrawing;
    EXPECT_EQ(withDrawing.readDwgFile(CString::FromUtf8(folder + "/plan.dwg")), Acad::eWrongDatabase);

    EXPECT_EQ(Save(*db, folder + "/no/such/folder/plan.dwg"), Acad::eFileAccessErr);
    EXPECT_NE(vqdb::LastDrawingFileMessage().Find(L"no/such/folder"), -1);
    // Only a non-null address is needed: the refusal has to come before anything is read through
    // it.
    const int anything = 0;
    EXPECT_EQ(db->saveAs(CString::FromUtf8(folder + "/signed.dwg"), true, AcDb::kDHL_CURRENT,
                         reinterpret_cast<const SecurityParams*>(&anything)),
              Acad::eNotApplicable);
    EXPECT_EQ(FilesIn(folder), std::set<std::string>({"plan.dwg"}));
}

}  // namespace
}  // namespace filestest
