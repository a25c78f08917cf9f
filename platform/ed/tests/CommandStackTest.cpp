/*
 * Checks how the command stack keeps commands in named groups and finds them again by global or
 * local name. The fixture gives each test a fresh stack, so nothing added here reaches another
 * test. Two empty callbacks stand in for real commands. Where two commands share a name, the
 * functionAddr of the result tells which of them the lookup reached.
 */
#include <gtest/gtest.h>

#include "platform/base/modules/RunningApplication.h"
#include "platform/ed/CommandStack.h"

namespace {

void First() {}
void Second() {}

class CommandStackTest : public ::testing::Test {
protected:
    AcEdCommandStack stack;
};

TEST_F(CommandStackTest, ACommandIsFoundByItsGlobalOrLocalNameInAnyCase) {
    AcEdCommand* added = nullptr;
    ASSERT_EQ(stack.addCommand(L"KEST", L"DRAWPIPE", L"ТРУБА", ACRX_CMD_MODAL, &First, nullptr, -1,
                               nullptr, &added),
              Acad::eOk);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(stack.lookupGlobalCmd(L"drawpipe"), added);
    EXPECT_EQ(stack.lookupLocalCmd(L"труба"), added);
    // A local lookup does not fall back to the global name.
    EXPECT_EQ(stack.lookupLocalCmd(L"DRAWPIPE"), nullptr);
    // With false as the second argument the name is matched against local names.
    EXPECT_EQ(stack.lookupCmd(L"ТРУБА", false), added);
    EXPECT_EQ(std::wstring(added->groupName()), L"KEST");
    EXPECT_EQ(added->functionAddr(), &First);
}

TEST_F(CommandStackTest, ANameTakenInTheGroupOrMissingPartsAreRefused) {
    ASSERT_EQ(stack.addCommand(L"KEST", L"A", nullptr, 0, &First), Acad::eOk);
    // A null local name is filled in from the global one.
    EXPECT_EQ(std::wstring(stack.lookupGlobalCmd(L"A")->localName()), L"A");
    // Names clash regardless of case: a is refused because KEST already holds A, although the
    // local name B is new.
    EXPECT_EQ(stack.addCommand(L"KEST", L"a", L"B", 0, &Second), Acad::eDuplicateKey);
    EXPECT_EQ(stack.addCommand(L"", L"C", L"C", 0, &First), Acad::eInvalidInput);
    EXPECT_EQ(stack.addCommand(L"KEST", nullptr, L"C", 0, &First), Acad::eInvalidInput);
    EXPECT_EQ(stack.addCommand(L"KEST", L"C", L"C", 0, nullptr), Acad::eInvalidInput);
}

TEST_F(CommandStackTest, TheGroupOnTopOfTheStackIsSearchedFirst) {
    stack.addCommand(L"ONE", L"SAME", L"SAME", 0, &First);
    stack.addCommand(L"TWO", L"SAME", L"SAME", 0, &Second);
    // TWO was added last and so lies on top; raising ONE below turns the same lookup from Second
    // to First.
    EXPECT_EQ(stack.lookupGlobalCmd(L"SAME")->functionAddr(), &Second);
    ASSERT_EQ(stack.popGroupToTop(L"one"), Acad::eOk);
    EXPECT_EQ(stack.lookupGlobalCmd(L"SAME")->functionAddr(), &First);
    // Names come top first and in the spelling they were added with, although the group was raised
    // as "one".
    EXPECT_EQ(stack.groupNames(), (std::vector<std::wstring>{L"ONE", L"TWO"}));
    EXPECT_EQ(stack.popGroupToTop(L"THREE"), Acad::eKeyNotFound);
}

TEST_F(CommandStackTest, CommandsAndGroupsAreRemoved) {
    stack.addCommand(L"ONE", L"A", L"A", 0, &First);
    stack.addCommand(L"ONE", L"B", L"B", 0, &First);
    stack.addCommand(L"TWO", L"C", L"C", 0, &First);
    EXPECT_EQ(stack.removeCmd(L"ONE", L"A"), Acad::eOk);
    EXPECT_EQ(stack.lookupGlobalCmd(L"A"), nullptr);
    // A missing command and a missing group give the same status, so a caller cannot tell them
    // apart by it.
    EXPECT_EQ(stack.removeCmd(L"ONE", L"A"), Acad::eKeyNotFound);
    EXPECT_EQ(stack.removeCmd(L"NONE", L"B"), Acad::eKeyNotFound);
    EXPECT_EQ(stack.removeGroup(L"ONE"), Acad::eOk);
    EXPECT_EQ(stack.lookupGlobalCmd(L"B"), nullptr);
    EXPECT_NE(stack.lookupGlobalCmd(L"C"), nullptr);
    EXPECT_EQ(stack.removeGroup(L"ONE"), Acad::eKeyNotFound);
}

TEST_F(CommandStackTest, UndefinedCommandsArePassedOverWhenAsked) {
    stack.addCommand(L"ONE", L"A", L"A", 0, &First);
    stack.addCommand(L"TWO", L"A", L"A", ACRX_CMD_UNDEFINED, &Second);
    // With true as the fourth argument the search skips the undefined command in TWO and goes on
    // down to ONE; with false the topmost match wins, undefined or not.
    EXPECT_EQ(stack.lookupCmd(L"A", true, true, true)->functionAddr(), &First);
    EXPECT_EQ(stack.lookupCmd(L"A", true, true, false)->functionAddr(), &Second);
}

TEST_F(CommandStackTest, AGroupListsItsCommandsInTheOrderAddedWithTheModuleThatAddedThem) {
    stack.addCommand(L"ONE", L"B", L"B", 0, &First);
    {
        const platform::RunningApplicationScope running(L"/lib/Plugin.arx");
        stack.addCommand(L"TWO", L"X", L"X", 0, &First);
        // Joins the existing group ONE, behind B, while another module is running.
        stack.addCommand(L"ONE", L"A", L"A", 0, &Second);
    }
    const std::vector<const AcEdCommand*> one = stack.commandsOf(L"one");
    ASSERT_EQ(one.size(), 2u);
    EXPECT_STREQ(one[0]->globalName(), L"B");
    // The module is noted when a command is added: B was added before the scope began, so its
    // module is empty.
    EXPECT_EQ(one[0]->application(), L"");
    EXPECT_STREQ(one[1]->globalName(), L"A");
    EXPECT_EQ(one[1]->application(), L"/lib/Plugin.arx");
    EXPECT_TRUE(stack.commandsOf(L"THREE").empty());
}

}  // namespace
