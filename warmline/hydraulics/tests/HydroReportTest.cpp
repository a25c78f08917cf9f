// The report's rows of calculated records: point objects by identifier beside route segments
// by their begin identifier, numbers with one decimal and a comma.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "converters/zulu/TextNumbers.h"
#include "warmline/hydraulics/HydroReport.h"

namespace {

using wl::CHydroReportCreator;
using wl::HydroRecords;

// Feeds hand-written calculation records to CHydroReportCreator and checks the table cells it
// makes. CollectData puts point objects in identifier order into the left columns and segments in
// begin order into the right ones, and the two halves meet only by position in the row. The
// records here are deliberately out of order and include one of type 5, which gives no row.
// SortRows is tested apart on rows built by hand, in the end against a plain selection sort.
HydroRecords Calculated() {
    return {
        {{L"ObjType", L"6"},
         {L"ID", L"10"},
         {L"Begin_uch", L"2"},
         {L"End_uch", L"3"},
         {L"L", L"25,5"},
         {L"Dpod", L"0,219"},
         {L"Dobr", L"0,159"},
         {L"dH_pod", L"0,04"},
         {L"dH_obr", L"1,26"},
         {L"Gpod", L"3,5"},
         {L"Gobr", L"3,45"}},
        {{L"ObjType", L"3"},
         {L"ID", L"3"},
         {L"Name", L"Дом"},
         {L"H_pod", L"40,5"},
         {L"H_obr", L"20,25"},
         {L"Gso", L"1,5"},
         {L"Gsv", L"0,25"},
         {L"Ggv", L"0,25"}},
        {{L"ObjType", L"1"},
         {L"ID", L"1"},
         {L"Name", L"К-1"},
         {L"Ht_pod", L"60,0"},
         {L"Ht_obr", L"20,0"},
         {L"Gsum_pod", L"7"}},
        {{L"ObjType", L"6"},
         {L"ID", L"9"},
         {L"Begin_uch", L"1"},
         {L"End_uch", L"2"},
         {L"L", L"10"},
         {L"Dpod", L"0,219"},
         {L"Dobr", L"0,219"},
         {L"dH_pod", L"1"},
         {L"dH_obr", L"1"},
         {L"Gpod", L"7"},
         {L"Gobr", L"7"}},
        {{L"ObjType", L"6"},
         {L"ID", L"11"},
         {L"Begin_uch", L"2"},
         {L"End_uch", L"4"},
         {L"L", L"5"},
         {L"Dpod", L"0,1"},
         {L"Dobr", L"0,1"},
         {L"dH_pod", L"0"},
         {L"dH_obr", L"0"},
         {L"Gpod", L"0"},
         {L"Gobr", L"0"}},
        {{L"ObjType", L"2"}, {L"ID", L"2"}, {L"H_pod", L"50"}, {L"H_obr", L"21"}},
        {{L"ObjType", L"5"}, {L"ID", L"7"}},
    };
}

// Reads the first group, so the data must not be empty. Rows count from 1, and at() throws for a
// row that is not there.
std::map<int, std::wstring> Cells(const ReportGroups& data, int row) {
    return data.begin()->second.rows.at(row).cells;
}

TEST(HydroReport, PointsByIdentifierStandBesideSegmentsByTheirBegin) {
    ReportGroups data;
    ASSERT_TRUE(CHydroReportCreator::CollectData(Calculated(), nullptr, data));
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data.begin()->first, L"");
    ASSERT_EQ(data.begin()->second.rows.size(), 3u);
    using Row = std::map<int, std::wstring>;
    // Lengths and identifiers pass through as text, while heads, flows and diameters are
    // formatted: a diameter of "0,219" m becomes 219,0 mm and a flow of "7" becomes "7,0".
    EXPECT_EQ(Cells(data, 1), (Row{{1, L""},
                                   {4, L"Источник"},
                                   {5, L"К-1"},
                                   {6, L"60,0"},
                                   {7, L"20,0"},
                                   {8, L"7,0"},
                                   {9, L"1"},
                                   {11, L"1"},
                                   {12, L"2"},
                                   {13, L"10"},
                                   {14, L"219,0"},
                                   {15, L"219,0"},
                                   {16, L"1,0"},
                                   {17, L"1,0"},
                                   {18, L"7,0"},
                                   {19, L"7,0"}}));
    // The node's record has no Name, so the word for its kind fills the name column as well.
    EXPECT_EQ(Cells(data, 2).at(4), L"Узел");
    EXPECT_EQ(Cells(data, 2).at(5), L"Узел");
    EXPECT_EQ(Cells(data, 2).at(8), L"0");
    EXPECT_EQ(Cells(data, 2).at(11), L"2");
    EXPECT_EQ(Cells(data, 2).at(15), L"159,0");
    // 1.5 + 0.25 + 0.25 of the consumer; the sort kept the earlier of two equal begins.
    EXPECT_EQ(Cells(data, 3).at(8), L"2,0");
    // The begins sort to 1, 2, 2, so the third row holds the segment from 2 to 4 beside the
    // consumer with identifier 3: halves are paired by place, not by matching numbers.
    EXPECT_EQ(Cells(data, 3).at(12), L"4");
}

