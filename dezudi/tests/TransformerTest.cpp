/*
 * Checks where the objects made from cell records land. Apart from the refusal test, a record and
 * a style go to Lay(), which runs them through a CCell, and the returned texts, lines, blocks and
 * notes are compared with positions worked out by hand. Distances run along the cell's direction
 * from the base point and down from its top edge, so for a cell along x depths are subtracted from
 * kY. The order of the returned objects is part of what is checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "dezudi/layout/cells/Cell.h"
#include "dezudi/layout/content/HeadRecords.h"
#include "dezudi/layout/content/PointRecords.h"
#include "dezudi/layout/content/SpanRecords.h"
#include "dezudi/layout/objects/CellBlockRef.h"
#include "dezudi/layout/objects/CellNote.h"
#include "dezudi/layout/transformers/PointTransformers.h"
#include "dezudi/tests/LayoutTestSupport.h"

namespace {

using dezuditest::ExpectLine;
using dezuditest::ExpectPoint;
using dezuditest::TextOf;

// Texts are placed with the font's real widths, which PIL measures here independently.
constexpr double kWidthNear = 1e-9;
// The frame of every cell below: base point (100, 50) on the top edge, 200 along x, 10 down.
constexpr double kX = 100.0;
constexpr double kY = 50.0;
constexpr double kHeight = 10.0;
constexpr double kWidth = 200.0;
// The text height of the default text options.
constexpr double kText = 2.5;

// Where a text stands for the style's horizontal and vertical modes: along the cell and down.
struct Placement {
    int align;
    int position;
    double along;
    double depth;
};

class Transformers : public dbtest::DrawingTest {
protected:
    // Measured once, by the first test that asks: an oracle that cannot run fails that test
    // (a failure in a suite's set-up would only skip the suite).
    static double Width(const std::wstring& text) {
        // A text missing from this list makes at() throw, so a test with a new text has to add it
        // here. The widths hold for a height of kText only.
        static const std::map<std::wstring, std::pair<double, double>> widths =
            dezuditest::OracleExtents(
                kText, {"12", "12,5", "0,005", "0,0055", "L=2", "Уклон", "Длина", "Отметки"});
        return widths.at(text).first;
    }

    // The objects the record's transformer makes in the frame with the style.
    CellObjectList Lay(const CellObjectInfoPtr& record, const CellObjectStyle& style,
                       const AcGeVector2d& dirX = AcGeVector2d(1, 0)) {
        // Frame and action are set before the value is added, so that the objects are laid out in
        // that frame and carry that action. The list is returned by value and outlives the local
        // cell.
        CCell cell(dirX);
        cell.SetBasePnt(AcGePoint2d(kX, kY));
        cell.SetWidth(kWidth);
        cell.SetHeight(kHeight);
        cell.SetAction(dezudi::Create);
        cell.AddValue(record, style);
        return cell.GetObjects();
    }

    static CellObjectStyle Style(int align, int position, double rotation = 0.0) {
        CellObjectStyle style;
        style.align = align;
        style.position = position;
        style.textOpt.rotation = rotation;
        return style;
    }
};

TEST_F(Transformers, ARecordOfAnotherKindIsRefused) {
    // Driven directly, without a cell, so that the return value can be seen: a text record given
    // to the line transformer yields false and adds nothing to the list.
    CLineTransformer transformer;
    const CellObjectStyle style;
    transformer.SetContent(std::make_shared<CellTextInfo>(L"1", 4.0));
    transformer.SetFrame(style, AcGePoint2d(0, 0), kHeight, kWidth, AcGeVector2d(1, 0));
    CellObjectList objects;
    EXPECT_FALSE(transformer.Transform(objects));
    EXPECT_TRUE(objects.empty());
}

TEST_F(Transformers, ATextStandsByTheStylesEdgeNotItsOwn) {
    const struct {
        int position;
        double depth;
    } cases[] = {{dezudi::Top, 2.5}, {dezudi::Middle, 5.0}, {dezudi::Bottom, 7.5}};
    // The record says Top, but its offset of 2.5 is measured from the edge the style names: 2.5
    // down for Top, 10 - 2.5 = 7.5 for Bottom. Middle takes half the height and drops the offset.
    for (const auto& c : cases) {
        const auto record = std::make_shared<CellTextInfo>(
            L"12", dezudi::Point(40.0, dezudi::Top, 2.5), 45.0, true);
        const CellObjectList objects = Lay(record, Style(dezudi::Left, c.position));
        ASSERT_EQ(objects.size(), 1u);
        const CCellText& text = TextOf(objects[0]);
        ExpectPoint(text.GetPosition(), kX + 40.0, kY - c.depth);
        // The record's 45.0 and true leave no mark on the text.
        EXPECT_NEAR(text.GetAngle(), 0.0, 1e-9);
        EXPECT_FALSE(text.GetRotate());
        EXPECT_EQ(text.GetText(), L"12");
        EXPECT_EQ(text.ShowAction(), dezudi::Create);
        EXPECT_EQ(text.GetStyle().position, c.position);
    }
}

TEST_F(Transformers, LinePointsInTheMiddleIgnoreTheirOffsets) {
    // Unlike a text, a line keeps the modes of its own points: the style says Top, yet both ends
    // lie 5 down.
    const auto record = std::make_shared<CellLineInfo>(dezudi::Point(10.0, dezudi::Middle, 3.0),
                                                       dezudi::Point(30.0, dezudi::Middle, 7.0));
    const CellObjectList objects = Lay(record, Style(dezudi::Left, dezudi::Top));
    ASSERT_EQ(objects.size(), 1u);
    ExpectLine(objects[0], kX + 10.0, kY - 5.0, kX + 30.0, kY - 5.0);
}

TEST_F(Transformers, ABlockTurnsWithItsCell) {
    const auto record = std::make_shared<CellBlockRefInfo>(L"Опора", L"blocks.dxf",
                                                           dezudi::Point(20.0, dezudi::Bottom, 2.0),
                                                           30.0, AcGeScale2d(2.0, 2.0));
    // Bottom with an offset of 2 is 10 - 2 = 8 down the cell. As the cell runs along y, these 8
    // count in x and the 20 along it count in y; the cell's 90 degrees are added to the block's
    // 30.
    const CellObjectList objects = Lay(record, CellObjectStyle(), AcGeVector2d(0, 1));
    ASSERT_EQ(objects.size(), 1u);
    const auto& block = static_cast<const CCellBlockRef&>(*objects[0]);
    // Along y from the base point; down the cell is the +x side.
    ExpectPoint(block.GetPosition(), kX + 8.0, kY + 20.0);
    EXPECT_NEAR(block.GetAngle(), 120.0, 1e-9);
    EXPECT_EQ(block.GetBlockName(), L"Опора");
    EXPECT_DOUBLE_EQ(block.GetScale().sx, 2.0);
}

TEST_F(Transformers, AStationTextStandsBesideItsLineBySide) {
    // Comes to about 2.117, so the text stands at about 57.883 or 62.117. Half the text's height
    // enters here, not its width, so no measured width is needed.
    const double c = kText / 2.0 + 0.2 + 1.0 / 1.5;
    const struct {
        int align;
        double along;
    } cases[] = {{dezudi::Left, 60.0 - c}, {dezudi::Center, 60.0}, {dezudi::Right, 60.0 + c}};
    for (const auto& side : cases) {
        const auto record = std::make_shared<CellLineWithTextInfo>(L"ПК3", 60.0, dezudi::Center,
                                                                   0.2, dezudi::Bottom, 1.5);
        // The record's own Center and Bottom give way to the style, so the offset of 1.5 counts
        // from the top.
        const CellObjectList objects = Lay(record, Style(side.align, dezudi::Top));
        ASSERT_EQ(objects.size(), 2u);
        ExpectLine(objects[0], kX + 60.0, kY, kX + 60.0, kY - kHeight);
        ExpectPoint(TextOf(objects[1]).GetPosition(), kX + side.along, kY - 1.5);
    }
}

TEST_F(Transformers, ATextWithLinesJoinsItsEdgesToTheCells) {
    const CellObjectList objects =
        Lay(std::make_shared<CellTextWithLinesInfo>(L"12", 30.0), Style(dezudi::Left, 0));
    ASSERT_EQ(objects.size(), 3u);
    ExpectPoint(TextOf(objects[0]).GetPosition(), kX + 30.0, kY - 5.0);
    // The text's centre is 5 down, so the lines run from 3.75 up to the top edge and from 6.25
    // down to the bottom one.
    const double half = kText / 2.0;
    ExpectLine(objects[1], kX + 30.0, kY - 5.0 + half, kX + 30.0, kY);
    ExpectLine(objects[2], kX + 30.0, kY - 5.0 - half, kX + 30.0, kY - kHeight);
}

TEST_F(Transformers, ATurnedTextWithLinesLeavesHalfItsWidthFree) {
    const CellObjectList objects =
        Lay(std::make_shared<CellTextWithLinesInfo>(L"12", 30.0), Style(dezudi::Left, 0, 90.0));
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_NEAR(TextOf(objects[0]).GetAngle(), 90.0, 1e-9);
    // Turned by 90 degrees, the text reaches up and down by half its width instead of half its
    // height.
    const double half = Width(L"12") / 2.0;
    ExpectLine(objects[1], kX + 30.0, kY - 5.0 + half, kX + 30.0, kY, kWidthNear);
    ExpectLine(objects[2], kX + 30.0, kY - 5.0 - half, kX + 30.0, kY - kHeight, kWidthNear);
}

TEST_F(Transformers, ATallTextWithLinesStandsAlone) {
    CellObjectStyle style = Style(dezudi::Left, 0);
    // Half of this text is 6, more than the 5 between centre and edge, so there is no room for a
    // line on either side.
    style.textOpt.height = 12.0;
    const CellObjectList objects = Lay(std::make_shared<CellTextWithLinesInfo>(L"12", 30.0), style);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->GetType(), dezudi::Text);
}

TEST_F(Transformers, ARangeTextSitsBetweenItsLinesByTheStylesModes) {
    const double h = kText;
    // For Top and Bottom the record's 1.0 separates the text from the edge: 1 + 1.25 = 2.25 and 10
    // - 1.25 - 1 = 7.75 down. The centred modes use no margin and give the midpoint of 20 and 120
    // and half the height.
    const Placement cases[] = {
        {dezudi::Left, dezudi::Top, 20.0 + 3.0, 1.0 + h / 2.0},
        {dezudi::Center, dezudi::Middle, 70.0, 5.0},
        {dezudi::Right, dezudi::Bottom, 120.0 - 3.0, kHeight - h / 2.0 - 1.0}};
    for (const auto& c : cases) {
        const auto record = std::make_shared<CellLinesWithTextInfo>(L"12", 20.0, 120.0, 1.0, true);
        const CellObjectList objects = Lay(record, Style(c.align, c.position));
        ASSERT_EQ(objects.size(), 3u);
        ExpectPoint(TextOf(objects[0]).GetPosition(), kX + c.along, kY - c.depth);
        EXPECT_TRUE(TextOf(objects[0]).GetRotate());
        ExpectLine(objects[1], kX + 20.0, kY, kX + 20.0, kY - kHeight);
        ExpectLine(objects[2], kX + 120.0, kY, kX + 120.0, kY - kHeight);
    }
}

TEST_F(Transformers, ARangeAlongTheYAxisLiesOnTheRightOfTheBasePoint) {
    const auto record = std::make_shared<CellLinesWithTextInfo>(L"12", 20.0, 120.0);
    // The direction has length 3, but distances are not scaled by it: 70 along stays 70. Depth
    // runs towards +x, so the lines at 20 and 120 are horizontal and 10 long.
    const CellObjectList objects =
        Lay(record, Style(dezudi::Center, dezudi::Middle), AcGeVector2d(0, 3));
    ASSERT_EQ(objects.size(), 3u);
    ExpectPoint(TextOf(objects[0]).GetPosition(), kX + 5.0, kY + 70.0);
    ExpectLine(objects[1], kX, kY + 20.0, kX + kHeight, kY + 20.0);
    ExpectLine(objects[2], kX, kY + 120.0, kX + kHeight, kY + 120.0);
}

TEST_F(Transformers, LengthAndInclineTextsTakeTheCornersTheInclineLeavesOpen) {
    const double wUpper = Width(L"12,5");
    const double wLower = Width(L"0,005");
    const double m = 1.25 + kText / 2.0;
    const struct {
        CellGradLengthInfo::GRAD_TYPE direction;
        AcGePoint2d from;
        AcGePoint2d to;
        double lowerAlong;
        double upperAlong;
        double lowerDepth;
    } cases[] = {{CellGradLengthInfo::Rising,
                  {kX + 120, kY},
                  {kX + 20, kY - kHeight},
                  120.0 - 1.25 - wLower / 2.0,
                  20.0 + 1.25 + wUpper / 2.0,
                  kHeight - m},
                 {CellGradLengthInfo::Falling,
                  {kX + 20, kY},
                  {kX + 120, kY - kHeight},
                  20.0 + 1.25 + wLower / 2.0,
                  120.0 - 1.25 - wUpper / 2.0,
                  kHeight - m},
                 {CellGradLengthInfo::Level,
                  {kX + 120, kY - 5},
                  {kX + 20, kY - 5},
                  70.0,
                  70.0,
                  kHeight - m}};
    // A rising line runs from bottom left to top right, which leaves the upper left to the length
    // and the lower right to the incline; a falling one mirrors this, and a level one lies at half
    // height with both texts centred at 70. The record's four values of 9.0 have no influence on
    // these positions.
    for (const auto& c : cases) {
        const auto record = std::make_shared<CellGradLengthInfo>(20.0, 120.0, L"12,5", L"0,005",
                                                                 c.direction, 9.0, 9.0, 9.0, 9.0);
        const CellObjectList objects = Lay(record, CellObjectStyle());
        ASSERT_EQ(objects.size(), 5u) << c.direction;
        ExpectLine(objects[0], kX + 20, kY, kX + 20, kY - kHeight);
        ExpectLine(objects[1], c.from.x, c.from.y, c.to.x, c.to.y);
        ExpectLine(objects[2], kX + 120, kY, kX + 120, kY - kHeight);
        // The lower text comes before the upper one, the reverse of their order in the record.
        EXPECT_EQ(TextOf(objects[3]).GetText(), L"0,005");
        ExpectPoint(TextOf(objects[3]).GetPosition(), kX + c.lowerAlong, kY - c.lowerDepth,
                    kWidthNear);
        EXPECT_EQ(TextOf(objects[4]).GetText(), L"12,5");
        ExpectPoint(TextOf(objects[4]).GetPosition(), kX + c.upperAlong, kY - m, kWidthNear);
    }
}

TEST_F(Transformers, ANarrowLengthAndInclineShowsOneNote) {
    const double wLower = Width(L"0,0055");
    // The limit used below is taken from the lower text; this makes sure that it is the wider of
    // the two.
    ASSERT_LT(Width(L"L=2"), wLower);
    const double s1 = 40.0;
    // Just inside and just outside a span of one and a half lower text widths.
    for (const double span : {1.5 * wLower - 1e-9, 1.5 * wLower + 1e-6}) {
        const auto record = std::make_shared<CellGradLengthInfo>(s1, s1 + span, L"L=2", L"0,0055",
                                                                 CellGradLengthInfo::Rising);
        const CellObjectList objects = Lay(record, CellObjectStyle());
        const bool narrow = span < 1.5 * wLower;
        // When narrow, one note takes the place of both texts, while the three lines stay.
        ASSERT_EQ(objects.size(), narrow ? 4u : 5u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(objects[i]->GetType(), dezudi::Line);
        if (!narrow) continue;
        ASSERT_EQ(objects[3]->GetType(), dezudi::Note);
        const auto& note = static_cast<const CCellNote&>(*objects[3]);
        ASSERT_EQ(note.GetTexts().size(), 2u);
        EXPECT_EQ(note.GetTexts()[0], L"L=2");
        EXPECT_EQ(note.GetTexts()[1], L"0,0055");
        ExpectPoint(note.GetBasePoint(), kX + s1 + span / 2.0, kY - kHeight / 2.0);
        ExpectPoint(AcGePoint2d::kOrigin + note.GetDirX(), 1.0, 0.0);
        EXPECT_EQ(note.ShowAction(), dezudi::Create);
    }
}

// A head text flows from its start: centred or on the right, it still lies inside its cell.
TEST_F(Transformers, AHeadTextFollowsTheStylesModesAndTheCellsDirection) {
    const double h = kText;
    const double w = Width(L"Отметки");
    // The position is the start of the text, not its centre, so on the right it is 200 - 1.5 - w.
    // The margin of 1.5 drops out when centred, and vertically the text touches the edge, with its
    // middle 1.25 or 8.75 down.
    const Placement cases[] = {
        {dezudi::Left, dezudi::Middle, 1.5, 5.0},
        {dezudi::Right, dezudi::Top, kWidth - 1.5 - w, h / 2.0},
        {dezudi::Center, dezudi::Bottom, (kWidth - w) / 2.0, kHeight - h / 2.0}};
    for (const auto& c : cases) {
        const auto record = std::make_shared<CellHeadInfo>(L"Отметки", dezudi::Right, 1.5);
        const CellObjectList objects = Lay(record, Style(c.align, c.position, 45.0));
        ASSERT_EQ(objects.size(), 1u);
        ExpectPoint(TextOf(objects[0]).GetPosition(), kX + c.along, kY - c.depth);
        // The style's 45 degrees are not applied to a head text.
        EXPECT_NEAR(TextOf(objects[0]).GetAngle(), 0.0, 1e-9);
    }
}

TEST_F(Transformers, AHeadOfLengthAndInclineSplitsItsTitlesByTheDiagonal) {
    const auto record = std::make_shared<CellHeadGradLengthInfo>(L"Длина", L"Уклон", 1.0, 0.5);
    const CellObjectList objects = Lay(record, CellObjectStyle());
    ASSERT_EQ(objects.size(), 3u);
    // The titles are placed by their centres, 0.5 + 1.25 = 1.75 from the nearer horizontal edge:
    // the incline title 8.25 down on the left, the length title 1.75 down on the right. The
    // diagonal from top left to bottom right passes between them.
    const double m = 0.5 + kText / 2.0;
    EXPECT_EQ(TextOf(objects[0]).GetText(), L"Уклон");
    ExpectPoint(TextOf(objects[0]).GetPosition(), kX + 1.0 + Width(L"Уклон") / 2.0,
                kY - (kHeight - m), kWidthNear);
    EXPECT_EQ(TextOf(objects[1]).GetText(), L"Длина");
    ExpectPoint(TextOf(objects[1]).GetPosition(), kX + kWidth - 1.0 - Width(L"Длина") / 2.0, kY - m,
                kWidthNear);
    ExpectLine(objects[2], kX, kY, kX + kWidth, kY - kHeight);
}

TEST_F(Transformers, CrossLinesWithoutATextAreSixLines) {
    const auto record =
        std::make_shared<CellSemiCrossLinesWithTextInfo>(L"", 20.0, 60.0, 0.0, 2.0, false);
    const CellObjectList objects = Lay(record, CellObjectStyle());
    ASSERT_EQ(objects.size(), 6u);
    ExpectLine(objects[0], kX + 20, kY, kX + 20, kY - kHeight);
    ExpectLine(objects[1], kX + 60, kY, kX + 60, kY - kHeight);
    // The four short strokes start in the corners and follow the diagonals between the two lines
    // for a length of 2. The diagonal is about 41.23, so dx is about 1.94 and dy about 0.485.
    const double diagonal = std::hypot(40.0, kHeight);
    const double dx = 2.0 * 40.0 / diagonal;
    const double dy = 2.0 * kHeight / diagonal;
    ExpectLine(objects[2], kX + 20, kY, kX + 20 + dx, kY - dy);
    ExpectLine(objects[3], kX + 20, kY - kHeight, kX + 20 + dx, kY - kHeight + dy);
    ExpectLine(objects[4], kX + 60, kY, kX + 60 - dx, kY - dy);
    ExpectLine(objects[5], kX + 60, kY - kHeight, kX + 60 - dx, kY - kHeight + dy);
}

TEST_F(Transformers, ACrossLinesTextStandsAUnitLower) {
    const auto record =
        std::make_shared<CellSemiCrossLinesWithTextInfo>(L"12", 20.0, 60.0, 0.0, 2.0, true);
    const CellObjectList objects = Lay(record, Style(dezudi::Center, dezudi::Middle));
    ASSERT_EQ(objects.size(), 7u);
    // The text adds one object to the six lines and comes first. Middle means (10 - 2.5) / 2 + 1 =
    // 4.75 down here, not the 5 of a range text.
    ExpectPoint(TextOf(objects[0]).GetPosition(), kX + 40.0, kY - ((kHeight - kText) / 2.0 + 1.0));
    EXPECT_TRUE(TextOf(objects[0]).GetRotate());
}

TEST_F(Transformers, HalfLinesAsHighAsTheCellSpanIt) {
    const auto record =
        std::make_shared<CellSemiLinesWithTextInfo>(L"12", 20.0, 60.0, 0.0, kHeight, false);
    const CellObjectList objects = Lay(record, CellObjectStyle());
    ASSERT_EQ(objects.size(), 3u);
    ExpectLine(objects[1], kX + 20, kY, kX + 20, kY - kHeight);
    ExpectLine(objects[2], kX + 60, kY, kX + 60, kY - kHeight);
    const auto shorter =
        std::make_shared<CellSemiLinesWithTextInfo>(L"12", 20.0, 60.0, 0.0, 3.0, false);
    // Shorter lines stand on the bottom edge: with a height of 3 they begin 10 - 3 = 7 down. The
    // list is a temporary, valid until the end of this statement.
    ExpectLine(Lay(shorter, CellObjectStyle())[1], kX + 20, kY - 7.0, kX + 20, kY - kHeight);
}

}  // namespace
