// F1 help going up the window chain, where the mouse is, and a palette told when its tab
// becomes the active one.

#include <gtest/gtest.h>

#include "platform/ui/acad/AcadFrame.h"
#include "platform/ui/acad/AdUiPalette.h"
#include "platform/ui/windows/MessageMap.h"
#include "platform/ui/windows/Mouse.h"

namespace {

class HelpWindow : public CWnd {
public:
    int asked = 0;
    HWND askedFor = nullptr;

protected:
    // Returning TRUE marks the help as answered, and the sender gets that value back.
    afx_msg BOOL OnHelpInfo(HELPINFO* info) {
        ++asked;
        askedFor = info->hItemHandle;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HelpWindow, CWnd)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

TEST(HelpAndCursor, HelpNobodyAnswersGoesUpToTheParent) {
    HelpWindow top;
    ASSERT_TRUE(top.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                             CRect(0, 0, 200, 200), nullptr, 0));
    CWnd middle;
    ASSERT_TRUE(middle.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE,
                              CRect(0, 0, 100, 100), &top, 3));
    CWnd inner;
    ASSERT_TRUE(inner.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE,
                             CRect(0, 0, 50, 50), &middle, 4));
    HELPINFO info;
    info.hItemHandle = inner.m_hWnd;
    // Neither the inner nor the middle window handles help, so the message climbs two levels to
    // the top one. The item handle still names the inner window, where the request began.
    EXPECT_EQ(inner.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), TRUE);
    EXPECT_EQ(top.asked, 1);
    EXPECT_EQ(top.askedFor, inner.m_hWnd);
    // A window without a parent ends the chain.
    CWnd alone;
    ASSERT_TRUE(
        alone.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    // With no handler and no parent the result is 0, and the count of the unrelated top window
    // stays at 1.
    EXPECT_EQ(alone.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), 0);
    EXPECT_EQ(top.asked, 1);
}

TEST(HelpAndCursor, TheCursorIsWhereTheMouseWasMovedInScreenPoints) {
    CWnd top;
    ASSERT_TRUE(top.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                             CRect(100, 50, 300, 250), nullptr, 0));
    // The point is given in client coordinates and GetCursorPos answers in screen ones. With a
    // client area starting at the window's corner, 10 and 20 become 110 and 70.
    platform::ui::MoveMouse(top.m_hWnd, POINT{10, 20});
    POINT at{0, 0};
    ASSERT_TRUE(::GetCursorPos(&at));
    CPoint expected(10, 20);
    top.ClientToScreen(&expected);
    EXPECT_EQ(at.x, expected.x);
    EXPECT_EQ(at.y, expected.y);
    EXPECT_FALSE(::GetCursorPos(nullptr));
}

class CountingPalette : public CAdUiPalette {
public:
    int activations = 0;
    BOOL OnSetActive() override {
        ++activations;
        return TRUE;
    }
};

TEST(HelpAndCursor, APaletteHearsEachTimeItsTabBecomesActive) {
    CAdUiPaletteSet set;
    ASSERT_TRUE(
        set.Create(L"Set", WS_POPUP | WS_VISIBLE, CRect(0, 0, 280, 500), acedGetAcadFrame()));
    CountingPalette first;
    CountingPalette second;
    ASSERT_EQ(set.AddPalette(&first), 0);
    ASSERT_EQ(set.AddPalette(&second), 1);
    // The first palette added becomes the active tab at once and is told so; adding the second
    // does not change the tab.
    EXPECT_EQ(first.activations, 1);
    EXPECT_EQ(second.activations, 0);
    set.SetActivePalette(1);
    set.SetActivePalette(1);
    EXPECT_EQ(second.activations, 1) << "an active tab chosen again is not activated again";
    set.SetActivePalette(0);
    // One call came from being added and one from the return to its tab.
    EXPECT_EQ(first.activations, 2);
    set.DestroyWindow();
}

}  // namespace
