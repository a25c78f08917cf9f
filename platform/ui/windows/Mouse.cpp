/*
 * Keeps a simulated mouse and the window timers in one shared MouseState, and turns simulated
 * actions into messages. The Win32-style functions are called by window code to change or read
 * that state; those in platform::ui play the user, moving and pressing, and making hover and
 * timers happen on demand. Moves and clicks are posted and then pumped, while leave, hover,
 * capture and timer messages are sent directly. A window's entries stay until ForgetMouseAndTimers
 * removes them.
 */
#include "platform/ui/windows/Mouse.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/ui/windows/Input.h"

namespace {

struct Timer {
    UINT elapse = 0;
    // Tick count at which the timer next fires; it wraps around with GetTickCount.
    DWORD due = 0;
};

struct MouseState {
    HWND capture = nullptr;
    HWND under = nullptr;
    // In client coordinates of the window in under, so the two must be changed together.
    POINT at{0, 0};
    // Outstanding TME_ requests of each window; a flag is taken out when its message is sent.
    std::map<HWND, DWORD> tracked;
    std::map<std::pair<HWND, UINT_PTR>, Timer> timers;
    bool leftDown = false;
    int cursorCount = 0;
};

MouseState& mouse() {
    static MouseState state;
    return state;
}

}  // namespace

HWND SetCapture(HWND window) {
    MouseState& state = mouse();
    const HWND previous = state.capture;
    // The new holder is stored before the old one is told, so a handler that calls GetCapture
    // already sees the change.
    state.capture = IsWindow(window) ? window : nullptr;
    if (previous != nullptr && previous != state.capture && IsWindow(previous))
        SendMessageW(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(state.capture));
    return previous;
}

BOOL ReleaseCapture() {
    const HWND previous = mouse().capture;
    mouse().capture = nullptr;
    if (previous != nullptr && IsWindow(previous)) SendMessageW(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() { return mouse().capture; }

// A counter, not a switch: two hides need two shows. It starts at 0, which counts as shown.
int ShowCursor(BOOL show) { return mouse().cursorCount += show ? 1 : -1; }

BOOL GetCursorPos(LPPOINT point) {
    if (point == nullptr) return FALSE;
    *point = mouse().at;
    // Without a live window under the pointer there is nothing to convert from, and the stored
    // point is returned as it is.
    if (IsWindow(mouse().under)) ClientToScreen(mouse().under, point);
    return TRUE;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* request) {
    if (request == nullptr || !IsWindow(request->hwndTrack)) return FALSE;
    DWORD& flags = mouse().tracked[request->hwndTrack];
    const DWORD asked = request->dwFlags & (TME_HOVER | TME_LEAVE);
    // Cancelling removes just the kinds named: with hover and leave pending, a cancel of hover
    // keeps leave.
    flags = (request->dwFlags & TME_CANCEL) != 0 ? flags & ~asked : flags | asked;
    return TRUE;
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC) {
    if (!IsWindow(window)) return 0;
    // Setting an existing window and id pair replaces the timer and starts its wait afresh.
    mouse().timers[{window, id}] = Timer{elapse, GetTickCount() + elapse};
    return id;
}

BOOL KillTimer(HWND window, UINT_PTR id) { return mouse().timers.erase({window, id}) != 0; }

namespace platform::ui {

void MoveMouse(HWND window, POINT point) {
    MouseState& state = mouse();
    for (auto& [tracked, flags] : state.tracked)
        if (tracked != window && (flags & TME_LEAVE) != 0) {
            // Cleared before sending, since a request is good for one message; a handler that asks
            // for tracking again keeps its new request.
            flags &= ~(TME_LEAVE | TME_HOVER);
            SendMessageW(tracked, WM_MOUSELEAVE, 0, 0);
        }
    state.under = window;
    state.at = point;
    HWND target = window;
    POINT local = point;
    // The window with the capture gets the move, in its own coordinates, by way of the screen.
    // With window at screen (100, 50) and the holder at (80, 40), point (5, 5) becomes (105, 55)
    // and then (25, 15).
    if (state.capture != nullptr && state.capture != window) {
        ClientToScreen(window, &local);
        ScreenToClient(state.capture, &local);
        target = state.capture;
    }
    PostMessageW(target, WM_MOUSEMOVE, state.leftDown ? MK_LBUTTON : 0,
                 MAKELPARAM(static_cast<WORD>(local.x), static_cast<WORD>(local.y)));
    PumpMessages();
}

void PressLeftButton(HWND window, POINT point) {
    MouseState& state = mouse();
    state.under = window;
    state.at = point;
    // Stays set until ReleaseLeftButton, so moves in between carry MK_LBUTTON and look like a
    // drag.
    state.leftDown = true;
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
    PumpMessages();
}

void ReleaseLeftButton(HWND window, POINT point) {
    MouseState& state = mouse();
    state.leftDown = false;
    state.under = window;
    state.at = point;
    HWND target = window;
    POINT local = point;
    // As in MoveMouse, the capture holder gets the release even when the pointer is over another
    // window.
    if (state.capture != nullptr && state.capture != window) {
        ClientToScreen(window, &local);
        ScreenToClient(state.capture, &local);
        target = state.capture;
    }
    PostMessageW(target, WM_LBUTTONUP, 0,
                 MAKELPARAM(static_cast<WORD>(local.x), static_cast<WORD>(local.y)));
    PumpMessages();
}

bool CursorShown() { return mouse().cursorCount >= 0; }

void RestMouse() {
    MouseState& state = mouse();
    const auto found = state.tracked.find(state.under);
    if (found == state.tracked.end() || (found->second & TME_HOVER) == 0) return;
    // Hover fires once per request; a second rest does nothing until the window asks again.
    found->second &= ~TME_HOVER;
    SendMessageW(state.under, WM_MOUSEHOVER, 0,
                 MAKELPARAM(static_cast<WORD>(state.at.x), static_cast<WORD>(state.at.y)));
}

DWORD TrackedFlags(HWND window) {
    const auto found = mouse().tracked.find(window);
    return found != mouse().tracked.end() ? found->second : 0;
}

int RunDueTimers() {
    const DWORD now = GetTickCount();
    std::vector<std::pair<HWND, UINT_PTR>> due;
    for (auto& [key, timer] : mouse().timers)
        if (static_cast<int>(now - timer.due) >= 0) {
            due.push_back(key);
            // Counted from now, so a late timer fires once and does not catch up: due at 1000 with
            // a period of 100, run at 1350, it is next due at 1450.
            timer.due = now + timer.elapse;
        }
    // A handler may kill its timer or others: each is looked up again before it fires.
    int fired = 0;
    for (const auto& [window, id] : due)
        if (mouse().timers.count({window, id}) != 0) {
            SendMessageW(window, WM_TIMER, id, 0);
            ++fired;
        }
    return fired;
}

bool HasTimer(HWND window, UINT_PTR id) { return mouse().timers.count({window, id}) != 0; }

// Removes all that refers to the handle, so no later move, hover or timer is aimed at it. The
// capture is dropped without WM_CAPTURECHANGED.
void ForgetMouseAndTimers(HWND window) {
    MouseState& state = mouse();
    if (state.capture == window) state.capture = nullptr;
    if (state.under == window) state.under = nullptr;
    state.tracked.erase(window);
    std::erase_if(state.timers,
                  [window](const auto& entry) { return entry.first.first == window; });
}

}  // namespace platform::ui
