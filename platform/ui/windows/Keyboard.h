#pragma once
// What a user does with the keyboard and the mouse: messages posted to the focus window
// (or the window clicked) with the flags Windows gives them, then run by the pump.

#include <string>

#include "platform/ui/windows/Window.h"

namespace platform::ui {

enum KeyModifier : unsigned { NoModifier = 0, Shift = 1, Control = 2, Alt = 4 };

// A press and release of a key with the modifiers held. Alt gives WM_SYSKEYDOWN.
void PressKey(UINT virtualKey, unsigned modifiers = NoModifier);
// Types the text key by key; characters without a key come as WM_CHAR alone.
void TypeText(const std::wstring& text);
// A left click (down and up) at a point of the window's client area.
void Click(HWND window, POINT point, unsigned modifiers = NoModifier);
// A press and release of the right button, then the context-menu request it makes.
void RightClick(HWND window, POINT point);
// A click, then the second press that makes it a double click.
void DoubleClick(HWND window, POINT point, unsigned modifiers = NoModifier);
// A left press on the window's frame at a screen point.
void ClickNonClient(HWND window, POINT screenPoint);

// The scan code Windows gives the key (0 for keys the layer does not know).
UINT ScanCode(UINT virtualKey);

}  // namespace platform::ui
