#pragma once
// The names a user reads for the controls of one window, from where they stand on it:
//   a button, check box or radio      its caption; a check box or radio without one, the
//                                     static text beside it (on its right, else its left)
//   any other control                 the static text nearest on its left in its row,
//                                     else the one nearest above it, with no control
//                                     between; statics in a row before that label name it
//                                     too ("Масштаб:" "1 :" [combo])
// A label names only a control of its own group box, and a static that names the control
// on its right names none below it. Captions are read as a user reads them: no mnemonic
// '&', no closing ':' or blank.

#include <string>
#include <vector>

#include "platform/ui/windows/Window.h"

namespace platform::ui {

struct NamedControl {
    HWND control = nullptr;
    std::vector<std::wstring> names;
    // The captions of the group boxes it stands in, the innermost first.
    std::vector<std::wstring> groups;
};

// The window's own child controls (not the controls of pages inside it), each with the
// names it goes by; statics and group boxes are not among them.
std::vector<NamedControl> NameControls(HWND window);

// A caption as a user reads it.
std::wstring SeenCaption(const std::wstring& caption);

bool IsWindowClass(HWND window, const wchar_t* name);

}  // namespace platform::ui
