#pragma once
// Palettes as a script's user meets them. When the frame shows a palette set, the palette
// of its tab shown is pictured like a dialog and its list's rows are told to the
// interaction service, which the host prints. At the command prompt, a palette of a shown
// set takes the dialog answer that names it, [@Объекты] 1001=Трасса or [Обновить@Навигатор]:
// its tab is chosen first, as the user's click on it does, then its controls are set and
// the button, when one is named, pressed.

#include <string>
#include <vector>

#include "platform/ui/windows/Window.h"

namespace platform::ui {

// Called as the frame shows the control bar; nothing for a bar that is no palette set.
void ControlBarShown(HWND bar);

// The rows of the palette's list views as a check of a list row reads them ("a|b"), each
// after its icon's name and a colon when the icon is one of the system's ("error: a|b").
std::vector<std::wstring> PaletteRows(HWND palette);

// Runs the next input when it is an answer naming a palette; false when it names none.
bool AnswerPalette();

}  // namespace platform::ui
