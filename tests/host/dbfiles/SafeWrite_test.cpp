/*
 * Checks that a save replaces its target completely or not at all. The fixture saves one large
 * drawing to learn the expected bytes, and the tests save that same drawing over a short known
 * text while hooks kill the process or make its writes fail, or over targets that are not plain
 * files. Afterwards the target must equal m_old or m_new, and Temporaries tells whether anything
 * was left beside it. The closing test stands apart and checks when vqdb::SameFile takes two paths
 * for one file.
 */
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "SampleDrawing.h"
#include "host/db/core/DbTestHooks.h"
#include "host/db/files/DrawingFiles.h"
#include "host/db/files/SafeFileWrite.h"
#include "host/mfc/CString.h"

namespace filestest {
namespace {

using vqdb::testhooks::SaveStep;

// The temporary files that saves of `name` left in the folder.
std::vector<std::string> Temporaries(const std::string& folder, const std::string& name) {
    std::vector<std::string> found;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string file = entry->d_name;
            // rfind with position 0 can match only at the start, which makes this a prefix test.
            if (file.rfind(vqdb::TemporaryPrefix(name), 0) == 0) found.push_back(file);
        }
        ::closedir(dir);
    }
    return found;
}

// A drawing whose DXF text spans several write calls.
std::unique_ptr<AcDbDatabase> LargeDrawing() {
    std::unique_ptr<AcDbDatabase> db = MakeSampleDrawing();
    for (int i = 0; i < 3000; ++i) {
        AppendToModelSpace(*db, new TestMarker(AcGePoint3d(i, 2.0 * i, 0), 1.0 + i));
    }
    return db;
}

// Without a backup, so an old file that survives can only be the target itself.
Acad::ErrorStatus Save(AcDbDatabase& db, const std::string& path) {
    return db.saveAs(CString::FromUtf8(path), false);
}

class SafeWrite : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder = TestFolder();
        m_path = m_folder + "/plan.dxf";
        // Not a drawing at all: a save replaces the file without having to understand it. It is
        // not empty, because ReadText returns an empty text for a missing file too.
        m_old = "the drawing as it was\n";
        m_large = LargeDrawing();
        // The reference copy. Comparing later files with it relies on the same database giving the
        // same bytes at each save.
        ASSERT_EQ(Save(*m_large, m_folder + "/complete.dxf"), Acad::eOk);
        m_new = ReadText(m_folder + "/complete.dxf");
        // The tests stop saves at the third part and the fourth write; a file too short to get
        // that far would finish before the kill or the failure came.
        ASSERT_GT(m_new.size(), 3u * 64 * 1024);
    }
    // The hooks are not part of the fixture and outlast it. A failed ASSERT leaves a test early,
    // so they are switched off here for the next one.
    void TearDown() override {
        vqdb::testhooks::WatchSaveSteps(nullptr);
        vqdb::testhooks::FailFileWritesFrom(0);
    }

    std::string m_folder;
    std::string m_path;
    std::string m_old;
    std::string m_new;
    std::unique_ptr<AcDbDatabase> m_large;
};

