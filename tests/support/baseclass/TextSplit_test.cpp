#include "support/baseclass/TextSplit.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/baseclass/VqMfcFun.h"

namespace {

std::vector<CString> Pieces(const CStringArray& parts) {
    return std::vector<CString>(parts.begin(), parts.end());
}

struct SplitCase {
    const wchar_t* text;
    const wchar_t* separator;
    std::vector<CString> pieces;
};

// Both splitters keep empty pieces, so piece i always follows separator i.
const SplitCase kSplitCases[] = {
    {L"", L"|", {}},
    {L"abc", L"|", {L"abc"}},
    {L"a|b|c", L"|", {L"a", L"b", L"c"}},
    {L"|h1|h2", L"|", {L"", L"h1", L"h2"}},
    {L"1.000;2.500;", L";", {L"1.000", L"2.500", L""}},
    {L"a||b", L"|", {L"a", L"", L"b"}},
    {L"|", L"|", {L"", L""}},
    {L"line1\nline2\n", L"\n", {L"line1", L"line2", L""}},
    {L"a::b::", L"::", {L"a", L"b", L""}},
    {L"a:b", L"::", {L"a:b"}},
    {L"a|b", L"", {L"a|b"}},
    {L"梁|板", L"|", {L"梁", L"板"}},
};

TEST(Split, KeepsEveryPieceInPlace) {
    for (const SplitCase& c : kSplitCases) {
        CStringArray parts;
        parts.Add(L"left over");
        EXPECT_EQ(vqcommon::Split(c.text, c.separator, parts), static_cast<int>(c.pieces.size()))
            << CString(c.text).ToUtf8();
        EXPECT_EQ(Pieces(parts), c.pieces) << CString(c.text).ToUtf8();

        CStringArray same;
        EXPECT_EQ(VqMfc::Fun::SplitCString(c.text, c.separator, same),
                  static_cast<int>(c.pieces.size()));
        EXPECT_EQ(Pieces(same), c.pieces) << CString(c.text).ToUtf8();
    }
}

TEST(SplitRegularFormat, DropsOneTrailingSeparator) {
    const struct {
        const wchar_t* text;
        std::vector<CString> pieces;
    } cases[] = {
        {L"1,2,3;4,5,6", {L"1,2,3", L"4,5,6"}},
        {L"1,2,3;4,5,6;", {L"1,2,3", L"4,5,6"}},
        {L"1,2,3", {L"1,2,3"}},
        {L"1,2,3;", {L"1,2,3"}},
    };
    for (const auto& c : cases) {
        CStringArray parts;
        EXPECT_TRUE(vqcommon::SplitRegularFormat(c.text, L";", parts)) << CString(c.text).ToUtf8();
        EXPECT_EQ(Pieces(parts), c.pieces) << CString(c.text).ToUtf8();
    }
}

TEST(SplitRegularFormat, FailsOnEmptyItemsAndLeavesNoParts) {
    for (const wchar_t* text : {L"", L";", L";;", L";1,2,3", L"1,2,3;;4,5,6", L"1,2,3;;"}) {
        CStringArray parts;
        parts.Add(L"left over");
        EXPECT_FALSE(vqcommon::SplitRegularFormat(text, L";", parts)) << CString(text).ToUtf8();
        EXPECT_EQ(parts.GetSize(), 0) << CString(text).ToUtf8();
    }
}

}  // namespace
