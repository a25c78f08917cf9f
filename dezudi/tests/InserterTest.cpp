/*
 * Checks that the settings given to an inserter come out in the record it makes, and that
 * appending puts the resulting object into a section's working cell. The plain tests build
 * inserters by hand and read the records from GetObjectW, which needs no section. The fixture
 * tests get inserters from AddValue of two sections, where settings made through the first section
 * are still in force for the second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dezudi/layout/inserters/HeadInserters.h"
#include "dezudi/layout/inserters/PointInserters.h"
#include "dezudi/layout/inserters/SpanInserters.h"
#include "dezudi/layout/parts/Part.h"
#include "dezudi/tests/LayoutTestSupport.h"

namespace {

// The cast is unchecked, so the caller must name the record type that its inserter really makes.
// The returned reference points into the record and is good only while some pointer keeps that
// record alive.
template <class Record>
const Record& As(const CellObjectInfoPtr& record) {
    return static_cast<const Record&>(*record);
}

// These four kinds refuse with an empty pointer as long as no distance was given, so a caller has
// to test the result before reading it.
TEST(Inserters, KindsThatCheckTheirDistanceMakeNothingUntilItIsSet) {
    EXPECT_FALSE(CTextInserter().GetObjectW());
    EXPECT_FALSE(CLineInserter().GetObjectW());
    EXPECT_FALSE(CLineWithTextInserter().GetObjectW());
    EXPECT_FALSE(CTextWithLinesInserter().GetObjectW());
}

TEST(Inserters, KindsWithoutACheckMakeARecordFromTheirDefaults) {
    const auto lines = CLinesWithTextInserter().GetObjectW();
    ASSERT_TRUE(lines);
    // The unset distance is visible here as -1 at both ends: this kind hands it on in the record
    // instead of refusing.
    EXPECT_DOUBLE_EQ(As<CellLinesWithTextInfo>(lines).start, -1.0);
    EXPECT_DOUBLE_EQ(As<CellLinesWithTextInfo>(lines).end, -1.0);
    const auto block = CBlockRefInserter().GetObjectW();
    ASSERT_TRUE(block);
    EXPECT_TRUE(As<CellBlockRefInfo>(block).blockName.IsEmpty());
    EXPECT_DOUBLE_EQ(As<CellBlockRefInfo>(block).scale.sx, 1.0);
    EXPECT_DOUBLE_EQ(As<CellBlockRefInfo>(block).scale.sy, 1.0);
    const auto grad = CGradLengthInserter().GetObjectW();
    ASSERT_TRUE(grad);
    EXPECT_EQ(As<CellGradLengthInfo>(grad).direction, CellGradLengthInfo::Level);
    EXPECT_DOUBLE_EQ(As<CellGradLengthInfo>(grad).offset1X, 0.0);
    EXPECT_DOUBLE_EQ(As<CellGradLengthInfo>(grad).offset2Y, 0.0);
    // The inserters are held by their base type because only the call through the common interface
    // matters here, not the fields of each record.
    std::vector<std::unique_ptr<Inserter>> unchecked;
    unchecked.push_back(std::make_unique<CSemiLinesWithTextInserter>());
    unchecked.push_back(std::make_unique<CSemiCrossLinesWithTextInserter>());
    unchecked.push_back(std::make_unique<CHeadInserter>());
    unchecked.push_back(std::make_unique<CHeadGradLengthInserter>());
    for (const auto& inserter : unchecked) EXPECT_TRUE(inserter->GetObjectW());
}

TEST(Inserters, ADistanceOfZeroIsTheStartOfTheCell) {
    CTextInserter text;
    // Zero is a valid distance, so the check must tell it from the unset value and may not treat
    // it as missing. The empty text does not stop the record either.
    text.SetDist(0.0);
    text.SetValue(L"");
    const auto record = text.GetObjectW();
    ASSERT_TRUE(record);
    EXPECT_DOUBLE_EQ(As<CellTextInfo>(record).GetPoint().x, 0.0);
    EXPECT_FALSE(As<CellTextInfo>(record).GetAutoRotate());
}

TEST(Inserters, ALineRunsFromTheTopAtOneDistanceToTheBottomAtTheOther) {
    // For 2 and 7 the line starts at x=2 on the top edge and ends at x=7 on the bottom edge, with
    // the margin 0.5 as the offset at both ends. Equal distances give an upright line. One
    // negative distance is enough to get no record, whichever end it belongs to.
    const struct {
        double first;
        double second;
        bool made;
    } cases[] = {{5.0, 5.0, true}, {2.0, 7.0, true}, {-1.0, 7.0, false}, {2.0, -1.0, false}};
    for (const auto& c : cases) {
        CLineInserter line;
        line.SetMargin(0.5);
        line.SetDist(c.first, c.second);
        const auto record = line.GetObjectW();
        ASSERT_EQ(static_cast<bool>(record), c.made) << c.first << " " << c.second;
        if (!record) continue;
        const CellLineInfo& info = As<CellLineInfo>(record);
        EXPECT_DOUBLE_EQ(info.from.x, c.first);
        EXPECT_EQ(info.from.mode, dezudi::Top);
        EXPECT_DOUBLE_EQ(info.from.offset, 0.5);
        EXPECT_DOUBLE_EQ(info.to.x, c.second);
        EXPECT_EQ(info.to.mode, dezudi::Bottom);
        EXPECT_DOUBLE_EQ(info.to.offset, 0.5);
    }
    // The call with one distance uses it for both ends, so the far end is at 5 as well. The
    // temporary record lives until the end of the statement, long enough to read the value.
    CLineInserter square;
    square.SetDist(5.0);
    EXPECT_DOUBLE_EQ(As<CellLineInfo>(square.GetObjectW()).to.x, 5.0);
}

TEST(Inserters, SettingsLandInTheirRecordFields) {
    CLineWithTextInserter onLine;
    onLine.SetValue(L"ПК1");
    onLine.SetDist(12.0);
    onLine.SetHorMode(dezudi::Right);
    onLine.SetXOffset(0.3);
    onLine.SetVertMode(dezudi::Bottom);
    onLine.SetYOffset(1.5);
    // The pointer is kept in a named variable because the reference taken on the next line would
    // dangle if the record were a temporary.
    const CellObjectInfoPtr lineRecord = onLine.GetObjectW();
    const auto& line = As<CellLineWithTextInfo>(lineRecord);
    EXPECT_EQ(line.text, L"ПК1");
    EXPECT_DOUBLE_EQ(line.x, 12.0);
    EXPECT_EQ(line.horizontalMode, dezudi::Right);
    EXPECT_DOUBLE_EQ(line.gap, 0.3);
    EXPECT_EQ(line.verticalMode, dezudi::Bottom);
    EXPECT_DOUBLE_EQ(line.verticalOffset, 1.5);

    CSemiCrossLinesWithTextInserter cross;
    cross.SetDist(1.0, 2.0);
    // The same setter lands in different fields by kind: here the value goes to textOffset, in the
    // line with text above it goes to verticalOffset.
    cross.SetYOffset(0.5);
    cross.SetLineLength(4.0);
    cross.SetAutoRotation(true);
    const CellObjectInfoPtr crossRecord = cross.GetObjectW();
    const auto& crossInfo = As<CellSemiCrossLinesWithTextInfo>(crossRecord);
    EXPECT_DOUBLE_EQ(crossInfo.textOffset, 0.5);
    EXPECT_DOUBLE_EQ(crossInfo.lineLength, 4.0);
    EXPECT_TRUE(crossInfo.autoRotate);

    CHeadInserter head;
    head.SetValue(L"Отметки");
    head.SetHorizMode(dezudi::Center);
    head.SetHorizOffset(2.0);
    const CellObjectInfoPtr headRecord = head.GetObjectW();
    const auto& headInfo = As<CellHeadInfo>(headRecord);
    EXPECT_EQ(headInfo.horizontalMode, dezudi::Center);
    EXPECT_DOUBLE_EQ(headInfo.offset, 2.0);
    EXPECT_EQ(headInfo.GetType(), dezudi::Head);
}

// The distance and text are set, so a record could be made; the refusal comes from the inserter
// having no section to append to. It holds with and without an explicit style.
TEST(Inserters, AppendWithoutASectionIsRefused) {
    CTextInserter text;
    text.SetDist(4.0);
    text.SetValue(L"1");
    EXPECT_FALSE(text.Append());
    EXPECT_FALSE(text.Append(CellObjectStyle()));
}

// Two sections of length 100, the second 15 units lower. The base fixture supplies the drawing
// that text objects need.
class SharedInserters : public dbtest::DrawingTest {
protected:
    CPart first{AcGePoint2d(0, 0), 100.0, L"", CPartStyle(), AcGeVector2d(1, 0)};
    CPart second{AcGePoint2d(0, -15), 100.0, L"", CPartStyle(), AcGeVector2d(1, 0)};
};

TEST_F(SharedInserters, TheSecondSectionGetsTheSettingsLeftByTheFirst) {
    auto text = std::static_pointer_cast<CTextInserter>(first.AddValue(dezudi::Text));
    ASSERT_TRUE(text);
    text->SetValue(L"12,5");
    text->SetDist(30.0);
    ASSERT_TRUE(text->Append());
    // Nothing is set on this inserter, yet it appends "12,5". Code that fills several sections
    // must therefore set every value that differs, or the one from the section before is used
    // again.
    ASSERT_TRUE(second.AddValue(dezudi::Text)->Append());
    ASSERT_EQ(first.GetWorkingCell().GetObjects().size(), 1u);
    ASSERT_EQ(second.GetWorkingCell().GetObjects().size(), 1u);
    EXPECT_EQ(dezuditest::TextOf(second.GetWorkingCell().GetObjects()[0]).GetText(), L"12,5");
    EXPECT_TRUE(first.GetHeadCell().GetObjects().empty());
}

TEST_F(SharedInserters, AppendingTwiceAddsTwoEqualRecords) {
    auto text = std::static_pointer_cast<CTextInserter>(first.AddValue(dezudi::Text));
    text->SetValue(L"7");
    text->SetDist(10.0);
    CellObjectStyle style;
    style.position = dezudi::Top;
    ASSERT_TRUE(text->Append(style));
    ASSERT_TRUE(text->Append(style));
    const CellObjectList& objects = first.GetWorkingCell().GetObjects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->GetStyle().position, dezudi::Top);
    // Appending neither uses up the settings nor moves the position on: the second text lies
    // exactly over the first.
    dezuditest::ExpectPoint(dezuditest::TextOf(objects[1]).GetPosition(),
                            dezuditest::TextOf(objects[0]).GetPosition().x,
                            dezuditest::TextOf(objects[0]).GetPosition().y);
}

TEST_F(SharedInserters, KindsWithoutAnInserterGiveNone) {
    // Values outside the enumeration, such as -1, are cast on purpose: AddValue has to answer them
    // with an empty pointer, which callers must check before use.
    for (int kind : {9, 12, -1, 13})
        EXPECT_FALSE(first.AddValue(static_cast<dezudi::Type>(kind))) << kind;
}

}  // namespace
