/*
 * Checks how the prompt functions take their answers from a queue that is filled beforehand
 * instead of from a user. A test queues points, numbers, text, Enter or cancels, then calls
 * acedGetPoint, acedGetReal and their kin, which use the answers up in order. A refused answer is
 * consumed too and the prompt goes on to the next one. The return codes, the delivered values and
 * the transcript of shown prompts tell what happened.
 */
#include "host/ed/EditorInput.h"

#include <gtest/gtest.h>

#include <string>

#include "host/ed/InputScript.h"
#include "host/ed/SystemVariables.h"
#include "host/ed/Transcript.h"
#include "host/mfc/Utf8.h"
#include "host/rx/adscodes.h"
#include "tests/support/HostSession.h"

namespace {

using vqed::ShownKind;

using EditorInput = vqtest::HostSession;

TEST_F(EditorInput, PointPromptAnsweredCancelledAndLeftWithoutAnswer) {
    vqed::QueuePoint(AcGePoint3d(10, 20, 0));
    vqed::QueueCancel();
    ads_point p = {0, 0, 0};
    EXPECT_EQ(acedGetPoint(nullptr, L"\n请选择点:", p), RTNORM);
    EXPECT_DOUBLE_EQ(p[0], 10);
    EXPECT_DOUBLE_EQ(p[1], 20);
    EXPECT_EQ(acedGetPoint(nullptr, L"\nsecond:", p), RTCAN);
    EXPECT_EQ(acedGetPoint(nullptr, L"\nthird:", p), RTCAN);  // nothing left: Esc
    EXPECT_DOUBLE_EQ(p[0], 10);                               // untouched by the cancels
    EXPECT_EQ(vqed::ShownTexts(ShownKind::kPrompt),
              (std::vector<std::wstring>{L"\n请选择点:", L"\nsecond:", L"\nthird:"}));
}

TEST_F(EditorInput, AGivenPointBecomesTheLastPoint) {
    vqed::QueuePoint(AcGePoint3d(3, 4, 5));
    ads_point p;
    ASSERT_EQ(acedGetCorner(p, L"", p), RTNORM);
    resbuf value{};
    ASSERT_EQ(acedGetVar(L"LASTPOINT", &value), RTNORM);
    EXPECT_EQ(value.restype, RT3DPOINT);
    // The z of 5 must come through, so the last point is kept with all three coordinates.
    EXPECT_DOUBLE_EQ(value.resval.rpoint[2], 5);
}

TEST_F(EditorInput, EnterAndRightClickGiveNoneUnlessNullIsRefused) {
    vqed::QueueEnter();
    vqed::QueueRightClick();
    vqed::QueueEnter();
    vqed::QueuePoint(AcGePoint3d(1, 1, 0));
    ads_point p;
    EXPECT_EQ(acedGetPoint(nullptr, L"a", p), RTNONE);
    EXPECT_EQ(acedGetPoint(nullptr, L"b", p), RTNONE);
    EXPECT_EQ(vqed::RightClickCount(), 1);
    // The second Enter is used up but does not end the call: the prompt is shown again and the
    // queued point answers it. That is why c stands twice in the transcript.
    acedInitGet(RSG_NONULL, nullptr);
    EXPECT_EQ(acedGetPoint(nullptr, L"c", p), RTNORM);  // Enter refused, asked again
    EXPECT_EQ(vqed::ShownTexts(ShownKind::kPrompt),
              (std::vector<std::wstring>{L"a", L"b", L"c", L"c"}));
}

TEST_F(EditorInput, RealPromptTakesNumbersAndRefusesOtherText) {
    vqed::QueueReal(2.5);
    vqed::QueueText(L"abc");
    // Blanks round the number and an exponent are accepted, giving -12.5. The abc before it is
    // refused within the same call, so three answers serve two calls.
    vqed::QueueText(L" -1.25e1 ");
    double value = 0;
    EXPECT_EQ(acedGetReal(L"\n数值:", &value), RTNORM);
    EXPECT_DOUBLE_EQ(value, 2.5);
    EXPECT_EQ(acedGetReal(L"\n数值:", &value), RTNORM);
    EXPECT_DOUBLE_EQ(value, -12.5);
    EXPECT_NE(vqed::CommandLineText().find(L"Requires numeric value."), std::wstring::npos);
}

TEST_F(EditorInput, TypedTextNeedsArbitraryInputOrAKeyword) {
    struct Case {
        int flags;
        const wchar_t* keywords;
        const wchar_t* typed;
        int expected;
        const wchar_t* input;  // what acedGetInput gives afterwards
    };
    // A keyword comes back as the list spells it, exit as Exit. It also goes before arbitrary
    // input: with RSG_OTHER set, undo still gives Undo.
    const Case cases[] = {
        {RSG_OTHER, nullptr, L"90", RTKWORD, L"90"},
        {0, L"Undo Exit", L"exit", RTKWORD, L"Exit"},
        {RSG_OTHER, L"Undo", L"undo", RTKWORD, L"Undo"},
        {0, nullptr, L"90", RTCAN, nullptr},  // refused, then no answer left
    };
    for (const Case& c : cases) {
        // Drops whatever an earlier case left, so that each prompt meets only the text of its own
        // case.
        vqed::ClearInput();
        vqed::QueueText(c.typed);
        acedInitGet(c.flags, c.keywords);
        ads_point p;
        EXPECT_EQ(acedGetPoint(nullptr, L"p", p), c.expected) << vqmfc::WideToUtf8(c.typed);
        if (c.input != nullptr) {
            wchar_t buffer[kAcedInputBufferLength];
            EXPECT_EQ(acedGetInput(buffer), RTNORM);
            EXPECT_EQ(std::wstring(buffer), c.input);
        }
    }
}

TEST_F(EditorInput, InitGetRulesApplyToTheNextPromptOnly) {
    acedInitGet(RSG_OTHER, nullptr);
    vqed::QueuePoint(AcGePoint3d(0, 0, 0));
    vqed::QueueText(L"90");
    ads_point p;
    // This call is answered by the point and still uses up RSG_OTHER. The second one therefore
    // refuses 90, finds the queue empty and ends in RTCAN.
    EXPECT_EQ(acedGetPoint(nullptr, L"first", p), RTNORM);
    EXPECT_EQ(acedGetPoint(nullptr, L"second", p), RTCAN);
}

TEST_F(EditorInput, StringInputIsCutToTheBuffer) {
    vqed::QueueText(L"abcdef");
    vqed::QueueEnter();
    wchar_t buffer[4];
    // A length of 4 leaves room for three characters and the terminator. The cut-off def is
    // dropped, not kept for the next call, which gets the Enter and returns an empty string with
    // RTNORM.
    EXPECT_EQ(acedGetString(0, L"name:", buffer, 4), RTINPUTTRUNCATED);
    EXPECT_EQ(std::wstring(buffer), L"abc");
    EXPECT_EQ(acedGetString(0, L"name:", buffer, 4), RTNORM);
    EXPECT_EQ(std::wstring(buffer), L"");
}

TEST_F(EditorInput, AScriptedFailureThrowsAtThePrompt) {
    vqed::QueueFailure(L"broken mouse");
    ads_point p;
    EXPECT_THROW(acedGetPoint(nullptr, L"p", p), vqed::ScriptedFailure);
    // The failure counts as an answer and leaves the queue when it is thrown, so a later prompt
    // would not meet it again.
    EXPECT_EQ(vqed::PendingAnswers(), 0u);
}

}  // namespace
