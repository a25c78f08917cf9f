/*
 * Measures a line of text from glyph metrics that FreeType reads out of one font file. MeasureLine
 * hands each request to a single Font shared by the whole process, which sums advances and tracks
 * ink in font units, then scales the totals to the text height. Glyphs are cached on first use, so
 * the lock covers the cache as well as the face.
 */
#include "platform/db/entities/TextMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace platform::db {

namespace {

struct Glyph {
    long advance = 0;
    long yMin = 0;
    long yMax = 0;
};

// The face is opened once and read under a lock: FreeType faces are not thread-safe.
class Font {
public:
    // A constructor that throws gets no destructor call, so the library is released by hand when
    // the face fails to open.
    Font() {
        if (FT_Init_FreeType(&m_library) != 0) throw std::runtime_error("FreeType did not start");
        if (FT_New_Face(m_library, TextFontFile(), 0, &m_face) != 0) {
            FT_Done_FreeType(m_library);
            throw std::runtime_error(std::string("Cannot open the text font ") + TextFontFile());
        }
        m_capHeight = glyph(L'H').yMax;
        // Keeps the divisor in measure() positive when the capital H yields no height.
        if (m_capHeight <= 0) m_capHeight = m_face->units_per_EM;
    }
    ~Font() {
        FT_Done_Face(m_face);
        FT_Done_FreeType(m_library);
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    LineMetrics measure(const std::wstring& text, double height, double widthFactor) {
        const std::lock_guard lock(m_mutex);
        long advance = 0;
        // Starting from 0 keeps bottom at or below the baseline and top at or above it; an empty
        // text measures 0 throughout.
        long yMin = 0;
        long yMax = 0;
        for (wchar_t c : text) {
            const Glyph& g = glyph(c);
            advance += g.advance;
            yMin = std::min(yMin, g.yMin);
            yMax = std::max(yMax, g.yMax);
        }
        // With a capital height of 700 units, a text height of 3.5 gives a scale of 0.005; an
        // advance of 1400 at width factor 0.8 then measures 5.6.
        const double scale = height / static_cast<double>(m_capHeight);
        return {static_cast<double>(advance) * scale * widthFactor,
                static_cast<double>(yMin) * scale, static_cast<double>(yMax) * scale};
    }

private:
    // In font units; a character the font lacks measures as its missing-glyph box.
    const Glyph& glyph(wchar_t c) {
        auto found = m_glyphs.find(c);
        if (found != m_glyphs.end()) return found->second;
        Glyph g;
        const FT_UInt index = FT_Get_Char_Index(m_face, static_cast<FT_ULong>(c));
        if (FT_Load_Glyph(m_face, index, FT_LOAD_NO_SCALE) == 0) {
            g.advance = m_face->glyph->metrics.horiAdvance;
            g.yMax = m_face->glyph->metrics.horiBearingY;
            g.yMin = g.yMax - m_face->glyph->metrics.height;
        }
        // A glyph that fails to load is cached too, with zero metrics. Map references stay valid
        // as later glyphs are added.
        return m_glyphs.emplace(c, g).first->second;
    }

    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    long m_capHeight = 0;
    std::map<wchar_t, Glyph> m_glyphs;
    std::mutex m_mutex;
};

// Built on the first call, which the language serialises between threads. If the constructor
// throws, the next call tries again.
Font& TheFont() {
    static Font font;
    return font;
}

}  // namespace

const char* TextFontFile() { return KEST_TEXT_FONT_FILE; }

LineMetrics MeasureLine(const std::wstring& text, double height, double widthFactor) {
    return TheFont().measure(text, height, widthFactor);
}

}  // namespace platform::db