TEST(HydroReport, PointsAloneFillThePointColumns) {
    HydroRecords points = Calculated();
    std::erase_if(points, [](const auto& record) { return record.at(L"ObjType") == L"6"; });
    ReportGroups data;
    ASSERT_TRUE(CHydroReportCreator::CollectData(points, nullptr, data));
    ASSERT_EQ(data.begin()->second.rows.size(), 3u);
    EXPECT_EQ(Cells(data, 3).at(5), L"Дом");
    // With no segments the right-hand cells are absent, not blank.
    EXPECT_FALSE(Cells(data, 3).contains(11));
}

TEST(HydroReport, ARecordWithoutAKeyItsRowNeedsFailsTheReport) {
    // One key is taken from each kind in turn: the node, the consumer, a segment and the source.
    for (const auto& [index, key] : {std::pair{5, L"H_obr"}, std::pair{1, L"Ggv"},
                                     std::pair{0, L"dH_obr"}, std::pair{2, L"ID"}}) {
        // A fresh copy each time, so only one key is missing at once.
        HydroRecords records = Calculated();
        records[index].erase(key);
        ReportGroups data;
        EXPECT_FALSE(CHydroReportCreator::CollectData(records, nullptr, data)) << index;
    }
}

TEST(HydroReport, TheSortMovesContentsAndKeepsRowNumbers) {
    ExcellRowsStruct rows;
    for (const auto& [number, key] : {std::pair{1, L"7"}, std::pair{2, L"3"}, std::pair{5, L"3"}})
        rows.rows[number].cells = {{9, key}, {4, std::to_wstring(number)}};
    // Column 4 remembers the row each content came from. Row 2 holds the first smallest key and
    // swaps with row 1; then row 5 swaps with what is now in row 2, giving 2, 5, 1 under the
    // unchanged numbers 1, 2, 5.
    ASSERT_TRUE(CHydroReportCreator::SortRows(rows, 9));
    EXPECT_EQ(rows.rows.at(1).cells.at(4), L"2");
    EXPECT_EQ(rows.rows.at(2).cells.at(4), L"5");
    EXPECT_EQ(rows.rows.at(5).cells.at(4), L"1");
    // A row without the sort column makes the sort fail.
    rows.rows[6].cells = {{4, L"x"}};
    EXPECT_FALSE(CHydroReportCreator::SortRows(rows, 9));
}

// Many rows of few numbers, some not numbers at all: the rows of one number come out in the
// order a selection sort swapping the first smallest into place leaves them, as the report
// always has.
TEST(HydroReport, TheSortLeavesRowsOfOneNumberAsASelectionSortDoes) {
    // The fixed seed repeats the same rows on every run with the same library.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> number(-3, 6);
    ExcellRowsStruct rows;
    for (int row = 1; row <= 300; ++row) {
        const int key = number(random);
        // Ten keys over 300 rows force many ties. Doubled row numbers leave gaps, so a sort that
        // renumbered the rows would be noticed.
        rows.rows[row * 2].cells = {{9, key == 6 ? std::wstring(L"нет") : std::to_wstring(key)},
                                    {4, std::to_wstring(row)}};
    }
    std::vector<ExcelRow> expected;
    for (const auto& [at, row] : rows.rows) expected.push_back(row);
    // Reads the key with the converters' own parser, so text that is no number ranks where
    // TextToInt puts it.
    const auto keyOf = [](const ExcelRow& row) { return zuluRunner::TextToInt(row.cells.at(9)); };
    // The strict comparison keeps the first of equal smallest keys, but the swap can throw an
    // earlier row behind its equals: 3a, 3b, 1 becomes 1, 3b, 3a. A stable sort would give 1, 3a,
    // 3b and fail here.
    for (std::size_t position = 0; position < expected.size(); ++position) {
        std::size_t smallest = position;
        for (std::size_t later = position + 1; later < expected.size(); ++later)
            if (keyOf(expected[later]) < keyOf(expected[smallest])) smallest = later;
        std::swap(expected[position], expected[smallest]);
    }
    ASSERT_TRUE(CHydroReportCreator::SortRows(rows, 9));
    std::size_t position = 0;
    for (const auto& [at, row] : rows.rows)
        EXPECT_EQ(row.cells.at(4), expected[position++].cells.at(4)) << at;
}

}  // namespace
