#pragma once
// A window's system menu: its own items first, then what the window appends; an answer
// picks an item by its text (answers/DialogAnswering.h) and the window hears WM_SYSCOMMAND.

#include "platform/ui/menus/Menu.h"

inline constexpr UINT SC_MOVE = 0xF010;
inline constexpr UINT SC_CLOSE = 0xF060;

// Made with "Переместить" and "Закрыть" the first time and destroyed with the window;
// `revert` drops what was appended and gives null. Null for no window.
HMENU GetSystemMenu(HWND window, BOOL revert);
