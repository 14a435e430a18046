// The jobs never lose a user's file: outputs that are the input, a device, a folder or a
// read-only file are refused before any work; links are written through; a full disk or a
// killed job leaves the old file or the whole new one.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/tools/JobDrawings.h"

namespace {

namespace fs = std::filesystem;
using vqtest::Quoted;
using vqtest::Vqcad;

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// The files of the folder whose name starts with `prefix`.
int CountStartingWith(const fs::path& folder, const std::string& prefix) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) ++count;
    }
    return count;
}

int Lines(const std::string& text) {
    int lines = 0;
    for (char ch : text) lines += ch == '\n';
    return lines;
}

// Many squares, so that the saved drawing and its picture are some hundred kilobytes.
std::vector<vqtest::Outline> ManySquares(int count) {
    std::vector<vqtest::Outline> squares;
    for (int i = 0; i < count; ++i) {
        const double x = 200.0 * (i % 50);
        const double y = 200.0 * (i / 50);
        squares.push_back({{{x, y}, {x + 100, y}, {x + 100, y + 100}, {x, y + 100}}});
    }
    return squares;
}

class SafeOutputs : public vqtest::JobTest {
  protected:
    void SetUp() override {
        JobTest::SetUp();
        vqtest::SaveOutlines(m_drawing, ManySquares(4));
    }
};

// Every job that writes refuses, in one line and before any work, an output that would
// lose a file; what was there stays as it was.
TEST_F(SafeOutputs, OutputsThatWouldLoseAFileAreRefused) {
    const std::string in = Quoted(m_drawing);
    const fs::path device = m_folder / "device";
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 7)), 0);
    }
    fs::create_directory(m_folder / "folder");
    Write(m_folder / "kept.dxf", "someone's drawing\n");
    fs::permissions(m_folder / "kept.dxf", fs::perms::owner_read | fs::perms::others_read);
    fs::create_hard_link(m_drawing, m_folder / "hard.dxf");
    fs::create_symlink(m_drawing, m_folder / "soft.dxf");
    fs::create_directory(m_folder / "sub");
    const struct {
        const char* what;
        std::string output;
        const char* reason;
    } outputs[] = {
        {"the input itself", m_drawing.string(), "is the input"},
        {"the input by another spelling", (m_folder / "sub" / ".." / "plan.dxf").string(),
         "is the input"},
        {"a hard link of the input", (m_folder / "hard.dxf").string(), "is the input"},
        {"a symbolic link to the input", (m_folder / "soft.dxf").string(), "is the input"},
        {"a device", root ? device.string() : "", "is a device"},
        {"a folder", (m_folder / "folder").string(), "is a folder"},
        {"a read-only file", (m_folder / "kept.dxf").string(), "is read-only"},
    };
    const std::string jobs[] = {"convert " + in + " ", "render " + in + " -o ",
                                "offset -d 5 " + in + " ", "repair " + in + " "};
    const std::string drawing = vqtest::FileText(m_drawing);
    for (const auto& output : outputs) {
        if (output.output.empty()) continue;  // a device node needs root to be made
        for (const std::string& job : jobs) {
            SCOPED_TRACE(job + output.what);
            const vqtest::JobRun run = Vqcad(job + Quoted(output.output));
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_NE(run.output.find(output.reason), std::string::npos) << run.output;
            EXPECT_EQ(Lines(run.output), 1) << run.output;
        }
    }
    EXPECT_EQ(vqtest::FileText(m_drawing), drawing);
    EXPECT_EQ(vqtest::FileText(m_folder / "kept.dxf"), "someone's drawing\n");
    if (root) {
        struct stat info {};
        ASSERT_EQ(::lstat(device.c_str(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode)) << "still a device";
    }
    EXPECT_EQ(CountStartingWith(m_folder, "plan.dxf.tmp-"), 0);
}

// Inputs that are no regular file are refused at once; a pipe is not waited on.
TEST_F(SafeOutputs, InputsThatAreNoFileAreRefused) {
    const fs::path pipe = m_folder / "pipe.dxf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const struct {
        fs::path input;
        const char* reason;
    } inputs[] = {{pipe, "it is a pipe"}, {m_folder, "it is a folder"}};
    for (const auto& input : inputs) {
        for (const std::string job : {"convert ", "render "}) {
            const std::string arguments = job + Quoted(input.input) + " " +
                                          (job == "render " ? "-o " : "") +
                                          Quoted(m_folder / "out.svg");
            SCOPED_TRACE(arguments);
            const vqtest::JobRun run = vqtest::Shell(std::string("timeout 60 \"") + VQ_VQCAD_PATH +
                                                     "\" " + arguments + " 2>&1");
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_NE(run.output.find(input.reason), std::string::npos) << run.output;
        }
    }
}

