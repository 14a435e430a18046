/*
 * Checks how a command stack registers, finds, refuses and removes commands by group, global name
 * and local name. The fixture tests work on a stack of their own, while the last test goes through
 * the shared acedRegCmds, where RunRegisteredCommand looks names up. The command functions append
 * a letter to a common list, which shows what has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ed/AcEdCommandStack.h"

namespace {

// The commands are plain functions without a context argument, so they report through this global;
// a test has to clear it before relying on it.
std::vector<std::string> g_ran;
void RunA() { g_ran.push_back("A"); }
void RunB() { g_ran.push_back("B"); }

// A fresh stack per test, holding GRP1's ALPHA (local name "ALFA") and GRP2's BETA.
class CommandStack : public ::testing::Test {
  protected:
    void SetUp() override {
        g_ran.clear();
        ASSERT_EQ(m_stack.addCommand(L"GRP1", L"ALPHA", L"ALFA", ACRX_CMD_MODAL, RunA), Acad::eOk);
        ASSERT_EQ(m_stack.addCommand(L"GRP2", L"BETA", L"", ACRX_CMD_MODAL, RunB), Acad::eOk);
    }
    AcEdCommandStack m_stack;
};

TEST_F(CommandStack, FindsACommandByEitherNameWithoutRegardToCaseOrPrefix) {
    struct Case {
        const wchar_t* typed;
        const wchar_t* found;  // global name, or null
    };
    // Leading periods and underscores are dropped before the comparison: "._beta" finds BETA,
    // while "_" leaves nothing to look up. "ALPH" shows that a partial name does not match.
    const Case cases[] = {
        {L"ALPHA", L"ALPHA"}, {L"alpha", L"ALPHA"}, {L"Alfa", L"ALPHA"}, {L"_ALPHA", L"ALPHA"},
        {L"._beta", L"BETA"}, {L"BETA", L"BETA"},   {L"GAMMA", nullptr}, {L"", nullptr},
        {L"_", nullptr},      {nullptr, nullptr},   {L"ALPH", nullptr},
    };
    for (const Case& c : cases) {
        const AcEdCommand* command = m_stack.lookupCmd(c.typed);
        const std::wstring typed = c.typed != nullptr ? c.typed : L"(null)";
        if (c.found == nullptr) {
            EXPECT_EQ(command, nullptr) << std::string(typed.begin(), typed.end());
        } else {
            ASSERT_NE(command, nullptr) << std::string(typed.begin(), typed.end());
            EXPECT_EQ(command->globalName, c.found);
        }
    }
    // A blank local name is the global name.
    EXPECT_EQ(m_stack.lookupCmd(L"BETA")->localName, L"BETA");
}

TEST_F(CommandStack, RefusesBlankNamesMissingFunctionsAndNamesAlreadyTaken) {
    struct Case {
        const wchar_t* group;
        const wchar_t* global;
        const wchar_t* local;
        AcRxFunctionPtr function;
        Acad::ErrorStatus status;
    };
    // Names are unique across groups and across both kinds of name. GRP3 can't take "alpha" from
    // GRP1, nor use the local name ALFA as a global one, and "_beta" meets BETA once prefix and
    // case are ignored. "__" is prefix alone and so counts as blank.
    const Case cases[] = {
        {nullptr, L"NEW", L"NEW", RunA, Acad::eInvalidInput},
        {L"", L"NEW", L"NEW", RunA, Acad::eInvalidInput},
        {L"GRP3", nullptr, L"NEW", RunA, Acad::eInvalidInput},
        {L"GRP3", L"__", L"NEW", RunA, Acad::eInvalidInput},
        {L"GRP3", L"NEW", L"NEW", nullptr, Acad::eInvalidInput},
        {L"GRP3", L"alpha", L"NEW", RunA, Acad::eDuplicateKey},
        {L"GRP1", L"NEW", L"ALFA", RunA, Acad::eDuplicateKey},
        {L"GRP3", L"ALFA", L"NEW", RunA, Acad::eDuplicateKey},
        {L"GRP3", L"NEW", L"_beta", RunA, Acad::eDuplicateKey},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_stack.addCommand(c.group, c.global, c.local, ACRX_CMD_MODAL, c.function),
                  c.status);
    }
    // A refused call adds nothing, so just the two commands from SetUp remain.
    EXPECT_EQ(m_stack.commands().size(), 2u);
}

TEST_F(CommandStack, RemovesOneCommandOrAWholeGroup) {
    ASSERT_EQ(m_stack.addCommand(L"GRP1", L"DELTA", L"", ACRX_CMD_MODAL, RunB), Acad::eOk);
    // The group has to match as well: ALPHA exists, but in GRP1.
    EXPECT_EQ(m_stack.removeCmd(L"GRP2", L"ALPHA"), Acad::eKeyNotFound);
    EXPECT_EQ(m_stack.removeCmd(L"GRP1", L"delta"), Acad::eOk);
    EXPECT_EQ(m_stack.lookupCmd(L"DELTA"), nullptr);
    EXPECT_EQ(m_stack.removeGroup(L"GRP1"), Acad::eOk);
    EXPECT_EQ(m_stack.lookupCmd(L"ALPHA"), nullptr);
    EXPECT_NE(m_stack.lookupCmd(L"BETA"), nullptr);
    // Removing its commands removes the group itself, so a second attempt finds no such key.
    EXPECT_EQ(m_stack.removeGroup(L"GRP1"), Acad::eKeyNotFound);
    EXPECT_EQ(m_stack.removeGroup(nullptr), Acad::eKeyNotFound);
}

TEST(RegisteredCommands, RunsTheCommandTypedAndNothingForAnUnknownName) {
    // No fixture clears the list for this test.
    g_ran.clear();
    ASSERT_EQ(acedRegCmds->addCommand(L"TESTGRP", L"RUNME", L"", ACRX_CMD_MODAL, RunA), Acad::eOk);
    EXPECT_TRUE(vqed::RunRegisteredCommand(L"_runme"));
    EXPECT_FALSE(vqed::RunRegisteredCommand(L"RUNYOU"));
    // A single entry shows that the unknown name ran nothing.
    EXPECT_EQ(g_ran, std::vector<std::string>{"A"});
    // The shared stack outlives this test, so the group has to be taken out again by hand.
    EXPECT_EQ(acedRegCmds->removeGroup(L"TESTGRP"), Acad::eOk);
    EXPECT_FALSE(vqed::RunRegisteredCommand(L"RUNME"));
}

}  // namespace
