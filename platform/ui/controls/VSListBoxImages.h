#pragma once
// The toolbar images of the editable list box's buttons: new, delete, move up, move down.

#include "platform/ui/windows/Gdi.h"

namespace platform::ui {

inline constexpr int kListButtonImageSize = 16;

// A new bitmap of the image of a standard button (an AFX_VSLISTBOX_BTN_ flag) that the caller
// owns; a blank one for another flag.
HBITMAP NewListButtonImage(UINT button);

}  // namespace platform::ui
