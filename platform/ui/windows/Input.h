#pragma once
// Keyboard focus, the posted-message queue, key states, the clipboard and the tick count.

#include <string>

#include "platform/ui/windows/Window.h"

HWND SetFocus(HWND window);
HWND GetFocus();
// The next (or previous) visible, enabled WS_TABSTOP child of the dialog after `control`,
// wrapping around.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
#define PostMessage PostMessageW
// Messages for `window` (null: any) within [first, last] (0, 0: all).
BOOL PeekMessageW(LPMSG message, HWND window, UINT first, UINT last, UINT remove);
#define PeekMessage PeekMessageW
// A WM_KEYDOWN of a key that types a character posts its WM_CHAR with the same flags.
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessageW(const MSG* message);

// High bit set while the key is down.
SHORT GetKeyState(int virtualKey);

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
inline constexpr UINT CF_UNICODETEXT = 13;
BOOL IsClipboardFormatAvailable(UINT format);

// Takes the next posted message and runs it as the message loop does (the PreTranslateMessage
// of its window and its ancestors, then TranslateMessage and DispatchMessage); false when
// none is waiting.
BOOL AfxPumpMessage();

DWORD GetTickCount();
ULONGLONG GetTickCount64();

namespace platform::ui {

// Runs the posted messages as the program's message loop does: each goes through the
// PreTranslateMessage of its window and its ancestors, then TranslateMessage and
// DispatchMessage. Returns how many ran.
int PumpMessages();
// Drops every posted message.
void ClearMessageQueue();

// The clipboard's Unicode text (needs the clipboard open); false when it holds none.
bool GetClipboardText(std::wstring& text);
// Sets the text while the clipboard is open (after EmptyClipboard).
bool SetClipboardText(const std::wstring& text);
// For tests: puts a text on the clipboard without opening it.
void PutOnClipboard(const std::wstring& text);

// The tick count stops following the clock: it starts at `start` and advances by `step`
// at every reading. Clears with FollowClock.
void SetTickCount(DWORD start, DWORD step = 0);
void FollowClock();

}  // namespace platform::ui
