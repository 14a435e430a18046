#include "support/baseclass/Calc.h"

#include <gtest/gtest.h>

namespace {

TEST(Calc, EvaluatesArithmetic) {
    const struct {
        const wchar_t* text;
        double value;
    } cases[] = {
        {L"2*(3+4)-1", 13},
        {L"42", 42},
        {L"-3+5", 2},
        {L"-(2+3)*2", -10},
        {L"7/2", 3.5},
        {L"1.5e3 + 0.25", 1500.25},
        {L" 2 * 3 ", 6},
        {L"2^10", 1024},
        {L"300-2*25", 250},
        {L"(((1)))", 1},
        {L"sqrt(16)+abs(-1)", 5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(vqcommon::Calc(c.text), c.value) << CString(c.text).ToUtf8();
        double value = -1;
        EXPECT_TRUE(vqcommon::TryCalc(c.text, value)) << CString(c.text).ToUtf8();
        EXPECT_DOUBLE_EQ(value, c.value);
    }
}

TEST(Calc, InvalidExpressionGivesZeroWithAReason) {
    for (const wchar_t* text : {L"", L"2*(3+4", L"2**3", L"N+1", L">N", L"3 4", L"1/0", L"sqrt(-1)",
                                L"abc(", L"梁", L")", L"1,2"}) {
        EXPECT_EQ(vqcommon::Calc(text), 0.0) << CString(text).ToUtf8();
        double value = 99;
        CString error;
        EXPECT_FALSE(vqcommon::TryCalc(text, value, &error)) << CString(text).ToUtf8();
        EXPECT_EQ(value, 0.0);
        EXPECT_NE(error.Find(text), -1) << error.ToUtf8();
    }
}

}  // namespace
