/*
 * Runs the vqcad render command on drawings made here and checks its exit code, its messages and
 * the text of the SVG it writes. The sample drawing is built through the database classes, with
 * its layers first and its entities after, and its coordinates are chosen so that the expected
 * pixels can be worked out by hand. Further tests feed in extents that overflow plain arithmetic,
 * and arguments or files that must be refused without leaving a picture behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbSymbolTableRecords.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/mfc/Utf8.h"
#include "tests/tools/JobDrawings.h"

namespace {

namespace fs = std::filesystem;

using vqtest::JobRun;
using vqtest::Quoted;
using vqtest::Vqcad;

constexpr double kPi = 3.14159265358979323846;

// Must run before Append names the layer. The table takes over the new record in add, so the
// record is closed here and not deleted. A failing ASSERT leaves only this helper; the calling
// test goes on.
void AddLayer(AcDbDatabase& database, const wchar_t* name, std::int16_t colour, bool off) {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(database.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord;
    record->setName(name);
    AcCmColor layerColour;
    layerColour.setColorIndex(colour);
    record->setColor(layerColour);
    record->setIsOff(off);
    AcDbObjectId id;
    EXPECT_EQ(layers->add(id, record), Acad::eOk);
    record->close();
    layers->close();
}

// Hands the entity over to the database and closes it, so callers must set its other properties
// beforehand and not touch the pointer afterwards. The layer is set after appending, when the
// entity belongs to the database whose layer table holds the name.
void Append(AcDbDatabase& database, AcDbEntity* entity, const wchar_t* layer) {
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, database.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    EXPECT_EQ(entity->setLayer(layer), Acad::eOk);
    entity->close();
    space->close();
}

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A red line of 0 … 100 along x, a blue half circle above it, a green closed polyline of a
// straight edge at y = −10 and a half circle back over it, and a line on a layer that is off
// that would reach far out.
void SaveSampleDrawing(const fs::path& file) {
    AcDbDatabase database;
    AddLayer(database, L"BLUE", 5, false);
    AddLayer(database, L"GREEN", 3, false);
    AddLayer(database, L"HIDDEN", 1, true);
    auto* red = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    // The only colour set on an entity itself; the arc and the polyline get theirs from their
    // layers.
    red->setColorIndex(1);
    Append(database, red, L"0");
    Append(database, new AcDbArc(AcGePoint3d(50, 0, 0), 50.0, 0.0, kPi), L"BLUE");
    auto* polyline = new AcDbPolyline;
    polyline->addVertexAt(0, AcGePoint2d(20, -10), 0.0);
    // A bulge is the tangent of a quarter of the arc's angle, so 1.0 is a half circle,
    // anticlockwise. It belongs to the segment that starts at this vertex, here the closing one
    // back to (20, -10), which exists only because the polyline is closed. The arc has radius 30
    // and tops out at y = 20.
    polyline->addVertexAt(1, AcGePoint2d(80, -10), 1.0);
    polyline->setClosed(true);
    Append(database, polyline, L"GREEN");
    Append(database, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5000, 5000, 0)), L"HIDDEN");
    ASSERT_EQ(database.saveAs(vqmfc::Utf8ToWide(file.string()).c_str()), Acad::eOk) << file;
}

class RenderJob : public vqtest::JobTest {};

TEST_F(RenderJob, DrawsEveryShownEntityInItsColourScaledToTheWidth) {
    for (const char* name : {"plan.dxf", "plan.dwg"}) {
        SCOPED_TRACE(name);
        const fs::path drawing = m_folder / name;
        SaveSampleDrawing(drawing);
        // Each format gets its own picture, plan.dxf.svg or plan.dwg.svg, so the second pass
        // cannot succeed on the file left by the first.
        const fs::path svg = m_folder / (std::string(name) + ".svg");
        const JobRun run =
            Vqcad("render " + Quoted(drawing) + " -o " + Quoted(svg) + " --width 400");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("rendered " + drawing.string() + " to " + svg.string()),
                  std::string::npos)
            << run.output;
        const std::string picture = vqtest::FileText(svg);
        EXPECT_NE(picture.find("<svg"), std::string::npos);
        // 100 × 60 drawing units over 400 − 2·16 pixels: 3.68 pixels a unit, y downwards. The
        // line on the layer that is off neither shows nor widens the picture.
        EXPECT_NE(picture.find("width=\"400\" height=\"253\""), std::string::npos) << picture;
        // The top of the blue arc, y = 50, lies at the margin of 16, so y = 0 falls at 16 + 50 ·
        // 3.68 = 200 and y = -10 at 236.8. The height is 60 · 3.68 + 32 = 252.8, rounded to 253.
        EXPECT_NE(picture.find("<polyline points=\"16.000,200.000 384.000,200.000\" fill=\"none\" "
                               "stroke=\"#ff0000\"/>"),
                  std::string::npos)
            << picture;
        EXPECT_NE(
            picture.find("<path d=\"M 384.000 200.000 A 184.000 184.000 0 0 0 16.000 200.000\" "
                         "fill=\"none\" stroke=\"#0000ff\"/>"),
            std::string::npos)
            << picture;
        // The polyline: its straight edge, then its half circle back over the top.
        EXPECT_NE(picture.find("<polyline points=\"89.600,236.800 310.400,236.800\" fill=\"none\" "
                               "stroke=\"#00ff00\"/>"),
                  std::string::npos)
            << picture;
        EXPECT_NE(
            picture.find("<path d=\"M 310.400 236.800 A 110.400 110.400 0 0 0 89.600 236.800\" "
                         "fill=\"none\" stroke=\"#00ff00\"/>"),
            std::string::npos)
            << picture;
        // Red line, blue arc and the two parts of the green polyline make four; the line on the
        // hidden layer would be a fifth.
        EXPECT_EQ(Count(picture, "<polyline") + Count(picture, "<path"), 4u) << picture;
    }
}

// Drawings whose extents reach the ends of the doubles give a picture of finite numbers
// and a page of a sane size.
TEST_F(RenderJob, ExtremeExtentsGiveAFinitePicture) {
    // Each case breaks a simple scale computation: 1e308 - (-1e308) overflows to infinity, as does
    // the width of the flat one; dividing a page width by 1e-320 overflows too; and a single point
    // has no extent to divide by.
    const struct {
        const char* what;
        vqtest::Outline outline;
    } cases[] = {
        {"up to the largest doubles", {{{-1e308, -1e308}, {1e308, 1e308}}, false}},
        {"a huge flat one", {{{-1.7e308, 0}, {1.7e308, 1}}, false}},
        {"subnormal sizes", {{{0, 0}, {1e-320, 1e-320}}, false}},
        {"one point", {{{5, 5}, {5, 5}}, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path drawing = m_folder / "extreme.dwg";
        const fs::path picture = m_folder / "extreme.svg";
        vqtest::SaveOutlines(drawing, {c.outline});
        const JobRun run = Vqcad("render " + Quoted(drawing) + " -o " + Quoted(picture));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string svg = vqtest::FileText(picture);
        // The whole text is searched, so a word containing these letters would fail the test as
        // well as a bad number.
        EXPECT_EQ(svg.find("nan"), std::string::npos) << svg;
        EXPECT_EQ(svg.find("inf"), std::string::npos) << svg;
        const auto at = svg.find("height=\"");
        ASSERT_NE(at, std::string::npos) << svg;
        // Skips the 8 characters of the attribute's name, equals sign and quote; stol then stops
        // at the first character that is no digit.
        const long height = std::stol(svg.substr(at + 8));
        EXPECT_GE(height, 0) << svg;
        EXPECT_LE(height, 1 << 20) << svg;
    }
}

TEST_F(RenderJob, FailuresExitNonZeroWithTheReason) {
    SaveSampleDrawing(m_drawing);
    const fs::path damaged = m_folder / "damaged.dxf";
    std::ofstream(damaged) << "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\nnot a number\n";
    const struct {
        std::string arguments;
        std::string reason;
    } cases[] = {
        {"render " + Quoted(m_folder / "missing.dwg") + " -o " + Quoted(m_folder / "out.svg"),
         "missing.dwg: cannot open"},
        {"render " + Quoted(damaged) + " -o " + Quoted(m_folder / "out.svg"),
         "damaged.dxf: line 8: 'not a number' is not a number"},
        {"render " + Quoted(m_drawing) + " -o " + Quoted(m_folder / "no" / "out.svg"),
         "cannot create a temporary file"},
        {"render " + Quoted(m_drawing) + " -o " + Quoted(m_folder / "out.svg") + " --width 10",
         "--width"},
        {"render " + Quoted(m_drawing), "--output"},
    };
    for (const auto& c : cases) {
        const JobRun run = Vqcad(c.arguments);
        EXPECT_NE(run.exitCode, 0) << c.arguments;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << c.arguments << "\n"
                                                                << run.output;
    }
    // One check after the loop covers all the cases that name this output.
    EXPECT_FALSE(fs::exists(m_folder / "out.svg"));
}

}  // namespace
