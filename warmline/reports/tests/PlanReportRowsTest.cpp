/*
 * Checks the functions that turn one plan record into one report row, with no workbook involved.
 * Each gets the record, its running number and a model to take marks from, and returns an optional
 * row: texts keyed by column, counted from 1, and a format with the fill. The model is an empty
 * one, so the columns for marks are expected blank. Where a whole map is compared, a blank cell
 * and a left-out cell are different results.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "common/text/NumberText.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/reports/ReportCells.h"
#include "warmline/reports/plan/PlanReportRows.h"

namespace {

using Cells = std::map<int, std::wstring>;

// A model without a drawing delivers no marks: those cells are empty.
const wl::CPlanModel kNoMarks;

TEST(PlanReportRows, ASegmentWithoutItsTraceObjectHasNoSupportSpacing) {
    wl::CHeatMainSegment segment(wl::HeatingMainType::kAlongWall, {0.0, 0.0}, {3.0, 4.0});
    segment.SetSectionNumber(L"1-2");
    const std::optional<ExcelRow> row = wl::SegmentRow(segment, 3, kNoMarks);
    ASSERT_TRUE(row);
    EXPECT_EQ(
        row->cells,
        (Cells{{1, L"3"},
               {2, L"1-2"},
               {3, segment.GetLayingStr()},
               {4, cmnCommonFuncs::double2string(segment.GetLengthMeter(), 4, 0.0, false, false)
                       .GetString()},
               {5, L"0.0000"},
               {6, L"0.0000"},
               {7, L"3.0000"},
               {8, L"4.0000"},
               {9, L""},
               {10, L""},
               {11, L""},
               {12, L""},
               {13, L""}}));
}

TEST(PlanReportRows, ACharacteristicPointReadsItsNameOrdinateAndPosition) {
    wl::CharPointInfo point;
    point.SetName(L"УП1");
    point.SetOrdinateText(L"ПК0+12,50");
    point.SetPos({12.0 + 1.0 / 3.0, -5.25});
    const std::optional<ExcelRow> row = wl::CharPointRow(point, 7, kNoMarks);
    ASSERT_TRUE(row);
    // The ordinate text passes through with its comma unchanged, while the position is formatted:
    // 12 + 1/3 becomes 12.3333 and -5.25 is padded to -5.2500.
    EXPECT_EQ(row->cells, (Cells{{1, L"7"},
                                 {2, L"УП1"},
                                 {3, L"ПК0+12,50"},
                                 {4, L"12.3333"},
                                 {5, L"-5.2500"},
                                 {6, L""},
                                 {7, L""}}));
}

TEST(PlanReportRows, AnIntersectionIsRedOnlyWhenItsClearDistanceIsBelowTheLeast) {
    struct Case {
        double least;
        double actual;
        int fill;
    };
    // The comparison is strict: 0.4 against 0.5 is red (3), while an equal 0.5 and a larger 0.75
    // keep -4142, the index of a row that is not marked.
    for (const Case& c : {Case{0.5, 0.4, 3}, Case{0.5, 0.5, -4142}, Case{0.5, 0.75, -4142}}) {
        wl::IntersectInfo intersect;
        intersect.SetName(L"Газ");
        intersect.SetDiameter(0.159);
        intersect.SetDiameterCase(0.325);
        intersect.SetPos({1.0, 2.0});
        // Shown on a profile, as the plan model marks the crossing it carried a profile's to.
        intersect.SetProfPos({wl::kCarriedFromProfile, 95.0});
        intersect.SetMinDistanceInLight(c.least);
        intersect.SetFactDistInLight(c.actual);
        const std::optional<ExcelRow> row = wl::IntersectRow(intersect, 1, kNoMarks);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->format.fillColorIndex, c.fill) << c.actual;
        EXPECT_EQ(row->cells.at(4), L"0.1590");
        EXPECT_EQ(row->cells.at(5), L"0.3250");
        EXPECT_EQ(row->cells.at(9), L"0.5000");
        EXPECT_EQ(row->cells.at(10), wl::cells::Real(c.actual));
        EXPECT_EQ(row->cells.size(), 11u);
    }
}

// No profile shows the crossing: no clear distance was measured, so none is told or judged.
TEST(PlanReportRows, AnIntersectionOnNoProfileLeavesItsClearDistanceEmpty) {
    wl::IntersectInfo intersect;
    // A least distance is given, so the empty cell and the unmarked row come from the missing
    // profile and not from a missing limit.
    intersect.SetMinDistanceInLight(0.5);
    const std::optional<ExcelRow> row = wl::IntersectRow(intersect, 1, kNoMarks);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->cells.at(10), L"");
    EXPECT_EQ(row->format.fillColorIndex, -4142);
}

TEST(PlanReportRows, ACompensatorIsNumberedByItsNameAndABellowsOneHasItsWidthAlone) {
    wl::CompensatorInfo compensator;
    compensator.SetName(L"К12");
    compensator.SetHeight(2.5);
    compensator.SetWidth(1.25);
    compensator.SetPos({3.0, 4.0});
    compensator.SetType(wl::CompensatorInfoType::kUShaped);
    // Column 1 is 12, taken from the name К12, although the running number passed is 1. A U-shaped
    // one fills side, height and width in columns 4 to 6 and leaves 7 blank.
    Cells uShaped = wl::CompensatorRow(compensator, 1, kNoMarks)->cells;
    EXPECT_EQ(uShaped.at(1), L"12");
    EXPECT_EQ(uShaped.at(4), compensator.GetSideStr());
    EXPECT_EQ(uShaped.at(5), L"2.5000");
    EXPECT_EQ(uShaped.at(6), L"1.2500");
    EXPECT_EQ(uShaped.at(7), L"");
    // Only the type changes on the same object. Its height of 2.5 is still set but no longer told,
    // and the width 1.25 moves from column 6 to column 7.
    compensator.SetType(wl::CompensatorInfoType::kBellows);
    const Cells bellows = wl::CompensatorRow(compensator, 1, kNoMarks)->cells;
    EXPECT_EQ(bellows, (Cells{{1, L"12"},
                              {2, L"К12"},
                              {3, compensator.GetTypeStr()},
                              {4, L""},
                              {5, L""},
                              {6, L""},
                              {7, L"1.2500"},
                              {8, L"3.0000"},
                              {9, L"4.0000"}}));
}

TEST(PlanReportRows, AFixedSupportSumsUpTheMarksOfTheDevicesDescribedInFull) {
    wl::FixedSupportInfo support;
    support.SetName(L"НО3");
    support.SetPos({10.0, 20.0});
    // Т1 has three parts and gives the last, НО-159. Т2 has only two and is left out. Т3 gives z,
    // though an empty part stands between x and y. Each device told adds "name - mark; ", so the
    // joined text ends with a separator and a space.
    support.GetSupportMap4M() = {{L"Т1", L"а;б;НО-159"}, {L"Т2", L"а;б"}, {L"Т3", L"x;;y;z"}};
    // Without a trace elevation the row stands, its base empty.
    const std::optional<ExcelRow> row = wl::FixedSupportRow(support, 4, kNoMarks);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->cells.at(1), L"4");
    EXPECT_EQ(row->cells.at(3), L"Т1 - НО-159; Т3 - z; ");
    EXPECT_EQ(row->cells.at(8), L"");
    EXPECT_EQ(row->cells.at(9), L"");
}

TEST(PlanReportRows, AChamberGivesTheSizesOfItsForm) {
    struct Case {
        wl::CameraType::Form form;
        Cells sizes;
    };
    // A round chamber tells its diameter, the radius 1.5 doubled to 3.0000, and blanks width and
    // length; a rectangular one does the reverse. A form that is neither leaves all three columns
    // out.
    for (const Case& c : {Case{wl::CameraType::kRound, {{8, L"3.0000"}, {9, L""}, {10, L""}}},
                          Case{wl::CameraType::kRect, {{8, L""}, {9, L"2.0000"}, {10, L"4.5000"}}},
                          Case{static_cast<wl::CameraType::Form>(2), {}}}) {
        wl::CameraInfo camera;
        camera.SetName(L"УТ1");
        camera.SetForma(c.form);
        camera.SetRadius(1.5);
        camera.SetWidth(2.0);
        camera.SetLength(4.5);
        camera.SetPos({1.0, 1.0});
        const Cells cells = wl::CameraRow(camera, 2, kNoMarks)->cells;
        Cells sizes;
        // Only columns that are present are copied, since at() would throw for the third case and
        // a blank must not pass for a missing cell.
        for (int column : {8, 9, 10})
            if (cells.count(column) != 0) sizes[column] = cells.at(column);
        EXPECT_EQ(sizes, c.sizes) << c.form;
        EXPECT_EQ(cells.at(2), L"УТ1");
        EXPECT_EQ(cells.at(11), L"1.0000");
        // Eleven cells do not depend on the form: the total is 14 with the three size columns and
        // 11 without them.
        EXPECT_EQ(cells.size(), 11u + c.sizes.size());
    }
}

}  // namespace
