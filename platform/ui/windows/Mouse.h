#pragma once
// Mouse capture, hover and leave tracking, and window timers. The driver moves and rests
// the mouse and runs the timers that are due on the layer's tick clock.

#include "platform/ui/windows/Window.h"

inline constexpr UINT WM_CAPTURECHANGED = 0x0215;
inline constexpr UINT WM_MOUSEHOVER = 0x02A1;
inline constexpr UINT WM_MOUSELEAVE = 0x02A3;

inline constexpr DWORD TME_HOVER = 0x00000001;
inline constexpr DWORD TME_LEAVE = 0x00000002;
inline constexpr DWORD TME_CANCEL = 0x80000000;
inline constexpr DWORD HOVER_DEFAULT = 0xFFFFFFFF;

struct TRACKMOUSEEVENT {
    DWORD cbSize = sizeof(TRACKMOUSEEVENT);
    DWORD dwFlags = 0;
    HWND hwndTrack = nullptr;
    DWORD dwHoverTime = 0;
};

// Where the driver last moved the mouse, in screen coordinates.
BOOL GetCursorPos(LPPOINT point);

// The window that gets every mouse message; WM_CAPTURECHANGED tells the one losing it.
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();
// The display count: the cursor shows while it is not negative.
int ShowCursor(BOOL show);
BOOL TrackMouseEvent(TRACKMOUSEEVENT* request);

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);
// A window's timer of that id is set again from now; WM_TIMER comes each time it is due.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT_PTR id);

namespace platform::ui {

// The mouse moves to a point of a window's client area: a window tracked for leaving gets
// WM_MOUSELEAVE when the mouse goes to another, then the window under the mouse (or the
// capturing one) gets WM_MOUSEMOVE.
void MoveMouse(HWND window, POINT point);
// The left button goes down at a point of the window and stays down: moves carry
// MK_LBUTTON until it is released, and the release goes to the capturing window.
void PressLeftButton(HWND window, POINT point);
void ReleaseLeftButton(HWND window, POINT point);
bool CursorShown();
// The mouse rests: a window tracked for hovering gets WM_MOUSEHOVER once.
void RestMouse();
// Whether a window asked for these tracking flags and has not had them answered yet.
DWORD TrackedFlags(HWND window);
// Sends WM_TIMER for every timer due at the tick count; returns how many fired.
int RunDueTimers();
// Whether the window has a timer of that id running.
bool HasTimer(HWND window, UINT_PTR id);
// Drops the capture, tracking and timers of a window being destroyed.
void ForgetMouseAndTimers(HWND window);

}  // namespace platform::ui
