#include <gtest/gtest.h>

#include "dezudi/layout/cells/HeadCell.h"
#include "dezudi/layout/cells/UnionCell.h"
#include "dezudi/layout/cells/WorkingCell.h"
#include "dezudi/layout/content/PointRecords.h"
#include "dezudi/tests/LayoutTestSupport.h"

namespace {

using dezuditest::ExpectPoint;

void ExpectOutline(const CCell& cell, std::initializer_list<AcGePoint2d> corners) {
    const AcGePoint2dArray& outline = cell.GetOutline();
    ASSERT_EQ(outline.length(), static_cast<int>(corners.size()));
    int i = 0;
    for (const AcGePoint2d& corner : corners) ExpectPoint(outline[i++], corner.x, corner.y);
}

CCell PlacedCell(double width) {
    CCell cell(AcGeVector2d(1, 0));
    cell.SetBasePnt(AcGePoint2d(100, 50));
    cell.SetWidth(width);
    cell.SetHeight(10.0);
    return cell;
}

// The five number formats of a working cell, as it reads them.
struct Formats {
    int precision = 7;
    int precision2 = 7;
    double multiplicity = 7.0;
    double multiplicity2 = 7.0;
    bool last = true;
};

Formats Read(CWorkingCell& cell) {
    Formats formats;
    cell.GetAddData(formats.precision, formats.precision2, formats.multiplicity,
                    formats.multiplicity2, formats.last);
    return formats;
}

void ExpectNoFormats(const Formats& formats) {
    EXPECT_EQ(formats.precision, 0);
    EXPECT_EQ(formats.precision2, 0);
    EXPECT_DOUBLE_EQ(formats.multiplicity, 0.0);
    EXPECT_DOUBLE_EQ(formats.multiplicity2, 0.0);
    EXPECT_FALSE(formats.last);
}

class Cells : public dbtest::DrawingTest {};

TEST_F(Cells, ANewCellMakesItsDirectionsUnit) {
    const CCell cell(AcGeVector2d(2, 0));
    ExpectPoint(AcGePoint2d::kOrigin + cell.GetDirectX(), 1.0, 0.0);
    ExpectOutline(cell, {{0, -1}, {1, -1}, {1, 0}, {0, 0}});
    ExpectPoint(AcGePoint2d::kOrigin + cell.GetDirection(), 1.0, 0.0);
}

TEST_F(Cells, TheOutlineTakesTheMagnitudesOfWidthAndHeight) {
    for (double width : {60.0, -60.0}) {
        const CCell cell = PlacedCell(width);
        ExpectOutline(cell, {{100, 40}, {160, 40}, {160, 50}, {100, 50}});
        ExpectPoint(AcGePoint2d::kOrigin + cell.GetDirection(), 60.0, 0.0);
    }
}

TEST_F(Cells, ANewDirectionWaitsForTheNextSize) {
    CCell cell = PlacedCell(60.0);
    cell.SetDirectX(AcGeVector2d(0, 1));
    ExpectPoint(AcGePoint2d::kOrigin + cell.GetDirectX(), 0.0, 1.0);
    ExpectOutline(cell, {{100, 40}, {160, 40}, {160, 50}, {100, 50}});
    ExpectPoint(AcGePoint2d::kOrigin + cell.GetDirection(), 60.0, 0.0);
    cell.SetHeight(10.0);
    ExpectPoint(AcGePoint2d::kOrigin + cell.GetDirection(), 0.0, 60.0);
}

TEST_F(Cells, MovingTheBasePointMovesTheOutlineAndEveryObject) {
    CCell cell = PlacedCell(60.0);
    ASSERT_TRUE(cell.AddValue(std::make_shared<CellTextInfo>(L"1", 5.0)));
    const AcGePoint2d before = dezuditest::TextOf(cell.GetObjects()[0]).GetPosition();
    cell.SetBasePnt(AcGePoint2d(110, 50));
    ExpectOutline(cell, {{110, 40}, {170, 40}, {170, 50}, {110, 50}});
    ExpectPoint(dezuditest::TextOf(cell.GetObjects()[0]).GetPosition(), before.x + 10.0, before.y);
    ExpectPoint(AcGePoint2d::kOrigin + cell.GetDirectX(), 1.0, 0.0);
}

TEST_F(Cells, AKindWithoutATransformerChangesNothing) {
    CCell cell = PlacedCell(60.0);
    auto note = std::make_shared<CellObjectInfo>(dezudi::Note);
    EXPECT_FALSE(cell.AddValue(note));
    EXPECT_FALSE(cell.AddValue(std::make_shared<CellObjectInfo>(dezudi::UnfoldedPlan)));
    EXPECT_TRUE(cell.GetObjects().empty());
}

TEST_F(Cells, ATextWithLinesIsListedWithItsDistanceAndObjects) {
    CCell cell = PlacedCell(60.0);
    cell.SetAction(dezudi::Create);
    ASSERT_TRUE(cell.AddValue(std::make_shared<CellTextWithLinesInfo>(L"12", 20.0)));
    ASSERT_EQ(cell.GetObjects().size(), 3u);
    ASSERT_EQ(cell.GetPositionedTexts().size(), 1u);
    const CellContentGroup& group = cell.GetPositionedTexts()[0];
    EXPECT_DOUBLE_EQ(group.first, 20.0);
    ASSERT_EQ(group.second.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(group.second[i], cell.GetObjects()[i]);
        EXPECT_EQ(cell.GetObjects()[i]->ShowAction(), dezudi::Create);
    }
    EXPECT_EQ(group.second[0]->GetType(), dezudi::Text);
}

TEST_F(Cells, ClearingQueuesAnEraseAndKeepsTheLists) {
    CCell cell = PlacedCell(60.0);
    cell.AddValue(std::make_shared<CellTextWithLinesInfo>(L"12", 20.0));
    cell.Clear();
    EXPECT_EQ(cell.GetObjects().size(), 3u);
    EXPECT_EQ(cell.GetPositionedTexts().size(), 1u);
    for (const CCellObjectPtr& object : cell.GetObjects())
        EXPECT_EQ(object->ShowAction(), dezudi::Erase);
}

TEST_F(Cells, ACopySharesTheObjects) {
    CCell cell = PlacedCell(60.0);
    cell.AddValue(std::make_shared<CellTextInfo>(L"1", 5.0));
    const CCell copy = cell;
    cell.Clear();
    EXPECT_EQ(copy.GetObjects()[0]->ShowAction(), dezudi::Erase);
}

class RestyledCell : public CCell {
public:
    using CCell::CCell;
    using CCell::UpdateCellObjectsByStyle;
};

TEST_F(Cells, ARestyledCellRewritesTheObjectsWithNothingPending) {
    RestyledCell cell(AcGeVector2d(1, 0));
    cell.SetWidth(60.0);
    cell.SetHeight(10.0);
    cell.AddValue(std::make_shared<CellTextInfo>(L"1", 5.0));
    cell.SetAction(dezudi::Create);
    cell.AddValue(std::make_shared<CellTextInfo>(L"2", 15.0));
    CellObjectStyle style;
    style.position = dezudi::Bottom;
    cell.SetObjStyle(style);
    cell.UpdateCellObjectsByStyle();
    const CellObjectList& objects = cell.GetObjects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->PopAction(), dezudi::Update);
    EXPECT_FALSE(objects[0]->HasAction());
    EXPECT_EQ(objects[1]->PopAction(), dezudi::Create);
    EXPECT_FALSE(objects[1]->HasAction());
    for (const CCellObjectPtr& object : objects)
        EXPECT_EQ(object->GetStyle().position, dezudi::Bottom);
}

