/*
 * Checks the content records as plain values: the kind that a constructor stamps on a record, the
 * defaults that a shorter argument list leaves in place, and the order in which setters and
 * getters pass their data. The tests build their own records and share no state, so they can run
 * in any order. The last test turns from the records to dezudi::Point, which makes a depth within
 * a cell out of an edge and an offset.
 */
#include <gtest/gtest.h>

#include "dezudi/layout/content/HeadRecords.h"
#include "dezudi/layout/content/PointRecords.h"
#include "dezudi/layout/content/SpanRecords.h"

namespace {

TEST(ContentRecords, EachRecordCarriesItsKind) {
    const dezudi::Point place;
    // The pair holds its record by value as the base type, so each derived record is cut down to
    // its CellObjectInfo part here. GetType still has to answer correctly, which means the kind
    // must be stored in the base by the constructor; a kind supplied only by an override in the
    // derived class would be lost.
    const std::pair<CellObjectInfo, dezudi::Type> cases[] = {
        {CellTextInfo(L"a", 1.0), dezudi::Text},
        {CellLineInfo(place, place), dezudi::Line},
        {CellBlockRefInfo(L"b", L"p", place, 0.0, AcGeScale2d(1.0)), dezudi::BlockRef},
        {CellLineWithTextInfo(L"a", 1.0, dezudi::Left, 0.0, dezudi::Top, 0.0),
         dezudi::LineWithText},
        {CellTextWithLinesInfo(L"a", 1.0), dezudi::TextWithLines},
        {CellLinesWithTextInfo(L"a", 1.0, 2.0), dezudi::LinesWithText},
        {CellGradLengthInfo(1.0, 2.0, L"a", L"b", CellGradLengthInfo::Level), dezudi::GradLength},
        {CellHeadInfo(L"a", dezudi::Left, 1.0), dezudi::Head},
        {CellHeadInfo(L"a", dezudi::Left, 1.0, dezudi::UnfoldedPlan), dezudi::UnfoldedPlan},
        {CellHeadGradLengthInfo(L"a", L"b", 1.0, 1.0), dezudi::HeadGradLength},
        {CellSemiCrossLinesWithTextInfo(L"a", 1.0, 2.0, 0.0, 1.0, false),
         dezudi::SemiCrossLinesWithText},
        {CellSemiLinesWithTextInfo(L"a", 1.0, 2.0, 0.0, 1.0, false), dezudi::SemiLinesWithText}};
    for (const auto& [record, kind] : cases) EXPECT_EQ(record.GetType(), kind);
}

TEST(ContentRecords, LinesWithTextGiveTheirDataInTheGettersOrder) {
    // The constructor takes start, end and then the text offset, while GetCellData hands back the
    // offset before start and end. The three numbers differ so that a swap between any two of them
    // shows.
    const CellLinesWithTextInfo record(L"Текст", 10.0, 20.0, 1.5, true);
    CString text;
    double offset = 0.0;
    double start = 0.0;
    double end = 0.0;
    bool rotate = false;
    record.GetCellData(text, offset, start, end, rotate);
    EXPECT_EQ(text, L"Текст");
    EXPECT_DOUBLE_EQ(offset, 1.5);
    EXPECT_DOUBLE_EQ(start, 10.0);
    EXPECT_DOUBLE_EQ(end, 20.0);
    EXPECT_TRUE(rotate);
}

TEST(ContentRecords, TheShortFormsTakeTheirDefinedDefaults) {
    const CellGradLengthInfo grad(0.0, 10.0, L"1", L"2", CellGradLengthInfo::Rising);
    // The four offsets are left out of the call above and all fall back to 2.0.
    for (double offset : {grad.offset1X, grad.offset1Y, grad.offset2X, grad.offset2Y})
        EXPECT_DOUBLE_EQ(offset, 2.0);

    const CellTextWithLinesInfo withLines(L"a", 4.0);
    EXPECT_EQ(withLines.verticalMode, dezudi::Middle);
    EXPECT_DOUBLE_EQ(withLines.verticalOffset, 1.0);

    const CellTextInfo text(L"a", 4.0);
    EXPECT_FALSE(text.GetAutoRotate());
    EXPECT_DOUBLE_EQ(text.GetAngle(), 0.0);
    EXPECT_EQ(text.GetPoint().mode, dezudi::Middle);
    // The default offset of 1.0 has no effect on DepthIn while the mode is Middle; it begins to
    // count once the mode becomes Top or Bottom.
    EXPECT_DOUBLE_EQ(text.GetPoint().offset, 1.0);

    const CellLinesWithTextInfo lines(L"a", 30.0, 40.0);
    EXPECT_DOUBLE_EQ(lines.textOffset, 0.0);
    EXPECT_FALSE(lines.autoRotate);
}

TEST(ContentRecords, ACopiedHeadKeepsTheVerticalModeNothingElseSets) {
    CellHeadInfo head(L"Отметки", dezudi::Right, 2.0);
    // The constructor call has no argument for the vertical mode, so it is set on the field. A
    // copy constructor or assignment that rebuilt the record from constructor arguments alone
    // would lose it.
    head.verticalMode = dezudi::Bottom;
    const CellHeadInfo copy = head;
    EXPECT_EQ(copy.verticalMode, dezudi::Bottom);
    EXPECT_EQ(copy.horizontalMode, dezudi::Right);
    // Starts with other text, side and offset, so the checks below can pass only if the assignment
    // replaces what was there.
    CellHeadInfo assigned(L"", dezudi::Left, 0.0);
    assigned = head;
    EXPECT_EQ(assigned.verticalMode, dezudi::Bottom);
    EXPECT_EQ(assigned.text, L"Отметки");
}

TEST(ContentRecords, SetAndGetKeepTheirOrder) {
    CellGradLengthInfo grad(0.0, 0.0, L"", L"", CellGradLengthInfo::Level);
    grad.SetCellData(1.0, 2.0, L"верх", L"низ", CellGradLengthInfo::Falling, 3.0, 4.0, 5.0, 6.0);
    double values[6] = {};
    CString upper;
    CString lower;
    CellGradLengthInfo::GRAD_TYPE direction = CellGradLengthInfo::Level;
    // The getter uses the setter's order: start and end, the two texts, the direction, then the
    // four offsets. The numbers 1 to 6 therefore land in values[0] to values[5], and values[i]
    // must equal i + 1; two swapped arguments would break that.
    grad.GetCellData(values[0], values[1], upper, lower, direction, values[2], values[3], values[4],
                     values[5]);
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(values[i], i + 1.0);
    EXPECT_EQ(upper, L"верх");
    EXPECT_EQ(lower, L"низ");
    EXPECT_EQ(direction, CellGradLengthInfo::Falling);

    CellSemiLinesWithTextInfo semi(L"", 0.0, 0.0, 0.0, 0.0, false);
    semi.SetCellData(L"т", 1.0, 2.0, 3.0, 4.0, true);
    EXPECT_DOUBLE_EQ(semi.textOffset, 1.0);
    EXPECT_DOUBLE_EQ(semi.start, 2.0);
    EXPECT_DOUBLE_EQ(semi.end, 3.0);
    EXPECT_DOUBLE_EQ(semi.lineLength, 4.0);
    EXPECT_TRUE(semi.autoRotate);
}

TEST(ContentRecords, APlaceLiesByTheEdgeItIsMeasuredFrom) {
    const struct {
        int mode;
        double offset;
        double depth;
    } cases[] = {{dezudi::Top, 2.0, 2.0},
                 {dezudi::Middle, 2.0, 5.0},
                 {dezudi::Middle, 7.0, 5.0},
                 {dezudi::Bottom, 2.0, 8.0},
                 {7, 2.0, 2.0}};
    for (const auto& c : cases) {
        const dezudi::Point point(0.0, static_cast<dezudi::VerticalMode>(c.mode), c.offset);
        EXPECT_DOUBLE_EQ(point.DepthIn(10.0), c.depth) << c.mode;
    }
    const dezudi::Point initial;
    EXPECT_EQ(initial.mode, dezudi::Middle);
    EXPECT_DOUBLE_EQ(initial.x, 0.0);
}

}  // namespace
