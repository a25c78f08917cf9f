/*
 * Checks how texts are measured and laid out, from single lines up to whole text entities.
 * Expected values come from the advances and ink of one font, so most sizes can be worked out by
 * hand as units times height over the cap height of 1493. The line measurements come first, and
 * the extents of AcDbText, the wrapping and the box of AcDbMText are then tested against the same
 * numbers. Format codes, refused values, and scaling with a transformation are covered as well.
 */
#include <gtest/gtest.h>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/MText.h"
#include "platform/db/entities/MTextLayout.h"
#include "platform/db/entities/Text.h"
#include "platform/db/entities/TextMetrics.h"
#include "platform/db/testing/DbTestSupport.h"

namespace {

using platform::db::MeasureLine;

// Advances and ink of the shipped font (DejaVu Sans, 2048 units to the em), in font units;
// its capital H stands 1493 units tall, so at a height of 1493 a unit is a unit.
constexpr double kCap = 1493.0;

struct LineCase {
    const wchar_t* text;
    double advances;  // sum of the glyphs' advances
    // The lowest and highest ink measured from the baseline, so a negative bottom lies below it.
    double bottom;
    double top;
};

// GoogleTest finds this overload through the argument's type and prints the text in reports
// instead of the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << '"' << platform::WideToUtf8(c.text) << '"';
}

class LineWidth : public testing::TestWithParam<LineCase> {};

TEST_P(LineWidth, IsTheSumOfTheFontsAdvancesScaledToTheCapHeight) {
    const LineCase& c = GetParam();
    const platform::db::LineMetrics atCap = MeasureLine(c.text, kCap);
    EXPECT_DOUBLE_EQ(atCap.width, c.advances);
    EXPECT_DOUBLE_EQ(atCap.bottom, c.bottom);
    EXPECT_DOUBLE_EQ(atCap.top, c.top);
    // The last argument stretches widths but not heights. H comes to 1540 x 2.5 / 1493 x 0.8,
    // about 2.063 wide, and its top stays at exactly 2.5.
    const platform::db::LineMetrics small = MeasureLine(c.text, 2.5, 0.8);
    EXPECT_DOUBLE_EQ(small.width, c.advances * 2.5 / kCap * 0.8);
    EXPECT_DOUBLE_EQ(small.top, c.top * 2.5 / kCap);
}

// The capital H reaches just from 0 to 1493, while the round letters of Hello dip to -29 and its
// tall ones rise above the capitals. Spaces advance the line but leave no ink, so their bottom and
// top are 0, as for the empty string.
INSTANTIATE_TEST_SUITE_P(
    Strings, LineWidth,
    testing::Values(LineCase{L"H", 1540, 0, 1493},
                    LineCase{L"Hello", 1540 + 1260 + 569 + 569 + 1253, -29, 1556},
                    LineCase{L"Ду 100", 1600 + 1212 + 651 + 3 * 1303, -426, 1520},
                    LineCase{L"  ", 2 * 651, 0, 0}, LineCase{L"", 0, 0, 0}));

// Compares two widths without any font numbers; in a font with equal advances the two strings
// would be equally wide.
TEST(LineWidth, OfAWiderGlyphIsWider) {
    EXPECT_GT(MeasureLine(L"WWW", 1).width, MeasureLine(L"iii", 1).width);
}

class TextExtents : public dbtest::DrawingTest {};

TEST_F(TextExtents, SpanTheMeasuredAdvancesAndInk) {
    AcDbText text(AcGePoint3d(10, 20, 0), L"Hello", AcDbObjectId::kNull, 2.5);
    AcDbExtents box;
    ASSERT_EQ(text.getGeomExtents(box), Acad::eOk);
    // The box runs sideways from the insertion point by the sum of the advances, and up and down
    // by the ink. For Hello at height 2.5 the right side is 10 + 5191 x 2.5 / 1493, about 18.692.
    const double unit = 2.5 / kCap;
    EXPECT_NEAR(box.minPoint().x, 10, 1e-12);
    EXPECT_NEAR(box.maxPoint().x, 10 + 5191 * unit, 1e-12);
    EXPECT_NEAR(box.minPoint().y, 20 - 29 * unit, 1e-12);
    EXPECT_NEAR(box.maxPoint().y, 20 + 1556 * unit, 1e-12);
}

