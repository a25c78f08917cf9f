#pragma once
// Win32's window hooks: chains of procedures by kind and thread, the newest first, each
// passing on through CallNextHookEx. The computer-based-training kind (WH_CBT) hears a
// message box's activation before the box shows (HCBT_ACTIVATE, the box's window in
// wParam): what its procedure writes on the box's buttons is what they then read.

#include "platform/ui/windows/Window.h"

struct KestHook;
using HHOOK = KestHook*;
using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);

inline constexpr int WH_CBT = 5;
inline constexpr int HCBT_ACTIVATE = 5;

DWORD GetCurrentThreadId();
// Null for a kind other than WH_CBT or without a procedure.
HHOOK SetWindowsHookExW(int kind, HOOKPROC procedure, HINSTANCE module, DWORD threadId);
// The next procedure of the chain's answer; 0 at the chain's end.
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
BOOL UnhookWindowsHookEx(HHOOK hook);
