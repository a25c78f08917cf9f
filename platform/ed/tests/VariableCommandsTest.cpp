#include <string>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/SessionVariables.h"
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
        sessionVariables().osmode = 4133;
        EdSessionTest::TearDown();
    }

    static void run(const std::vector<std::wstring>& lines) {
        platform::ed::CommandSession session;
        for (const std::wstring& line : lines) session.type(line);
        const platform::ed::SessionResult result = session.run();
        ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    }
};

struct Answer {
    std::vector<std::wstring> lines;
    short osmode;
};

TEST_F(VariableCommands, TheNameAsksTheValueAndEnterKeepsIt) {
    const Answer answers[] = {
        {{L"OSMODE", L"513"}, 513},
        {{L"osmode", L""}, 513},
        {{L"OSMODE", L"0"}, 0},
    };
    for (const Answer& answer : answers) {
        run(answer.lines);
        EXPECT_EQ(sessionVariables().osmode, answer.osmode)
            << platform::WideToUtf8(answer.lines[1]);
    }
}

}  // namespace
