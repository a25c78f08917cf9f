#include "platform/ui/windows/Hooks.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/interaction/BoxRelabelling.h"
#include "platform/base/interaction/Interaction.h"

struct KestHook {
    int kind;
    HOOKPROC procedure;
    DWORD thread;
};

namespace {

std::mutex& Guard() {
    static std::mutex guard;
    return guard;
}

// Every hook installed, the newest first.
std::vector<std::unique_ptr<KestHook>>& Hooks() {
    static std::vector<std::unique_ptr<KestHook>> hooks;
    return hooks;
}

// The procedure after `after` in the chain of the kind and thread (the first one when
// `after` is null).
HOOKPROC NextProcedure(int kind, DWORD thread, const KestHook* after) {
    std::lock_guard lock(Guard());
    bool passed = after == nullptr;
    for (const auto& hook : Hooks()) {
        if (hook->kind != kind || hook->thread != thread) continue;
        if (passed) return hook->procedure;
        passed = hook.get() == after;
    }
    return nullptr;
}

LRESULT CallChain(int kind, int code, WPARAM wParam, LPARAM lParam) {
    const HOOKPROC first = NextProcedure(kind, GetCurrentThreadId(), nullptr);
    return first != nullptr ? first(code, wParam, lParam) : 0;
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The box as a window with its buttons for the thread's hooks to see activated; the
// buttons' captions afterwards, where a hook changed them.
platform::RelabelledButtons ActivateBox(const std::wstring&, const std::wstring& caption,
                                        UINT type) {
    if (NextProcedure(WH_CBT, GetCurrentThreadId(), nullptr) == nullptr) return {};
    const HWND box = ::CreateWindowExW(0, L"#32770", caption.c_str(), WS_POPUP, 0, 0, 300, 120,
                                       nullptr, nullptr, nullptr, nullptr);
    if (box == nullptr) return {};
    const std::vector<int> buttons = platform::Interaction::Buttons(type);
    int x = 10;
    for (const int id : buttons) {
        ::CreateWindowExW(0, L"Button", platform::Interaction::ButtonName(id).c_str(),
                          WS_CHILD | WS_VISIBLE, x, 80, 75, 23, box,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        x += 85;
    }
    CallChain(WH_CBT, HCBT_ACTIVATE, reinterpret_cast<WPARAM>(box), 0);
    platform::RelabelledButtons relabelled;
    for (const int id : buttons)
        if (const std::wstring text = TextOf(::GetDlgItem(box, id));
            text != platform::Interaction::ButtonName(id))
            relabelled.emplace_back(id, text);
    ::DestroyWindow(box);
    return relabelled;
}

}  // namespace

DWORD GetCurrentThreadId() {
    return static_cast<DWORD>(std::hash<std::thread::id>{}(std::this_thread::get_id()));
}

HHOOK SetWindowsHookExW(int kind, HOOKPROC procedure, HINSTANCE, DWORD threadId) {
    if (kind != WH_CBT || procedure == nullptr) return nullptr;
    std::lock_guard lock(Guard());
    auto& hooks = Hooks();
    hooks.insert(hooks.begin(), std::make_unique<KestHook>(KestHook{kind, procedure, threadId}));
    platform::SetBoxRelabeller(&ActivateBox);
    return hooks.front().get();
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
    if (hook == nullptr) return 0;
    const HOOKPROC next = NextProcedure(hook->kind, hook->thread, hook);
    return next != nullptr ? next(code, wParam, lParam) : 0;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    std::lock_guard lock(Guard());
    auto& hooks = Hooks();
    const auto found = std::find_if(hooks.begin(), hooks.end(),
                                    [hook](const auto& held) { return held.get() == hook; });
    if (found == hooks.end()) return FALSE;
    hooks.erase(found);
    if (hooks.empty()) platform::SetBoxRelabeller({});
    return TRUE;
}
