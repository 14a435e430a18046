/*
 * Checks that prints, alerts and message boxes go into one transcript in the order shown, and that
 * they reach standard output as UTF-8 when echo is on.
 */
#include "host/ed/CommandLine.h"

#include <gtest/gtest.h>

#include "host/ed/Transcript.h"
#include "host/rx/adscodes.h"
#include "tests/support/HostSession.h"

namespace {

using vqed::ShownKind;

using CommandLine = vqtest::HostSession;

TEST_F(CommandLine, PrintFormatsWideTextAndNumbers) {
    const int printed = acutPrintf(L"\nFailed to open entity because:%s", L"eWasOpenForWrite");
    // This print has no newline in front, so its text continues the line of the first.
    acutPrintf(L" %d|%.2f|%c", 46, 2.5, L'图');
    EXPECT_EQ(vqed::CommandLineText(),
              L"\nFailed to open entity because:eWasOpenForWrite 46|2.50|图");
    // The return value counts the characters of the formatted text, the leading newline included.
    EXPECT_EQ(
        printed,
        static_cast<int>(std::wstring(L"\nFailed to open entity because:eWasOpenForWrite").size()));
    EXPECT_EQ(acutPrintf(nullptr), 0);
}

TEST_F(CommandLine, AlertsMessageBoxesAndPrintsAreKeptInTheOrderShown) {
    acutPrintf(L"one");
    EXPECT_EQ(acedAlert(L"No database!"), RTNORM);
    // The box returns at once with 1, the value of IDOK, without waiting for a user.
    EXPECT_EQ(vqed::ShowMessageBox(L"多段线不闭合", L"提示", 0), 1);
    acutPrintf(L"two");

    const auto& shown = vqed::Transcript();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].kind, ShownKind::kPrint);
    EXPECT_EQ(shown[1].kind, ShownKind::kAlert);
    EXPECT_EQ(shown[1].text, L"No database!");
    EXPECT_EQ(shown[2].kind, ShownKind::kMessageBox);
    EXPECT_EQ(shown[2].text, L"多段线不闭合");
    EXPECT_EQ(shown[2].caption, L"提示");
    EXPECT_EQ(shown[3].text, L"two");
    EXPECT_EQ(vqed::ShownTexts(ShownKind::kAlert), std::vector<std::wstring>{L"No database!"});
}

TEST_F(CommandLine, EchoWritesUtf8ToStandardOutput) {
    vqed::SetEcho(true);
    testing::internal::CaptureStdout();
    acutPrintf(L"\n分解的段数过少");
    acedAlert(L"No database!");
    vqed::ShowMessageBox(L"多段线不闭合", L"提示", 0);
    const std::string out = testing::internal::GetCapturedStdout();
    vqed::SetEcho(false);
    // An alert or message box puts a newline before and after itself, hence the blank line between
    // the two.
    EXPECT_EQ(out,
              "\n分解的段数过少\n[alert] No database!\n\n[message box: 提示] 多段线不闭合\n");
}

}  // namespace