TEST_F(TextExtents, OfARightAlignedTextEndAtItsAlignmentPoint) {
    AcDbText text(AcGePoint3d(0, 0, 0), L"H", AcDbObjectId::kNull, kCap);
    ASSERT_EQ(text.setHorizontalMode(AcDb::kTextRight), Acad::eOk);
    ASSERT_EQ(text.setAlignmentPoint(AcGePoint3d(5000, 0, 0)), Acad::eOk);
    // Called after the mode and the alignment point are set, since it works out the position from
    // them: at cap height H is 1540 wide, so the text starts at 5000 - 1540 = 3460.
    ASSERT_EQ(text.adjustAlignment(), Acad::eOk);
    EXPECT_DOUBLE_EQ(text.position().x, 5000 - 1540);
}

struct PlainCase {
    const wchar_t* contents;
    const wchar_t* plain;
};

void PrintTo(const PlainCase& c, std::ostream* out) {
    *out << '"' << platform::WideToUtf8(c.contents) << '"';
}

class MTextContents : public testing::TestWithParam<PlainCase> {};

// Covers codes that vanish, such as alignment, font and underline, and codes that leave text
// behind, such as stacked fractions, where both / and ^ come out as a slash. Escaped braces and
// backslashes appear as themselves, and a height code cut off by the end of the text is dropped.
TEST_P(MTextContents, ShowWithoutTheirFormatCodes) {
    EXPECT_EQ(platform::db::PlainMText(GetParam().contents), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, MTextContents,
    testing::Values(PlainCase{L"plain", L"plain"}, PlainCase{L"one\\Ptwo", L"one\ntwo"},
                    PlainCase{L"\\A1;Ду{\\H1.0x;\\S1/2;}", L"Ду1/2"},
                    PlainCase{L"{\\fArial|b1;bold} \\Lunder\\l", L"bold under"},
                    PlainCase{L"a\\~b \\\\ \\{x\\}", L"a b \\ {x}"}, PlainCase{L"\\S3^4;", L"3/4"},
                    PlainCase{L"cut \\H2", L"cut "}, PlainCase{L"", L""}));

struct WrapCase {
    const wchar_t* contents;
    double width;  // in units of the cap height
    std::vector<std::wstring> lines;
};

void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << '"' << platform::WideToUtf8(c.contents) << '"' << " in " << c.width;
}

class MTextWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(MTextWrap, BreaksAtSpacesWithinTheWidth) {
    const WrapCase& c = GetParam();
    // A width of 0 means no wrapping. Two words and a space take 5191 + 651 + 5191 = 11033, so
    // they fit exactly at 11033 and break at 11032, where the space belongs to neither line. A
    // word wider than the limit stays whole, and a paragraph code breaks the line whatever the
    // width.
    const platform::db::MTextLines laid = platform::db::LayOutMText(c.contents, kCap, c.width);
    EXPECT_EQ(laid.lines, c.lines);
}

// "Hello" is 5191 units wide, a space 651.
INSTANTIATE_TEST_SUITE_P(
    Widths, MTextWrap,
    testing::Values(WrapCase{L"Hello Hello", 0, {L"Hello Hello"}},
                    WrapCase{L"Hello Hello", 11033, {L"Hello Hello"}},
                    WrapCase{L"Hello Hello", 11032, {L"Hello", L"Hello"}},
                    WrapCase{L"Hello Hello Hello", 11100, {L"Hello Hello", L"Hello"}},
                    WrapCase{L"Hello", 100, {L"Hello"}},
                    WrapCase{L"H\\PHello Hello", 6000, {L"H", L"Hello", L"Hello"}}));

struct AttachmentCase {
    AcDbMText::AttachmentPoint attachment;
    // A box centred on the location has left -0.5 and top 0.5: half its width lies to the left and
    // half its height above.
    double left;  // of the box, in units of its width and height from the location
    double top;
};

void PrintTo(const AttachmentCase& c, std::ostream* out) { *out << "attachment " << c.attachment; }

// DrawingTest is already a fixture, so the parameter is mixed in through WithParamInterface.
class MTextBox : public dbtest::DrawingTest, public testing::WithParamInterface<AttachmentCase> {};