// An output that is a symbolic link is written through: the link stays, its target gets
// the new file.
TEST_F(SafeOutputs, ALinkedOutputIsWrittenThrough) {
    const fs::path elsewhere = m_folder / "elsewhere";
    fs::create_directory(elsewhere);
    Write(elsewhere / "out.dxf", "old\n");
    fs::create_symlink(elsewhere / "out.dxf", m_folder / "out.dxf");
    fs::create_symlink(elsewhere / "picture.svg", m_folder / "picture.svg");  // no target yet
    const vqtest::JobRun convert =
        Vqcad("convert " + Quoted(m_drawing) + " " + Quoted(m_folder / "out.dxf"));
    ASSERT_EQ(convert.exitCode, 0) << convert.output;
    const vqtest::JobRun render =
        Vqcad("render " + Quoted(m_drawing) + " -o " + Quoted(m_folder / "picture.svg"));
    ASSERT_EQ(render.exitCode, 0) << render.output;
    EXPECT_TRUE(fs::is_symlink(m_folder / "out.dxf"));
    EXPECT_TRUE(fs::is_symlink(m_folder / "picture.svg"));
    EXPECT_EQ(vqtest::ReadOutlines(elsewhere / "out.dxf").size(), 4u);
    EXPECT_NE(vqtest::FileText(elsewhere / "picture.svg").find("<svg"), std::string::npos);
    EXPECT_EQ(CountStartingWith(elsewhere, "out.dxf.tmp-"), 0);
}

// A small file system of its own that fills up: the old outputs stay whole.
TEST_F(SafeOutputs, AFullDiskKeepsTheOldOutputs) {
    const fs::path disk = m_folder / "disk";
    fs::create_directory(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=96k") != 0) {
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    }
    vqtest::SaveOutlines(m_drawing, ManySquares(2000));
    Write(disk / "out.dxf", "the old drawing\n");
    Write(disk / "out.svg", "<svg>the old picture</svg>\n");
    const struct {
        std::string arguments;
        fs::path output;
    } jobs[] = {
        {"convert " + Quoted(m_drawing) + " " + Quoted(disk / "out.dxf"), disk / "out.dxf"},
        {"render " + Quoted(m_drawing) + " -o " + Quoted(disk / "out.svg"), disk / "out.svg"},
    };
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.arguments);
        const std::string before = vqtest::FileText(job.output);
        const vqtest::JobRun run = Vqcad(job.arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find("No space left on device"), std::string::npos) << run.output;
        EXPECT_EQ(vqtest::FileText(job.output), before);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(disk), fs::directory_iterator()), 2)
        << "no temporary file left";
    ::umount(disk.c_str());
}

// vqcad killed at several moments of a conversion: the output is the old file or the
// whole new one, and the next run leaves no temporary file.
TEST_F(SafeOutputs, AKilledJobLeavesTheOldOutputOrTheWholeNewOne) {
    vqtest::SaveOutlines(m_drawing, ManySquares(1500));
    const fs::path output = m_folder / "out.dxf";
    const std::string convert = "convert " + Quoted(m_drawing) + " " + Quoted(output);
    ASSERT_EQ(Vqcad(convert).exitCode, 0);
    const std::string complete = vqtest::FileText(output);
    const std::string old = "the old drawing\n";
    for (const int milliseconds : {20, 50, 80, 110, 140, 180, 250}) {
        SCOPED_TRACE(milliseconds);
        Write(output, old);
        const pid_t job = ::fork();
        ASSERT_GE(job, 0);
        if (job == 0) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::execl(VQ_VQCAD_PATH, VQ_VQCAD_PATH, "convert", m_drawing.c_str(), output.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        ::kill(job, SIGKILL);
        ASSERT_EQ(::waitpid(job, nullptr, 0), job);
        const std::string found = vqtest::FileText(output);
        EXPECT_TRUE(found == old || found == complete) << found.size() << " bytes";
    }
    ASSERT_EQ(Vqcad(convert).exitCode, 0);
    EXPECT_EQ(vqtest::FileText(output), complete);
    EXPECT_EQ(CountStartingWith(m_folder, "out.dxf.tmp-"), 0);
}

}  // namespace
