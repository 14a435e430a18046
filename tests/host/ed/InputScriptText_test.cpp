/*
 * Checks the text form of a prompt script, first the parser alone and then the queue it feeds.
 * ParseScriptText turns the text into a list of answers or into one error message, and
 * QueueScriptText puts such a list behind the prompts. A script counts as a whole: one bad answer
 * rejects it all.
 */
#include "host/ed/InputScriptText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ed/EditorInput.h"
#include "host/rx/adscodes.h"
#include "tests/support/HostSession.h"

namespace {

using vqed::Answer;
using vqed::AnswerKind;
using vqed::ParseScriptText;

TEST(InputScriptText, ReadsEveryKindOfAnswer) {
    std::vector<Answer> answers;
    std::wstring error;
    // Semicolons and line breaks both separate answers, and the empty piece in ";;" counts as
    // none, which leaves eight. Words are read in any case, and a point given without z gets 0.
    ASSERT_TRUE(ParseScriptText(
        L"point 1,2; CURSOR 1.5,-2,3\nwindow 0,0 10,5;; real -2.5e1; text  rotate 90 ; esc;"
        L" Enter ;right",
        answers, error))
        << error;
    ASSERT_EQ(answers.size(), 8u);
    EXPECT_EQ(answers[0].kind, AnswerKind::kPoint);
    EXPECT_EQ(answers[0].point, AcGePoint3d(1, 2, 0));
    EXPECT_EQ(answers[1].kind, AnswerKind::kCursor);
    EXPECT_EQ(answers[1].point, AcGePoint3d(1.5, -2, 3));
    EXPECT_EQ(answers[2].kind, AnswerKind::kWindow);
    EXPECT_EQ(answers[2].corner, AcGePoint3d(10, 5, 0));
    EXPECT_EQ(answers[3].real, -25.0);
    EXPECT_EQ(answers[4].kind, AnswerKind::kText);
    // The blanks at both ends are cut, the one inside the text stays.
    EXPECT_EQ(answers[4].text, L"rotate 90");
    EXPECT_EQ(answers[5].kind, AnswerKind::kCancel);
    EXPECT_EQ(answers[6].kind, AnswerKind::kEnter);
    EXPECT_EQ(answers[7].kind, AnswerKind::kRightClick);
}

TEST(InputScriptText, BadAnswersAreNamedAndNothingIsRead) {
    struct Case {
        const wchar_t* script;
        const wchar_t* message;
    };
    // Answers are counted from 1 and quoted as typed, while the word itself is named in upper
    // case. The usual C parsing would read nan as a number and 1e999 as infinity, so both need a
    // check of their own.
    const Case cases[] = {
        {L"point 1,2; poit 3,4", L"answer 2 (\"poit 3,4\"): unknown answer \"POIT\""},
        {L"point 1", L"answer 1 (\"point 1\"): \"1\" is no point"},
        {L"point 1,2,3,4", L"answer 1 (\"point 1,2,3,4\"): \"1,2,3,4\" is no point"},
        {L"point 1,,2", L"answer 1 (\"point 1,,2\"): \"1,,2\" is no point"},
        {L"real nan", L"answer 1 (\"real nan\"): \"nan\" is no number"},
        {L"real 1e999", L"answer 1 (\"real 1e999\"): \"1e999\" is no number"},
        {L"window 0,0", L"answer 1 (\"window 0,0\"): \"WINDOW\" takes 2 values"},
        {L"esc now", L"answer 1 (\"esc now\"): \"ESC\" takes 0 values"},
    };
    for (const Case& c : cases) {
        std::vector<Answer> answers;
        std::wstring error;
        EXPECT_FALSE(ParseScriptText(c.script, answers, error));
        EXPECT_EQ(error, c.message);
        // In the first case "point 1,2" is good by itself, yet it must not be left in the list.
        EXPECT_TRUE(answers.empty());
    }
}

using ScriptedSession = vqtest::HostSession;

TEST_F(ScriptedSession, QueuedTextAnswersThePrompts) {
    std::wstring error;
    ASSERT_TRUE(vqed::QueueScriptText(L"point 3,4; real 7", error));
    // Had the good half been queued, three answers would be pending instead of two.
    EXPECT_FALSE(vqed::QueueScriptText(L"real 1; bogus", error));
    EXPECT_EQ(vqed::PendingAnswers(), 2u);  // nothing of the bad script was queued
    ads_point p;
    EXPECT_EQ(acedGetPoint(nullptr, L"", p), RTNORM);
    EXPECT_DOUBLE_EQ(p[1], 4);
    double value = 0;
    EXPECT_EQ(acedGetReal(L"", &value), RTNORM);
    EXPECT_DOUBLE_EQ(value, 7);
}

}  // namespace
