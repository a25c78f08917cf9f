/*
 * Tests the window layer below the controls: focus, keys, posted messages, notices, tab order,
 * geometry, destruction, window classes, clipboard, tick count and painting. Most tests use a
 * parent with two child windows whose message maps write what arrives into logs, which are then
 * compared in order. The message queue outlives a single test, so the fixture empties it before
 * and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/controls/Edit.h"
#include "platform/ui/windows/IconResource.h"
#include "platform/ui/windows/Keyboard.h"
#include "platform/ui/windows/Wnd.h"

namespace {

// A window that logs the messages its map receives.
class LoggingWindow : public CWnd {
public:
    std::vector<std::wstring> log;
    std::vector<UINT> commands;
    std::vector<UINT> notices;
    HWND lastOther = nullptr;
    // Makes the window call SetFocus from inside its own WM_KILLFOCUS handler; off by default, so
    // that the focus can move on normally.
    bool takeFocusBack = false;
    bool consumeKeys = false;

    // Sees a message before it is dispatched, and TRUE swallows it. Only WM_KEYDOWN is logged, so
    // Alt combinations, which come as WM_SYSKEYDOWN, leave no "pre".
    BOOL PreTranslateMessage(MSG* message) override {
        if (message->message == WM_KEYDOWN) log.push_back(L"pre");
        return consumeKeys && message->message == WM_KEYDOWN;
    }

protected:
    afx_msg void OnSetFocus(CWnd* old) {
        log.push_back(L"setfocus");
        // The other window may be null, as when the focus comes from nowhere.
        lastOther = old != nullptr ? old->m_hWnd : nullptr;
    }
    afx_msg void OnKillFocus(CWnd* next) {
        log.push_back(L"killfocus");
        lastOther = next != nullptr ? next->m_hWnd : nullptr;
        if (takeFocusBack) SetFocus();
    }
    afx_msg void OnChar(UINT ch, UINT, UINT flags) {
        // Writes the character code and then the flags, whose low byte is the scan code: "char 65
        // 30" is a capital A from the key with scan code 30.
        log.push_back(L"char " + std::to_wstring(ch) + L" " + std::to_wstring(flags));
    }
    afx_msg void OnKeyDown(UINT key, UINT, UINT) { log.push_back(L"key " + std::to_wstring(key)); }
    afx_msg void OnSysKeyDown(UINT key, UINT, UINT) {
        log.push_back(L"syskey " + std::to_wstring(key));
    }
    afx_msg void OnRange(UINT id) { commands.push_back(id); }
    // The result 7 marks an answer from this window; the reflecting child below answers 3, so the
    // sender can tell which one handled the notice.
    afx_msg void OnNotice(NMHDR* header, LRESULT* result) {
        notices.push_back(header->code);
        *result = 7;
    }
    DECLARE_MESSAGE_MAP()
};

// The range takes the ids 10 to 12, both ends included, and the notice entry wants code 5 from id
// 20. The ids used in the tests are chosen around these numbers.
BEGIN_MESSAGE_MAP(LoggingWindow, CWnd)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_SYSKEYDOWN()
ON_CONTROL_RANGE(EN_KILLFOCUS, 10, 12, OnRange)
ON_NOTIFY(5, 20, OnNotice)
END_MESSAGE_MAP()

// A child that answers its own notification code 5 before its parent can.
class ReflectingChild : public CWnd {
public:
    int reflected = 0;

protected:
    afx_msg void OnOwnNotice(NMHDR*, LRESULT* result) {
        ++reflected;
        *result = 3;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectingChild, CWnd)
ON_NOTIFY_REFLECT(5, OnOwnNotice)
END_MESSAGE_MAP()

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Messages left over from an earlier test would otherwise reach the windows of this one.
        platform::ui::ClearMessageQueue();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), L"parent", WS_POPUP | WS_VISIBLE,
                                      CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(m_first.Create(AfxRegisterWndClass(0), L"first", WS_VISIBLE | WS_TABSTOP,
                                   CRect(10, 10, 50, 30), &m_parent, 10));
        ASSERT_TRUE(m_second.Create(AfxRegisterWndClass(0), L"second", WS_VISIBLE | WS_TABSTOP,
                                    CRect(10, 40, 50, 60), &m_parent, 11));
    }
    // Takes the windows down children first, then clears the queue of anything still addressed to
    // them.
    void TearDown() override {
        m_second.DestroyWindow();
        m_first.DestroyWindow();
        m_parent.DestroyWindow();
        platform::ui::ClearMessageQueue();
    }
    LoggingWindow m_parent;
    LoggingWindow m_first;
    LoggingWindow m_second;
};

TEST_F(WindowTest, AWindowKeepsABigAndASmallIcon) {
    // The addresses of two locals serve as distinct handle values. They are only stored and
    // compared, never drawn as icons.
    int big = 0, small = 0;
    const auto* bigIcon = reinterpret_cast<HICON>(&big);
    const auto* smallIcon = reinterpret_cast<HICON>(&small);
    // WM_SETICON returns the icon it replaces: 0 the first time, and the big icon when the last
    // call takes it away.
    EXPECT_EQ(m_parent.SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon)), 0);
    m_parent.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    EXPECT_EQ(m_parent.SendMessage(WM_GETICON, ICON_BIG), reinterpret_cast<LRESULT>(bigIcon));
    EXPECT_EQ(m_parent.SendMessage(WM_GETICON, ICON_SMALL), reinterpret_cast<LRESULT>(smallIcon));
    EXPECT_EQ(m_parent.SendMessage(WM_SETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(bigIcon));
}

TEST_F(WindowTest, FocusMessagesNameTheOtherWindow) {
    m_first.SetFocus();
    m_second.SetFocus();
    EXPECT_EQ(m_first.log, (std::vector<std::wstring>{L"setfocus", L"killfocus"}));
    // The first window was given the focus and then lost it, so its last note is the window that
    // took over.
    EXPECT_EQ(m_first.lastOther, m_second.m_hWnd);
    EXPECT_EQ(m_second.lastOther, m_first.m_hWnd);
    EXPECT_EQ(::GetFocus(), m_second.m_hWnd);
}

TEST_F(WindowTest, AWindowCanTakeTheFocusBackWhileLosingIt) {
    m_first.SetFocus();
    // Set only once the window has the focus, so that it acts on the next loss.
    m_first.takeFocusBack = true;
    m_second.SetFocus();
    EXPECT_EQ(::GetFocus(), m_first.m_hWnd);
    // The focus is back before the second window is told anything, so that window logs neither a
    // gain nor a loss.
    EXPECT_TRUE(m_second.log.empty());
}

TEST_F(WindowTest, EditsTellTheirParentWhenTheyLoseTheFocus) {
    CEdit edit;
    // The id 12 lies within the parent's EN_KILLFOCUS range, so the notice ends up in commands.
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(60, 10, 100, 30), &m_parent, 12));
    edit.SetFocus();
    m_first.SetFocus();
    EXPECT_EQ(m_parent.commands, (std::vector<UINT>{12}));
}

TEST_F(WindowTest, TabOrderWrapsAndSkipsHiddenWindows) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(60, 10, 100, 30), &m_parent, 13));
    // The order is that of creation: first, second, edit. Forward from the edit wraps to the
    // first, and backward from the first wraps to the edit.
    EXPECT_EQ(::GetNextDlgTabItem(m_parent.m_hWnd, m_first.m_hWnd, FALSE), m_second.m_hWnd);
    EXPECT_EQ(::GetNextDlgTabItem(m_parent.m_hWnd, edit.m_hWnd, FALSE), m_first.m_hWnd);
    EXPECT_EQ(::GetNextDlgTabItem(m_parent.m_hWnd, m_first.m_hWnd, TRUE), edit.m_hWnd);
    // With the second window hidden, the step forward from the first goes straight to the edit.
    m_second.ShowWindow(SW_HIDE);
    EXPECT_EQ(::GetNextDlgTabItem(m_parent.m_hWnd, m_first.m_hWnd, FALSE), edit.m_hWnd);
}

TEST_F(WindowTest, KeysArriveWithTheirScanCodesAndTranslateIntoCharacters) {
    m_first.SetFocus();
    m_first.log.clear();
    // Control turns V into character 22, its place in the alphabet, while the key code stays 86.
    // The comma key has code 188 but types character 44.
    platform::ui::PressKey('V', platform::ui::Control);
    platform::ui::PressKey('A', platform::ui::Shift);
    platform::ui::PressKey(VK_OEM_COMMA);
    EXPECT_EQ(m_first.log,
              (std::vector<std::wstring>{L"pre", L"key 86", L"char 22 47", L"pre", L"key 65",
                                         L"char 65 30", L"pre", L"key 188", L"char 44 51"}));
    // The modifier is let go again when PressKey returns.
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
}

TEST_F(WindowTest, ModifiersAreDownOnlyWhileTheKeyIsPressed) {
    class ShiftProbe : public LoggingWindow {
    public:
        BOOL PreTranslateMessage(MSG* message) override {
            // The state has to be read while the key is being handled, as it is released by the
            // time PressKey returns. A negative value means the key is down.
            if (message->message == WM_KEYDOWN) shiftDown = GetKeyState(VK_SHIFT) < 0;
            return FALSE;
        }
        bool shiftDown = false;
    } probe;
    ASSERT_TRUE(
        probe.Create(AfxRegisterWndClass(0), L"", WS_VISIBLE, CRect(0, 0, 5, 5), &m_parent, 30));
    probe.SetFocus();
    platform::ui::PressKey(VK_TAB, platform::ui::Shift);
    EXPECT_TRUE(probe.shiftDown);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    platform::ui::PressKey(VK_TAB);
    EXPECT_FALSE(probe.shiftDown);
}

TEST_F(WindowTest, AltKeysComeAsSystemKeysAndAnAncestorMayConsumeKeys) {
    m_first.SetFocus();
    m_first.log.clear();
    platform::ui::PressKey('X', platform::ui::Alt);
    // No "pre" and no character: the key arrives as WM_SYSKEYDOWN, which PreTranslateMessage does
    // not log.
    EXPECT_EQ(m_first.log, (std::vector<std::wstring>{L"syskey 88"}));
    m_first.log.clear();
    // The focused window is asked first and logs "pre"; then its parent consumes the key, so
    // neither "key 88" nor a character follows.
    m_parent.consumeKeys = true;
    platform::ui::PressKey('X');
    EXPECT_EQ(m_first.log, (std::vector<std::wstring>{L"pre"}));
}

TEST_F(WindowTest, PostedMessagesCanBePeekedAndRemoved) {
    m_first.PostMessage(WM_CHAR, 'a', 1);
    m_second.PostMessage(WM_CHAR, 'b', 1);
    m_first.PostMessage(WM_KEYDOWN, 'C', 1);
    MSG message;
    // Peeking without removal leaves the message in place, so the next call finds the same one.
    EXPECT_TRUE(PeekMessageW(&message, m_first.m_hWnd, WM_CHAR, WM_CHAR, PM_NOREMOVE));
    EXPECT_EQ(message.wParam, static_cast<WPARAM>('a'));
    EXPECT_TRUE(PeekMessageW(&message, m_first.m_hWnd, WM_CHAR, WM_CHAR, PM_REMOVE));
    // Two messages are still queued, but one is for the other window and one is a WM_KEYDOWN, so
    // the filter finds nothing.
    EXPECT_FALSE(PeekMessageW(&message, m_first.m_hWnd, WM_CHAR, WM_CHAR, PM_REMOVE));
    EXPECT_EQ(platform::ui::PumpMessages(), 3);  // b, C and the character C typed
    // The flags come from the upper half of lParam. The message was posted with 1, a repeat count
    // in the lower half, so they are 0.
    EXPECT_EQ(m_second.log, (std::vector<std::wstring>{L"char 98 0"}));
}

TEST_F(WindowTest, NotificationsAreReflectedToTheChildFirst) {
    ReflectingChild child;
    ASSERT_TRUE(
        child.Create(AfxRegisterWndClass(0), L"", WS_VISIBLE, CRect(0, 0, 5, 5), &m_parent, 20));
    // Id 20 and code 5 fit the child's reflect entry and the parent's ON_NOTIFY alike. The result
    // 3 shows that the child answered and the parent was left out.
    NMHDR notice{child.m_hWnd, 20, 5};
    EXPECT_EQ(m_parent.SendMessage(WM_NOTIFY, 20, reinterpret_cast<LPARAM>(&notice)), 3);
    EXPECT_EQ(child.reflected, 1);
    EXPECT_TRUE(m_parent.notices.empty());
    // The same id and code, but sent in the name of a window without a reflect entry, so the
    // parent answers with 7. The handle in the header decides who is asked first, not the id.
    NMHDR other{m_first.m_hWnd, 20, 5};
    EXPECT_EQ(m_parent.SendMessage(WM_NOTIFY, 20, reinterpret_cast<LPARAM>(&other)), 7);
    EXPECT_EQ(m_parent.notices, (std::vector<UINT>{5}));
}

TEST_F(WindowTest, CommandRangesMatchTheirIdsOnly) {
    // 9 and 13 lie just outside the range and 10 and 12 are its ends, so an error of one at either
    // side would show.
    for (UINT id : {9u, 10u, 12u, 13u})
        m_parent.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), EN_KILLFOCUS), 0);
    EXPECT_EQ(m_parent.commands, (std::vector<UINT>{10, 12}));
}

TEST_F(WindowTest, TheOwnerStandsInForTheParentWhenSet) {
    EXPECT_EQ(m_first.GetOwner(), &m_parent);
    // Changes the owner only; the parent stays what it was at creation.
    m_first.SetOwner(&m_second);
    EXPECT_EQ(m_first.GetOwner(), &m_second);
    EXPECT_EQ(m_first.GetParent(), &m_parent);
}

TEST_F(WindowTest, WindowsKeepTheirTextsRectanglesAndVisibility) {
    EXPECT_EQ(m_first.GetDlgCtrlID(), 10);
    EXPECT_EQ(m_parent.GetDlgItem(11), &m_second);
    CString text;
    m_first.GetWindowText(text);
    EXPECT_EQ(text, L"first");
    CRect rect;
    m_second.GetWindowRect(&rect);
    // The parent is a popup at 0, 0, so the child's screen rectangle equals the one it was created
    // with.
    EXPECT_EQ(rect, CRect(10, 40, 50, 60));
    m_second.MoveWindow(20, 50, 10, 10);
    // The window now begins at 20, 50, so the screen point 25, 55 becomes 5, 5.
    CPoint point(25, 55);
    m_second.ScreenToClient(&point);
    EXPECT_EQ(point, CPoint(5, 5));
    m_parent.ShowWindow(SW_HIDE);
    // Visibility depends on the ancestors too, while the child's own WS_VISIBLE bit is left alone
    // when the parent is hidden.
    EXPECT_FALSE(m_first.IsWindowVisible());
    EXPECT_NE(m_first.GetStyle() & WS_VISIBLE, 0u);
    // Room for three characters and the terminator, so "first" is cut to "fir" and 3 is returned.
    wchar_t buffer[4];
    EXPECT_EQ(::GetWindowTextW(m_first.m_hWnd, buffer, 4), 3);
    EXPECT_STREQ(buffer, L"fir");
}

TEST_F(WindowTest, DestroyingAParentDetachesItsChildren) {
    // The C++ object outlives its window: destroying the parent window clears m_hWnd but does not
    // delete the object, so the test has to.
    CWnd* child = new CWnd;
    ASSERT_TRUE(
        child->Create(AfxRegisterWndClass(0), L"", WS_VISIBLE, CRect(0, 0, 5, 5), &m_first, 40));
    HWND handle = child->m_hWnd;
    m_first.DestroyWindow();
    EXPECT_FALSE(::IsWindow(handle));
    EXPECT_EQ(child->m_hWnd, nullptr);
    delete child;
}

TEST_F(WindowTest, AClassNamedInAnyCaseMakesItsWindowsWhichReportTheRegisteredName) {
    // The resource compiler writes the class names of its controls in capitals.
    const struct {
        const wchar_t* asked;
        const wchar_t* registered;
    } cases[] = {
        {L"BUTTON", L"Button"}, {L"button", L"Button"}, {L"SYSLISTVIEW32", L"SysListView32"}};
    for (const auto& c : cases) {
        HWND made = ::CreateWindowExW(0, c.asked, L"", WS_CHILD, 0, 0, 10, 10, m_parent.m_hWnd,
                                      nullptr, nullptr, nullptr);
        ASSERT_NE(made, nullptr);
        wchar_t name[32] = {};
        ::GetClassNameW(made, name, 32);
        // The name reported is the registered spelling, not the one the window was asked for with:
        // "SYSLISTVIEW32" gives "SysListView32".
        EXPECT_STREQ(name, c.registered);
        ::DestroyWindow(made);
    }
    // A class that was never registered gives no window.
    EXPECT_EQ(::CreateWindowExW(0, L"NoSuchClass", L"", WS_CHILD, 0, 0, 10, 10, m_parent.m_hWnd,
                                nullptr, nullptr, nullptr),
              nullptr);
}

TEST(Clipboard, OneOwnerAtATimeAndTextOnlyWhileOpen) {
    std::wstring text;
    EXPECT_TRUE(OpenClipboard(nullptr));
    // A second open fails while the first still holds, even with the same null owner.
    EXPECT_FALSE(OpenClipboard(nullptr));
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_TRUE(platform::ui::SetClipboardText(L"пример"));
    EXPECT_TRUE(CloseClipboard());
    // The text is there but cannot be read while the clipboard is closed; asking for the format in
    // the next line needs no opening.
    EXPECT_FALSE(platform::ui::GetClipboardText(text));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(platform::ui::GetClipboardText(text));
    CloseClipboard();
    EXPECT_EQ(text, L"пример");
}

TEST(TickCount, CanBeSetToAdvanceByAStep) {
    // The first read gives the start value and each read moves the count on by the step: 1000,
    // then 1250.
    platform::ui::SetTickCount(1000, 250);
    EXPECT_EQ(GetTickCount(), 1000u);
    EXPECT_EQ(GetTickCount(), 1250u);
    // Goes back to the running clock so that later tests do not get the stepped count. Two reads
    // may fall in the same tick, hence "not less" below.
    platform::ui::FollowClock();
    const DWORD first = GetTickCount();
    EXPECT_GE(GetTickCount(), first);
}

}  // namespace

// Counts what it is asked to paint.
class PaintCounter : public CWnd {
public:
    int paints = 0;

protected:
    // Counts calls only, so the test can tell a paint held back from one carried out.
    afx_msg void OnPaint() { ++paints; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintCounter, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST_F(WindowTest, AWindowWithRedrawOffIsNotPaintedUntilItIsSwitchedOnAgain) {
    PaintCounter window;
    ASSERT_TRUE(window.CreateEx(0, AfxRegisterWndClass(0), L"painted", WS_POPUP | WS_VISIBLE,
                                CRect(0, 0, 100, 100), nullptr, 0));
    window.SetRedraw(FALSE);
    EXPECT_FALSE(platform::ui::RedrawEnabled(window.m_hWnd));
    window.Invalidate();
    // UpdateWindow would normally paint an invalid window at once; with redraw off it must not.
    window.UpdateWindow();
    EXPECT_EQ(window.paints, 0);
    window.SetRedraw(TRUE);
    EXPECT_TRUE(platform::ui::RedrawEnabled(window.m_hWnd));
    // Nothing is invalidated again by the test, yet one paint follows once redraw is back on.
    window.UpdateWindow();
    EXPECT_EQ(window.paints, 1);
    window.DestroyWindow();
}