TEST_F(Cells, AHeadCellStartsSixtyWideWithAHeadKindAndDefinedPlacement) {
    const CHeadCell head;
    EXPECT_DOUBLE_EQ(head.GetWidth(), 60.0);
    EXPECT_EQ(head.GetDefObjType(), dezudi::Head);
    EXPECT_EQ(head.GetHAlign(), dezudi::Left);
    EXPECT_DOUBLE_EQ(head.GetBorderOffset(), 1.0);
}

TEST_F(Cells, AHeadCellStyleGoesInAndComesOutWhole) {
    CHeadCell head;
    HeadCellStyle style;
    style.textOffset = 2.5;
    style.width = 40.0;
    head.GetObjStyleM().textOpt.attachment = 1;
    head.SetStyle(style);
    EXPECT_DOUBLE_EQ(head.GetStyle().textOffset, 2.5);
    EXPECT_DOUBLE_EQ(head.GetStyle().width, 40.0);
    EXPECT_DOUBLE_EQ(head.GetBorderOffset(), 2.5);
    EXPECT_EQ(head.GetObjStyle().textOpt.attachment, 4);
}

TEST_F(Cells, TheWorkingCellWritesItsNumberFormatsAsTexts) {
    PartStyleInfo info;
    info.precision = 2;
    info.precision2 = 3;
    info.multiplicity = 0.5;
    info.multiplicity2 = 0.25;
    info.lastSignDigit = true;
    info.SetAddData(L"add-prec", L"9");
    info.SetAddData(L"свой", L"ключ");
    CWorkingCell cell;
    cell.SetAddData(info);
    const std::map<CString, CString> data = cell.GetAddData();
    const std::pair<const wchar_t*, const wchar_t*> expected[] = {
        {L"add-prec", L"2,0"},
        {L"add-prec-sec", L"3,0"},
        {L"add-multiplicity", L"0.500000"},
        {L"add-multiplicity-sec", L"0.250000"},
        {L"add-last-sign-digit", L"true"},
        {L"свой", L"ключ"}};
    for (const auto& [key, text] : expected) {
        ASSERT_EQ(data.count(key), 1u);
        EXPECT_EQ(data.at(key), text);
    }
    const Formats formats = Read(cell);
    EXPECT_EQ(formats.precision, 2);
    EXPECT_EQ(formats.precision2, 3);
    EXPECT_DOUBLE_EQ(formats.multiplicity, 0.5);
    EXPECT_DOUBLE_EQ(formats.multiplicity2, 0.25);
    EXPECT_TRUE(formats.last);
}

