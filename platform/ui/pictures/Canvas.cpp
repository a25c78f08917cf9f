#include "platform/ui/pictures/Canvas.h"

#include <algorithm>
#include <vector>

#include "platform/ui/windows/Gdi.h"

namespace platform::ui {

namespace {

RECT Intersection(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

// Lines as they are drawn: at line breaks and, when wrapping, between words.
std::vector<std::wstring> Lines(const std::wstring& text, int width, bool wrap,
                                const GlyphFont& font) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        std::wstring paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == L'\r') paragraph.pop_back();
        while (wrap && GlyphLineWidth(paragraph, font) > width) {
            std::size_t cut = paragraph.rfind(L' ');
            while (cut != std::wstring::npos && cut > 0 &&
                   GlyphLineWidth(paragraph.substr(0, cut), font) > width)
                cut = paragraph.rfind(L' ', cut - 1);
            if (cut == std::wstring::npos || cut == 0) break;
            lines.push_back(paragraph.substr(0, cut));
            paragraph.erase(0, cut + 1);
        }
        lines.push_back(paragraph);
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::wstring WithoutPrefixes(const std::wstring& text) {
    std::wstring shown;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == L'&' && at + 1 < text.size()) ++at;
        shown += text[at];
    }
    return shown;
}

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
    return Canvas(*m_picture, POINT{placed.left, placed.top}, Intersection(placed, m_clip));
}

void Canvas::Fill(const RECT& rect, COLORREF color) {
    const RECT area = Intersection(InPicture(rect), m_clip);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) m_picture->Blend(x, y, color, 255);
}

void Canvas::Frame(const RECT& rect, COLORREF color) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    Fill(RECT{rect.left, rect.top, rect.right, rect.top + 1}, color);
    Fill(RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
    Fill(RECT{rect.left, rect.top, rect.left + 1, rect.bottom}, color);
    Fill(RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, color);
}

void Canvas::Sunken(const RECT& rect) {
    Frame(rect, GetSysColor(COLOR_3DHILIGHT));
    Fill(RECT{rect.left, rect.top, rect.right - 1, rect.top + 1}, GetSysColor(COLOR_3DSHADOW));
    Fill(RECT{rect.left, rect.top, rect.left + 1, rect.bottom - 1}, GetSysColor(COLOR_3DSHADOW));
}

void Canvas::Raised(const RECT& rect) {
    Frame(rect, GetSysColor(COLOR_3DSHADOW));
    Fill(RECT{rect.left, rect.top, rect.right - 1, rect.top + 1}, GetSysColor(COLOR_3DHILIGHT));
    Fill(RECT{rect.left, rect.top, rect.left + 1, rect.bottom - 1}, GetSysColor(COLOR_3DHILIGHT));
}

void Canvas::Text(const std::wstring& text, const RECT& rect, const TextPlace& place,
                  const GlyphFont& font, COLORREF color) {
    const RECT box = InPicture(rect);
    const RECT clip = Intersection(box, m_clip);
    if (clip.left >= clip.right || clip.top >= clip.bottom) return;
    const std::vector<std::wstring> lines =
        Lines(place.prefix ? WithoutPrefixes(text) : text, box.right - box.left, place.wrap, font);
    const int lineHeight = GlyphLineHeight(font);
    const int height = lineHeight * static_cast<int>(lines.size());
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
