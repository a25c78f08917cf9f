/*
 * Works out where a text stands in its cell. The span and head methods set the contents, measure
 * the text and let ByMode pick one of three positions in each direction; the size has to come
 * first because the positions are derived from it. PlaceLineText only computes a station beside
 * the line and leaves the rest to PlaceText.
 */
#include "dezudi/layout/transformers/Controler.h"
#include "platform/db/entities/MText.h"

namespace {

// The margin between a range's line and its text placed at that line.
constexpr double kSpanMargin = 3.0;

}  // namespace

bool Controler::PlaceText(AcDbMText& text, const CString& contents, double s, int verticalMode,
                          double offset) const {
    text.setContents(contents.GetString());
    if (!SetDirection(text, m_dirY)) return false;
    const double d = dezudi::DepthIn(m_height, verticalMode, offset);
    double h = 0.0;
    double w = 0.0;
    if (!Measure(text, h, w)) return false;
    return SetLocation(text, CellPosition(s, d));
}

bool Controler::PlaceLineText(AcDbMText& text, const CString& contents, double s, double gap,
                              double offset) const {
    const CMTextOptItem& options = Style().textOpt;
    // The text runs across the cell like the line, so half its height, not its width, keeps it
    // clear: height 3, gap 1 and backgroundScale 1.5 give 1.5 + 1 + 1 = 3.5, and a line at 20
    // offers 16.5, 20 or 23.5.
    const double c = options.height / 2.0 + gap + options.backgroundScale / 1.5;
    return PlaceText(text, contents, ByMode(StyleHorizontalMode(), s - c, s, s + c),
                     StyleVerticalMode(), offset);
}

bool Controler::PlaceSpanText(AcDbMText& text, const CString& contents, double offset, double s1,
                              double s2) const {
    text.setContents(contents.GetString());
    SetDirection(text, m_dirX);
    double h = 0.0;
    double w = 0.0;
    if (!Measure(text, h, w)) return false;
    // A range from 10 to 50 offers 13, 30 or 47.
    const double along =
        ByMode(StyleHorizontalMode(), s1 + kSpanMargin, s1 + (s2 - s1) / 2.0, s2 - kSpanMargin);
    // A text 4 high with offset 1 in a cell 20 high gets depth 3, 10 or 17; the middle one ignores
    // the offset.
    const double d =
        ByMode(StyleVerticalMode(), offset + h / 2.0, m_height / 2.0, m_height - h / 2.0 - offset);
    return SetLocation(text, CellPosition(along, d));
}

bool Controler::PlaceCrossSpanText(AcDbMText& text, const CString& contents, double offset,
                                   double s1, double s2) const {
    text.setContents(contents.GetString());
    SetDirection(text, m_dirX);
    double h = 0.0;
    double w = 0.0;
    if (!Measure(text, h, w)) return false;
    // The ends are used without kSpanMargin here: 10 to 50 offers 10, 30 or 50.
    const double along = ByMode(StyleHorizontalMode(), s1, s1 + (s2 - s1) / 2.0, s2);
    const double d = ByMode(StyleVerticalMode(), offset + h / 2.0, (m_height - h) / 2.0,
                            m_height - h / 2.0 - offset);
    return SetLocation(text, CellPosition(along, d + 1.0));
}

bool Controler::PlaceHeadText(AcDbMText& text, const CString& contents, double offset) const {
    text.setContents(contents.GetString());
    double h = 0.0;
    double w = 0.0;
    Measure(text, h, w);
    // The head's texts flow from their start: a centred or right one starts that much before
    // its mark, or it would run over the cell's border.
    const double along =
        ByMode(StyleHorizontalMode(), offset, (m_width - w) / 2.0, m_width - offset - w);
    // The offset counts only along the cell; a text 4 high in a cell 20 high gets depth 2, 10 or
    // 18.
    const double d = ByMode(StyleVerticalMode(), h / 2.0, m_height / 2.0, m_height - h / 2.0);
    if (!SetLocation(text, CellPosition(along, d))) return false;
    return SetDirection(text, m_dirX);
}
