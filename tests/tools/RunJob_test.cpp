/*
 * Runs commands of loadable modules through the vqcad run command, with text scripts standing in
 * for the user's input. VQSETCOVERS stores covers and a bar text in the drawing; VQCOVERBARS reads
 * them back in a separate vqcad process, so they have to survive being saved to the drawing
 * between the two. The tests check the bar outlines and the data attached to the beams, covers
 * that do not match an outline, and the messages for missing modules, commands, scripts or covers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/CLiangGraphiGJDataOp_Update.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbHandle.h"
#include "host/mfc/Utf8.h"
#include "tests/tools/JobDrawings.h"

namespace {

namespace fs = std::filesystem;
using vqtest::Quoted;
using vqtest::Vqcad;

// Drawings in millimetres; the offsets of rectangles are exact up to rounding.
constexpr double kTolerance = 1e-6;

// vqcad with the toolbox module and the sibling module loaded, in that order.
const std::string kBothModules =
    "--module " + Quoted(VQ_MODULE_PATH) + " --module " + Quoted(VQ_SIBLING_MODULE_PATH);

class RunJob : public vqtest::JobTest {
  protected:
    void SetUp() override {
        JobTest::SetUp();
        fs::copy_file(fs::path(VQ_TEST_DATA_DIR) / "package" / "beams.dxf", m_drawing);
    }
    // The temporary stream closes before the path is returned, so the script is complete on disk
    // when vqcad opens it.
    fs::path script(const std::string& name, const std::string& text) const {
        const fs::path file = m_folder / name;
        std::ofstream(file) << text;
        return file;
    }
    // The modules go before the word run, as options of vqcad itself. An empty script or output
    // path leaves its option out altogether, which is how the refusal cases run without a script.
    vqtest::JobRun run(const std::string& modules, const fs::path& drawing,
                       const std::string& command, const fs::path& scriptFile,
                       const fs::path& out = {}) const {
        std::string arguments = modules + " run " + Quoted(drawing) + " " + command;
        if (!scriptFile.empty()) arguments += " --script " + Quoted(scriptFile);
        if (!out.empty()) arguments += " -o " + Quoted(out);
        return Vqcad(arguments);
    }
};

// The rebar row value stored on the outline with the handle, or "" when none is.
std::string RebarRow(AcDbDatabase& drawing, const wchar_t* handle, const wchar_t* name) {
    // An unknown handle gives "" as well, so an empty result does not tell a missing object from a
    // missing value. The false asks for a lookup only, without creating an id for the handle.
    AcDbObjectId id;
    if (drawing.getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk) return "";
    CString value;
    if (!VqData::CLiangGraphiGJDataOp_Update::GetDataFrom(id, 0, name, value)) return "";
    return value.ToUtf8();
}

TEST_F(RunJob, SiblingCommandsGiveEveryOutlineOnTheLayerItsBars) {
    const fs::path covered = m_folder / "covered.dwg";
    const fs::path out = m_folder / "bars.dxf";
    const auto set = run(kBothModules, m_drawing, "VQSETCOVERS",
                         script("covers.txt", "text 25,30,25,30\ntext C10@100/200(2)\n"), covered);
    ASSERT_EQ(set.exitCode, 0) << set.output;
    // Command and layer are typed in lower case here and in capitals in the next test; both
    // spellings must work, and the message repeats the layer as typed.
    const auto bars =
        run(kBothModules, covered, "vqcoverbars", script("layer.txt", "text beam"), out);
    ASSERT_EQ(bars.exitCode, 0) << bars.output;
    EXPECT_NE(bars.output.find("2 outline(s) on layer beam given their bars"), std::string::npos)
        << bars.output;

    // The two beams keep their outlines and gain the outlines of their bars, inside by the
    // cover of each edge (bottom 25, right 30, top 25, left 30); the slab on layer 0 gains none.
    const std::vector<vqtest::ReadOutline> read = vqtest::ReadOutlines(out);
    // Three outlines from the input come first, then one bar outline for each of the two beams,
    // which is why the bars are read from index 3.
    ASSERT_EQ(read.size(), 5u);
    const struct {
        AcGePoint2d min;
        AcGePoint2d max;
    } expected[] = {{{30, 25}, {5970, 375}}, {{30, 2025}, {270, 4975}}};
    for (int k = 0; k < 2; ++k) {
        const vqtest::ReadOutline& bar = read[3 + k];
        EXPECT_EQ(bar.outline.vertices.size(), 4u);
        EXPECT_NEAR(bar.min.x, expected[k].min.x, kTolerance);
        EXPECT_NEAR(bar.min.y, expected[k].min.y, kTolerance);
        EXPECT_NEAR(bar.max.x, expected[k].max.x, kTolerance);
        EXPECT_NEAR(bar.max.y, expected[k].max.y, kTolerance);
    }

    // The database starts without default contents, as readDwgFile expects of the database it
    // fills.
    AcDbDatabase drawing(false, true);
    ASSERT_EQ(drawing.readDwgFile(vqmfc::Utf8ToWide(out.string()).c_str()), Acad::eOk);
    EXPECT_EQ(RebarRow(drawing, L"A1", L"箍筋"), "C10@100/200(2)");
    // The length is the perimeter of the bar outline: 2 · (5940 + 350) = 12580 for A1, and 2 ·
    // (240 + 2950) = 6380 for A2.
    EXPECT_EQ(RebarRow(drawing, L"A1", L"箍筋外框长度"), "12580");
    EXPECT_EQ(RebarRow(drawing, L"A2", L"箍筋外框长度"), "6380");
    EXPECT_EQ(RebarRow(drawing, L"A3", L"箍筋"), "");
}

TEST_F(RunJob, CoversThatDoNotFitAnOutlineLeaveItAlone) {
    const fs::path covered = m_folder / "covered.dwg";
    const fs::path out = m_folder / "bars.dxf";
    // Three covers are accepted when they are stored; the mismatch shows only when they meet an
    // outline with four edges.
    ASSERT_EQ(run(kBothModules, m_drawing, "VQSETCOVERS",
                  script("covers.txt", "text 25,30,25\ntext C8@200"), covered)
                  .exitCode,
              0);
    const auto bars =
        run(kBothModules, covered, "VQCOVERBARS", script("layer.txt", "text BEAM"), out);
    EXPECT_NE(bars.output.find("A1: 4 edges but 3 covers, left alone"), std::string::npos)
        << bars.output;
    EXPECT_NE(bars.output.find("0 outline(s) on layer BEAM"), std::string::npos) << bars.output;
    // The output is still written, with the three outlines of the input and no bars.
    EXPECT_EQ(vqtest::ReadOutlines(out).size(), 3u);
}

TEST_F(RunJob, RefusalsNameTheirReason) {
    const fs::path none;
    const fs::path unreadable = m_folder / "no-such-script.txt";
    struct Case {
        std::string modules;
        std::string command;
        fs::path script;
        std::string reason;
    };
    // The cases go from what is loaded to what is typed: the sibling alone, no module at all, an
    // unknown command, a script path with no file, and a script whose second line is no valid
    // input.
    const Case cases[] = {
        {"--module " + Quoted(VQ_SIBLING_MODULE_PATH), "VQSETCOVERS", none,
         "the toolbox module (libvqmodule) is not loaded; load it before this module"},
        {"", "VQSETCOVERS", none, "no loaded module registers the command VQSETCOVERS"},
        {kBothModules, "NOSUCH", none, "no loaded module registers the command NOSUCH"},
        {kBothModules, "VQSETCOVERS", unreadable, "cannot read the input script"},
        {kBothModules, "VQSETCOVERS", script("bad.txt", "text 25\njump 1,2"), "bad.txt: "},
    };
    for (const Case& c : cases) {
        const auto refused = run(c.modules, m_drawing, c.command, c.script);
        // Exactly 1, so that a crash or another status does not pass for a refusal.
        EXPECT_EQ(refused.exitCode, 1) << refused.output;
        EXPECT_NE(refused.output.find(c.reason), std::string::npos) << refused.output;
    }
}

TEST_F(RunJob, CoverBarsWithoutStoredCoversSaysWhatToRunFirst) {
    // Runs on the fresh copy from SetUp, in which VQSETCOVERS has stored nothing.
    const auto bars = run(kBothModules, m_drawing, "VQCOVERBARS", script("layer.txt", "text BEAM"));
    EXPECT_NE(bars.output.find("the drawing holds no covers: run VQSETCOVERS first"),
              std::string::npos)
        << bars.output;
}

}  // namespace
