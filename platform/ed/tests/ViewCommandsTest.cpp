/*
 * Runs view commands through typed sessions and compares the resulting view three ways: in the
 * session variables, through acedGetCurrentView and acedGetVar, and in a saved DXF read back by a
 * script. The fixture adds two commands of its own beside the registered ones, so that a view can
 * also be changed from inside a running command. View, scripted interaction and function help are
 * shared by the whole process, which is why they are reset around the tests. A derived fixture
 * swaps in a drawing read from a file.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Line.h"
#include "platform/db/testing/DbTestSupport.h"
#include "platform/db/testing/DrawingContent.h"
#include "platform/ed/CommandCall.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/CurrentUcs.h"
#include "platform/ed/CurrentView.h"
#include "platform/ed/FunctionHelp.h"
#include "platform/ed/Input.h"
#include "platform/ed/SessionVariables.h"
#include "platform/ed/SystemVariables.h"
#include "platform/ed/ViewCommands.h"
#include "platform/ed/tests/EdTestSupport.h"

namespace {

using platform::ed::sessionVariables;

// Zooms inside a command of its own, then reads a point the session types after it.
AcGePoint3d g_after;

// Body of the SETVIEW command: it changes the view through the API alone, with no ZOOM and no
// window size involved.
void SetViewAtThreeFour() {
    AcDbViewTableRecord view;
    view.setCenterPoint(AcGePoint2d(3, 4));
    view.setHeight(20);
    acedSetCurrentView(&view, nullptr);
}

void ZoomThenAsk() {
    const ads_point centre = {40, 30, 0};
    // The items are pairs of a type code and a value, closed by 0. The height has to be written
    // 25.0, because a variable argument list converts nothing and an integer 25 would be read as
    // the wrong type.
    acedCommand(RTSTR, L"._ZOOM", RTSTR, L"_C", RT3DPOINT, centre, RTREAL, 25.0, 0);
    ads_point point = {0, 0, 0};
    // When no point is read g_after keeps its earlier value, which lets the test tell the two
    // cases apart.
    if (acedGetPoint(nullptr, L"\nPoint: ", point) == RTNORM) g_after.set(point[0], point[1], 0);
}

class ViewCommandsTest : public EdSessionTest {
protected:
    void SetUp() override {
        EdSessionTest::SetUp();
        platform::Interaction::instance().Reset();
        // A fresh view also drops the window size in pixels that an earlier test may have set, and
        // the zoom results depend on that size.
        sessionVariables().view = platform::ed::View();
        platform::ed::RegisterViewCommands();
        acedRegCmds->addCommand(L"TEST", L"ZOOMASK", L"ZOOMASK", ACRX_CMD_MODAL, &ZoomThenAsk);
        acedRegCmds->addCommand(L"TEST", L"SETVIEW", L"SETVIEW", ACRX_CMD_MODAL,
                                &SetViewAtThreeFour);
    }
    void TearDown() override {
        // TEST holds the two commands added in SetUp, whose bodies are functions of this test
        // program.
        acedRegCmds->removeGroup(L"TEST");
        acedRegCmds->removeGroup(L"ACAD");
        sessionVariables().view = platform::ed::View();
        platform::Interaction::instance().Reset();
        EdSessionTest::TearDown();
    }

    static void run(const std::vector<std::wstring>& lines) {
        platform::ed::CommandSession session;
        for (const std::wstring& line : lines) session.type(line);
        const platform::ed::SessionResult result = session.run();
        ASSERT_TRUE(result.ok) << platform::WideToUtf8(result.failure);
    }
};

TEST_F(ViewCommandsTest, ZoomCentreTakesThePointAndTheHeight) {
    run({L"ZOOM", L"C", L"10,20", L"50"});
    EXPECT_TRUE(sessionVariables().view.center.isEqualTo(AcGePoint3d(10, 20, 0)));
    EXPECT_EQ(sessionVariables().view.height, 50);
    // The empty answer at the height prompt keeps the 50 of the first zoom while the centre still
    // moves.
    run({L"_zoom", L"_c", L"-4,5", L""});
    EXPECT_TRUE(sessionVariables().view.center.isEqualTo(AcGePoint3d(-4, 5, 0)));
    EXPECT_EQ(sessionVariables().view.height, 50);
}

// A window given by a corner at the first prompt or after "Window" fills the window's height or
// its width, whichever the box needs.
TEST_F(ViewCommandsTest, ZoomWindowShowsTheBoxWholeInTheWindow) {
    // The window is twice as wide as high. The first box is 40 by 10, so its width decides: 40 / 2
    // = 20 is more than 10. The second is 20 by 40, where the width needs only 10 and the box's
    // own height of 40 wins. The first box is also given from its upper right corner, so the order
    // of the corners must not matter.
    sessionVariables().view.widthPixels = 800;
    sessionVariables().view.heightPixels = 400;
    run({L"ZOOM", L"40,10", L"0,0"});
    EXPECT_TRUE(sessionVariables().view.center.isEqualTo(AcGePoint3d(20, 5, 0)));
    EXPECT_EQ(sessionVariables().view.height, 20);
    run({L"ZOOM", L"W", L"-10,-10", L"10,30"});
    EXPECT_TRUE(sessionVariables().view.center.isEqualTo(AcGePoint3d(0, 10, 0)));
    EXPECT_EQ(sessionVariables().view.height, 40);
}

TEST_F(ViewCommandsTest, ZoomExtentsShowsEveryEntityOfTheSpace) {
    sessionVariables().view.widthPixels = 800;
    sessionVariables().view.heightPixels = 400;
    // The drawing is changed here outside any command, so the document is locked around the
    // change.
    acDocManager->lockDocument(document);
    for (AcDbEntity* line :
         {new AcDbLine({0, 0, 0}, {100, 0, 0}), new AcDbLine({0, 0, 0}, {0, 60, 0})})
        platform::db::testing::AddEntity(*database(), database()->modelSpaceId(), line, L"0", {});
    acDocManager->unlockDocument(document);
    run({L"ZOOM", L"E"});
    // Together the lines cover 100 by 60. The width needs a height of 100 / 2 = 50, less than 60,
    // so the height decides; either line alone would give another centre.
    EXPECT_TRUE(sessionVariables().view.center.isEqualTo(AcGePoint3d(50, 30, 0)));
    EXPECT_EQ(sessionVariables().view.height, 60);
}

TEST_F(ViewCommandsTest, CommandItemsGoAheadOfTheSessionInput) {
    // A point the session could not produce from "7,8", so a prompt that was never answered shows.
    g_after.set(-1, -1, -1);
    // Only the point is typed. ZOOM takes its centre and height from the items of acedCommand, and
    // if it read the session's input instead, "7,8" would be gone before the prompt of
    // ZoomThenAsk.
    run({L"ZOOMASK", L"7,8"});
    EXPECT_TRUE(sessionVariables().view.center.isEqualTo(AcGePoint3d(40, 30, 0)));
    EXPECT_EQ(sessionVariables().view.height, 25);
    EXPECT_EQ(g_after, AcGePoint3d(7, 8, 0));
    // These calls are made with no session running: an unknown command, an empty list and a list
    // item that is not an answer are each refused.
    EXPECT_EQ(acedCommand(RTSTR, L"NOSUCH", 0), RTERROR);
    EXPECT_EQ(acedCommand(0), RTERROR);
    EXPECT_EQ(acedCommand(RTSTR, L"ZOOM", RTLB, 0), RTERROR);
}

TEST_F(ViewCommandsTest, QueuedZoomAfterACancelRuns) {
    // The leading character 3 is the cancel. Its hex escape ends at the underscore only because
    // that is no hex digit; a letter from a to f in that place would become part of the escape.
    // Each newline enters one answer, so the zoom gets its centre and then the height 12.
    acDocManager->sendStringToExecute(acDocManager->curDocument(), L"\x03_zoom _c 1.5,2.5\n12\n",
                                      true, false, true);
    // Nothing is typed, so the queued string is all the input this session has.
    run({});
    EXPECT_TRUE(sessionVariables().view.center.isEqualTo(AcGePoint3d(1.5, 2.5, 0)));
    EXPECT_EQ(sessionVariables().view.height, 12);
}

TEST_F(ViewCommandsTest, ViewsRoundTrip) {
    sessionVariables().view.widthPixels = 800;
    sessionVariables().view.heightPixels = 400;
    AcDbViewTableRecord view;
    view.setCenterPoint(AcGePoint2d(3, 4));
    view.setHeight(20);
    view.setViewTwist(0.5);
    view.setTarget(AcGePoint3d(1, 1, 0));
    ASSERT_EQ(acedSetCurrentView(&view, nullptr), Acad::eOk);
    AcDbViewTableRecord back;
    ASSERT_EQ(acedGetCurrentView(back), Acad::eOk);
    EXPECT_TRUE(back.centerPoint().isEqualTo(AcGePoint2d(3, 4)));
    EXPECT_EQ(back.height(), 20);
    // The width was never set on the record; it follows from the window's proportion: 20 * 800 /
    // 400 = 40.
    EXPECT_EQ(back.width(), 40);
    EXPECT_EQ(back.viewTwist(), 0.5);
    EXPECT_EQ(back.target(), AcGePoint3d(1, 1, 0));
    AcDbViewport viewport;
    // Only the null viewport is accepted; the same view with a viewport given is refused.
    EXPECT_EQ(acedSetCurrentView(&view, &viewport), Acad::eInvalidInput);
}

// The drawing another program wrote, open in the session.
class SavedViewTest : public ViewCommandsTest {
protected:
    void SetUp() override {
        ViewCommandsTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // drawing that was not made.
        ASSERT_EQ(dbtest::RunScript("view_oracle.py", {"make", file("made.dxf")}).exitCode, 0);
        // Made without the default drawing contents, because dxfIn reads into an empty database.
        auto made = std::make_unique<AcDbDatabase>(false);
        ASSERT_EQ(made->dxfIn(folder.Wide("made.dxf").c_str()), Acad::eOk);
        // The base fixture's document is closed first and `document` then points to the new one,
        // so that database() and the teardown work on the drawing that was read.
        acDocManager->closeAll();
        document = acDocManager->addDocument(std::move(made), folder.Wide("made.dxf"));
    }

    std::string file(const char* name) const { return (folder / name).string(); }

    // The saved drawing's "*Active" viewport as ezdxf reads it.
    std::string savedViewport() {
        // These checks are not fatal ones, since a fatal assertion cannot be used in a function
        // that returns a value.
        EXPECT_EQ(database()->saveAs(folder.Wide("saved.dxf").c_str()), Acad::eOk);
        const auto read = dbtest::RunScript("view_oracle.py", {"active", file("saved.dxf")});
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }

    const dbtest::TempFolder folder;
};

TEST_F(SavedViewTest, AZoomReachesTheActiveViewportWithTheWindowsProportion) {
    sessionVariables().view.widthPixels = 800;
    sessionVariables().view.heightPixels = 400;
    run({L"ZOOM", L"C", L"10,20", L"50"});
    // The line holds the centre, the height and the width divided by the height, here 800 / 400 =
    // 2.
    EXPECT_EQ(savedViewport(), "10.0000,20.0000 50.0000 2.0000\n");
}

TEST_F(SavedViewTest, AViewSetWithoutAWindowKeepsTheDrawingsProportion) {
    const std::string before = savedViewport();
    // Cut from the last space on, so the piece keeps both that space and the closing newline and
    // can be appended as it is. Taking it from the drawing spares the test a fixed number.
    const std::string aspect = before.substr(before.rfind(' '));
    run({L"SETVIEW"});
    EXPECT_EQ(savedViewport(), "3.0000,4.0000 20.0000" + aspect);
}

TEST_F(ViewCommandsTest, TheViewVariablesFollowTheView) {
    AcDbViewTableRecord view;
    view.setHeight(20);
    view.setViewTwist(0.25);
    view.setTarget(AcGePoint3d(10, 0, 0));
    view.setLensLength(35);
    view.setFrontClipDistance(3);
    view.setBackClipDistance(-2);
    ASSERT_EQ(acedSetCurrentView(&view, nullptr), Acad::eOk);
    AcGeMatrix3d ucs;
    // The origin is at 0,5 with X along world Y and Y along minus world X. The target 10,0 lies at
    // 10,-5 from that origin, which is -5 along the new X and -10 along the new Y; that is the
    // point TARGET has to give.
    ucs.setCoordSystem(AcGePoint3d(0, 5, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis,
                       AcGeVector3d::kZAxis);
    ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
    struct Real {
        const wchar_t* name;
        double value;
    };
    for (const Real& real : {Real{L"LENSLENGTH", 35}, Real{L"VIEWTWIST", 0.25}, Real{L"FRONTZ", 3},
                             Real{L"BACKZ", -2}, Real{L"VIEWSIZE", 20}}) {
        resbuf value{};
        ASSERT_EQ(acedGetVar(real.name, &value), RTNORM);
        EXPECT_EQ(value.restype, RTREAL);
        EXPECT_EQ(value.resval.rreal, real.value) << platform::WideToUtf8(real.name);
    }
    resbuf target{};
    ASSERT_EQ(acedGetVar(L"TARGET", &target), RTNORM);
    EXPECT_TRUE(AcGePoint3d(target.resval.rpoint[0], target.resval.rpoint[1], 0)
                    .isEqualTo(AcGePoint3d(-5, -10, 0)));
    resbuf direction{};
    ASSERT_EQ(acedGetVar(L"VIEWDIR", &direction), RTNORM);
    // The coordinate system keeps the world's Z axis, so the direction still points along Z after
    // the change of axes.
    EXPECT_NEAR(direction.resval.rpoint[2], 1, 1e-12);
    resbuf viewport{};
    viewport.restype = RTSHORT;
    viewport.resval.rint = 1;
    EXPECT_EQ(acedSetVar(L"CVPORT", &viewport), RTNORM);
    viewport.resval.rint = 3;
    // A refused number must leave the variable alone, which the following read of 1 confirms.
    EXPECT_EQ(acedSetVar(L"CVPORT", &viewport), RTERROR);
    ASSERT_EQ(acedGetVar(L"CVPORT", &viewport), RTNORM);
    EXPECT_EQ(viewport.resval.rint, 1);
    viewport.resval.rint = 2;
    EXPECT_EQ(acedSetVar(L"CVPORT", &viewport), RTNORM);
    // The twist can be read as a variable but not set as one; it changes through the view.
    EXPECT_EQ(acedSetVar(L"VIEWTWIST", &viewport), RTERROR);
}

TEST_F(ViewCommandsTest, HelpIsKeptByName) {
    // The help entries belong to the process, so they are cleared before and after. The entry is
    // stored in capitals and looked up in small letters, which shows that case does not count.
    platform::ed::clearFunctionHelp();
    EXPECT_EQ(acedSetFunHelp(L"NETCHECK", L"/help/NETCHECK.html", L"", 0), RTNORM);
    EXPECT_EQ(acedSetFunHelp(nullptr, L"/help/x.html", L"", 0), RTERROR);
    const std::optional<platform::ed::FunctionHelp> help = platform::ed::functionHelp(L"netcheck");
    ASSERT_TRUE(help);
    EXPECT_EQ(help->file, L"/help/NETCHECK.html");
    EXPECT_FALSE(platform::ed::functionHelp(L"OTHER"));
    platform::ed::clearFunctionHelp();
}

}  // namespace
