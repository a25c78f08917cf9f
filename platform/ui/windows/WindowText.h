#pragma once
// A window's whole text, however long.

#include <string>

#include "platform/ui/windows/Window.h"

namespace platform::ui {

std::wstring WindowText(HWND window);

}  // namespace platform::ui
