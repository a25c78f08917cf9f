/*
 * Types lines into a CommandSession and checks what they leave in the session variables and on the
 * command line. The fixture registers the commands before each test, and run() feeds the lines in
 * order and reports a session that failed. The variables live outside the session, so a value set
 * by one run is still there for the next run of the same test and has to be put back at the end.
 */
#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/SessionVariables.h"
#include "platform/ed/SystemVariables.h"
#include "platform/ed/VariableCommands.h"
#include "platform/ed/tests/EdTestSupport.h"

namespace {

using platform::ed::sessionVariables;

class VariableCommands : public EdSessionTest {
protected:
    void SetUp() override {
        EdSessionTest::SetUp();
        platform::ed::RegisterVariableCommands();
    }
    void TearDown() override {
        acedRegCmds->removeGroup(L"ACAD");
        // These outlive the test; left changed, they would become the starting values of the next
        // one.
        sessionVariables().osmode = 4133;
        sessionVariables().orthomode = 0;
        EdSessionTest::TearDown();
    }

    // A fatal assertion returns only from this helper, so the calling test still goes on to its
    // own checks after a failed session.
    static void run(const std::vector<std::wstring>& lines) {
        platform::ed::CommandSession session;
        for (const std::wstring& line : lines) session.type(line);
        const platform::ed::SessionResult result = session.run();
        ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    }
};

struct Answer {
    std::vector<std::wstring> lines;
    const wchar_t* name;
    short value;
};

TEST_F(VariableCommands, TheNameAsksTheValueAndEnterKeepsIt) {
    // The order of the rows matters: an empty answer has to find what the row before it set, so
    // 513 survives the second row and 1 the fifth.
    const Answer answers[] = {
        {{L"OSMODE", L"513"}, L"OSMODE", 513},  {{L"osmode", L""}, L"OSMODE", 513},
        {{L"OSMODE", L"0"}, L"OSMODE", 0},      {{L"ORTHOMODE", L"1"}, L"ORTHOMODE", 1},
        {{L"orthomode", L""}, L"ORTHOMODE", 1}, {{L"ORTHOMODE", L"0"}, L"ORTHOMODE", 0},
    };
    for (const Answer& answer : answers) {
        run(answer.lines);
        resbuf value{};
        ASSERT_EQ(acedGetVar(answer.name, &value), RTNORM);
        EXPECT_EQ(value.resval.rint, answer.value) << platform::WideToUtf8(answer.lines[1]);
    }
}

TEST_F(VariableCommands, AValueTheVariableRefusesIsSaidAndLeavesItAsItWas) {
    run({L"ORTHOMODE", L"2"});
    EXPECT_EQ(sessionVariables().orthomode, 0);
    EXPECT_NE(platform::ed::commandLineText().find(L"ORTHOMODE does not take 2."),
              std::wstring::npos);
}

TEST_F(VariableCommands, AReadOnlyViewVariableShowsItsValue) {
    sessionVariables().view.center = AcGePoint3d(10, -2.5, 0);
    sessionVariables().view.height = 70;
    run({L"VIEWCTR", L"viewsize"});
    const std::wstring shown = platform::ed::commandLineText();
    EXPECT_NE(shown.find(L"VIEWCTR = 10.0000,-2.5000,0.0000 (read only)"), std::wstring::npos)
        << platform::WideToUtf8(shown);
    EXPECT_NE(shown.find(L"VIEWSIZE = 70.0000 (read only)"), std::wstring::npos)
        << platform::WideToUtf8(shown);
    // TearDown restores only OSMODE and ORTHOMODE, so the view is put back here.
    sessionVariables().view = platform::ed::View();
}

}  // namespace
