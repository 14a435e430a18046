/*
 * The convert and info jobs are run as a separate process on sample drawings from the test data,
 * with results written to a temporary folder per test. One test chains them: DXF to native, native
 * back to DXF, then a description of both results. The others check which entity kinds are listed,
 * and that failures name the file and the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/tools/VqcadRun.h"

namespace {

namespace fs = std::filesystem;

using vqtest::JobRun;
using vqtest::Quoted;
using vqtest::Vqcad;

class DrawingJobs : public ::testing::Test {
  protected:
    void SetUp() override {
        m_folder =
            fs::temp_directory_path() /
            ("vqcad-drawings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
    // The sample lies outside the temporary folder, so TearDown leaves it alone; the tests use it
    // only as input.
    const fs::path m_sample = fs::path(VQ_TEST_DATA_DIR) / "dbfiles" / "r2000.dxf";
};

TEST_F(DrawingJobs, ConvertBothWaysAndDescribe) {
    const fs::path native = m_folder / "plan.dwg";
    const fs::path dxf = m_folder / "plan.dxf";
    JobRun run = Vqcad("convert " + Quoted(m_sample) + " " + Quoted(native));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("(DXF AC1015) to " + native.string() + " (native format)"),
              std::string::npos)
        << run.output;
    // The converter must not report any part of the sample as left out.
    EXPECT_EQ(run.output.find("left out"), std::string::npos) << run.output;

    // The input is the native file just written, so what info finds in this DXF has passed through
    // both formats.
    run = Vqcad("convert " + Quoted(native) + " " + Quoted(dxf));
    ASSERT_EQ(run.exitCode, 0) << run.output;

    run = Vqcad("info " + Quoted(native));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("format: native drawing format, version 3"), std::string::npos);
    // The line break belongs to the expected text: without it a count of 10 or 12 would also match
    // ": 1".
    EXPECT_NE(run.output.find("  LWPOLYLINE on 钢筋: 1\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("  MTEXT on 0: 1\n"), std::string::npos) << run.output;
    run = Vqcad("info " + Quoted(dxf));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("format: DXF AC1015"), std::string::npos);
    EXPECT_NE(run.output.find(
                  "  LAYER: 5 records (0, Defpoints, 钢筋, FROZEN [frozen], LOCKED [locked])"),
              std::string::npos)
        << run.output;
}

TEST_F(DrawingJobs, DescribeCountsEveryCommonKind) {
    const fs::path kinds = fs::path(VQ_TEST_DATA_DIR) / "dbfiles" / "kinds_r2018.dxf";
    const JobRun run = Vqcad("info " + Quoted(kinds));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The two leading spaces matter: without them "TEXT on " would be found inside "MTEXT on " and
    // prove nothing about TEXT.
    for (const char* line : {"  POINT on ", "  SOLID on ", "  TEXT on ", "  MTEXT on ",
                             "  INSERT on ", "  POLYLINE (2D) on ", "  POLYLINE (3D) on "}) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
}

TEST_F(DrawingJobs, FailuresExitNonZeroWithTheFileAndTheReason) {
    const fs::path damaged = m_folder / "damaged.dxf";
    std::ofstream(damaged) << "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\nnot a number\n";
    const struct {
        std::string arguments;
        std::string reason;
    } cases[] = {
        {"info " + Quoted(m_folder / "missing.dwg"), "missing.dwg: cannot open"},
        {"info " + Quoted(damaged), "damaged.dxf: line 8: 'not a number' is not a number"},
        {"convert " + Quoted(damaged) + " " + Quoted(m_folder / "out.dwg"), "damaged.dxf: line 8"},
        {"convert " + Quoted(m_sample) + " " + Quoted(m_folder / "no" / "out.dwg"),
         "out.dwg: cannot create a temporary file"},
    };
    for (const auto& c : cases) {
        const JobRun run = Vqcad(c.arguments);
        EXPECT_NE(run.exitCode, 0) << c.arguments;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
    }
    // The damaged input was to be converted into this file; a failed read must not leave an output
    // behind, not even an empty one.
    EXPECT_FALSE(fs::exists(m_folder / "out.dwg"));
}

}  // namespace
