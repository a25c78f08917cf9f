/*
 * Turns drawing calls in a window's own coordinates into pixels of one shared picture. Each Canvas
 * holds an origin and a clip: Within moves the origin to a child's corner and can only narrow the
 * clip, so nested windows never draw outside those around them. Shapes and images come down to
 * Fill, where shifting and clipping happen, while Text clips for itself and passes its lines to
 * InkLine. The picture is held by pointer and must outlive every canvas made from it. TextLines
 * and WithoutPrefixes are free functions, so that measuring a caption breaks it just as drawing
 * does.
 */
#include "platform/ui/pictures/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/windows/Gdi.h"

namespace platform::ui {

namespace {

// Rectangles that do not meet give right below left or bottom below top, as 0 to 10 against 20 to
// 30 gives 20 to 10. Fill's loops then do nothing and Visible is false, so no caller needs a
// special case.
RECT Intersection(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

}  // namespace

std::vector<std::wstring> TextLines(const std::wstring& text, int width, bool wrap,
                                    const GlyphFont& font) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    // The comparison takes in start == size, so an empty text gives one empty line and a text
    // ending in a line break gives an empty last line.
    while (start <= text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        std::wstring paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == L'\r') paragraph.pop_back();
        while (wrap && GlyphLineWidth(paragraph, font) > width) {
            // Looks for the last space whose left part fits. If each letter were 10 wide and the
            // width 70, "one two three" would be cut at the second space, leaving "three" for the
            // next round.
            std::size_t cut = paragraph.rfind(L' ');
            while (cut != std::wstring::npos && cut > 0 &&
                   GlyphLineWidth(paragraph.substr(0, cut), font) > width)
                cut = paragraph.rfind(L' ', cut - 1);
            // Not even the first word fits, and words are not split: what is left goes out as one
            // line wider than the width. CaptionFits counts on this when it measures the lines
            // again.
            if (cut == std::wstring::npos || cut == 0) break;
            lines.push_back(paragraph.substr(0, cut));
            // The space at the cut goes too, so the next line does not start with it and each
            // round shortens the paragraph.
            paragraph.erase(0, cut + 1);
        }
        lines.push_back(paragraph);
        start = end + 1;
    }
    return lines;
}

std::wstring WithoutPrefixes(const std::wstring& text) {
    std::wstring shown;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Skips the mark and takes the next character as it is, so "Save && E&xit" gives "Save &
        // Exit". A '&' at the very end has nothing to mark and stays.
        if (text[at] == L'&' && at + 1 < text.size()) ++at;
        shown += text[at];
    }
    return shown;
}

// Cutting the clip to the picture here is what keeps every later pixel write inside it.
Canvas::Canvas(Picture& picture, POINT origin, const RECT& clip)
    : m_picture(&picture),
      m_origin(origin),
      m_clip(Intersection(clip, RECT{0, 0, picture.Width(), picture.Height()})) {}

RECT Canvas::InPicture(const RECT& rect) const {
    return RECT{rect.left + m_origin.x, rect.top + m_origin.y, rect.right + m_origin.x,
                rect.bottom + m_origin.y};
}

Canvas Canvas::Within(const RECT& rect) const {
    const RECT placed = InPicture(rect);
    // The origin is the rectangle's corner even where that is clipped away, so a half-hidden child
    // keeps its layout.
    return Canvas(*m_picture, POINT{placed.left, placed.top}, Intersection(placed, m_clip));
}

// Right and bottom edges are left out, as in GDI: 0 to 4 fills pixels 0 to 3.
void Canvas::Fill(const RECT& rect, COLORREF color) {
    const RECT area = Intersection(InPicture(rect), m_clip);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) m_picture->Blend(x, y, color, 255);
}