TEST_F(Cells, ReadingFormatsFromForeignDataAddsTheMissingKeysEmpty) {
    CWorkingCell cell;
    cell.SetAddData(std::map<CString, CString>{{L"другой", L"1"}});
    ExpectNoFormats(Read(cell));
    EXPECT_EQ(cell.GetAddData().size(), 6u);
    EXPECT_TRUE(cell.GetAddData().at(L"add-prec").IsEmpty());
}

TEST_F(Cells, OnlyTheExactTextTrueSetsTheLastDigitFlag) {
    CWorkingCell cell;
    cell.SetAddData(std::map<CString, CString>{{L"add-last-sign-digit", L"True"}});
    EXPECT_FALSE(Read(cell).last);
}

TEST_F(Cells, AWorkingCellWithoutDataKeepsTheDefaultsOfASectionRecord) {
    CWorkingCell cell;
    ExpectNoFormats(Read(cell));
    EXPECT_TRUE(cell.GetAddData().empty());
}

TEST_F(Cells, TheWorkingRangeIsTheWidthUntilOneIsSet) {
    CWorkingCell cell;
    double start = 1.0;
    double end = 1.0;
    cell.GetWorkingRange(start, end);
    EXPECT_DOUBLE_EQ(start, 0.0);
    EXPECT_DOUBLE_EQ(end, -1.0);
    cell.SetWorkingRange(30.0, 10.0);
    cell.GetWorkingRange(start, end);
    EXPECT_DOUBLE_EQ(start, 30.0);
    EXPECT_DOUBLE_EQ(end, 10.0);
}

class ContourCell : public CWorkingCell {
public:
    using CWorkingCell::GetWorkingRangeContour;
};

TEST_F(Cells, TheWorkingRangeOutlineIsWidenedAndCentredOnTheCell) {
    ContourCell cell;
    cell.SetWidth(100.0);
    cell.SetHeight(10.0);
    WorkingCellStyle style;
    style.rangeDeltaX = 2.0;
    style.rangeDeltaY = 1.0;
    cell.SetStyle(style);
    cell.SetWorkingRange(20.0, 50.0);
    const AcGePoint2dArray contour = cell.GetWorkingRangeContour();
    ASSERT_EQ(contour.length(), 4);
    ExpectPoint(contour[0], 18.0, 1.0);
    ExpectPoint(contour[1], 52.0, 1.0);
    ExpectPoint(contour[2], 52.0, -11.0);
    ExpectPoint(contour[3], 18.0, -11.0);
}

TEST_F(Cells, ADefaultUnionCellGrowsToItsWidthBeforeTheOrigin) {
    const CUnionCell cell;
    EXPECT_DOUBLE_EQ(cell.GetWidth(), 15.0);
    ExpectPoint(cell.GetBasePnt(), -16.0, 0.0);
    ExpectOutline(cell, {{-16, -1}, {-1, -1}, {-1, 0}, {-16, 0}});
}

TEST_F(Cells, AWiderUnionStyleKeepsTheFarEdge) {
    CUnionCell cell;
    cell.SetBasePnt(AcGePoint2d(0, 0));
    UnionCellStyle style;
    style.width = 20.0;
    cell.SetStyle(style);
    ExpectPoint(cell.GetBasePnt(), -5.0, 0.0);
    ExpectPoint(cell.GetOutline()[2], 15.0, 0.0);
    style.width = 20.0 + 1e-7;
    style.border.color = 3;
    cell.SetStyle(style);
    EXPECT_DOUBLE_EQ(cell.GetWidth(), style.width);
    ExpectPoint(cell.GetBasePnt(), -5.0, 0.0, 1e-6);
    EXPECT_EQ(cell.GetBorderOpt().color, 3);
}

TEST_F(Cells, AUnionPutsItsNameInTheMiddleOfItsCell) {
    CUnionCell cell;
    cell.SetHeight(40.0);
    cell.SetName(L"Тепловая сеть");
    ASSERT_TRUE(cell.Transform());
    ASSERT_EQ(cell.GetObjects().size(), 1u);
    const CCellText& text = dezuditest::TextOf(cell.GetObjects()[0]);
    EXPECT_EQ(text.GetText(), L"Тепловая сеть");
    ExpectPoint(text.GetPosition(), -16.0 + 7.5, -20.0);
}

TEST_F(Cells, AUnionWithoutATextHeightMakesNothing) {
    CUnionCell cell;
    cell.SetName(L"Сеть");
    cell.GetObjStyleM().textOpt.height = 0.0;
    EXPECT_FALSE(cell.Transform());
    EXPECT_TRUE(cell.GetObjects().empty());
}

}  // namespace
