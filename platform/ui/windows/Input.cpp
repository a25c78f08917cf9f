#include "platform/ui/windows/Input.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>

#include "platform/ui/answers/ModelessAnswers.h"
#include "platform/ui/windows/Mouse.h"
#include "platform/ui/windows/WindowRecord.h"
#include "platform/ui/windows/Wnd.h"

namespace {

struct FocusState {
    HWND focus = nullptr;
    HWND announced = nullptr;  // the window that got WM_SETFOCUS and no WM_KILLFOCUS since
    unsigned generation = 0;
};

FocusState& focusState() {
    static FocusState state;
    return state;
}

std::deque<MSG>& queue() {
    static std::deque<MSG> messages;
    return messages;
}

struct ClipboardState {
    HWND owner = nullptr;
    bool open = false;
    std::optional<std::wstring> text;
};

ClipboardState& clipboard() {
    static ClipboardState state;
    return state;
}

struct TickState {
    bool fixed = false;
    ULONGLONG next = 0;
    DWORD step = 0;
};

TickState& ticks() {
    static TickState state;
    return state;
}

bool Matches(const MSG& message, HWND window, UINT first, UINT last) {
    if (window != nullptr && message.hwnd != window) return false;
    if (first == 0 && last == 0) return true;
    return message.message >= first && message.message <= last;
}

bool TabStop(HWND window) {
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    return (style & WS_TABSTOP) != 0 && IsWindowVisible(window) && IsWindowEnabled(window);
}

}  // namespace

namespace platform::ui {

void ForgetWindowInput(HWND window) {
    ForgetMouseAndTimers(window);
    FocusState& state = focusState();
    if (state.focus == window) state.focus = nullptr;
    if (state.announced == window) state.announced = nullptr;
    if (clipboard().owner == window) {
        clipboard().owner = nullptr;
        clipboard().open = false;
    }
    std::erase_if(queue(), [window](const MSG& message) { return message.hwnd == window; });
}

int PumpMessages() {
    int count = 0;
    while (AfxPumpMessage()) ++count;
    return count;
}

void ClearMessageQueue() { queue().clear(); }

bool GetClipboardText(std::wstring& text) {
    if (!clipboard().open || !clipboard().text) return false;
    text = *clipboard().text;
    return true;
}

bool SetClipboardText(const std::wstring& value) {
    if (!clipboard().open) return false;
    clipboard().text = value;
    return true;
}

void PutOnClipboard(const std::wstring& text) { clipboard().text = text; }

void SetTickCount(DWORD start, DWORD step) { ticks() = TickState{true, start, step}; }

void FollowClock() { ticks() = TickState{}; }

}  // namespace platform::ui

HWND SetFocus(HWND window) {
    FocusState& state = focusState();
    if (window != nullptr && !IsWindow(window)) return nullptr;
    const HWND previous = state.focus;
    const unsigned generation = ++state.generation;
    if (window == state.focus && window == state.announced) return previous;
    state.focus = window;
    const HWND losing = state.announced;
    state.announced = nullptr;
    if (losing != nullptr) SendMessageW(losing, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    // A handler of WM_KILLFOCUS that moved the focus itself has had the last word.
    if (generation != state.generation || !IsWindow(window)) return previous;
    state.announced = window;
    if (window != nullptr) SendMessageW(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(losing), 0);
    return previous;
}

HWND GetFocus() { return focusState().focus; }

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    if (!IsWindow(dialog)) return nullptr;
    std::vector<HWND> stops;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        if (TabStop(child) || child == control) stops.push_back(child);
    if (stops.empty()) return nullptr;
    const auto at = std::find(stops.begin(), stops.end(), control);
    std::size_t index = at == stops.end() ? (previous ? 0 : stops.size() - 1)
                                          : static_cast<std::size_t>(at - stops.begin());
    for (std::size_t walked = 0; walked < stops.size(); ++walked) {
        index = previous ? (index + stops.size() - 1) % stops.size() : (index + 1) % stops.size();
        if (TabStop(stops[index])) return stops[index];
    }
    return control;
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window != nullptr && !IsWindow(window)) return FALSE;
    MSG posted;
    posted.hwnd = window;
    posted.message = message;
    posted.wParam = wParam;
    posted.lParam = lParam;
    posted.time = GetTickCount();
    queue().push_back(posted);
    return TRUE;
}

BOOL PeekMessageW(LPMSG message, HWND window, UINT first, UINT last, UINT remove) {
    // A script's answer to a standing modeless dialog arrives as the user's clicks would.
    platform::ui::AnswerModelessDialog();
    std::deque<MSG>& messages = queue();
    for (auto at = messages.begin(); at != messages.end(); ++at) {
        if (!Matches(*at, window, first, last)) continue;
        if (message != nullptr) *message = *at;
        if ((remove & PM_REMOVE) != 0) messages.erase(at);
        return TRUE;
    }
    return FALSE;
}

LRESULT DispatchMessageW(const MSG* message) {
    if (message == nullptr || message->hwnd == nullptr) return 0;
    return SendMessageW(message->hwnd, message->message, message->wParam, message->lParam);
}

BOOL OpenClipboard(HWND owner) {
    ClipboardState& state = clipboard();
    if (state.open) return FALSE;
    state.open = true;
    state.owner = owner;
    return TRUE;
}

BOOL CloseClipboard() {
    ClipboardState& state = clipboard();
    if (!state.open) return FALSE;
    state.open = false;
    state.owner = nullptr;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!clipboard().open) return FALSE;
    clipboard().text.reset();
    return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    return format == CF_UNICODETEXT && clipboard().text ? TRUE : FALSE;
}

ULONGLONG GetTickCount64() {
    TickState& state = ticks();
    if (state.fixed) {
        const ULONGLONG now = state.next;
        state.next += state.step;
        return now;
    }
    using namespace std::chrono;
    return static_cast<ULONGLONG>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }

BOOL AfxPumpMessage() {
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return FALSE;
    for (HWND window = message.hwnd; window != nullptr;) {
        if (CWnd* object = platform::ui::PermanentObject(window))
            if (object->PreTranslateMessage(&message)) return TRUE;
        window = (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0 ? GetParent(window) : nullptr;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return TRUE;
}
