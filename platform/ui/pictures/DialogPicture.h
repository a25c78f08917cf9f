#pragma once
// A picture of a window as the screen would show it, for a person to look at its layout.

#include "platform/ui/pictures/GlyphInk.h"
#include "platform/ui/pictures/Picture.h"
#include "platform/ui/windows/Window.h"

namespace platform::ui {

// The window's frame and caption bar with its caption, then each visible child by its kind,
// each clipped to its own rectangle and those of the windows it lies in. Texts are drawn
// in each window's font, else in the dialog font of `pointSize` (0: the layer's dialog font).
Picture PictureOfWindow(HWND window, int pointSize = 0);

// The font a picture draws a dialog's texts in when the template gives `pointSize` points
// (0: the layer's dialog font).
GlyphFont DialogPictureFont(int pointSize);

}  // namespace platform::ui
