/*
 * Checks which command name and which module code sees while a command runs, also when one command
 * runs another. SetUp registers two commands on the global stack under a module path; each run
 * appends what it sees to a shared list that the test then reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/modules/RunningApplication.h"
#include "platform/db/data/ResBuf.h"
#include "platform/ed/CommandRunner.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/CurrentCommand.h"
#include "platform/ed/DocManager.h"

namespace {

struct Seen {
    std::wstring command;
    std::wstring application;
};

std::vector<Seen>& SeenInside() {
    static std::vector<Seen> seen;
    return seen;
}

void Record() {
    ACHAR* name = nullptr;
    const Acad::ErrorStatus es = acedGetCommandForDocument(acDocManager->curDocument(), name);
    // The name is copied into the list entry here, before the buffer is released below.
    SeenInside().push_back({es == Acad::eOk ? name : L"<none>", platform::RunningApplication()});
    acutDelString(name);
}

void Outer() {
    Record();
    // Runs nested between two records, so one outer run leaves three entries: outer, inner, outer.
    platform::ed::runCommand(L"INNER_TEST");
    Record();
}

class CurrentCommand : public ::testing::Test {
protected:
    void SetUp() override {
        SeenInside().clear();
        // The scope covers the registration but ends with SetUp, so the module seen later comes
        // from the command, not from this scope.
        const platform::RunningApplicationScope running(L"/lib/Tested.arx");
        acedRegCmds->addCommand(L"CURRENT_TEST", L"OUTER_TEST", L"ВНЕШНЯЯ", 0, &Outer);
        acedRegCmds->addCommand(L"CURRENT_TEST", L"INNER_TEST", L"ВНУТРЕННЯЯ", 0, &Record);
    }
    void TearDown() override { acedRegCmds->removeGroup(L"CURRENT_TEST"); }
};

TEST_F(CurrentCommand, ACommandSeesItsOwnGlobalNameAndModuleAndTheOuterOneComesBack) {
    platform::ed::runCommand(L"ВНЕШНЯЯ");
    ASSERT_EQ(SeenInside().size(), 3u);
    EXPECT_EQ(SeenInside()[0].command, L"OUTER_TEST");
    EXPECT_EQ(SeenInside()[1].command, L"INNER_TEST");
    EXPECT_EQ(SeenInside()[2].command, L"OUTER_TEST");
    for (const Seen& seen : SeenInside()) EXPECT_EQ(seen.application, L"/lib/Tested.arx");
    // Called directly, with no command running: the name lookup does not return eOk and the module
    // is empty again.
    Record();
    EXPECT_EQ(SeenInside().back().command, L"<none>");
    EXPECT_EQ(SeenInside().back().application, L"");
}

}  // namespace
