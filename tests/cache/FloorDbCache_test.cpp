/*
 * Exercises the floor drawing cache against real files in a sample project folder. A request first
 * looks for an open document, whose database is merely lent; otherwise the drawing is read from
 * disk. While the cache is closed, the handle owns what was read and saves or deletes it when it
 * ends or is refilled; between StartCache and EndCache the cache owns it and finishes it at
 * EndCache. The tests observe this through line counts in the files, database serial numbers, the
 * timing probe's count and the recorded errors and message boxes.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "cache/CFloorDataBase_CacheOpr.h"
#include "host/ed/AcApDocManager.h"
#include "support/logicdata/UIFunction.h"
#include "support/projectdb/AccessProject_FloorTable.h"
#include "support/projectdb/FloorCC.h"
#include "support/projectdb/Timing.h"
#include "support/projectdb/VQERROR.h"
#include "tests/cache/CacheTestDrawing.h"
#include "tests/cache/SampleProjectSession.h"

namespace {

// Reach for the cache's own look-ups and its list of entries.
struct CacheOpr : CFloorDataBase_CacheOpr {
    using CFloorDataBase_CacheOpr::GetDWGFileDataBase;
    using CFloorDataBase_CacheOpr::GetDWGFilePath_FloorID;
    // Counts the shared static entries; a database owned by a handle while the cache is closed is
    // not among them.
    static int CachedEntries() { return s_FloorDataInfoArr.length(); }
};

// Whether the database that had this serial number still exists.
bool Alive(std::uint64_t serial) { return AcDbDatabase::fromSerialNumber(serial) != nullptr; }

constexpr int kDrawingFailureCode = 10000;
// Tests compare the whole formatted message, so this text must match the recorded one character
// for character. The path comes first, then the numeric status.
const wchar_t* const kReadFailure = L"图纸：%s被其他程序使用：Error:%d";
const wchar_t* const kSaveFailure = L"图纸：%s保存失败：Error:%d";

class FloorDbCache : public vqtest::SampleProjectSession {
  protected:
    void SetUp() override {
        SampleProjectSession::SetUp();
        // Floors 0 to 2 have drawings of 1 to 3 lines; floor 3 has none.
        for (int floor = 0; floor <= 2; ++floor) {
            // Floor n gets n + 1 lines, so the line count alone tells which floor's drawing was
            // obtained.
            ASSERT_TRUE(cachetest::WriteDrawing(DrawingFile(floor), floor + 1));
        }
        // The totals are static and outlive a test; without the reset, FileReads would include
        // reads made by earlier tests.
        CTiming::ResetTotals();
    }

    std::filesystem::path DrawingFile(int floor) const {
        return FolderPath() / ("F" + std::to_string(floor) + ".dwg");
    }
    // The floor's path as the cache builds it.
    CString FloorPath(int floor) const {
        CString path;
        path.Format(L"%s/F%d.dwg", Folder().GetString(), floor);
        return path;
    }
    static CString Upper(CString text) {
        text.MakeUpper();
        return text;
    }
    static CString Message(const wchar_t* format, const CString& path, Acad::ErrorStatus e) {
        CString message;
        message.Format(format, path.GetString(), static_cast<int>(e));
        return message;
    }
    // The status with which the host fails to read `path`.
    static Acad::ErrorStatus ReadStatus(const CString& path) {
        // Asking the host for the status spares the tests a hard-coded error number.
        AcDbDatabase probe(false, true);
        return probe.readDwgFile(path, 0x40, false, nullptr);
    }
    AcApDocument* OpenDocument(const CString& fileName) {
        // The document's own database starts empty and is unrelated to any file of that name, so a
        // returned pointer shows whether the document or the file was used.
        return acDocManager->createDocument(std::make_unique<AcDbDatabase>(), fileName.str());
    }
    static int FileReads() {
        // The count grows when a drawing is read from disk and stays put when an open document or
        // a cached entry answers.
        return CTiming::GetTotals(L"CLogicDwg_Control::GetDWGFileDataBase111").count;
    }
};

TEST_F(FloorDbCache, AFloorsPathIsTheDrawingFolderAndItsDrawingName) {
    CString path = L"unchanged";
    EXPECT_EQ(CacheOpr::GetDWGFilePath_FloorID(2, path), 1);
    EXPECT_EQ(path, Folder() + L"/F2.dwg");
    // Reseeding the path shows that a failed look-up for floor 42 leaves the output argument
    // alone.
    path = L"unchanged";
    EXPECT_EQ(CacheOpr::GetDWGFilePath_FloorID(42, path), 0);
    EXPECT_EQ(path, L"unchanged");
}

TEST_F(FloorDbCache, WhileClosedEachRequestReadsTheFileIntoADatabaseOfItsOwn) {
    std::uint64_t first = 0, second = 0;
    {
        // The inner scope ends both handles before the checks on their databases' fate.
        CFloorDataBaseInfo a, b;
        EXPECT_EQ(CFloorDataBase_CacheOpr::GetDWGFileDataBase(1, a), 1);
        EXPECT_EQ(CFloorDataBase_CacheOpr::GetDWGFileDataBase(1, b), 1);
        ASSERT_NE(a.database(), nullptr);
        ASSERT_NE(b.database(), nullptr);
        EXPECT_NE(a.database(), b.database());
        EXPECT_EQ(a.GetFloorID(), 1);
        EXPECT_EQ(a.GetNeedDel(), 1);
        EXPECT_EQ(cachetest::CountModelSpace(a.database()), 2);
        EXPECT_EQ(CacheOpr::CachedEntries(), 0);
        EXPECT_EQ(FileReads(), 2);
        EXPECT_EQ(CTiming::GetTotals(L"GetDWGFileDataBase111").count, 0)
            << "the probe's second label is not counted";
        // Serial numbers are noted while the databases exist, since the pointers must not be
        // followed after the handles are gone.
        first = a.database()->serialNumber();
        second = b.database()->serialNumber();
    }
    EXPECT_FALSE(Alive(first)) << "each handle deletes its side database";
    EXPECT_FALSE(Alive(second));
    EXPECT_TRUE(VQERROR::RecordedErrors().empty());
}

TEST_F(FloorDbCache, WhileOpenAFloorIsReadOnceAndFreedAtTheEnd) {
    CFloorDataBase_CacheOpr::StartCache();
    CFloorDataBaseInfo a, b, other;
    EXPECT_EQ(CFloorDataBase_CacheOpr::GetDWGFileDataBase(2, a), 1);
    EXPECT_EQ(CFloorDataBase_CacheOpr::GetDWGFileDataBase(2, b), 1);
    EXPECT_EQ(CFloorDataBase_CacheOpr::GetDWGFileDataBase(0, other), 1);
    ASSERT_NE(a.database(), nullptr);
    EXPECT_EQ(a.database(), b.database());
    EXPECT_EQ(cachetest::CountModelSpace(other.database()), 1);
    // Three requests name two distinct floors, 2 and 0, so there are two reads and two entries.
    EXPECT_EQ(FileReads(), 2);
    EXPECT_EQ(CacheOpr::CachedEntries(), 2);

    CFloorDataBase_CacheOpr::StartCache();  // does not nest, keeps the entries
    CFloorDataBaseInfo again;
    CFloorDataBase_CacheOpr::GetDWGFileDataBase(2, again);
    EXPECT_EQ(again.database(), a.database());

    const std::uint64_t serial = a.database()->serialNumber();
    // The handles a, b and again are still in scope, but EndCache deletes the database they point
    // to; from here on only the serial may be used.
    CFloorDataBase_CacheOpr::EndCache();
    EXPECT_FALSE(Alive(serial));
    EXPECT_EQ(CacheOpr::CachedEntries(), 0);
    CFloorDataBaseInfo closed;
    CFloorDataBase_CacheOpr::GetDWGFileDataBase(2, closed);
    EXPECT_EQ(closed.GetNeedDel(), 1) << "one EndCache closed it";
    EXPECT_EQ(CacheOpr::CachedEntries(), 0);
}

TEST_F(FloorDbCache, OnlyMarkedSideDatabasesAreWrittenBack) {
    CFloorDataBase_CacheOpr::StartCache();
    CFloorDataBaseInfo marked, unmarked;
    CFloorDataBase_CacheOpr::GetDWGFileDataBase(1, marked);
    CFloorDataBase_CacheOpr::GetDWGFileDataBase(2, unmarked);
    // Both databases are changed, so the mark is the only difference between them. Floor 1 goes
    // from 2 lines to 3 on disk, while floor 2 stays at 3 and does not reach 4.
    ASSERT_FALSE(cachetest::AppendLine(marked.database(), 50).isNull());
    ASSERT_FALSE(cachetest::AppendLine(unmarked.database(), 50).isNull());
    marked.SetNeedSave();
    EXPECT_EQ(cachetest::CountDrawingFile(DrawingFile(1)), 2)
        << "nothing is written before the end";
    CFloorDataBase_CacheOpr::EndCache();
    EXPECT_EQ(cachetest::CountDrawingFile(DrawingFile(1)), 3);
    EXPECT_EQ(cachetest::CountDrawingFile(DrawingFile(2)), 3);  // as written in SetUp
    EXPECT_TRUE(VQERROR::RecordedErrors().empty());

    {
        // With the cache closed the handle itself owns the database, so the write happens at the
        // end of this block: 3 lines plus 1 make 4.
        CFloorDataBaseInfo owned;
        CFloorDataBase_CacheOpr::GetDWGFileDataBase(2, owned);
        cachetest::AppendLine(owned.database(), 60);
        owned.SetNeedSave();
    }
    EXPECT_EQ(cachetest::CountDrawingFile(DrawingFile(2)), 4) << "saved when its handle went";
}

TEST_F(FloorDbCache, RefillingAnOwningHandleFinishesItsFormerEntry) {
    CFloorDataBaseInfo handle;
    CFloorDataBase_CacheOpr::GetDWGFileDataBase(1, handle);
    const std::uint64_t former = handle.database()->serialNumber();
    cachetest::AppendLine(handle.database(), 70);
    handle.SetNeedSave();
    // Taking in floor 0 must first save and delete floor 1's database, because this handle is its
    // only owner. The file of floor 1 therefore grows from 2 lines to 3.
    CFloorDataBase_CacheOpr::GetDWGFileDataBase(0, handle);
    EXPECT_FALSE(Alive(former));
    EXPECT_EQ(cachetest::CountDrawingFile(DrawingFile(1)), 3) << "its changes were saved";
    EXPECT_EQ(handle.GetFloorID(), 0);
    EXPECT_EQ(cachetest::CountModelSpace(handle.database()), 1);
}

TEST_F(FloorDbCache, AnOpenDocumentsDrawingIsLentNeitherSavedNorDeleted) {
    // The name is upper-cased so that the match with the floor's path depends on ignoring case.
    AcApDocument* document = OpenDocument(Upper(FloorPath(1)));
    ASSERT_NE(document, nullptr);
    // With the file gone, a read from disk would fail and a save would create it anew, so either
    // mistake would be visible below.
    std::filesystem::remove(DrawingFile(1));
    cachetest::AppendLine(document->database());
    const std::uint64_t serial = document->database()->serialNumber();

    CFloorDataBase_CacheOpr::StartCache();
    CFloorDataBaseInfo info;
    EXPECT_EQ(CFloorDataBase_CacheOpr::GetDWGFileDataBase(1, info), 1);
    EXPECT_EQ(info.database(), document->database());
    EXPECT_EQ(info.GetNeedDel(), 0);
    EXPECT_EQ(FileReads(), 0);
    // The mark is set on purpose: for a lent database it must have no effect, as saving remains
    // the document's business.
    info.SetNeedSave();
    CFloorDataBase_CacheOpr::EndCache();
    EXPECT_TRUE(Alive(serial));
    EXPECT_EQ(cachetest::CountModelSpace(document->database()), 1) << "unchanged";
    EXPECT_FALSE(std::filesystem::exists(DrawingFile(1))) << "and not saved";

    // The same holds with the cache closed, where a handle would otherwise own its database.
    CFloorDataBaseInfo owned;
    CFloorDataBase_CacheOpr::GetDWGFileDataBase(1, owned);
    owned.SetNeedSave();
    EXPECT_EQ(owned.GetNeedDel(), 0);
}

TEST_F(FloorDbCache, OpenDocumentsMatchByFullNameFilePartOrBareNameInAnyCase) {
    AcDbDatabase* f1 = OpenDocument(L"C:\\Project\\Floors\\F1.dwg")->database();
    // Both documents have the file part F1.dwg, so the expected f1 also shows that the first one
    // opened wins.
    OpenDocument(L"D:\\Elsewhere\\F1.dwg");  // a later document of the same file name
    struct Case {
        const wchar_t* path;
        bool found;
    };
    // A full name, a file part with extension and a bare name match. A trailing piece of the
    // folder path, as in Floors\F1.dwg, does not, nor does a cut-off extension.
    const Case cases[] = {
        {L"c:\\project\\floors\\f1.dwg", true},
        {L"F1.DWG", true},
        {L"f1.dwg", true},
        {L"f1", true},
        {L"Floors\\F1.dwg", false},
        {L"F1.dw", false},
        {L"F2.dwg", false},
    };
    for (const Case& c : cases) {
        // The value 7 is neither of the answers 0 and 1, so any write to the argument can be
        // noticed.
        int needDel = 7;
        // Cleared for each case, so that the size of 1 below counts this case's message alone.
        UIFunction::ClearRecordedMessageBoxes();
        AcDbDatabase* db = CacheOpr::GetDWGFileDataBase(c.path, needDel);
        if (c.found) {
            EXPECT_EQ(db, f1) << c.path;
            EXPECT_EQ(needDel, 0) << c.path;
        } else {
            EXPECT_EQ(db, nullptr) << c.path;
            EXPECT_EQ(needDel, 7) << c.path << ": untouched when nothing was obtained";
            EXPECT_EQ(UIFunction::RecordedMessageBoxes().size(), 1u) << c.path;
        }
    }
}

TEST_F(FloorDbCache, AnUnreadableDrawingIsToldOnceAndYieldsNoDatabase) {
    CFloorDataBase_CacheOpr::StartCache();
    CFloorDataBaseInfo info;
    EXPECT_EQ(CFloorDataBase_CacheOpr::GetDWGFileDataBase(3, info), 0);
    EXPECT_EQ(info.database(), nullptr);
    EXPECT_EQ(info.GetNeedDel(), 0);
    // The message shows the path in upper case, while the status is obtained with the path as
    // built.
    const CString message = Message(kReadFailure, Upper(FloorPath(3)), ReadStatus(FloorPath(3)));
    ASSERT_EQ(VQERROR::RecordedErrors().size(), 1u);
    EXPECT_EQ(VQERROR::RecordedErrors()[0].message, message);
    EXPECT_EQ(VQERROR::RecordedErrors()[0].code, kDrawingFailureCode);
    ASSERT_EQ(UIFunction::RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(UIFunction::RecordedMessageBoxes()[0].text, message);
    EXPECT_EQ(UIFunction::RecordedMessageBoxes()[0].caption, L"");
    EXPECT_EQ(UIFunction::RecordedMessageBoxes()[0].style, 0);

    // The file can be read from now on, yet the failed entry still answers. This spares the user a
    // repeated message for each request within one opening.
    ASSERT_TRUE(cachetest::WriteDrawing(DrawingFile(3), 1));
    CFloorDataBaseInfo again;
    EXPECT_EQ(CFloorDataBase_CacheOpr::GetDWGFileDataBase(3, again), 0);
    EXPECT_EQ(again.database(), nullptr) << "no new attempt until the cache closes";
    EXPECT_EQ(VQERROR::RecordedErrors().size(), 1u);
    EXPECT_EQ(UIFunction::RecordedMessageBoxes().size(), 1u);
    // A failure takes up an entry too; that entry is what blocks the second attempt.
    EXPECT_EQ(CacheOpr::CachedEntries(), 1);

    // Closing drops the failed entry, so the next request reads the file that now exists.
    CFloorDataBase_CacheOpr::EndCache();
    CFloorDataBaseInfo later;
    EXPECT_EQ(CFloorDataBase_CacheOpr::GetDWGFileDataBase(3, later), 1);
    EXPECT_NE(later.database(), nullptr);
}

TEST_F(FloorDbCache, AnUnknownFloorIsReadFromAnEmptyPathAndGetsNoOpenDocument) {
    // An unknown floor has an empty path, which must not match a document without a name. Nor may
    // it match A.DW, where cutting four characters for an extension would leave an empty bare
    // name.
    OpenDocument(L"");
    OpenDocument(L"C:\\p\\A.DW");  // a file part of four characters
    CFloorDataBaseInfo info;
    EXPECT_EQ(CFloorDataBase_CacheOpr::GetDWGFileDataBase(42, info), 0);
    EXPECT_EQ(info.database(), nullptr);
    ASSERT_EQ(VQERROR::RecordedErrors().size(), 1u);
    EXPECT_EQ(VQERROR::RecordedErrors()[0].message, Message(kReadFailure, L"", ReadStatus(L"")));
}

// A write-back that cannot replace the drawing leaves it as it was, says why, and keeps
// the changes beside it.
TEST_F(FloorDbCache, AFailedWriteBackIsToldAndItsChangesKeptBeside) {
    namespace fs = std::filesystem;
    // Each case damages the target in its own way and names the reason the message must contain.
    // The lambdas capture nothing, which lets them convert to plain function pointers.
    const struct {
        const char* what;
        void (*spoil)(const fs::path& drawing);
        const wchar_t* reason;
    } cases[] = {
        {"a folder stands where the drawing was",
         [](const fs::path& drawing) {
             fs::remove(drawing);
             fs::create_directory(drawing);
         },
         L"is a folder"},
        {"the drawing is read-only",
         [](const fs::path& drawing) {
             fs::permissions(drawing, fs::perms::others_read | fs::perms::owner_read);
         },
         L"is read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from a fresh drawing of 2 lines, which needs the clean-up at the end of
        // the previous pass.
        ASSERT_TRUE(cachetest::WriteDrawing(DrawingFile(1), 2));
        VQERROR::ClearRecordedErrors();
        UIFunction::ClearRecordedMessageBoxes();
        CFloorDataBase_CacheOpr::StartCache();
        CFloorDataBaseInfo info;
        CFloorDataBase_CacheOpr::GetDWGFileDataBase(1, info);
        ASSERT_NE(info.database(), nullptr);
        ASSERT_FALSE(cachetest::AppendLine(info.database(), 70).isNull());
        info.SetNeedSave();
        // The damage comes after the read and before EndCache, so loading succeeds and only the
        // write-back fails.
        c.spoil(DrawingFile(1));
        const wchar_t* fileName = nullptr;
        ASSERT_EQ(info.database()->getFilename(fileName), Acad::eOk);
        // Copied because the name pointer comes from the database, which EndCache deletes.
        const CString savedAs = fileName;

        CFloorDataBase_CacheOpr::EndCache();
        // The first record tells of the failed save, the second names the file that holds the
        // changes.
        ASSERT_EQ(VQERROR::RecordedErrors().size(), 2u);
        const CString& message = VQERROR::RecordedErrors()[0].message;
        EXPECT_EQ(message.Find(CString(L"图纸：") + savedAs + L"保存失败：Error:"), 0)
            << message.ToUtf8();
        EXPECT_NE(message.Find(c.reason), -1) << message.ToUtf8();
        EXPECT_EQ(VQERROR::RecordedErrors()[0].code, kDrawingFailureCode);
        ASSERT_EQ(UIFunction::RecordedMessageBoxes().size(), 2u);
        EXPECT_EQ(UIFunction::RecordedMessageBoxes()[0].text, message);
        // The process id in the name keeps the leftovers of two processes apart.
        const fs::path unsaved =
            FolderPath() / ("F1-unsaved-" + std::to_string(::getpid()) + ".dwg");
        EXPECT_NE(VQERROR::RecordedErrors()[1].message.Find(CString::FromUtf8(unsaved.string())),
                  -1)
            << VQERROR::RecordedErrors()[1].message.ToUtf8();
        EXPECT_EQ(cachetest::CountDrawingFile(unsaved), 3) << "the two lines and the new one";
        if (fs::is_regular_file(DrawingFile(1))) {
            EXPECT_EQ(cachetest::CountDrawingFile(DrawingFile(1)), 2) << "left as it was";
            // Write permission is given back so that the drawing can be replaced afterwards.
            fs::permissions(DrawingFile(1), fs::perms::owner_write, fs::perm_options::add);
        } else {
            EXPECT_TRUE(fs::is_directory(DrawingFile(1)));
            // The folder has to go, or the next drawing could not be written under this name.
            fs::remove(DrawingFile(1));
        }
        fs::remove(unsaved);
    }
}

// An open document's drawing is found whether its name or the floor's path was written with
// '/' or '\\': no second database is read for it.
TEST_F(FloorDbCache, AnOpenDrawingIsFoundWhicheverSeparatorItsNameHas) {
    CString native = CString::FromUtf8(DrawingFile(1).string());
    CString backslashed = native;
    backslashed.Replace(L'/', L'\\');
    // The open name is tried with either separator, and each is then sought by floor number and by
    // a path with backslashes.
    for (const CString& name : {native, backslashed}) {
        SCOPED_TRACE(name.ToUtf8());
        AcApDocument* document = OpenDocument(name);
        CFloorDataBaseInfo info;
        EXPECT_EQ(CFloorDataBase_CacheOpr::GetDWGFileDataBase(1, info), 1);
        EXPECT_EQ(info.database(), document->database());
        EXPECT_EQ(info.GetNeedDel(), 0);
        int needDel = 7;
        EXPECT_EQ(CacheOpr::GetDWGFileDataBase(backslashed, needDel), document->database());
        EXPECT_EQ(needDel, 0);
        // Closing the document keeps the second pass from finding the one opened in the first.
        acDocManager->destroyDocument(document);
    }
    EXPECT_EQ(FileReads(), 0);
}

// Two processes cache one floor: the second is told that the first holds the drawing and
// opens it read-only; at the end the first one's change is in the drawing and the second
// one's beside it, so nothing is lost.
TEST_F(FloorDbCache, TwoProcessesCachingOneFloorLoseNothing) {
    // The pipe sets the order: the child waits in read until the parent has loaded the drawing and
    // holds it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The fork comes before either StartCache, so each process opens a cache of its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char go = 0;
        // The child leaves through _exit so that it neither runs the fixture's clean-up nor
        // returns into the test runner. The codes 10, 11 and 12 tell the parent which step failed.
        if (::read(ready[0], &go, 1) != 1) ::_exit(10);
        CFloorDataBase_CacheOpr::StartCache();
        CFloorDataBaseInfo info;
        CFloorDataBase_CacheOpr::GetDWGFileDataBase(1, info);
        if (info.database() == nullptr) ::_exit(11);
        const bool told = VQERROR::RecordedErrors().size() == 1 &&
                          VQERROR::RecordedErrors()[0].message.Find(L"以只读方式打开") >= 0 &&
                          VQERROR::RecordedErrors()[0].message.Find(CString::FromUtf8(
                              "in use by process " + std::to_string(::getppid()))) >= 0;
        if (!told) ::_exit(12);
        // Two lines here against one in the parent make the results distinguishable: 2 + 2 = 4 in
        // the child's file, 2 + 1 = 3 in the drawing.
        cachetest::AppendLine(info.database(), 80);
        cachetest::AppendLine(info.database(), 81);
        info.SetNeedSave();
        // Must be called explicitly, since _exit runs no destructors that could finish the work.
        CFloorDataBase_CacheOpr::EndCache();
        ::_exit(0);
    }
    CFloorDataBase_CacheOpr::StartCache();
    CFloorDataBaseInfo info;
    CFloorDataBase_CacheOpr::GetDWGFileDataBase(1, info);
    ASSERT_NE(info.database(), nullptr);
    ASSERT_FALSE(cachetest::AppendLine(info.database(), 90).isNull());
    info.SetNeedSave();
    // Sent only once the parent has the drawing loaded and changed; an earlier signal would let
    // the child take it first.
    ASSERT_EQ(::write(ready[1], "g", 1), 1);
    int status = 0;
    // Waiting before the parent's EndCache makes the child's write-back fall while the parent
    // still holds the drawing.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    EXPECT_EQ(cachetest::CountDrawingFile(DrawingFile(1)), 2) << "the second saved nothing over";
    CFloorDataBase_CacheOpr::EndCache();
    EXPECT_TRUE(VQERROR::RecordedErrors().empty());
    EXPECT_EQ(cachetest::CountDrawingFile(DrawingFile(1)), 3) << "the first one's change";
    const auto unsaved = FolderPath() / ("F1-unsaved-" + std::to_string(child) + ".dwg");
    EXPECT_EQ(cachetest::CountDrawingFile(unsaved), 4) << "the second one's changes";
    // The lock file beside the drawing must be gone once its holder has closed the cache.
    EXPECT_FALSE(std::filesystem::exists(DrawingFile(1).string() + ".lock"));
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(FloorDbCache, FloorParametersAreBuiltOncePerOpening) {
    CFloorCC::ResetInitCount();
    EXPECT_EQ(CFloorDataBase_CacheOpr::GetCCFloorInfoCtrl(), nullptr) << "closed";
    CFloorDataBase_CacheOpr::StartCache();
    const CFloorCC* floors = CFloorDataBase_CacheOpr::GetCCFloorInfoCtrl();
    ASSERT_NE(floors, nullptr);
    EXPECT_EQ(CFloorDataBase_CacheOpr::GetCCFloorInfoCtrl(), floors);
    EXPECT_EQ(CFloorCC::GetInitCount(), 1);
    EXPECT_EQ(floors->GetFloorCount(), 4);
    EXPECT_EQ(floors->GetFloorID(0), 0);

    // Starting again while open keeps cached drawings but not the floor parameters, so the pointer
    // in floors is not used after this.
    CFloorDataBase_CacheOpr::StartCache();
    ASSERT_NE(CFloorDataBase_CacheOpr::GetCCFloorInfoCtrl(), nullptr);
    EXPECT_EQ(CFloorCC::GetInitCount(), 2) << "a new opening builds them afresh";
    CFloorDataBase_CacheOpr::EndCache();
    EXPECT_EQ(CFloorDataBase_CacheOpr::GetCCFloorInfoCtrl(), nullptr);
}

TEST_F(FloorDbCache, AProjectWithoutFloorsHasNoFloorParametersUntilItHasFloors) {
    CAccessProject_FloorTable table;
    // Removes floors 0 to 3, which are all four floors of the sample.
    for (int floor = 0; floor <= 3; ++floor) ASSERT_EQ(table.RemoveFloor(floor), 1);
    CFloorCC::ResetInitCount();
    CFloorDataBase_CacheOpr::StartCache();
    EXPECT_EQ(CFloorDataBase_CacheOpr::GetCCFloorInfoCtrl(), nullptr);
    // Without floors no build is even attempted.
    EXPECT_EQ(CFloorCC::GetInitCount(), 0);
    // Unlike a failed drawing read, the missing parameters are not remembered: one new floor
    // suffices within the same opening.
    ASSERT_EQ(table.SetFloor(5, L"五层", L"F5.dwg", 0), 1);
    const CFloorCC* floors = CFloorDataBase_CacheOpr::GetCCFloorInfoCtrl();
    ASSERT_NE(floors, nullptr) << "a later call tries again";
    EXPECT_EQ(floors->GetFloorID(0), 5);
}

}  // namespace
