#pragma once
// Keys pressed in a control from a script answer, written in braces: 112={Ctrl+Up}. The
// control takes the focus first, as the user's click gives it; modifiers Ctrl, Shift and
// Alt join the key with "+".

#include <string>

#include "platform/ui/windows/Window.h"

namespace platform::ui {

// Whether the value is a key answer.
bool IsKeyAnswer(const std::wstring& value);

// Presses the key of a "{...}" answer in the control; empty when done, else why not.
std::wstring PressKeyAnswer(HWND control, const std::wstring& value);

}  // namespace platform::ui
