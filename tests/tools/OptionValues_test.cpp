// Option values that are empty, no number, not finite or out of range are refused in one
// line that quotes them escaped, before any work; so are bytes of a damaged file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/tools/JobDrawings.h"

namespace {

using vqtest::Quoted;
using vqtest::Vqcad;

// Counts newline characters, so a last line without one is not counted. The tests expect 1, which
// means a single message that ends in a newline.
int Lines(const std::string& text) {
    int lines = 0;
    for (char ch : text) lines += ch == '\n';
    return lines;
}

class OptionValues : public vqtest::JobTest {};

// The drawing itself is valid, so the refusal has to come from the argument under test. Two single
// quotes pass an empty argument through the shell, and printf turns its octal escape into the
// control character that the message must show as \x1b. The value -1e308 still fits a double but
// breaks the range, while 1e400 does not even fit.
TEST_F(OptionValues, BadValuesAreRefusedInOneLine) {
    vqtest::SaveOutlines(m_drawing, {{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}}});
    const std::string in = Quoted(m_drawing);
    const std::string out = Quoted(m_folder / "out.dxf");
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"offset " + in + " " + out + " --distance ''", "--distance: is empty; give a number"},
        {"offset " + in + " " + out + " --distance -1e308",
         "--distance: \"-1e308\" is out of range: it must lie from -10000000 to 10000000"},
        {"offset " + in + " " + out + " --distance 1e400", "--distance: \"1e400\" is out of range"},
        {"offset " + in + " " + out + " --distance inf",
         "--distance: \"inf\" is not a finite number"},
        {"offset " + in + " " + out + " --distance \"$(printf '1\\0332')\"",
         "--distance: \"1\\x1b2\" is not a number"},
        {"offset " + in + " " + out + " --distance 5 --handle ''", "--handle: is empty"},
        {"offset " + in + " '' --distance 5", "output: is empty"},
        {"ptin " + in + " 1,1 --tolerance nan", "--tolerance: \"nan\" is not a finite number"},
        {"ptin " + in + " 1,1 --tolerance -1", "--tolerance: \"-1\" is out of range"},
        {"render " + in + " -o " + out + " --width ''", "--width: is empty; give a whole number"},
        {"render " + in + " -o " + out + " --width 64.5",
         "--width: \"64.5\" is not a whole number"},
        {"render " + in + " -o " + out + " --width 99999999999999999999",
         "--width: \"99999999999999999999\" is out of range"},
        {"demo --out ''", "--out: is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const vqtest::JobRun run = Vqcad(c.arguments);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_EQ(Lines(run.output), 1) << run.output;
    }
    // One check after the loop is enough: the rows that name this output share the path, so a file
    // left by any of them would show up here.
    EXPECT_FALSE(std::filesystem::exists(m_folder / "out.dxf"));
}

// The bytes of a damaged file are quoted with their control characters escaped.
TEST_F(OptionValues, BytesOfADamagedFileAreQuotedInOneLine) {
    // The first four lines are two proper pairs of group code and value, so the fifth is read
    // where a group code is due. Binary mode keeps the carriage return and the newlines as
    // written.
    std::ofstream(m_drawing, std::ios::binary) << "  0\nSECTION\n  2\nENTITIES\nx\x1b[31m\rz\n";
    const vqtest::JobRun run =
        Vqcad("convert " + Quoted(m_drawing) + " " + Quoted(m_folder / "out.dwg"));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("the group code 'x\\x1b[31m\\rz' is not a number"), std::string::npos)
        << run.output;
    // A message that copied a newline from the file would count as more than one line.
    EXPECT_EQ(Lines(run.output), 1) << run.output;
}

}  // namespace
