#pragma once
// Palettes as a script's user meets them. When the frame shows a palette set, the palette
// of its tab shown is pictured like a dialog and its list's rows are told to the
// interaction service, which the host prints.

#include <string>
#include <vector>

#include "platform/ui/windows/Window.h"

namespace platform::ui {

// Called as the frame shows the control bar; nothing for a bar that is no palette set.
void ControlBarShown(HWND bar);

// The rows of the palette's list views as a check of a list row reads them ("a|b"), each
// after its icon's name and a colon when the icon is one of the system's ("error: a|b").
std::vector<std::wstring> PaletteRows(HWND palette);

}  // namespace platform::ui
