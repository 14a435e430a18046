/*
 * Checks who may hold a drawing's lock and what others can do meanwhile. The lock is a file beside
 * the drawing, named after it with ".lock" added, that gives the process id and host of its
 * holder. The first test plants stale lock files and takes them over. The second forks a child
 * that takes the lock, tries to lock, save and open the drawing from the parent, then kills the
 * child and tries again. The pipes fix the order of these steps.
 */
#include "host/db/files/DrawingLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "SampleDrawing.h"
#include "host/db/files/DrawingFiles.h"
#include "host/db/files/ProcessIdentity.h"
#include "host/ed/AcApDocument.h"
#include "host/mfc/CString.h"

namespace filestest {
namespace {

using vqdb::DrawingLock;

// The id of a process that has ended.
pid_t DeadProcess() {
    // The child leaves through _exit so that it neither runs the test program's exit handlers nor
    // flushes its copied buffers. Waiting for it matters: until it is reaped, its id still belongs
    // to a zombie.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// The whole content of a lock file that this process holds, for example "4321 myhost" and a line
// end.
std::string HeldByUs() { return std::to_string(::getpid()) + " " + vqdb::ThisHostName() + "\n"; }

// A lock file that no live process holds is taken over, whatever it says.
TEST(DrawingLock, ALockFileThatNoProcessHoldsIsTakenOver) {
    const std::string folder = TestFolder();
    const std::string drawing = folder + "/plan.dwg";
    const struct {
        const char* what;
        std::string content;  // "-" for no lock file
    } cases[] = {
        {"no lock file", "-"},
        {"one left by a dead process of this host",
         std::to_string(DeadProcess()) + " " + vqdb::ThisHostName() + "\n"},
        {"one that says nothing", ""},
        {"one of garbage", "\x01\xff garbage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a drawing without a lock file, so nothing carries over from the
        // case before.
        WriteText(drawing, "drawing");
        ::unlink(DrawingLock::LockFileOf(drawing).c_str());
        if (c.content != "-") WriteText(DrawingLock::LockFileOf(drawing), c.content);
        std::string refusal;
        {
            // The inner scope ends the lock's life, so that the check after it sees whether its
            // destructor removed the file.
            std::unique_ptr<DrawingLock> lock = DrawingLock::Take(drawing, refusal);
            ASSERT_NE(lock, nullptr) << refusal;
            EXPECT_EQ(ReadText(drawing + ".lock"), HeldByUs());
            EXPECT_EQ(DrawingLock::OtherHolder(drawing), "") << "ours";
        }
        EXPECT_NE(::access((drawing + ".lock").c_str(), F_OK), 0) << "removed when let go";
    }
}

// While another process holds a drawing's lock, this one neither takes it nor saves over
// the drawing, and a document of it is read-only; once that process has died, the lock is
// taken over.
TEST(DrawingLock, ALockHeldByAnotherProcessKeepsItsDrawing) {
    const std::string folder = TestFolder();
    const std::string drawing = folder + "/plan.dxf";
    std::unique_ptr<AcDbDatabase> db = MakeSampleDrawing();
    ASSERT_EQ(db->saveAs(CString::FromUtf8(drawing), false), Acad::eOk);
    const std::string saved = ReadText(drawing);
    // The child reports on `locked` and then waits on `release`. Nothing is ever written to
    // `release`, so the child keeps the lock until it is killed.
    int locked[2];
    int release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    // The child uses no test macros and always ends in _exit; otherwise it would go on to run the
    // rest of the tests a second time.
    if (holder == 0) {
        std::string refusal;
        std::unique_ptr<DrawingLock> lock = DrawingLock::Take(drawing, refusal);
        char byte = lock ? 'y' : 'n';
        if (::write(locked[1], &byte, 1) != 1 || ::read(release[0], &byte, 1) != 1) ::_exit(2);
        ::_exit(lock ? 0 : 1);
    }
    char answer = 0;
    // Blocks until the child has tried to take the lock, so the checks below cannot run too early.
    ASSERT_EQ(::read(locked[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');

    const std::string heldBy = "plan.dxf is in use by process " + std::to_string(holder) +
                               " on host " + vqdb::ThisHostName();
    std::string refusal;
    EXPECT_EQ(DrawingLock::Take(drawing, refusal), nullptr);
    EXPECT_NE(refusal.find(heldBy), std::string::npos) << refusal;
    EXPECT_NE(DrawingLock::OtherHolder(drawing).find(heldBy), std::string::npos);
    // Changes the drawing in memory, so that a save that went through by mistake would show in the
    // file's text.
    AppendToModelSpace(*db, new TestMarker(AcGePoint3d(5, 5, 0), 1.0));
    EXPECT_NE(db->saveAs(CString::FromUtf8(drawing), false), Acad::eOk);
    EXPECT_NE(vqdb::LastDrawingFileMessage().Find(CString::FromUtf8(heldBy)), -1)
        << vqdb::LastDrawingFileMessage().ToUtf8();
    EXPECT_EQ(ReadText(drawing), saved);
    {
        AcApDocument document(std::make_unique<AcDbDatabase>(), CString::FromUtf8(drawing).str());
        EXPECT_TRUE(document.isReadOnly());
    }

    // The holder dies without letting go: the kernel frees its flock, the file stays.
    ASSERT_EQ(::kill(holder, SIGKILL), 0);
    // kill returns before the process is gone. Its lock is certain to be free once the wait has
    // returned.
    ASSERT_EQ(::waitpid(holder, nullptr, 0), holder);
    ASSERT_EQ(::access((drawing + ".lock").c_str(), F_OK), 0);
    {
        // The document takes the lock when it is made, so the save below must happen while it
        // lives.
        AcApDocument document(std::make_unique<AcDbDatabase>(), CString::FromUtf8(drawing).str());
        EXPECT_FALSE(document.isReadOnly());
        EXPECT_EQ(ReadText(drawing + ".lock"), HeldByUs());
        EXPECT_EQ(db->saveAs(CString::FromUtf8(drawing), false), Acad::eOk)
            << "this process holds the lock now";
    }
    for (int fd : {locked[0], locked[1], release[0], release[1]}) ::close(fd);
}

}  // namespace
}  // namespace filestest
