/*
 * Checks how a catalogue row, a list of key and value cells, is turned into a map and back, and
 * how a cell is found by its column name.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bom/catalogue/CatalogueRows.h"

namespace {

using spec::CatalogueRow;
using spec::RowData;

TEST(CatalogueRows, OfEqualKeysTheFirstCellWins) {
    const CatalogueRow row{{L"Ду", L"100"}, {L"S", L"4"}, {L"Ду", L"150"}};
    // An entry already in the map wins too: S stays "kept" and does not become 4.
    ParamMap map{{L"S", L"kept"}};
    spec::ConvertVecToMap(row, map);
    EXPECT_EQ(map, (ParamMap{{L"S", L"kept"}, {L"Ду", L"100"}}));
}

TEST(CatalogueRows, AMapIsAppendedInKeyOrder) {
    CatalogueRow row{{L"first", L"0"}};
    // The existing cell stays in front, then a and b follow, so row[2] holds b's value.
    spec::ConvertMapToVec({{L"b", L"2"}, {L"a", L"1"}}, row);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0].key, L"first");
    EXPECT_EQ(row[1].key, L"a");
    EXPECT_EQ(row[2].value, L"2");
}

TEST(CatalogueRows, TheFinderMatchesTheColumnNameExactly) {
    // The lower-case name stands first, so a search ignoring case would return 1.
    const CatalogueRow row{{L"ду", L"1"}, {L"Ду", L"2"}};
    const CString wanted = L"Ду";
    const auto found = std::find_if(row.begin(), row.end(), spec::CRowDataFinder(wanted));
    ASSERT_NE(found, row.end());
    EXPECT_EQ(found->value, L"2");
}

}  // namespace
