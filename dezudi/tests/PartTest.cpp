/*
 * Checks how CPart keeps its two cells, head and working cell, together as one section. Most tests
 * build a section from the same style, change or query it through CPart, and compare the cells,
 * the corner points or the style that comes back. Positions are measured along the section's
 * direction, with the head before the base point and the height extending against GetDirectY().
 * Records and batches are also followed into the cell that receives them.
 */
#include <gtest/gtest.h>

#include "dezudi/layout/content/HeadRecords.h"
#include "dezudi/layout/content/PointRecords.h"
#include "dezudi/layout/content/SpanRecords.h"
#include "dezudi/layout/parts/Part.h"
#include "dezudi/tests/LayoutTestSupport.h"

namespace {

using dezuditest::ExpectPoint;

// The expected coordinates derive from these sizes: the head starts 60 + 9 = 69 before the base
// point, and the section is 15 high.
CPartStyle SectionStyle() {
    CPartStyle style;
    style.SetHeadWidth(60.0);
    style.SetHeadWorkDistance(9.0);
    style.SetHeight(15.0);
    style.info.title = L"Отметки земли";
    return style;
}

// Corners are compared in order: far side at the start, base line at the start, base line at the
// end, far side at the end. A turned section keeps this order, so its corners are not sorted by x
// or y.
void ExpectExtents(const CPart::Extents& e, std::initializer_list<AcGePoint2d> corners) {
    const AcGePoint2dArray points = e.AsArray();
    int i = 0;
    for (const AcGePoint2d& corner : corners) ExpectPoint(points[i++], corner.x, corner.y);
}

class Part : public dbtest::DrawingTest {
protected:
    // GoogleTest builds a new fixture for each test, so changes to this section do not reach the
    // next one.
    CPart section{AcGePoint2d(0, 0), 100.0, L"2A3F", SectionStyle(), AcGeVector2d(1, 0)};
};

TEST_F(Part, TheHeadStandsItsWidthAndDistanceBeforeTheWorkingCell) {
    ExpectPoint(section.GetBasePoint(), 0.0, 0.0);
    ExpectPoint(section.GetHeadBasePoint(), -69.0, 0.0);
    EXPECT_NEAR(section.GetHeadWorkDistance(), 9.0, 1e-9);
    EXPECT_DOUBLE_EQ(section.GetHeight(), 15.0);
    EXPECT_DOUBLE_EQ(section.GetWorkingLength(), 100.0);
    EXPECT_DOUBLE_EQ(section.GetHeadWidth(), 60.0);
    EXPECT_EQ(section.GetHeadName(), L"Отметки земли");
    EXPECT_EQ(section.GetHeadCell().GetName(), L"Отметки земли");
    // The head has to follow its base point: 10 - 69 = -59.
    section.SetBasePoint(AcGePoint2d(10, -20));
    ExpectPoint(section.GetHeadBasePoint(), -59.0, -20.0);
}

// With the head shown the area runs from -69 to 100. Hidden, it starts at the base point and
// reaches 105, five past the working length.
TEST_F(Part, TheWorkAreaTakesTheHeadOnlyWhileItShows) {
    CPart::Extents e;
    ASSERT_TRUE(section.GetWorkExtents(e));
    ExpectExtents(e, {{-69, -15}, {-69, 0}, {100, 0}, {100, -15}});
    section.SetShowHead(false);
    ASSERT_TRUE(section.GetWorkExtents(e));
    ExpectExtents(e, {{0, -15}, {0, 0}, {105, 0}, {105, -15}});
}

// Turning the direction to the Y axis makes GetDirectY() point to -x. The height runs against it,
// so the section covers x from 0 to 15 and the head lies below the base point at y = -69.
TEST_F(Part, ASectionAlongTheYAxisLiesToTheRightOfItsBasePoint) {
    CPart turned(AcGePoint2d(0, 0), 100.0, L"", SectionStyle(), AcGeVector2d(0, 1));
    ExpectPoint(AcGePoint2d::kOrigin + turned.GetDirectY(), -1.0, 0.0);
    ExpectPoint(turned.GetHeadBasePoint(), 0.0, -69.0);
    CPart::Extents e;
    ASSERT_TRUE(turned.GetWorkExtents(e));
    ExpectExtents(e, {{15, -69}, {0, -69}, {0, 100}, {15, 100}});
}

TEST_F(Part, TheBoxOfTheWorkAreaUsesTheWorldAxes) {
    AcDbExtents box;
    ASSERT_TRUE(section.GetWorkExtents(box));
    EXPECT_NEAR(box.minPoint().x, -69.0, 1e-9);
    EXPECT_NEAR(box.minPoint().y, -15.0, 1e-9);
    EXPECT_NEAR(box.maxPoint().x, 100.0, 1e-9);
    EXPECT_NEAR(box.maxPoint().y, 0.0, 1e-9);
}

TEST_F(Part, IdentityFallsBackToTheHeadAndKeysGoToBothCells) {
    EXPECT_EQ(section.GetDezudiGuid(), L"2A3F");
    // A section built from an object id alone starts with a hidden head and no identity.
    CPart read(AcDbObjectId{}, AcGeVector2d(1, 0));
    EXPECT_FALSE(read.GetShowHead());
    EXPECT_TRUE(read.GetDezudiGuid().IsEmpty());
    section.SetKey(L"раздел-1");
    EXPECT_EQ(section.GetKey(), L"раздел-1");
    EXPECT_EQ(section.GetHeadCell().GetKey(), L"раздел-1");
    // Renaming the head changes only the cell's name; GetHeadName() goes on giving the title from
    // the style.
    EXPECT_TRUE(section.SetHeadName(L"Другое"));
    EXPECT_EQ(section.GetHeadCell().GetName(), L"Другое");
    EXPECT_EQ(section.GetHeadName(), L"Отметки земли");
}

// Reaches what a section keeps to itself: its sizes record and a head cell of its own.
class SectionProbe : public CPart {
public:
    using CPart::CPart;
    using CPart::SetPartStyleInfo;
    // GetHeadCell() gives a const reference; the cast lets a test change the head alone, which the
    // setters of the section used here do not do.
    CHeadCell& Head() { return const_cast<CHeadCell&>(GetHeadCell()); }
};

// The working handle is asked first; the head's counts only because the section was built with an
// empty one.
TEST_F(Part, TheHeadsHandleStandsInForAnEmptyWorkingHandle) {
    SectionProbe part(AcGePoint2d(0, 0), 100.0, L"", SectionStyle(), AcGeVector2d(1, 0));
    part.Head().SetHandle(L"ГОЛОВА");
    EXPECT_EQ(part.GetDezudiGuid(), L"ГОЛОВА");
}

// The record's height of 20 is ignored and both cells stay at 15, while its head distance and head
// visibility are taken over.
TEST_F(Part, ASectionRecordLeavesTheHeightsAlone) {
    SectionProbe part(AcGePoint2d(0, 0), 100.0, L"", SectionStyle(), AcGeVector2d(1, 0));
    PartStyle sizes;
    sizes.height = 20.0;
    sizes.headDistance = 4.0;
    sizes.headShow = false;
    part.SetPartStyleInfo(sizes);
    EXPECT_DOUBLE_EQ(part.GetWorkingCell().GetHeight(), 15.0);
    EXPECT_DOUBLE_EQ(part.GetHeadCell().GetHeight(), 15.0);
    EXPECT_NEAR(part.GetHeadWorkDistance(), 4.0, 1e-9);
    EXPECT_FALSE(part.GetShowHead());
}

// Freezing through the section reaches both cells. With only the head frozen the section does not
// count as frozen.
TEST_F(Part, ASectionIsFrozenOnlyWithBothCells) {
    EXPECT_FALSE(section.IsFreezed());
    section.SetFreezed(true);
    EXPECT_TRUE(section.IsFreezed());
    SectionProbe part(AcGePoint2d(0, 0), 100.0, L"", SectionStyle(), AcGeVector2d(1, 0));
    part.Head().SetFreezed(true);
    EXPECT_FALSE(part.IsFreezed());
}

// The style is put together again from the cells, so a setting that a cell does not keep would be
// lost on the way. The position of the data key's style must also reach the working cell, where
// new objects take it from.
TEST_F(Part, TheStyleComesBackFromTheCells) {
    CPartStyle style = SectionStyle();
    style.info.headType = dezudi::HeadGradLength;
    style.SetWorkRangeDelta(2.0, 3.0);
    style.info.precision = 2;
    CDataKeys keys;
    keys.style.position = dezudi::Bottom;
    style.info.dataKeys.push_back(keys);
    const CPart part(AcGePoint2d(0, 0), 100.0, L"", style, AcGeVector2d(1, 0));
    EXPECT_EQ(part.GetWorkingCell().GetObjStyle().position, dezudi::Bottom);
    const CPartStyle back = part.GetStyle();
    EXPECT_EQ(back.info.title, L"Отметки земли");
    EXPECT_EQ(back.info.headType, dezudi::HeadGradLength);
    EXPECT_DOUBLE_EQ(back.GetHeight(), 15.0);
    EXPECT_NEAR(back.GetHeadWorkDistance(), 9.0, 1e-9);
    EXPECT_DOUBLE_EQ(back.GetHeadWidth(), 60.0);
    double x = 0.0;
    double y = 0.0;
    back.GetWorkRangeDelta(x, y);
    EXPECT_DOUBLE_EQ(y, 3.0);
    // The precision of 2 also comes back in text form, as the first number of this entry.
    EXPECT_EQ(back.info.addData.at(L"add-prec"), L"2,0");
    EXPECT_EQ(back.info.dataKeys.size(), 1u);
}

// A record with a range gets its end from the station: 120 + 25 = 145 and 10 + 25 = 35. The casts
// below rely on the record's class matching the kind asked for, and the assertions before them
// stop the test on null.
TEST_F(Part, DefaultRecordsSpanTwentyFiveFromTheStation) {
    const auto lines = section.CreateCellObject(dezudi::LinesWithText, 120.0, L"a");
    ASSERT_TRUE(lines);
    EXPECT_DOUBLE_EQ(static_cast<const CellLinesWithTextInfo&>(*lines).start, 120.0);
    EXPECT_DOUBLE_EQ(static_cast<const CellLinesWithTextInfo&>(*lines).end, 145.0);
    const auto grad = section.CreateCellObject(dezudi::GradLength, 10.0, L"b");
    ASSERT_TRUE(grad);
    const auto& gradInfo = static_cast<const CellGradLengthInfo&>(*grad);
    EXPECT_DOUBLE_EQ(gradInfo.end, 35.0);
    EXPECT_EQ(gradInfo.direction, CellGradLengthInfo::Level);
    EXPECT_DOUBLE_EQ(gradInfo.offset2Y, 1.0);
    const auto text = section.CreateCellObject(dezudi::Text, 5.0, L"c");
    ASSERT_TRUE(text);
    EXPECT_EQ(static_cast<const CellTextInfo&>(*text).GetPoint().mode, dezudi::Middle);
    // This list and the next together cover the kinds 0 to 13 once each, so a new default record
    // means moving its number from one to the other.
    for (int kind : {2, 7, 8, 9, 12, 13})
        EXPECT_FALSE(section.CreateCellObject(static_cast<dezudi::Type>(kind), 5.0, L"c")) << kind;
    for (int kind : {0, 1, 3, 4, 5, 6, 10, 11}) {
        const auto record = section.CreateCellObject(static_cast<dezudi::Type>(kind), 5.0, L"c");
        ASSERT_TRUE(record) << kind;
        EXPECT_EQ(record->GetType(), kind);
    }
}

// There is no rollback: the first text stays in the cell, the plain Note record fails and the
// third is not tried. A caller that gets false may therefore hold a partly filled section.
TEST_F(Part, ABatchStopsAtTheFirstRecordThatFails) {
    const std::vector<CellObjectInfoPtr> batch{std::make_shared<CellTextInfo>(L"1", 10.0),
                                               std::make_shared<CellObjectInfo>(dezudi::Note),
                                               std::make_shared<CellTextInfo>(L"3", 30.0)};
    EXPECT_FALSE(section.AddValues(batch));
    ASSERT_EQ(section.GetWorkingCell().GetObjects().size(), 1u);
    EXPECT_EQ(dezuditest::TextOf(section.GetWorkingCell().GetObjects()[0]).GetText(), L"1");
    EXPECT_TRUE(section.GetHeadCell().GetObjects().empty());
}

TEST_F(Part, RecordsGoToTheCellAskedFor) {
    // The second argument sends the record to the head cell; without it records go to the working
    // cell.
    EXPECT_TRUE(
        section.AddValue(std::make_shared<CellHeadInfo>(L"Заголовок", dezudi::Left, 1.0), true));
    EXPECT_EQ(section.GetHeadCell().GetObjects().size(), 1u);
    EXPECT_TRUE(section.GetWorkingCell().GetObjects().empty());
    section.ClearValues();
    // Clearing does not remove the object from the list but marks it for erasing, so it can still
    // be read here.
    EXPECT_EQ(section.GetHeadCell().GetObjects()[0]->ShowAction(), dezudi::Erase);
}

// The base point stays where it is, and the head swings round it to 69 before it on the new axis.
TEST_F(Part, ANewDirectionMovesTheHeadAlongIt) {
    section.SetDirection(AcGeVector2d(0, 1));
    ExpectPoint(section.GetBasePoint(), 0.0, 0.0);
    ExpectPoint(section.GetHeadBasePoint(), 0.0, -69.0);
    ExpectPoint(AcGePoint2d::kOrigin + section.GetDirection(), 100.0, 0.0);
}

}  // namespace
