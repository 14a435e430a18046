/*
 * Checks the string class at the edges of its text: positions before, at and past the end, empty
 * arguments, and conversion to and from UTF-8. Out-of-range positions are clamped or answered with
 * −1, 0 or an empty string, never with an exception. Editing calls such as Trim and Insert change
 * the string in place, so tests that need the original work on a copy.
 */
#include "host/mfc/CString.h"

#include <gtest/gtest.h>

namespace {

TEST(CString, FindAtTheEndsAndPastThem) {
    const CString s(L"a\\b\\c");
    EXPECT_EQ(s.Find(L'a'), 0);
    EXPECT_EQ(s.Find(L'c'), 4);
    EXPECT_EQ(s.Find(L'a', 1), -1);
    EXPECT_EQ(s.Find(L'c', 4), 4);
    // The length is 5, so a search from 5 has no character left to match, although an empty string
    // is still found there.
    EXPECT_EQ(s.Find(L'c', 5), -1);
    EXPECT_EQ(s.Find(L'c', 99), -1);
    EXPECT_EQ(s.Find(L"b\\c"), 2);
    EXPECT_EQ(s.Find(L"c\\"), -1);
    EXPECT_EQ(s.Find(L"", 5), 5);
    EXPECT_EQ(s.Find(L"", 6), -1);
    EXPECT_EQ(s.ReverseFind(L'\\'), 3);
    EXPECT_EQ(CString(L"abc").ReverseFind(L'\\'), -1);
}

TEST(CString, SlicesClampToTheText) {
    const CString s(L"floor.dwg");
    EXPECT_EQ(s.Left(s.GetLength() - 4), L"floor");
    EXPECT_EQ(s.Right(4), L".dwg");
    EXPECT_EQ(s.Right(40), L"floor.dwg");
    EXPECT_EQ(s.Right(-1), L"");
    EXPECT_EQ(s.Left(0), L"");
    EXPECT_EQ(s.Left(99), L"floor.dwg");
    EXPECT_EQ(s.Mid(6), L"dwg");
    EXPECT_EQ(s.Mid(9), L"");
    EXPECT_EQ(s.Mid(20), L"");
    // The negative start becomes 0 and the count stays 2.
    EXPECT_EQ(s.Mid(-3, 2), L"fl");
    EXPECT_EQ(s.Mid(8, 10), L"g");
    // Index 9 is the length; it and the negative index both read as the null character.
    EXPECT_EQ(s.GetAt(9), 0);
    EXPECT_EQ(s.GetAt(-1), 0);
}

TEST(CString, ReplaceCountsAndHandlesOverlapsAndEmptyNeedles) {
    CString s(L"a\r\n\r\nb\r\n");
    EXPECT_EQ(s.Replace(L"\r\n", L"\n"), 3);
    EXPECT_EQ(s, L"a\n\nb\n");
    CString t(L"aaaa");
    // Matches are taken left to right without overlap, and replaced text is not searched again:
    // two pairs become two letters.
    EXPECT_EQ(t.Replace(L"aa", L"a"), 2);
    EXPECT_EQ(t, L"aa");
    EXPECT_EQ(t.Replace(L"", L"x"), 0);
    EXPECT_EQ(t.Replace(L'a', L'b'), 2);
    EXPECT_EQ(t, L"bb");
    CString u(L"x");
    EXPECT_EQ(u.Replace(L"x", L""), 1);
    EXPECT_TRUE(u.IsEmpty());
}

TEST(CString, CaseTrimAndCompare) {
    CString path(L"c:\\项目\\Floor1.dwg");
    EXPECT_EQ(path.MakeUpper(), L"C:\\项目\\FLOOR1.DWG");
    CString padded(L" \t x y \n");
    EXPECT_EQ(CString(padded).TrimLeft(), L"x y \n");
    EXPECT_EQ(CString(padded).TrimRight(), L" \t x y");
    EXPECT_EQ(padded.Trim(), L"x y");
    CString blank(L"   ");
    EXPECT_EQ(blank.Trim(), L"");
    EXPECT_TRUE(CString(L"Abc") != CString(L"abc"));
    EXPECT_EQ(CString(L"Abc").CompareNoCase(L"aBC"), 0);
    // Order goes by character code: 'A' is 65 and 'a' is 97, so capitals sort before small
    // letters.
    EXPECT_LT(CString(L"Abc").Compare(L"abc"), 0);
    EXPECT_TRUE(CString(L"B") < CString(L"a"));  // case-sensitive order
}

TEST(CString, FormatTakesWideStringsForPercentS) {
    CString s;
    s.Format(L"图纸：%s被其他程序使用：Error:%d", L"一层.dwg", 32);
    EXPECT_EQ(s, L"图纸：一层.dwg被其他程序使用：Error:32");
    // Here s means wide text and hs narrow text. Widths pad on the left, or on the right with a
    // minus sign.
    s.Format(L"%5.2f|%-3d|%x|%c|%%|%hs", 3.14159, 7, 255, L'中', "utf8");
    EXPECT_EQ(s, L" 3.14|7  |ff|中|%|utf8");
    // The number needs more than 32 bits, so the test relies on a 64-bit long.
    s.AppendFormat(L"%ld", 123456789012L);
    EXPECT_EQ(s.Right(12), L"123456789012");
    const CString longText(L'x', 5000);
    s.Format(L"[%s]", longText.GetString());
    // 5000 characters and two brackets: long results are not cut to a fixed buffer.
    EXPECT_EQ(s.GetLength(), 5002);
}

TEST(CString, Utf8RoundTripsChineseAndAstralText) {
    const CString text(L"钢筋 rebar 梁 \U0001F600 é");
    const std::string bytes = text.ToUtf8();
    EXPECT_EQ(bytes, "\xE9\x92\xA2\xE7\xAD\x8B rebar \xE6\xA2\x81 \xF0\x9F\x98\x80 \xC3\xA9");
    EXPECT_EQ(CString::FromUtf8(bytes), text);
}

TEST(CString, BrokenUtf8BecomesReplacementCharacters) {
    // E9 opens a three-byte sequence that ends early; the two bytes together give one replacement.
    EXPECT_EQ(CString::FromUtf8("a\xE9\x92"), CString(L"a\xFFFD"));
    // The literal is split because b is a hexadecimal digit and would be read as part of the
    // escape.
    EXPECT_EQ(CString::FromUtf8("\xFF"
                                "b"),
              CString(L"\xFFFD"
                      L"b"));
    EXPECT_EQ(CString::FromUtf8("\xC0\xAF"), CString(L"\xFFFD"));  // overlong form
    // The explicit length keeps the embedded null, which must not end the text.
    EXPECT_EQ(CString::FromUtf8(std::string("x\0y", 3)).GetLength(), 3);
}

TEST(CString, InsertDeleteAndConcatenate) {
    CString s(L"ac");
    s.Insert(1, L"b");
    s.Insert(99, L"d");
    EXPECT_EQ(s, L"abcd");
    s.Delete(3, 10);
    EXPECT_EQ(s, L"abc");
    s.Delete(10);
    EXPECT_EQ(s, L"abc");
    EXPECT_EQ(L"<" + s + L'>', L"<abc>");
}

}  // namespace
