/*
 * The demo job is run here as a separate process, and judged by its exit code, its printed text
 * and the files it leaves in a temporary folder. The fixture only clears that folder, so a test
 * that needs files there beforehand creates it first. The tests cover a fresh run, repeated runs,
 * user files that must survive, and two runs racing for one folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/tools/JobDrawings.h"
#include "tests/tools/VqcadRun.h"

namespace {

namespace fs = std::filesystem;

vqtest::JobRun RunDemo(const fs::path& folder) {
    return vqtest::Vqcad("demo --out " + vqtest::Quoted(folder));
}

// The search goes on one character after each hit, so overlapping hits count separately: "aa"
// occurs twice in "aaa".
int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class DemoJob : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder =
            fs::temp_directory_path() /
            ("vqcad-demo-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted earlier run may have left; removing a folder that does not exist
        // is no error. The folder is not made again, so the demo has to create it itself.
        fs::remove_all(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
};

TEST_F(DemoJob, MakesAProjectAndAFloorDrawingInBothFormatsAndItsPicture) {
    const vqtest::JobRun run = RunDemo(m_folder);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* made : {"project.db", "F1.dwg", "F1.dxf", "F1.svg"}) {
        EXPECT_GT(fs::file_size(m_folder / made), 0u) << made;
    }
    // The beam of 6000 x 400 with covers 25 along and 30 across its length.
    EXPECT_NE(run.output.find("4 vertices enclosing 2079000 mm2"), std::string::npos) << run.output;
    // Two hits, one for each drawing format that is read back.
    EXPECT_EQ(Occurrences(run.output, "read it back: 4 vertex markers, 3 rebar rows"), 2)
        << run.output;
    const std::string picture = vqtest::FileText(m_folder / "F1.svg");
    EXPECT_NE(picture.find("<svg"), std::string::npos);
    EXPECT_GE(Occurrences(picture, "<circle"), 4) << "one circle per vertex marker";
}

TEST_F(DemoJob, ARunAgainReplacesWhatTheLastRunMade) {
    ASSERT_EQ(RunDemo(m_folder).exitCode, 0);
    const vqtest::JobRun again = RunDemo(m_folder);
    EXPECT_EQ(again.exitCode, 0) << again.output;
}

// A run again removes what the last run listed as made, and nothing else.
TEST_F(DemoJob, ARunAgainKeepsTheFilesItDidNotMake) {
    ASSERT_EQ(RunDemo(m_folder).exitCode, 0);
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the demo starts again.
    std::ofstream(m_folder / "notes.txt") << "my notes";
    fs::create_directory(m_folder / "drafts");
    // The draft has an extension that the demo writes as well, and sits in a subfolder, so
    // clearing by extension or clearing the whole tree would be noticed.
    std::ofstream(m_folder / "drafts" / "plan.dxf") << "my draft";
    const vqtest::JobRun again = RunDemo(m_folder);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(vqtest::FileText(m_folder / "notes.txt"), "my notes");
    EXPECT_TRUE(fs::exists(m_folder / "drafts" / "plan.dxf"));
    EXPECT_GT(fs::file_size(m_folder / "F1.dwg"), 0u);
}

// A file of the user's under a name that the demo makes is left alone, and the run fails.
TEST_F(DemoJob, ANameItWouldMakeThatHoldsAUsersFileIsLeftAlone) {
    fs::create_directories(m_folder);
    // Only the picture is there, with no earlier demo run, so nothing can have listed it as made.
    std::ofstream(m_folder / "F1.svg") << "my picture";
    const vqtest::JobRun run = RunDemo(m_folder);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("already holds F1.svg, which the demo did not make"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(vqtest::FileText(m_folder / "F1.svg"), "my picture");
}

// Two demos started at once into one folder: each works or is told that the other one
// does; the project is there afterwards every time.
TEST_F(DemoJob, TwoRunsAtOnceLeaveAProject) {
    // The logs lie beside the demo's folder, so that they are not foreign files inside it.
    // TearDown does not know this folder, which is why the test removes it at its end.
    const fs::path logs = m_folder.string() + "-logs";
    fs::create_directories(logs);
    auto run = [&](const char* name) {
        // Each run is a subshell that sends the demo's own output to a log and then echoes its
        // name and exit code, such as "a 0". Only these echoes reach the output of the joint
        // command.
        return std::string("(\"") + VQ_VQCAD_PATH + "\" demo --out " + vqtest::Quoted(m_folder) +
               " >" + vqtest::Quoted(logs / name) + " 2>&1; echo " + name + " $?)";
    };
    // Whether the two runs overlap depends on timing, hence several trials. From the second one
    // on, the folder already holds a project.
    for (int trial = 0; trial < 8; ++trial) {
        SCOPED_TRACE(trial);
        // Both subshells go to the background, and wait holds the shell until both have written
        // their logs and exit codes.
        const vqtest::JobRun both = vqtest::Shell(run("a") + " & " + run("b") + " & wait");
        int worked = 0;
        for (const char* name : {"a", "b"}) {
            const std::string text = vqtest::FileText(logs / name);
            if (both.output.find(std::string(name) + " 0") != std::string::npos) {
                ++worked;
            } else {
                EXPECT_NE(text.find("another vqcad demo is working in"), std::string::npos) << text;
            }
        }
        // Both may work when one finishes before the other begins, so the count is 1 or 2. Two
        // refusals would mean that each gave way to the other.
        EXPECT_GE(worked, 1) << both.output;
        EXPECT_GT(fs::file_size(m_folder / "project.db"), 0u);
    }
    fs::remove_all(logs);
}

TEST_F(DemoJob, LeavesAProjectItDidNotMakeAlone) {
    fs::create_directories(m_folder);
    std::ofstream(m_folder / "project.db") << "someone's project";
    const vqtest::JobRun run = RunDemo(m_folder);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("already holds project.db, which the demo did not make"),
              std::string::npos)
        << run.output;
    const std::string content = vqtest::FileText(m_folder / "project.db");
    // Comparing the whole content also catches a run that appends to the file before it fails.
    EXPECT_EQ(content, "someone's project");
}

}  // namespace
