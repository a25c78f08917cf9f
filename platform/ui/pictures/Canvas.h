#pragma once
// Drawing into a picture through a window's client coordinates, clipped to the window and
// to every window it lies in.

#include <string>
#include <vector>

#include "platform/ui/pictures/GlyphInk.h"
#include "platform/ui/pictures/Picture.h"

namespace platform::ui {

// Where a text goes in its rectangle.
struct TextPlace {
    enum class Align { Left, Center, Right } align = Align::Left;
    bool middle = true;   // centred from top to bottom, else from the top
    bool wrap = false;    // broken at spaces into lines that fit the width
    bool prefix = false;  // '&' marks the next character ("&&" is one '&')
};

class Canvas {
public:
    Canvas(Picture& picture, POINT origin, const RECT& clip);

    // The canvas of a rectangle given in this one's coordinates.
    Canvas Within(const RECT& rect) const;
    bool Visible() const { return m_clip.left < m_clip.right && m_clip.top < m_clip.bottom; }

    void Fill(const RECT& rect, COLORREF color);
    void Frame(const RECT& rect, COLORREF color);
    // Dark above and left, light below and right: a field let into the face.
    void Sunken(const RECT& rect);
    // Light above and left, dark below and right: a button standing out of it.
    void Raised(const RECT& rect);
    // Pixels of an image, rows from the top, its top left corner at `at`; CLR_INVALID
    // pixels show what lies below.
    void Image(const std::vector<COLORREF>& pixels, int width, POINT at);
    // Filled by the even-odd rule, as GDI's alternate mode fills it.
    void Polygon(const std::vector<POINT>& corners, COLORREF color);
    void Text(const std::wstring& text, const RECT& rect, const TextPlace& place,
              const GlyphFont& font, COLORREF color);

private:
    RECT InPicture(const RECT& rect) const;

    Picture* m_picture;
    POINT m_origin;
    RECT m_clip;  // in the picture's coordinates
};

// The lines of a text as they are drawn: at line breaks and, when wrapping, between words
// so that each fits the width.
std::vector<std::wstring> TextLines(const std::wstring& text, int width, bool wrap,
                                    const GlyphFont& font);

// A text without its mnemonic marks.
std::wstring WithoutPrefixes(const std::wstring& text);

}  // namespace platform::ui