void Canvas::Frame(const RECT& rect, COLORREF color) {
    // Without this, an empty rectangle would still get lines, since each edge below is made one
    // pixel thick.
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    Fill(RECT{rect.left, rect.top, rect.right, rect.top + 1}, color);
    Fill(RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
    Fill(RECT{rect.left, rect.top, rect.left + 1, rect.bottom}, color);
    Fill(RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, color);
}

void Canvas::Sunken(const RECT& rect) {
    // The light frame goes first and the dark edges over it, each one pixel short, so the top
    // right and bottom left corners stay light.
    Frame(rect, GetSysColor(COLOR_3DHILIGHT));
    Fill(RECT{rect.left, rect.top, rect.right - 1, rect.top + 1}, GetSysColor(COLOR_3DSHADOW));
    Fill(RECT{rect.left, rect.top, rect.left + 1, rect.bottom - 1}, GetSysColor(COLOR_3DSHADOW));
}

void Canvas::Raised(const RECT& rect) {
    Frame(rect, GetSysColor(COLOR_3DSHADOW));
    Fill(RECT{rect.left, rect.top, rect.right - 1, rect.top + 1}, GetSysColor(COLOR_3DHILIGHT));
    Fill(RECT{rect.left, rect.top, rect.left + 1, rect.bottom - 1}, GetSysColor(COLOR_3DHILIGHT));
}

void Canvas::Image(const std::vector<COLORREF>& pixels, int width, POINT at) {
    // Guards the division; pixels that do not fill a last row are dropped, so 10 pixels at width 4
    // make two rows.
    if (width <= 0) return;
    const int height = static_cast<int>(pixels.size()) / width;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const COLORREF pixel = pixels[static_cast<std::size_t>(y * width + x)];
            if (pixel != CLR_INVALID)
                Fill(RECT{at.x + x, at.y + y, at.x + x + 1, at.y + y + 1}, pixel);
        }
}

void Canvas::Polygon(const std::vector<POINT>& corners, COLORREF color) {
    if (corners.size() < 3) return;
    int top = corners.front().y;
    int bottom = top;
    for (const POINT& corner : corners) {
        top = std::min<int>(top, corner.y);
        bottom = std::max<int>(bottom, corner.y);
    }
    // Each row of pixels by its middle: the spans between pairs of crossed edges.
    for (int y = top; y < bottom; ++y) {
        // Corners lie on whole numbers, so the middle never meets one. A level edge has both ends
        // on the same side and is not crossed, which also keeps b.y - a.y from being zero below.
        const double middle = y + 0.5;
        std::vector<double> crossings;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const POINT& a = corners[i];
            const POINT& b = corners[j];
            if ((a.y > middle) != (b.y > middle))
                crossings.push_back(a.x + (middle - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        // Edges come in corner order, but the spans need their crossings from left to right. A
        // closed outline is crossed an even number of times, so they pair up: a square from 0 to 4
        // gives 0 and 4 in each row, and pixels 0 to 3 are filled.
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
            Fill(RECT{static_cast<int>(std::lround(crossings[k])), y,
                      static_cast<int>(std::lround(crossings[k + 1])), y + 1},
                 color);
    }
}

void Canvas::Text(const std::wstring& text, const RECT& rect, const TextPlace& place,
                  const GlyphFont& font, COLORREF color) {
    const RECT box = InPicture(rect);
    const RECT clip = Intersection(box, m_clip);
    if (clip.left >= clip.right || clip.top >= clip.bottom) return;
    // Breaking and aligning use the whole box, not the clipped one, so a partly covered text keeps
    // its place. Marks go before measuring, so they take no width.
    const std::vector<std::wstring> lines = TextLines(place.prefix ? WithoutPrefixes(text) : text,
                                                      box.right - box.left, place.wrap, font);
    const int lineHeight = GlyphLineHeight(font);
    const int height = lineHeight * static_cast<int>(lines.size());
    // Text taller than the box starts above it: two lines of 13 in a box of 20 begin 3 pixels
    // higher, and the clip trims them.
    int top = place.middle ? box.top + (box.bottom - box.top - height) / 2 : box.top;
    for (const std::wstring& line : lines) {
        const int width = GlyphLineWidth(line, font);
        int x = box.left;
        if (place.align == TextPlace::Align::Center) x += (box.right - box.left - width) / 2;
        if (place.align == TextPlace::Align::Right) x = box.right - width;
        InkLine(*m_picture, clip, x, top + GlyphAscent(font), line, font, color);
        top += lineHeight;
    }
}

}  // namespace platform::ui
