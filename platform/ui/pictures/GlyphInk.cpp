#include "platform/ui/pictures/GlyphInk.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "platform/db/entities/TextMetrics.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/windows/Gdi.h"

namespace platform::ui {

namespace {

// The layer's face is wider than the shell's dialog font, by which templates are laid out in
// dialog units. Drawn at this share of its em, its average letter is as wide as the dialog
// font's, so a text takes as many dialog units in the picture as on a screen.
double FaceScale() {
    static const double scale = [] {
        // How Windows finds a font's base width: the letters of the Latin alphabet.
        const std::wstring alphabet = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        constexpr int kPoints = 8;
        const int width = MeasureTextAtEm(alphabet, MulDiv(kPoints, 96, 72)).cx;
        const SIZE base = DialogBaseUnits(L"MS Shell Dlg", kPoints);
        return width > 0 ? base.cx * static_cast<double>(alphabet.size()) / width : 1.0;
    }();
    return scale;
}

double DrawnEm(const GlyphFont& font) { return font.em * FaceScale(); }

// One face for every picture, used under a lock: FreeType faces are not thread-safe.
class Face {
public:
    Face() {
        if (FT_Init_FreeType(&m_library) != 0) throw std::runtime_error("FreeType did not start");
        if (FT_New_Face(m_library, platform::db::TextFontFile(), 0, &m_face) != 0) {
            FT_Done_FreeType(m_library);
            throw std::runtime_error(std::string("Cannot open the text font ") +
                                     platform::db::TextFontFile());
        }
    }
    ~Face() {
        FT_Done_Face(m_face);
        FT_Done_FreeType(m_library);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    int Ascent(const GlyphFont& font) {
        const std::lock_guard lock(m_mutex);
        return static_cast<int>(std::lround(static_cast<double>(m_face->ascender) * DrawnEm(font) /
                                            m_face->units_per_EM));
    }

    void Ink(Picture& picture, const RECT& clip, int x, int baseline, const std::wstring& text,
             const GlyphFont& font, COLORREF color) {
        const std::lock_guard lock(m_mutex);
        const auto em = static_cast<FT_F26Dot6>(std::lround(std::max(DrawnEm(font), 1.0) * 64));
        if (FT_Set_Char_Size(m_face, 0, em, 72, 72) != 0) return;
        // Unhinted advances, so that the ink spans what MeasureText says the text spans.
        double pen = x;
        for (const wchar_t ch : text) {
            if (FT_Load_Char(m_face, static_cast<FT_ULong>(ch), FT_LOAD_NO_HINTING) != 0) continue;
            FT_GlyphSlot slot = m_face->glyph;
            if (font.bold) FT_GlyphSlot_Embolden(slot);
            if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0)
                Copy(picture, clip, static_cast<int>(std::lround(pen)) + slot->bitmap_left,
                     baseline - slot->bitmap_top, slot->bitmap, color);
            pen += static_cast<double>(slot->linearHoriAdvance) / 65536.0;
        }
    }

private:
    static void Copy(Picture& picture, const RECT& clip, int left, int top, const FT_Bitmap& bitmap,
                     COLORREF color) {
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const int y = top + static_cast<int>(row);
            if (y < clip.top || y >= clip.bottom) continue;
            const unsigned char* coverage = bitmap.buffer + row * bitmap.pitch;
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const int x = left + static_cast<int>(column);
                if (x >= clip.left && x < clip.right) picture.Blend(x, y, color, coverage[column]);
            }
        }
    }

    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    std::mutex m_mutex;
};

Face& TheFace() {
    static Face face;
    return face;
}

}  // namespace

int GlyphAscent(const GlyphFont& font) { return TheFace().Ascent(font); }

int GlyphLineHeight(const GlyphFont& font) { return MeasureTextAtEm(L"", DrawnEm(font)).cy; }

int GlyphLineWidth(const std::wstring& text, const GlyphFont& font) {
    return MeasureTextAtEm(text, DrawnEm(font)).cx;
}

void InkLine(Picture& picture, const RECT& clip, int x, int baseline, const std::wstring& text,
             const GlyphFont& font, COLORREF color) {
    TheFace().Ink(picture, clip, x, baseline, text, font, color);
}

}  // namespace platform::ui