// A process killed at any moment of a save leaves the old file or the whole new one, and
// the next save of the name removes the temporary file that the dead process left.
TEST_F(SafeWrite, AKilledSaveLeavesTheOldFileOrTheWholeNewOne) {
    // `replaced` tells which content must be found: only the rename switches the target from old
    // to new, so the cases before it expect the old text.
    const struct {
        const char* moment;
        SaveStep step;
        int occurrence;
        bool replaced;
    } cases[] = {
        {"the temporary file made", SaveStep::kTemporaryCreated, 1, false},
        {"its first part written", SaveStep::kPartWritten, 1, false},
        {"its third part written", SaveStep::kPartWritten, 3, false},
        {"it synced", SaveStep::kTemporarySynced, 1, false},
        {"it renamed over the old file", SaveStep::kReplaced, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        // The round before ended with the new drawing in place, so the old text is put back.
        WriteText(m_path, m_old);
        // The child gets its own copy of m_large through fork and need not build it again. The
        // parent carries on after the child's death as the process that saves next.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int seen = 0;
            // Set in the child only, so the parent's later save runs undisturbed. Steps of other
            // kinds are not counted: for the third part `seen` goes 1, 2, 3 and the kill comes at
            // 3. SIGKILL cannot be caught and runs no destructors, so the save gets no chance to
            // tidy up.
            vqdb::testhooks::WatchSaveSteps([&](SaveStep step) {
                if (step == c.step && ++seen == c.occurrence) ::raise(SIGKILL);
            });
            Save(*m_large, m_path);
            ::_exit(3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that never reached the step ends with exit code 3 instead of the signal, and
        // fails here rather than passing unnoticed.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        // Compared as truth values, which keeps the two large texts out of a failure message.
        EXPECT_EQ(ReadText(m_path) == m_new, c.replaced);
        EXPECT_EQ(ReadText(m_path) == m_old, !c.replaced);
        // The rename turns the temporary file into the target, so none is left after it; before
        // it, exactly one is.
        EXPECT_EQ(Temporaries(m_folder, "plan.dxf").size(), c.replaced ? 0u : 1u);

        ASSERT_EQ(Save(*m_large, m_path), Acad::eOk);
        EXPECT_EQ(ReadText(m_path), m_new);
        EXPECT_TRUE(Temporaries(m_folder, "plan.dxf").empty()) << "the dead one's is removed";
    }
}

// A disk that fills up part-way through a save: the save fails with the system's reason and
// the old file stays whole.
TEST_F(SafeWrite, AFullDiskKeepsTheOldFile) {
    for (const int failingWrite : {1, 2, 4}) {
        SCOPED_TRACE(failingWrite);
        WriteText(m_path, m_old);
        vqdb::testhooks::FailFileWritesFrom(failingWrite);
        EXPECT_NE(Save(*m_large, m_path), Acad::eOk);
        vqdb::testhooks::FailFileWritesFrom(0);
        EXPECT_NE(vqdb::LastDrawingFileMessage().Find(L"No space left on device"), -1)
            << vqdb::LastDrawingFileMessage().ToUtf8();
        EXPECT_EQ(ReadText(m_path), m_old);
        // Unlike a killed save, a failed one is still running and has to remove its temporary file
        // itself.
        EXPECT_TRUE(Temporaries(m_folder, "plan.dxf").empty());
    }
}

// What a save does not replace, and what it writes through.
TEST_F(SafeWrite, TargetsThatAreNoRegularFileAreRefusedAndLinksWrittenThrough) {
    const std::string elsewhere = TestFolder();
    const std::string target = elsewhere + "/target.dxf";
    const struct {
        const char* what;
        std::string prepare;  // shell commands run first
        const char* refusal;  // empty: the save goes through to `written`
        std::string written;
    } cases[] = {
        {"a folder", "mkdir " + m_path, "is a folder", ""},
        {"a pipe", "mkfifo " + m_path, "is a pipe", ""},
        {"a read-only file", "echo kept > " + m_path + " && chmod 0444 " + m_path, "is read-only",
         ""},
        {"a link to a file elsewhere",
         "echo old > " + target + " && ln -s " + target + " " + m_path, "", target},
        {"a link to a file not there yet", "ln -s " + target + " " + m_path, "", target},
        {"a link to a link",
         "echo old > " + target + " && ln -s " + target + " " + m_folder +
             "/middle && ln -s middle " + m_path,
         "", target},
        {"a link that loops", "ln -s " + m_path + " " + m_path, "Too many levels", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the last case made, which may be a folder, a pipe or a link. Removing a link
        // leaves its target, so the target is named as well.
        ASSERT_EQ(std::system(("rm -rf " + m_path + " " + target + " " + m_folder + "/middle && " +
                               c.prepare)
                                  .c_str()),
                  0);
        // lstat describes the link itself, where stat would follow it and fail on the loop.
        struct stat before {};
        ::lstat(m_path.c_str(), &before);
        const Acad::ErrorStatus status = Save(*m_large, m_path);
        if (c.refusal[0] != 0) {
            EXPECT_NE(status, Acad::eOk);
            EXPECT_NE(vqdb::LastDrawingFileMessage().Find(CString::FromUtf8(c.refusal)), -1)
                << vqdb::LastDrawingFileMessage().ToUtf8();
            struct stat after {};
            ASSERT_EQ(::lstat(m_path.c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino) << "left in place";
            EXPECT_EQ(after.st_mode, before.st_mode);
            // Only the read-only case is a regular file; reading the pipe would block. The line
            // end in "kept\n" comes from echo.
            if (S_ISREG(after.st_mode)) {
                EXPECT_EQ(ReadText(m_path), "kept\n");
            }
        } else {
            ASSERT_EQ(status, Acad::eOk) << vqdb::LastDrawingFileMessage().ToUtf8();
            EXPECT_EQ(ReadText(c.written), m_new);
            char link[16];
            // readlink works only on a symbolic link, so a save that replaced the link by a file
            // fails here. A longer target is cut to 16 bytes, which does not matter as only the
            // sign is used.
            EXPECT_GT(::readlink(m_path.c_str(), link, sizeof link), 0) << "still a link";
        }
        EXPECT_TRUE(Temporaries(m_folder, "plan.dxf").empty());
        // When a link is written through, the file being replaced is in the other folder, so a
        // leftover could lie there too.
        EXPECT_TRUE(Temporaries(elsewhere, "target.dxf").empty());
    }
    std::system(("chmod -R u+w " + m_folder).c_str());
}

TEST(SameFile, OneFileWhateverItsSpellingOrLinks) {
    const std::string folder = TestFolder();
    WriteText(folder + "/plan.dxf", "x");
    WriteText(folder + "/other.dxf", "x");
    ASSERT_EQ(::link((folder + "/plan.dxf").c_str(), (folder + "/hard.dxf").c_str()), 0);
    ASSERT_EQ(::symlink("plan.dxf", (folder + "/soft.dxf").c_str()), 0);
    // "other.dxf" holds the same text and must still count as another file, and a missing file
    // gives false. The hard link shares the file without being a symbolic link, so comparing
    // resolved paths would not find it.
    const struct {
        std::string other;
        bool same;
    } cases[] = {
        {folder + "/plan.dxf", true},   {folder + "/./plan.dxf", true},
        {folder + "/hard.dxf", true},   {folder + "/soft.dxf", true},
        {folder + "/other.dxf", false}, {folder + "/missing.dxf", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vqdb::SameFile(folder + "/plan.dxf", c.other), c.same) << c.other;
    }
}

}  // namespace
}  // namespace filestest
