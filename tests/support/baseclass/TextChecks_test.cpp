#include "support/baseclass/TextChecks.h"

#include <gtest/gtest.h>

#include "host/mfc/WideConvert.h"
#include "support/baseclass/NumberHelpers.h"

namespace {

TEST(IsNumeric, AcceptsDecimalNumbersThatWtofReadsInFull) {
    const struct {
        const wchar_t* text;
        double value;
    } numbers[] = {
        {L"12", 12},     {L"-0.5", -0.5},  {L"+7", 7},    {L".5", 0.5},    {L"3.", 3},
        {L"1e-3", 1e-3}, {L"2.5E+2", 250}, {L" 45 ", 45}, {L"\t-90", -90}, {L"0", 0},
    };
    for (const auto& n : numbers) {
        EXPECT_EQ(vqcommon::IsNumeric(n.text), 1) << CString(n.text).ToUtf8();
        EXPECT_DOUBLE_EQ(_wtof(n.text), n.value) << CString(n.text).ToUtf8();
    }
}

TEST(IsNumeric, RejectsEverythingElse) {
    for (const wchar_t* text :
         {L"", L" ", L".", L"-", L"+.", L"1.2.3", L"12a", L"a12", L"1e", L"1e+", L"0x10", L"inf",
          L"nan", L"1 2", L"--1", L"1,5", L"四十五"}) {
        EXPECT_EQ(vqcommon::IsNumeric(text), 0) << CString(text).ToUtf8();
    }
    // A zero character inside the text ends the number early: not a number as a whole.
    EXPECT_EQ(vqcommon::IsNumeric(CString(L"12\0"
                                          L"5",
                                          4)),
              0);
}

TEST(IsChineseChar, IdeographsOnly) {
    for (wchar_t ch : {L'中', L'梁', L'贴', L'\x4E00', L'\x9FFF', L'\x3400', L'\xF900',
                       static_cast<wchar_t>(0x20000), static_cast<wchar_t>(0x2A6D6)}) {
        EXPECT_TRUE(vqcommon::IsChineseChar(ch)) << static_cast<long>(ch);
    }
    for (wchar_t ch : {L'A', L'1', L'.', L' ', L'\x3000', L'\xFF0C', L'\x3002', L'\x30A2',
                       L'\xAC00', L'\x4DFF', L'\0', static_cast<wchar_t>(-1)}) {
        EXPECT_FALSE(vqcommon::IsChineseChar(ch)) << static_cast<long>(ch);
    }
}

TEST(LookUpStringArray, FirstExactMatchOrNegative) {
    CStringArray layers;
    for (const wchar_t* name : {L"Wall", L"梁", L"wall", L"Wall"}) layers.Add(name);
    EXPECT_EQ(vqcommon::LookUpStringArray(layers, L"Wall"), 0);
    EXPECT_EQ(vqcommon::LookUpStringArray(layers, L"wall"), 2);
    EXPECT_EQ(vqcommon::LookUpStringArray(layers, L"梁"), 1);
    EXPECT_LT(vqcommon::LookUpStringArray(layers, L"WALL"), 0);
    EXPECT_LT(vqcommon::LookUpStringArray(layers, L""), 0);
    EXPECT_LT(vqcommon::LookUpStringArray(CStringArray(), L"Wall"), 0);
}

TEST(GetAbs, DropsTheSign) {
    EXPECT_EQ(vqcommon::GetAbs(-1e-4), 1e-4);
    EXPECT_EQ(vqcommon::GetAbs(2.5), 2.5);
    EXPECT_FALSE(std::signbit(vqcommon::GetAbs(-0.0)));
}

}  // namespace
