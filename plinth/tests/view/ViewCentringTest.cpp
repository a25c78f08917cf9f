/*
 * Checks the view, system variable and help functions against the session's global state. View
 * tests call a centring function and read the current view, either at once or after a
 * CommandSession has run the queued ZOOM text. The overrider test watches values and command line
 * messages around inner scopes, and the help test registers pages for a command table and looks
 * them up by name. Because this state is shared by the whole program, the fixture and the tests
 * reset what they use.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/base/modules/ModuleResources.h"
#include "platform/base/modules/Resources.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Line.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/FunctionHelp.h"
#include "platform/ed/GrDraw.h"
#include "platform/ed/PendingInput.h"
#include "platform/ed/SessionVariables.h"
#include "platform/ed/ViewCommands.h"
#include "platform/testing/TempFolder.h"
#include "plinth/common/SysVarOverrider.h"
#include "plinth/common/SystemVariables.h"
#include "plinth/tests/DocumentSession.h"
#include "plinth/view/ContextHelp.h"
#include "plinth/view/ViewCentring.h"

namespace {

using platform::ed::sessionVariables;

class ViewCentring : public DocumentSession {
protected:
    ViewCentring() {
        // The queued text is run as a real ZOOM command, which must be registered before a session
        // can carry it out.
        platform::ed::RegisterViewCommands();
        sessionVariables().view = platform::ed::View();
        platform::ed::regenerateView();
    }
    ~ViewCentring() override {
        // Takes the commands away again and drops text that a failed test may have left queued, so
        // that a later session does not run it.
        acedRegCmds->removeGroup(L"ACAD");
        platform::ed::pendingStrings().clear();
        sessionVariables().view = platform::ed::View();
        platform::ed::regenerateView();
    }

    static const platform::ed::View& Current() { return sessionVariables().view; }

    // The typed entries of the one text queued.
    static std::vector<std::wstring> Queued() {
        std::vector<std::wstring> entries;
        EXPECT_EQ(platform::ed::pendingStrings().size(), 1u);
        for (const platform::ed::TypedInput& input : platform::ed::pendingStrings().front().input)
            entries.push_back(input.text);
        return entries;
    }

    static void RunSession() {
        platform::ed::CommandSession session;
        const platform::ed::SessionResult result = session.run();
        // ASSERT leaves only this helper, so the checks that follow in the calling test still run
        // after a failed session.
        ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    }
};

// Wider than high and lifted to z = 3: the longer side, 10, decides the height, and the view
// centre is expected at z = 0.
const AcDbExtents kBox(AcGePoint3d(0, 0, 3), AcGePoint3d(10, 4, 3));

TEST_F(ViewCentring, AtOnceZoomsAboutTheCentreWithAMargin) {
    cmnAcadDB::setCenter(kBox, 0, 1, true);
    EXPECT_TRUE(Current().center.isEqualTo(AcGePoint3d(5, 2, 0)));
    // Without a given height it is the longer side times the factor plus 4: 10 * 1 + 4 = 14, and
    // with a factor of 3 below, 10 * 3 + 4 = 34. A given height of 20 is taken as it is.
    EXPECT_EQ(Current().height, 14);
    cmnAcadDB::setCenter(kBox, 20, 1, true);
    EXPECT_EQ(Current().height, 20);
    cmnAcadDB::setCenter(kBox, 0, 3, true);
    EXPECT_EQ(Current().height, 34);
}

TEST_F(ViewCentring, QueuedZoomHasTwoDecimalsAndEndsWithABlank) {
    cmnAcadDB::setCenter(AcDbExtents(AcGePoint3d(1, 1, 0), AcGePoint3d(2.5, 3, 0)), 0, 1, false);
    // The box is 1.5 by 2, so the height is 2 + 4 = 6, and the centre is (1 + 2.5) / 2 = 1.75 by
    // 2.
    EXPECT_EQ(Queued(), (std::vector<std::wstring>{L"._ZOOM", L"_C", L"1.75,2.00,0.00", L"6.00"}));
    RunSession();
    EXPECT_TRUE(Current().center.isEqualTo(AcGePoint3d(1.75, 2, 0)));
    EXPECT_EQ(Current().height, 6);
}

TEST_F(ViewCentring, AsynchronousZoomCancelsFirstAndHasNoMargin) {
    cmnAcadDB::setCenterAsynchronous(kBox, 1.5);
    // Here the height is the longer side times the factor and nothing more: 10 * 1.5 = 15. Six
    // decimals are written and no z.
    EXPECT_EQ(Queued(),
              (std::vector<std::wstring>{L"_zoom", L"_c", L"5.000000,2.000000", L"15.000000"}));
    RunSession();
    EXPECT_TRUE(Current().center.isEqualTo(AcGePoint3d(5, 2, 0)));
    EXPECT_EQ(Current().height, 15);
}

TEST_F(ViewCentring, SurfingToABoxMarksItAndKeepsTheEcho) {
    cmnAcadDB::SurfToExtents(kBox, 0, 1, true);
    EXPECT_EQ(Current().height, 14);
    int echo = 0;
    ASSERT_EQ(cmnCommonFuncs::getSysVar(L"CMDECHO", echo), Acad::eOk);
    // The command echo must be on after the call, whatever the function does to it meanwhile.
    EXPECT_EQ(echo, 1);
    const std::vector<platform::ed::DrawnVector>& drawn = platform::ed::drawnVectors();
    // One vector for each side of the frame, which starts 2 outside the box: its left edge is at 0
    // - 2 = -2.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].color, -1);
    EXPECT_EQ(drawn[0].from[0], -2);
}

TEST_F(ViewCentring, SurfingThroughEntitiesAsksBetweenThem) {
    AcDbObjectIdArray ids;
    ids.append(addEntity(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))));
    // A null id has to be stepped over without a question of its own. One Enter leads from the
    // first line straight to the one at x = 100.
    ids.append(AcDbObjectId::kNull);
    ids.append(addEntity(new AcDbLine(AcGePoint3d(100, 0, 0), AcGePoint3d(100, 20, 0))));
    ids.append(addEntity(new AcDbLine(AcGePoint3d(500, 0, 0), AcGePoint3d(600, 0, 0))));
    platform::Interaction& interaction = platform::Interaction::instance();
    for (const wchar_t* answer : {L"", L"1,1"}) interaction.QueuePromptAnswer(answer);
    cmnAcadDB::SurfToEntity(ids);
    // Enter went on to the second line; the second question found no answer.
    EXPECT_TRUE(Current().center.isEqualTo(AcGePoint3d(100, 10, 0)));
    // The second line is 20 long, so the height is 20 + 4 = 24. The third line is not reached; the
    // centre would then be at x = 550.
    EXPECT_EQ(Current().height, 24);
    EXPECT_NE(platform::ed::commandLineText().find(L"\nОтменено пользователем.\n"),
              std::wstring::npos);
    std::vector<std::wstring> asked;
    // Keeps the questions about the next place and the empty prompts, and leaves out whatever else
    // was shown. Two answers were queued for three prompts, so the last question stays unanswered
    // and ends the tour.
    for (const std::wstring& prompt : interaction.ShownPrompts())
        if (prompt.find(L"вхождения") != std::wstring::npos || prompt.empty())
            asked.push_back(prompt);
    EXPECT_EQ(asked, (std::vector<std::wstring>{L"\nCледующее место вхождения: <показать>\n", L"",
                                                L"\nCледующее место вхождения: <показать>\n"}));

    // The interaction is shared, so prompts and answers from the first tour are dropped before the
    // second.
    interaction.Reset();
    interaction.QueuePromptAnswer(L"1,1");
    AcDbObjectIdArray one;
    one.append(ids[3]);
    cmnAcadDB::SurfToEntity(one);
    EXPECT_TRUE(Current().center.isEqualTo(AcGePoint3d(550, 0, 0)));
    // No answer is left over: even a single entity uses up the queued input.
    EXPECT_EQ(interaction.TakePromptAnswers().size(), 0u);
}

TEST(SysVarOverrider, HoldsTheValueAndPutsTheOldOneBack) {
    AcDbDatabase database;
    // PDMODE is kept in the drawing, so a working database is needed before it can be set.
    acdbHostApplicationServices()->setWorkingDatabase(&database);
    platform::ed::clearCommandLine();
    int echo = 0;
    {
        const CUtlSysVarOverrider quiet(L"CMDECHO", echo, CUtlSysVarOverrider::kReplace);
        int now = -1;
        cmnCommonFuncs::getSysVar(L"CMDECHO", now);
        EXPECT_EQ(now, 0);
        cmnCommonFuncs::setSysVar(L"CMDECHO", 1);
        // Changes made inside the scope do not matter to the old value, but the last one is what
        // the destructor reads back into echo.
        cmnCommonFuncs::setSysVar(L"CMDECHO", 0);
    }
    EXPECT_EQ(echo, 0);  // the value read back before the old one returns
    int now = -1;
    cmnCommonFuncs::getSysVar(L"CMDECHO", now);
    EXPECT_EQ(now, 1);

    ASSERT_TRUE(cmnCommonFuncs::setSysVar(L"PDMODE", 3));
    int bits = 32;
    {
        const CUtlSysVarOverrider framed(L"PDMODE", bits, CUtlSysVarOverrider::kAddBits);
        cmnCommonFuncs::getSysVar(L"PDMODE", now);
        // Bits are added to the present value and do not replace it: 3 | 32 = 35. The variable
        // passed in receives 35 at the end, while PDMODE returns to 3.
        EXPECT_EQ(now, 35);
    }
    EXPECT_EQ(bits, 35);
    cmnCommonFuncs::getSysVar(L"PDMODE", now);
    EXPECT_EQ(now, 3);
    EXPECT_EQ(platform::ed::commandLineText(), L"");

    int wanted = 5;
    { const CUtlSysVarOverrider none(L"NOSUCHVAR", wanted, CUtlSysVarOverrider::kReplace); }
    // An unknown variable fails twice, once on entry and once on exit, and the caller's value is
    // left as it was.
    EXPECT_EQ(wanted, 5);
    EXPECT_EQ(platform::ed::commandLineText(),
              L"\n>>Не удалось установить значение NOSUCHVAR"
              L"\n>>Не удалось возобновить значение NOSUCHVAR");
    platform::ed::clearCommandLine();
    int refused = 7;
    { const CUtlSysVarOverrider bad(L"CMDECHO", refused, CUtlSysVarOverrider::kReplace); }
    EXPECT_EQ(platform::ed::commandLineText(), L"\n>>Не удалось установить значение CMDECHO");
    // Only the setting is refused here. The exit succeeds, so there is one message, and the 7 is
    // overwritten by the value read back, 1.
    EXPECT_EQ(refused, 1);
    // The database is local, so the global pointer to it is cleared before it is destroyed.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    platform::ed::clearCommandLine();
}

void NoCommand() {}

TEST(ContextHelp, PagesThatExistAreAttachedToBothNames) {
    kest::testing::TempFolder folder;
    const std::wstring help = platform::Utf8ToWide((folder.Path() / "help").string());
    std::filesystem::create_directory(folder.Path() / "help");
    // The third page lies beside the folder, not in it. It is the one found when the folder is
    // passed without its closing slash.
    for (const char* page : {"help/NETCHECK.html", "help/NETDRAW.html", "helpNETCHECK.html"})
        std::ofstream(folder.Path() / page) << "<html></html>";
    // The program's text 101 (PlinthTests.rc) is "ЧЕРТИ".
    const HINSTANCE strings = platform::ProgramModule();
    const HINSTANCE kept = AfxGetResourceHandle();
    // Text 101 is loaded from the current resource module, so this must be set before registering;
    // the former module is put back at the end.
    AfxSetResourceHandle(strings);
    _ARXCOMMAND_ENTRY check{L"KEST", L"NETCHECK", L"ПРОВЕРКА", 0, &NoCommand, nullptr, 0};
    _ARXCOMMAND_ENTRY draw{L"KEST", L"NETDRAW", nullptr, 0, &NoCommand, nullptr, 101};
    _ARXCOMMAND_ENTRY bare{L"KEST", L"NETBARE", L"ГОЛАЯ", 0, &NoCommand, nullptr, 0};
    // The null entry must be skipped, draw has its local name only as a resource id, and bare has
    // no page and so must get no help.
    _ARXCOMMAND_ENTRY* table[] = {&check, nullptr, &draw, &bare};

    platform::ed::clearFunctionHelp();
    cmnAcadDB::RegisterContextHelp(CString(help.c_str()) + L"/", table, table + 4);
    const std::wstring page = help + L"/NETCHECK.html";
    for (const wchar_t* name : {L"NETCHECK", L"ПРОВЕРКА"}) {
        const std::optional<platform::ed::FunctionHelp> attached = platform::ed::functionHelp(name);
        ASSERT_TRUE(attached) << platform::WideToUtf8(name);
        EXPECT_EQ(attached->file, page);
        EXPECT_EQ(attached->topic, L"");
        EXPECT_EQ(attached->command, 0);
    }
    ASSERT_TRUE(platform::ed::functionHelp(L"ЧЕРТИ"));
    EXPECT_EQ(platform::ed::functionHelp(L"ЧЕРТИ")->file, help + L"/NETDRAW.html");
    EXPECT_FALSE(platform::ed::functionHelp(L"NETBARE"));
    EXPECT_FALSE(platform::ed::functionHelp(L"ГОЛАЯ"));

    platform::ed::clearFunctionHelp();
    cmnAcadDB::RegisterContextHelp(CString(help.c_str()), table, table + 4);
    ASSERT_TRUE(platform::ed::functionHelp(L"NETCHECK"));
    // Folder and file name are joined as they stand, giving helpNETCHECK.html. There is no
    // helpNETDRAW.html, so NETDRAW gets nothing.
    EXPECT_EQ(platform::ed::functionHelp(L"NETCHECK")->file, help + L"NETCHECK.html");
    EXPECT_FALSE(platform::ed::functionHelp(L"NETDRAW"));

    platform::ed::clearFunctionHelp();
    // A null end and an end equal to the start both count as an empty table. The registry was
    // cleared above, so a hit could only come from these two calls.
    cmnAcadDB::RegisterContextHelp(CString(help.c_str()) + L"/", table, nullptr);
    cmnAcadDB::RegisterContextHelp(CString(help.c_str()) + L"/", table, table);
    EXPECT_FALSE(platform::ed::functionHelp(L"NETCHECK"));
    AfxSetResourceHandle(kept);
}

}  // namespace
