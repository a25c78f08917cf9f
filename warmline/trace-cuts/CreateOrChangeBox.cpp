/*
 * Shows a standard message box with its two buttons renamed by a thread hook, whose handle sits in
 * a thread-local variable because the hook procedure gets no argument to carry it.
 */
#include "warmline/trace-cuts/CreateOrChangeBox.h"

#include "platform/base/interaction/MessageBox.h"
#include "platform/ui/windows/Hooks.h"

namespace wl {

namespace {

thread_local HHOOK t_hook = nullptr;

LRESULT Relabel(int code, WPARAM wParam, LPARAM lParam) {
    // The captions wait for activation because the box has no buttons yet while its window is
    // being created.
    if (code != HCBT_ACTIVATE) return CallNextHookEx(t_hook, code, wParam, lParam);
    const HWND box = reinterpret_cast<HWND>(wParam);
    ::SetWindowTextW(::GetDlgItem(box, IDOK), kCreateCaption);
    ::SetWindowTextW(::GetDlgItem(box, IDCANCEL), kChangeCaption);
    // Zero lets the activation go ahead; a nonzero value would stop it.
    return 0;
}

// The hook lives as long as the box, however the box ends.
class RelabellingHook {
public:
    RelabellingHook() {
        t_hook = SetWindowsHookExW(WH_CBT, &Relabel, nullptr, GetCurrentThreadId());
    }
    ~RelabellingHook() {
        if (t_hook != nullptr) UnhookWindowsHookEx(t_hook);
        t_hook = nullptr;
    }
    RelabellingHook(const RelabellingHook&) = delete;
    RelabellingHook& operator=(const RelabellingHook&) = delete;
};

}  // namespace

int CreateOrChangeMessageBox(HWND parent, const wchar_t* text, const wchar_t* caption, UINT type) {
    const RelabellingHook hook;
    return MessageBoxW(parent, text, caption, type);
}

}  // namespace wl