TEST_P(MTextBox, HangsFromTheAttachmentPoint) {
    AcDbMText text;
    ASSERT_EQ(text.setContents(L"Hello\\PH"), Acad::eOk);
    ASSERT_EQ(text.setTextHeight(3), Acad::eOk);
    ASSERT_EQ(text.setLocation(AcGePoint3d(100, 50, 0)), Acad::eOk);
    ASSERT_EQ(text.setAttachment(GetParam().attachment), Acad::eOk);
    // The wider of the two lines, Hello, sets the width.
    const double width = 5191 * 3 / kCap;
    // The first line counts with its text height of 3, and the second lies 5 lower, which is the
    // single spacing of 5/3 of the height. The box is thus 8 high.
    const double height = 3 + 5.0;
    EXPECT_DOUBLE_EQ(text.actualWidth(), width);
    EXPECT_DOUBLE_EQ(text.actualHeight(), height);
    AcDbExtents box;
    ASSERT_EQ(text.getGeomExtents(box), Acad::eOk);
    // For the middle centre case the box reaches from 50 - 4 = 46 to 50 + 4 = 54 in y, with the
    // location at its centre.
    EXPECT_NEAR(box.minPoint().x, 100 + GetParam().left * width, 1e-9);
    EXPECT_NEAR(box.maxPoint().x, 100 + (GetParam().left + 1) * width, 1e-9);
    EXPECT_NEAR(box.maxPoint().y, 50 + GetParam().top * height, 1e-9);
    EXPECT_NEAR(box.minPoint().y, 50 + (GetParam().top - 1) * height, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Corners, MTextBox,
                         testing::Values(AttachmentCase{AcDbMText::kTopLeft, 0, 0},
                                         AttachmentCase{AcDbMText::kTopCenter, -0.5, 0},
                                         AttachmentCase{AcDbMText::kTopRight, -1, 0},
                                         AttachmentCase{AcDbMText::kMiddleLeft, 0, 0.5},
                                         AttachmentCase{AcDbMText::kMiddleCenter, -0.5, 0.5},
                                         AttachmentCase{AcDbMText::kBottomRight, -1, 1}));

class MTextSetters : public dbtest::DrawingTest {};

TEST_F(MTextSetters, RefuseValuesOutOfRange) {
    AcDbMText text;
    EXPECT_EQ(text.setTextHeight(0), Acad::eInvalidInput);
    EXPECT_EQ(text.setWidth(-1), Acad::eInvalidInput);
    EXPECT_EQ(text.setAttachment(static_cast<AcDbMText::AttachmentPoint>(10)), Acad::eInvalidInput);
    EXPECT_EQ(text.setContents(nullptr), Acad::eInvalidInput);
    // The z axis is the normal of a new text, so it gives no direction within the text's plane.
    EXPECT_EQ(text.setDirection(AcGeVector3d::kZAxis), Acad::eInvalidInput);
    EXPECT_EQ(text.setLineSpacingFactor(5), Acad::eInvalidInput);
    // The refused attachment must leave the one the text started with.
    EXPECT_EQ(text.attachment(), AcDbMText::kTopLeft);
}

TEST_F(MTextSetters, TurnAndScaleWithTheText) {
    AcDbMText text;
    ASSERT_EQ(text.setRotation(std::numbers::pi / 2), Acad::eOk);
    EXPECT_NEAR(text.direction().y, 1, 1e-12);
    ASSERT_EQ(text.setTextHeight(2), Acad::eOk);
    ASSERT_EQ(text.setWidth(10), Acad::eOk);
    // Scaling by 3 takes the height from 2 to 6 and the wrap width from 10 to 30, but must not
    // turn the text.
    ASSERT_EQ(text.transformBy(AcGeMatrix3d::scaling(3)), Acad::eOk);
    EXPECT_DOUBLE_EQ(text.textHeight(), 6);
    EXPECT_DOUBLE_EQ(text.width(), 30);
    EXPECT_NEAR(text.rotation(), std::numbers::pi / 2, 1e-12);
}

TEST_F(MTextSetters, TakeTheDrawingsStyleAndHeight) {
    auto text = std::make_unique<AcDbMText>();
    // Style and height are compared with the drawing's current settings and not with fixed values,
    // so the test holds whatever the defaults are.
    text->setDatabaseDefaults(db.get());
    EXPECT_EQ(text->textStyle(), db->textstyle());
    EXPECT_DOUBLE_EQ(text->textHeight(), db->textsize());
}

}  // namespace
