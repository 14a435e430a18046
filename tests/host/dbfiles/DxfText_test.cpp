/*
 * Checks the lowest layer of DXF, the text of group codes and values, without any drawing behind
 * it. Values go through the writer and the exact text is compared, or that text is handed to a
 * reader that has to give the values back. Other tests feed the reader text as other programs
 * write it, and text whose values break the rules of their group codes. A code page, where one is
 * used, is set on writer and reader alike before the first string, since the text itself does not
 * name it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/db/dxf/DxfTextReader.h"
#include "host/db/dxf/DxfTextWriter.h"

namespace filestest {
namespace {

// Reads the first item only. A failed read is recorded with EXPECT, because ASSERT cannot be used
// in a function that returns a value, so the code runs on.
std::wstring ReadBackText(const std::string& text) {
    vqdb::DxfTextReader reader(text);
    vqdb::DxfItem item;
    EXPECT_EQ(reader.next(item), Acad::eOk) << reader.message().ToUtf8();
    // A std::wstring must not be built from a null pointer, so an item without a string reads as
    // empty text.
    return item.value.resval.rstring ? item.value.resval.rstring : L"";
}

TEST(DxfText, TextSurvivesAsSevenBitAscii) {
    const wchar_t* cases[] = {
        L"plain", L"", L"钢筋 B-1", L"a^b", L"two\nlines\ttab", L"\U0001F600 beyond the first plane",
        L"back\\slash", L"^J is no control here", L"trailing space ",
    };
    for (const wchar_t* text : cases) {
        DxfTextWriter writer;
        writer.writeString(1, text);
        // Where char is signed, a byte such as 0xB8 is negative and would pass as less than 0x80,
        // hence the cast.
        for (char ch : writer.text()) EXPECT_LT(static_cast<unsigned char>(ch), 0x80u);
        EXPECT_EQ(ReadBackText(writer.text()), text) << writer.text();
    }
}

TEST(DxfText, TextInACodePageEscapesOnlyWhatTheCodePageLacks) {
    DxfTextWriter writer;
    writer.setCodePage(L"ANSI_936");
    writer.writeString(8, L"钢筋\U0001F600");
    // The two Chinese characters exist in the code page and take two bytes each. U+1F600 does not
    // and is escaped as its UTF-16 pair: 0x1F600 - 0x10000 = 0xF600, which gives D800 + 3D = D83D
    // and DC00 + 200 = DE00.
    EXPECT_EQ(writer.text(), "  8\n\xB8\xD6\xBD\xEE\\U+D83D\\U+DE00\n");
    vqdb::DxfTextReader reader(writer.text());
    reader.setCodePage(L"ANSI_936");
    vqdb::DxfItem item;
    ASSERT_EQ(reader.next(item), Acad::eOk);
    EXPECT_STREQ(item.value.resval.rstring, L"钢筋\U0001F600");
}

TEST(DxfText, ReaderDecodesEscapesOtherProgramsWrite) {
    const struct {
        const char* file;
        const wchar_t* text;
    } cases[] = {
        {"  1\n\\U+94a2\\U+7B4B\n", L"钢筋"},                   // either case of hex digits
        {"  1\n\\U+D83D\\U+DE00\n", L"\U0001F600"},              // a surrogate pair
        {"  1\n\\U+12\n", L"\\U+12"},                            // too short: kept as written
        {"  1\n\xE9\xA2\x98\n", L"题"},                          // UTF-8 without a header
        {"  1\nline^Jbreak\r\n", L"line\nbreak"},                // caret form, CR LF ends
    };
    for (const auto& c : cases) EXPECT_EQ(ReadBackText(c.file), c.text) << c.file;

    // A lone E9 byte before a line end is not valid UTF-8, so only the code page can turn it into
    // é.
    vqdb::DxfTextReader western("  1\ncaf\xE9\n");
    western.setCodePage(L"ANSI_1252");
    vqdb::DxfItem item;
    ASSERT_EQ(western.next(item), Acad::eOk);
    EXPECT_STREQ(item.value.resval.rstring, L"café");
}

TEST(DxfText, RealsAreExactOrRoundedToThePrecisionAsked) {
    DxfTextWriter writer;
    writer.writeDouble(40, 0.1);
    writer.writeDouble(40, 1.0 / 3.0);
    writer.writeDouble(40, 1.23456, 3);
    // With no decimals, 2.5 lies halfway between 2 and 3 and is expected as 2, the even one.
    writer.writeDouble(40, 2.5, 0);
    writer.writePoint2d(10, AcGePoint2d(1.5, -2.0));
    writer.writePoint3d(11, AcGePoint3d(1e6, 0.0, -0.25));
    EXPECT_EQ(writer.text(),
              " 40\n0.1\n 40\n0.3333333333333333\n 40\n1.235\n 40\n2\n"
              " 10\n1.5\n 20\n-2\n 11\n1000000\n 21\n0\n 31\n-0.25\n");

    vqdb::DxfTextReader reader(writer.text());
    vqdb::DxfItem item;
    ASSERT_EQ(reader.next(item), Acad::eOk);
    EXPECT_EQ(item.value.resval.rreal, 0.1);
    ASSERT_EQ(reader.next(item), Acad::eOk);
    EXPECT_EQ(item.value.resval.rreal, 1.0 / 3.0);
    // Passes over the two rounded reals, 1.235 and 2, to reach the points.
    for (int i = 0; i < 2; ++i) ASSERT_EQ(reader.next(item), Acad::eOk);
    ASSERT_EQ(reader.next(item), Acad::eOk);  // a 2D point reads with z 0
    // Groups 10 and 20 come back as one item under the first code. Group 11 belongs to the next
    // point and must not be swallowed in the search for a z.
    EXPECT_EQ(item.value.restype, 10);
    EXPECT_EQ(item.value.resval.rpoint[1], -2.0);
    EXPECT_EQ(item.value.resval.rpoint[2], 0.0);
    ASSERT_EQ(reader.next(item), Acad::eOk);
    EXPECT_EQ(item.value.resval.rpoint[2], -0.25);
    EXPECT_EQ(reader.next(item), Acad::eEndOfFile);

    DxfTextWriter refusing;
    EXPECT_EQ(refusing.writeDouble(40, std::nan("")), Acad::eInvalidInput);
    EXPECT_EQ(refusing.writeString(5000, L"x"), Acad::eInvalidInput);  // the first fault stays
}

TEST(DxfText, ValuesThatDoNotFitTheirCodeAreRefusedWithTheirLine) {
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {" 70\n70000\n", "line 2: 70000 is out of range for group code 70"},
        {" 90\n1.5\n", "line 2: '1.5' is not an integer (group code 90)"},
        {"310\nABC\n", "line 2: binary data of group code 310 has an odd number of digits"},
        {"310\nZZ\n", "line 2: binary data of group code 310 holds a character"},
        {"330\n12G\n", "line 2: '12G' is not a handle (group code 330)"},
        {" 10\n1\n 20\nnan\n", "line 4: 'nan' is not a number (group code 20)"},
        {"  0\n", "line 1: the file ends after group code 0"},
        {"\n  0\n", "line 1: the group code '' is not a number"},
        {" -1\nx\n", "line 1: -1 is not a DXF group code"},
    };
    for (const auto& c : cases) {
        vqdb::DxfTextReader reader(c.file);
        vqdb::DxfItem item;
        EXPECT_NE(reader.next(item), Acad::eOk) << c.file;
        // rfind from position 0 tests that the message begins with the expected text, so wording
        // after it may differ.
        EXPECT_EQ(reader.message().ToUtf8().rfind(c.message, 0), 0u) << reader.message().ToUtf8();
        EXPECT_NE(reader.next(item), Acad::eOk);  // the fault stays
    }
}

}  // namespace
}  // namespace filestest
