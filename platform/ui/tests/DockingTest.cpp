/*
 * Drives docking bars, a palette set and a two-pane splitter through window calls and checks the
 * rectangles, indices and flags that come out. The docking tests create a bar under the
 * application frame, enable its sides, dock or restore it, then compare its rectangle with the
 * frame's. Kept docking states go through a folder named in an environment variable, which the
 * fixture sets before a test and clears after it. Sides must be enabled before a bar is docked,
 * and a tool id must be set before it is restored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ui/acad/AcadFrame.h"
#include "platform/ui/acad/AdUiCoupledGroupCtrl.h"
#include "platform/ui/acad/AdUiPalette.h"

namespace {

constexpr CLSID kToolId{
    0x1E80F79D, 0x672D, 0x408E, {0xAA, 0xF2, 0x78, 0xD5, 0x53, 0x3B, 0xE3, 0xAF}};

// Each test keeps docking states in a registry store of its own.
class DockingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so this must be a writable array; afterwards it
        // holds the real path used by the two lines below.
        char pattern[] = "/tmp/docking-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        setenv("KEST_REGISTRY_DIR", pattern, 1);
    }
    void TearDown() override {
        // The variable goes first, so it never names a folder that is already deleted.
        unsetenv("KEST_REGISTRY_DIR");
        std::filesystem::remove_all(m_folder);
    }

    static CRect FrameRect() {
        CRect frame;
        acedGetAcadFrame()->GetWindowRect(&frame);
        return frame;
    }
    static CRect WindowRect(const CWnd& window) {
        CRect rect;
        window.GetWindowRect(&rect);
        return rect;
    }

private:
    std::filesystem::path m_folder;
};

// A bar that may refuse to close and never narrows below its minimum.
class ClosingBar : public CAdUiDockControlBar {
public:
    bool allowClose = true;
    int closings = 0;
    // The flag is tested first, so a refusal never reaches the base class, yet it still counts in
    // closings.
    bool OnClosing() override {
        ++closings;
        return allowClose && CAdUiDockControlBar::OnClosing();
    }
};

TEST_F(DockingTest, ABarDocksOnlyAtTheSidesItsStyleAllowsAndTakesTheFramesLength) {
    CControlBar bar;
    ASSERT_TRUE(bar.CreateEx(0, AfxRegisterWndClass(0), L"Bar", WS_POPUP, CRect(0, 0, 120, 80),
                             acedGetAcadFrame(), 0));
    CMDIFrameWnd& frame = *acedGetAcadFrame();
    EXPECT_FALSE(frame.DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT)) << "no docking enabled";
    EXPECT_TRUE(bar.IsFloating());

    // The expected edges are derived from the frame's own rectangle, so the test does not depend
    // on where the frame stands.
    const CRect whole = FrameRect();
    bar.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_BOTTOM);
    // Across its side the bar keeps the size of the place it was given (120 by 80).
    const std::vector<std::tuple<UINT, BOOL, CRect>> cases{
        {AFX_IDW_DOCKBAR_LEFT, TRUE, CRect(whole.left, whole.top, whole.left + 120, whole.bottom)},
        {AFX_IDW_DOCKBAR_BOTTOM, TRUE,
         CRect(whole.left, whole.bottom - 80, whole.right, whole.bottom)},
        {AFX_IDW_DOCKBAR_RIGHT, FALSE, CRect()},
    };
    for (const auto& [dockBar, docks, expected] : cases) {
        // The refused right side comes last, so the bar is then docked at the bottom and must
        // still be there after the failed call.
        const UINT before = bar.GetDockBarID();
        // Of this place just the size across the side counts: 120 of width at the left, 80 of
        // height at the bottom. Its offset of 10 appears in no expected rectangle.
        CRect place(10, 10, 130, 90);
        EXPECT_EQ(frame.DockControlBar(&bar, dockBar, &place), docks) << dockBar;
        EXPECT_EQ(bar.GetDockBarID(), docks ? dockBar : before);
        if (docks) {
            EXPECT_EQ(WindowRect(bar), expected) << dockBar;
        }
    }
    frame.FloatControlBar(&bar, CPoint(40, 50));
    EXPECT_TRUE(bar.IsFloating());
    EXPECT_EQ(WindowRect(bar).TopLeft(), CPoint(40, 50));
    bar.DestroyWindow();
}

// A bar never docks narrower than its minimum, as palette sets ask.
class WideBar : public CAdUiDockControlBar {
public:
    void GetMinimumSize(CSize& size) override { size = CSize(280, 500); }
    // Each dimension is raised on its own: a base result of 100 by 600 would become 280 by 600.
    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override {
        CSize size = CAdUiDockControlBar::CalcFixedLayout(stretch, horizontal);
        CSize least;
        GetMinimumSize(least);
        return CSize(std::max(size.cx, least.cx), std::max(size.cy, least.cy));
    }
};

TEST_F(DockingTest, TheDockedSizeIsTheOneTheBarAsksFor) {
    WideBar bar;
    ASSERT_TRUE(bar.Create(L"Wide", WS_POPUP, CRect(0, 0, 100, 100), acedGetAcadFrame()));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    CRect narrow(0, 0, 100, 100);
    // The place asks for a width of 100, but the bar's layout answers 280 and wins. The height is
    // the frame's, since a bar at the left side is stretched along it.
    bar.RestoreControlBar(AFX_IDW_DOCKBAR_LEFT, &narrow);
    EXPECT_EQ(WindowRect(bar).Width(), 280);
    EXPECT_EQ(WindowRect(bar).Height(), FrameRect().Height());
    bar.DestroyWindow();
}

TEST_F(DockingTest, ARestoredBarGoesWhereTheLastOneOfItsToolIdWasLeft) {
    CRect first(0, 0, 280, 500);
    {
        // This bar is destroyed before the next one is made, so the second can learn the side and
        // width just from what was kept under the shared tool id.
        CAdUiDockControlBar bar;
        ASSERT_TRUE(bar.Create(L"Projects", WS_POPUP, first, acedGetAcadFrame()));
        bar.SetToolID(&kToolId);
        bar.EnableDocking(CBRS_ALIGN_ANY);
        bar.RestoreControlBar(AFX_IDW_DOCKBAR_LEFT, &first);
        EXPECT_EQ(bar.GetDockBarID(), AFX_IDW_DOCKBAR_LEFT) << "nothing kept yet: the default";
        EXPECT_EQ(WindowRect(bar).Width(), 280);
        // The width of 300 differs from the default 280, so the later check can tell a kept width
        // from the default one.
        CRect narrower(0, 0, 300, 400);
        ASSERT_TRUE(acedGetAcadFrame()->DockControlBar(&bar, AFX_IDW_DOCKBAR_RIGHT, &narrower));
        bar.DestroyWindow();
    }
    CAdUiDockControlBar again;
    ASSERT_TRUE(again.Create(L"Projects", WS_POPUP, first, acedGetAcadFrame()));
    again.SetToolID(&kToolId);
    again.EnableDocking(CBRS_ALIGN_ANY);
    // The call passes the same defaults as the first time, left and 280 wide, but the kept right
    // side and 300 take precedence.
    again.RestoreControlBar(AFX_IDW_DOCKBAR_LEFT, &first);
    EXPECT_EQ(again.GetDockBarID(), AFX_IDW_DOCKBAR_RIGHT);
    EXPECT_EQ(WindowRect(again).Width(), 300);
    EXPECT_EQ(WindowRect(again).right, FrameRect().right);

    CAdUiDockControlBar untracked;
    ASSERT_TRUE(untracked.Create(L"Other", WS_POPUP, first, acedGetAcadFrame()));
    untracked.EnableDocking(CBRS_ALIGN_ANY);
    CRect floating(30, 40, 130, 240);
    // With no tool id the arguments decide alone, and a floating bar takes the given rectangle
    // whole, position included.
    untracked.RestoreControlBar(AFX_IDW_DOCKBAR_FLOAT, &floating);
    EXPECT_TRUE(untracked.IsFloating()) << "without a tool id nothing is kept or read";
    EXPECT_EQ(WindowRect(untracked), floating);
    again.DestroyWindow();
    untracked.DestroyWindow();
}

TEST_F(DockingTest, TheCloseButtonHidesTheBarOnlyWhenItAgrees) {
    ClosingBar bar;
    ASSERT_TRUE(
        bar.Create(L"Bar", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), acedGetAcadFrame()));
    // A refused click still asks the bar once, which is why two clicks give two closings below.
    bar.allowClose = false;
    platform::ui::ClickCloseButton(bar);
    EXPECT_TRUE(bar.IsWindowVisible());
    bar.allowClose = true;
    platform::ui::ClickCloseButton(bar);
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_EQ(bar.closings, 2);
    // Showing the bar again works because the close button hid the window and did not destroy it.
    acedGetAcadFrame()->ShowControlBar(&bar, TRUE, FALSE);
    EXPECT_TRUE(bar.IsWindowVisible());
    bar.DestroyWindow();
}

TEST_F(DockingTest, PalettesAreTabsOfTheSetAndOnlyTheActiveOneIsShown) {
    CAdUiPaletteSet set;
    ASSERT_TRUE(set.Create(L"Set", WS_POPUP | WS_VISIBLE, CRect(0, 0, 280, 500), acedGetAcadFrame(),
                           PSS_PROPERTIES_MENU | PSS_CLOSE_BUTTON));
    EXPECT_FALSE(set.GetAutoRollup());
    // A set without palettes has no active tab, which is reported as -1.
    EXPECT_EQ(set.GetActivePaletteTabIndex(), -1);
    CAdUiPalette first;
    CAdUiPalette second;
    CAdUiPalette third;
    EXPECT_EQ(set.AddPalette(&first), 0) << "the set makes the palette's window";
    EXPECT_NE(first.m_hWnd, nullptr);
    EXPECT_EQ(first.GetPaletteSet(), &set);
    EXPECT_EQ(set.AddPalette(&second), 1);
    // Inserting at 0 shifts the others to third, first, second. The active tab follows its
    // palette, so its index goes from 0 to 1.
    EXPECT_EQ(set.InsertPalette(0, &third), 0);
    EXPECT_EQ(set.AddPalette(&first), -1) << "a palette is held once";
    EXPECT_EQ(set.AddPalette(nullptr), -1);
    EXPECT_EQ((std::vector<CAdUiPalette*>{set.GetPalette(0), set.GetPalette(1), set.GetPalette(2)}),
              (std::vector<CAdUiPalette*>{&third, &first, &second}));

    EXPECT_EQ(set.GetActivePaletteTabIndex(), 1) << "the first palette stays the active one";
    EXPECT_TRUE(set.SetActivePalette(&second));
    EXPECT_EQ(set.GetActivePaletteTabIndex(), 2);
    EXPECT_TRUE(second.IsWindowVisible());
    EXPECT_FALSE(first.IsWindowVisible());
    // Three palettes have the indices 0 to 2, so 3 is one past the end and the active tab must not
    // change.
    EXPECT_FALSE(set.SetActivePalette(3));
    EXPECT_EQ(set.GetActivePaletteTabIndex(), 2);

    set.SetAutoRollup(TRUE);
    // The roll-up switch is one more bit in the style, added to the two given at creation.
    EXPECT_EQ(set.GetPaletteSetStyle(), PSS_PROPERTIES_MENU | PSS_CLOSE_BUTTON | PSS_AUTO_ROLLUP);
    EXPECT_FALSE(set.SetOpacity(101));
    EXPECT_TRUE(set.SetOpacity(60));
    EXPECT_EQ(set.GetOpacity(), 60);
    set.DestroyWindow();
}

TEST_F(DockingTest, TheCoupledPanesTakeAResizeAsTheirFlagSaysAndFollowTheSplitter) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                CRect(0, 0, 300, 600), nullptr, 0));
    CAdUiCoupledGroupCtrl group;
    ASSERT_TRUE(group.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 104), &parent, 5100));
    CWnd tree;
    CWnd grid;
    CWnd stranger;
    for (CWnd* pane : {&tree, &grid})
        ASSERT_TRUE(
            pane->Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(), &group, 0));
    ASSERT_TRUE(stranger.Create(AfxRegisterWndClass(0), L"", WS_CHILD, CRect(), &parent, 0));
    // The second window is a child of the parent, not of the group, so the whole pair is refused.
    EXPECT_FALSE(group.SetPanes(&tree, &stranger, 0.7)) << "a pane must be the control's child";

    // Gives the upper height, the gap between the panes and the lower height; the gap is the
    // splitter.
    const auto heights = [&] {
        CRect upper;
        CRect lower;
        tree.GetWindowRect(&upper);
        grid.GetWindowRect(&lower);
        return std::tuple{upper.Height(), lower.top - upper.bottom, lower.Height()};
    };
    // Of the 104 pixels the splitter takes 4, and 0.7 of the remaining 100 gives 70 and 30.
    ASSERT_TRUE(group.SetPanes(&tree, &grid, 0.7));
    EXPECT_EQ(heights(), std::tuple(70, 4, 30));
    group.MoveWindow(0, 0, 200, 204);
    EXPECT_EQ(heights(), std::tuple(70, 4, 130)) << "the lower pane takes a resize";
    // A height of 54 leaves 50 for the panes, less than the upper one's 70, so the lower falls to
    // 0 before the upper is cut to 50.
    group.MoveWindow(0, 0, 200, 54);
    EXPECT_EQ(heights(), std::tuple(50, 4, 0)) << "the upper pane shrinks as far as it must";
    group.MoveWindow(0, 0, 200, 104);
    // The shrink changed the heights, so the share is set anew; then 0.7 of 200 gives 140 and 60.
    ASSERT_TRUE(group.SetPanes(&tree, &grid, 0.7));
    group.SetKeepShareOnResize(true);
    group.MoveWindow(0, 0, 200, 204);
    EXPECT_EQ(heights(), std::tuple(140, 4, 60)) << "with the flag a resize keeps the share";

    // The splitter now covers 140 to 143, so a press at 141 grips it. Moving to 52 puts its top at
    // 50, half its thickness above the mouse, and 50 of 200 is the share 0.25.
    group.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 141));
    group.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 52));
    group.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 52));
    EXPECT_EQ(heights(), std::tuple(50, 4, 150));
    EXPECT_DOUBLE_EQ(group.GetUpperShare(), 0.25);
    group.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 150));
    EXPECT_EQ(heights(), std::tuple(50, 4, 150)) << "after the release the mouse moves nothing";

    // Here 20 lies within the upper pane, which covers 0 to 49, so the following move has no drag
    // to continue.
    group.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 20));
    group.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 150));
    EXPECT_EQ(heights(), std::tuple(50, 4, 150)) << "a press on a pane is no drag";
    parent.DestroyWindow();
}

}  // namespace
