/*
 * Checks mouse tracking, mouse capture and timers by recording the messages two windows receive.
 * The tests move the mouse and set the tick count themselves and run due timers by hand, so the
 * results do not depend on real time. Because the recorders keep the order of messages, a whole
 * exchange can be compared as one list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/windows/Input.h"
#include "platform/ui/windows/Mouse.h"
#include "platform/ui/windows/Wnd.h"

namespace {

// Records the mouse, capture and timer messages it gets.
class Recorder : public CWnd {
public:
    std::vector<UINT> messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Only these messages are kept, so those from creating and showing the window do not
        // appear in the lists. Each message still goes on to the base class.
        if (message == WM_MOUSEMOVE || message == WM_MOUSEHOVER || message == WM_MOUSELEAVE ||
            message == WM_CAPTURECHANGED || message == WM_TIMER)
            messages.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class MouseTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::ClearMessageQueue();
        for (Recorder* window : {&m_first, &m_second})
            ASSERT_TRUE(window->CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                                         CRect(0, 0, 100, 100), nullptr, 0));
    }
    void TearDown() override {
        // Some tests have already destroyed one of the two windows by this point.
        m_first.DestroyWindow();
        m_second.DestroyWindow();
        // The timer test sets the tick count by hand, and that must not carry over into later
        // tests.
        platform::ui::FollowClock();
    }
    Recorder m_first;
    Recorder m_second;
};

TEST_F(MouseTimerTest, TrackingAnswersHoverOnceAndLeaveWhenTheMouseGoesElsewhere) {
    TRACKMOUSEEVENT request;
    request.dwFlags = TME_HOVER | TME_LEAVE;
    request.hwndTrack = m_first.m_hWnd;
    ASSERT_TRUE(TrackMouseEvent(&request));
    platform::ui::MoveMouse(m_first.m_hWnd, POINT{5, 5});
    platform::ui::RestMouse();
    // The hover request is used up by the first rest, so this one brings no second WM_MOUSEHOVER
    // and only TME_LEAVE is still tracked.
    platform::ui::RestMouse();
    EXPECT_EQ(platform::ui::TrackedFlags(m_first.m_hWnd), TME_LEAVE);
    platform::ui::MoveMouse(m_second.m_hWnd, POINT{5, 5});
    EXPECT_EQ(m_first.messages, (std::vector<UINT>{WM_MOUSEMOVE, WM_MOUSEHOVER, WM_MOUSELEAVE}));
    EXPECT_EQ(m_second.messages, std::vector<UINT>{WM_MOUSEMOVE});
}

TEST_F(MouseTimerTest, TheCapturingWindowGetsTheMovesAndHearsWhenItLosesTheCapture) {
    SetCapture(m_first.m_hWnd);
    // The move is aimed at the second window, but the first holds the capture and gets it.
    platform::ui::MoveMouse(m_second.m_hWnd, POINT{5, 5});
    EXPECT_EQ(m_first.messages, std::vector<UINT>{WM_MOUSEMOVE});
    EXPECT_TRUE(m_second.messages.empty());
    // Passing the capture on tells the first window it has lost it; the release after it tells the
    // second.
    SetCapture(m_second.m_hWnd);
    ReleaseCapture();
    EXPECT_EQ(m_first.messages.back(), WM_CAPTURECHANGED);
    EXPECT_EQ(m_second.messages.back(), WM_CAPTURECHANGED);
    EXPECT_EQ(GetCapture(), nullptr);
    SetCapture(m_first.m_hWnd);
    // Destroying the window that holds the capture also frees the capture.
    m_first.DestroyWindow();
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MouseTimerTest, TimersFireWhenDueOnTheTickClockUntilKilled) {
    platform::ui::SetTickCount(500);
    ASSERT_EQ(SetTimer(m_first.m_hWnd, 7, 100, nullptr), 7u);
    // Set at 500 with a period of 100, the timer is due at 600 and not before.
    EXPECT_EQ(platform::ui::RunDueTimers(), 0);
    platform::ui::SetTickCount(600);
    EXPECT_EQ(platform::ui::RunDueTimers(), 1);
    // Having fired at 600 it is next due at 700, so a second run at the same tick finds nothing.
    EXPECT_EQ(platform::ui::RunDueTimers(), 0) << "set again from when it fired";
    platform::ui::SetTickCount(700);
    EXPECT_EQ(platform::ui::RunDueTimers(), 1);
    EXPECT_TRUE(KillTimer(m_first.m_hWnd, 7));
    EXPECT_FALSE(KillTimer(m_first.m_hWnd, 7));
    // Two periods later nothing fires, as the timer was killed; the two recorded WM_TIMER messages
    // are those of 600 and 700.
    platform::ui::SetTickCount(900);
    EXPECT_EQ(platform::ui::RunDueTimers(), 0);
    EXPECT_EQ(m_first.messages, (std::vector<UINT>{WM_TIMER, WM_TIMER}));
    // The handle is copied because it is still needed for the question after the window is
    // destroyed, when its timer must be gone too.
    HWND second = m_second.m_hWnd;
    SetTimer(second, 1, 10, nullptr);
    EXPECT_TRUE(platform::ui::HasTimer(second, 1));
    m_second.DestroyWindow();
    EXPECT_FALSE(platform::ui::HasTimer(second, 1));
}

}  // namespace
