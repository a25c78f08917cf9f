#pragma once
// Glyphs of the font the layer measures texts with, rasterised by FreeType for pictures.

#include <string>

#include "platform/ui/pictures/Picture.h"

namespace platform::ui {

// A font as pictures draw it: its em in pixels (the negative LOGFONT height), its weight.
struct GlyphFont {
    int em = 11;
    bool bold = false;
};

// The pixels above the baseline a line of the font takes (its ascender).
int GlyphAscent(const GlyphFont& font);
// A line's height, as MeasureText gives it.
int GlyphLineHeight(const GlyphFont& font);
int GlyphLineWidth(const std::wstring& text, const GlyphFont& font);

// Draws one line from `x` on the baseline `baseline`, inking only pixels inside `clip`.
void InkLine(Picture& picture, const RECT& clip, int x, int baseline, const std::wstring& text,
             const GlyphFont& font, COLORREF color);

}  // namespace platform::ui
