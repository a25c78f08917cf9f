#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/ids/AdsName.h"
#include "platform/db/testing/DrawingContent.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/Input.h"
#include "platform/ed/selection/SelectionGet.h"
#include "platform/ed/selection/SelectionSets.h"
#include "platform/ed/tests/EdTestSupport.h"

namespace {

std::vector<std::wstring>& Events() {
    static std::vector<std::wstring> events;
    return events;
}

void Select(const ACHAR* mode) {
    Events().push_back(L"pickfirst " +
                       std::to_wstring(platform::ed::pickFirstSelection().entities.size()));
    ads_name set = {0, 0};
    if (acedSSGet(mode, nullptr, nullptr, nullptr, set) != RTNORM) {
        Events().push_back(L"none");
        return;
    }
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    Events().push_back(L"chose " + std::to_wstring(length));
    acedSSFree(set);
}

void SelectMany() { Select(nullptr); }
void SelectOne() { Select(L"_:S"); }

void AskPoint() {
    ads_point point = {0, 0, 0};
    const int status = acedGetPoint(nullptr, L"\nPoint: ", point);
    Events().push_back(L"point " + std::to_wstring(status) + L" " +
                       std::to_wstring(static_cast<int>(point[0])));
}

void Mark() { Events().push_back(L"mark"); }

class CommandFlags : public EdSessionTest {
protected:
    void SetUp() override {
        EdSessionTest::SetUp();
        acDocManager->lockDocument(document);
        platform::Interaction::instance().Reset();
        Events().clear();
        struct Command {
            const ACHAR* name;
            AcRxFunctionPtr function;
            std::int32_t flags;
        };
        const Command commands[] = {
            {L"TAKEALL", &SelectMany, ACRX_CMD_USEPICKSET},
            {L"TAKEONE", &SelectOne, ACRX_CMD_USEPICKSET},
            {L"KEEPALL", &SelectMany, ACRX_CMD_REDRAW},
            {L"PLAINSELECT", &SelectMany, ACRX_CMD_MODAL},
            {L"ASKPOINT", &AskPoint, ACRX_CMD_MODAL},
            {L"MARK", &Mark, ACRX_CMD_TRANSPARENT},
        };
        for (const Command& command : commands)
            acedRegCmds->addCommand(L"FLAGS", command.name,
                                    (std::wstring(L"л") + command.name).c_str(), command.flags,
                                    command.function);
        for (double x : {0.0, 20.0})
            ids.push_back(platform::db::testing::AddEntity(*database(), database()->modelSpaceId(),
                                                           new AcDbLine({x, 0, 0}, {x + 10, 0, 0}),
                                                           L"0", {}));
    }
    void TearDown() override {
        acedRegCmds->removeGroup(L"FLAGS");
        acedSSSetFirst(nullptr, nullptr);
        platform::Interaction::instance().Reset();
        EdSessionTest::TearDown();
    }

    void SelectFirst(size_t count) {
        ads_name set = {0, 0};
        acedSSAdd(nullptr, nullptr, set);
        for (size_t i = 0; i < count; ++i) {
            ads_name entity = {0, 0};
            acdbGetAdsName(entity, ids[i]);
            acedSSAdd(entity, set, set);
        }
        acedSSSetFirst(set, nullptr);
        acedSSFree(set);
    }

    platform::ed::SessionResult Run(const std::vector<std::wstring>& lines) {
        platform::ed::CommandSession session;
        for (const std::wstring& line : lines) session.type(line);
        return session.run();
    }

    std::vector<AcDbObjectId> ids;
};

using Events_ = std::vector<std::wstring>;

TEST_F(CommandFlags, APickSetCommandTakesTheSelectionWithoutAskingAndAnotherDropsIt) {
    struct Case {
        const wchar_t* command;
        size_t selected;
        std::vector<std::wstring> answers;
        Events_ events;
        size_t left;
    };
    const Case cases[] = {
        {L"TAKEALL", 2, {}, {L"pickfirst 2", L"chose 2"}, 0},
        {L"TAKEONE", 1, {}, {L"pickfirst 1", L"chose 1"}, 0},
        // One entity for ":S": with two selected the user is asked.
        {L"TAKEONE", 2, {L"25,0"}, {L"pickfirst 2", L"chose 1"}, 2},
        {L"PLAINSELECT", 2, {L"5,0", L""}, {L"pickfirst 0", L"chose 1"}, 0},
        // A redrawing command takes the selection and leaves it selected.
        {L"KEEPALL", 2, {}, {L"pickfirst 2", L"chose 2"}, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(platform::WideToUtf8(each.command));
        Events().clear();
        SelectFirst(each.selected);
        std::vector<std::wstring> lines{each.command};
        lines.insert(lines.end(), each.answers.begin(), each.answers.end());
        const auto result = Run(lines);
        ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
        EXPECT_EQ(Events(), each.events);
        EXPECT_EQ(platform::ed::pickFirstSelection().entities.size(), each.left);
    }
    // Outside a command, and in a later one, nothing is offered any more.
    EXPECT_FALSE(platform::ed::pickFirstOffered());
}

TEST_F(CommandFlags, ATransparentCommandRunsInsideAPromptWhichThenAsksAgain) {
    SelectFirst(1);
    ASSERT_TRUE(Run({L"ASKPOINT", L"'MARK", L"'_MARK", L"7,0"}).ok);
    EXPECT_EQ(Events(), (Events_{L"mark", L"mark", L"point 5100 7"}));
    platform::ed::clearCommandLine();
    Events().clear();
    ASSERT_TRUE(Run({L"ASKPOINT", L"'PLAINSELECT", L"3,0"}).ok);
    EXPECT_EQ(Events(), (Events_{L"point 5100 3"}));
    EXPECT_NE(platform::ed::commandLineText().find(
                  L"** That command may not be invoked transparently **"),
              std::wstring::npos);
}

TEST_F(CommandFlags, AGlobalNameTypedWithoutUnderscoreIsFoundAfterTheLocalNames) {
    ASSERT_TRUE(Run({L"MARK", L"лMARK", L"_MARK", L"'MARK"}).ok);
    EXPECT_EQ(Events(), (Events_{L"mark", L"mark", L"mark", L"mark"}));
    EXPECT_FALSE(Run({L"_лMARK"}).ok);
}

}  // namespace
