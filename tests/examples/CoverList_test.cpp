#include "examples/sibling-module/CoverList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CoverList, ReadsPositiveFiniteNumbersAndRefusesAnythingElseWhole) {
    struct Case {
        const wchar_t* text;
        std::vector<double> covers;
    };
    const Case cases[] = {
        {L"25,30,25,30", {25, 30, 25, 30}},
        {L" 25 , 30.5 ", {25, 30.5}},
        {L"40", {40}},
        {L"1e1,.5", {10, 0.5}},
        {L"", {}},
        {L"25,,30", {}},
        {L"25,30,", {}},
        {L"25;30", {}},
        {L"0,25", {}},
        {L"-25", {}},
        {L"25mm", {}},
        {L"1e999", {}},
        {L"inf", {}},
        {L"nan", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sibling::ReadCovers(c.text), c.covers) << CString(c.text).ToUtf8();
    }
}

}  // namespace
