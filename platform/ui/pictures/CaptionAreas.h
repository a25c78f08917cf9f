#pragma once
// Where a button or a static control draws its caption in its rectangle, and whether the
// caption shows whole there: what pictures draw and what the check of templates measures.

#include <optional>
#include <string>

#include "platform/ui/pictures/Canvas.h"

namespace platform::ui {

enum class ButtonLook { Push, Check, Radio, Group, OwnerDrawn };
ButtonLook ButtonLookOf(DWORD style);

struct CaptionArea {
    RECT rect;
    TextPlace place;
};

// None for a kind whose text is not a caption drawn in the control (an owner-drawn button,
// a static's icon or frame).
std::optional<CaptionArea> ButtonCaptionArea(DWORD style, const RECT& client);
std::optional<CaptionArea> StaticCaptionArea(DWORD style, const RECT& client);
// By the window class: "Button" or "Static"; none for other classes.
std::optional<CaptionArea> CaptionAreaOf(const std::wstring& className, DWORD style,
                                         const RECT& client);

// Every line of the caption within the area's width, give or take `slack` pixels, and all of
// them within its height. (The pictures' face is matched to the dialog font by the width of
// its average letter, not letter by letter: a slack of half a letter keeps a caption whole
// that would be whole on a screen.)
bool CaptionFits(const std::wstring& text, const CaptionArea& area, const GlyphFont& font,
                 int slack = 0);

}  // namespace platform::ui
