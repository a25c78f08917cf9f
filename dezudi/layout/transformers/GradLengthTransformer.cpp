/*
 * Draws a range as a line at each end with an incline line between them, and puts one text near
 * the top edge and one near the bottom, in the corners the incline leaves free. Draw makes the
 * lines first and then has PlaceGradTexts measure and place two scratch texts. The result of that
 * call decides whether those texts are used or both go into a note instead.
 */
#include "dezudi/layout/transformers/GradLengthTransformer.h"

#include "common/text/MathDefs.h"
#include "platform/db/entities/MText.h"

namespace {

// Between the texts and the cell's edges and end lines.
constexpr double kMargin = 1.25;
// A range no wider than this many text widths takes the texts as a note.
constexpr double kNarrowRatio = 1.5;

}  // namespace

void CGradLengthTransformer::Draw(const CellGradLengthInfo& record, CellObjectList& objects) {
    const double s1 = record.start;
    const double s2 = record.end;
    const double down = -cmnMathDefs::grad_90;
    AcGePoint2d p = CellPosition(s1, 0.0);
    // Both points start on the start line, p at the top edge and q at the bottom. The switch then
    // moves them: rising takes p to the top of the end line, falling takes q to its bottom, and
    // level brings both to half height.
    AcGePoint2d q = Offset(p, m_height, down);
    MakeLine(p, q, objects);
    switch (record.direction) {
        case CellGradLengthInfo::Rising:
            p = Offset(p, s2 - s1, 0.0);
            break;
        case CellGradLengthInfo::Falling:
            q = Offset(q, s2 - s1, 0.0);
            break;
        case CellGradLengthInfo::Level:
            p = Offset(Offset(p, s2 - s1, 0.0), m_height / 2.0, down);
            q = Offset(q, m_height / 2.0, cmnMathDefs::grad_90);
            break;
    }
    MakeLine(p, q, objects);
    // Has to follow the switch, which settles p and q. For a range from 0 to 40 in a cell 10 high,
    // each of the three directions gives the point 20 along and 5 down.
    const AcGePoint2d anchor = p + (q - p) / 2.0;
    MakeLine(CellPosition(s2, 0.0), CellPosition(s2, m_height), objects);

    AcDbMText lower;
    AcDbMText upper;
    SetDirection(lower, m_dirX);
    SetDirection(upper, m_dirX);
    // True means too narrow: the placed texts are dropped, and the note takes its rows straight
    // from the record.
    if (PlaceGradTexts(record, lower, upper)) {
        MakeNote({record.text1, record.text2}, anchor, objects);
    } else {
        MakeText(lower, false, objects);
        MakeText(upper, false, objects);
    }
}

// Places both texts even when it returns true, and one text that is too wide for the range is
// enough for that.
bool CGradLengthTransformer::PlaceGradTexts(const CellGradLengthInfo& record, AcDbMText& lower,
                                            AcDbMText& upper) const {
    const double s1 = record.start;
    const double s2 = record.end;
    const double middle = s1 + (s2 - s1) / 2.0;
    const int direction = record.direction;
    // An unknown incline centres the texts as a level one does.
    const auto byIncline = [&](double rising, double falling) {
        return direction == CellGradLengthInfo::Rising    ? rising
               : direction == CellGradLengthInfo::Falling ? falling
                                                          : middle;
    };
    double h = 0.0;
    double w = 0.0;
    lower.setContents(record.text2.GetString());
    Measure(lower, h, w);
    // For a text 20 wide, a range of 30 gives exactly 1.5 and counts as narrow, while one of 31
    // does not.
    bool narrow = (s2 - s1) / w <= kNarrowRatio;
    // The location is reckoned as the middle of the text, hence the half sizes. On a rising
    // incline ending at 100, in a cell 10 high, a text 20 wide and 2.5 high goes to 88.75 along
    // and 7.5 down.
    SetLocation(lower, CellPosition(byIncline(s2 - kMargin - w / 2.0, s1 + kMargin + w / 2.0),
                                    m_height - (kMargin + h / 2.0)));
    upper.setContents(record.text1.GetString());
    Measure(upper, h, w);
    narrow = narrow || (s2 - s1) / w <= kNarrowRatio;
    // The sides are swapped against the lower text: on a rising incline the upper text stands at
    // the start, on a falling one at the end.
    SetLocation(upper, CellPosition(byIncline(s1 + kMargin + w / 2.0, s2 - kMargin - w / 2.0),
                                    kMargin + h / 2.0));
    SetDirection(lower, m_dirX);
    SetDirection(upper, m_dirX);
    return narrow;
}
