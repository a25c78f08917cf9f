/*
 * Checks the ordering of names in which runs of digits compare as numbers, so that a2 comes before
 * a10. GetDigStrVecFromStr cuts a text into alternating digit and other runs, and the two
 * comparison functions give the ascending and the descending order. The tests look at single
 * pairs, at whole sorted lists and at the runs themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "common/text/NaturalSort.h"

namespace {

using namespace sortString;

// `before` tells whether left must stand strictly ahead of right in ascending order. Both
// directions of a pair are listed where a wrong "less" could hide, and equal texts expect false.
struct PairCase {
    const wchar_t* left;
    const wchar_t* right;
    bool before;
};

// Expected answers from an independent Python implementation of the order.
const PairCase kPairs[] = {
    {L"a2", L"a10", true},        {L"a10", L"a2", false},
    {L"file9", L"file10", true},  {L"file10", L"file9", false},
    {L"10", L"a", true},          {L"a", L"10", false},
    {L"a01", L"a1", true},        {L"a1", L"a01", false},
    {L"007", L"7", true},         {L"x1", L"x1y", true},
    {L"abc", L"abcd", true},      {L"", L"a", true},
    {L"a", L"", false},           {L"", L"", false},
    {L"B", L"a", true},           {L"a", L"a", false},
    {L"K-12b", L"K-12a", false},  {L"99999999999", L"100000000000", true},
    {L"4294967297", L"2", false}, {L"Уз2", L"Уз10", true},
    {L"2b", L"2a", false},        {L"a 1", L"a1", false},
};

TEST(NaturalSort, ComparesRunByRun) {
    for (const PairCase& c : kPairs) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.left) + L" | " + c.right));
        EXPECT_EQ(IncreasedCompare(c.left, c.right), c.before);
        // Swapping the arguments must turn the descending comparison into the ascending one, so
        // one expected answer serves both.
        EXPECT_EQ(DecreasedCompare(c.right, c.left), c.before);
    }
}

TEST(NaturalSort, DescendingMirrorsAscending) {
    EXPECT_TRUE(DecreasedCompare(L"a10", L"a2"));
    EXPECT_FALSE(DecreasedCompare(L"a2", L"a10"));
    // Equal texts must give false in both directions, because std::sort requires a strict order
    // and has undefined behaviour without it.
    EXPECT_FALSE(DecreasedCompare(L"same", L"same"));
    EXPECT_FALSE(IncreasedCompare(L"same", L"same"));
}

TEST(NaturalSort, SortsMixedNames) {
    // Numbers come before letters, and capitals before small letters because characters compare by
    // code. Equal numbers with more leading zeros come first, so K01 stands before K1. The digit
    // runs exceed 32 bits on purpose: 4294967297 is 2^32 + 1 and would wrap to 1. A text that is
    // the beginning of another comes first, as file9 before file9.txt.
    const std::vector<std::wstring> expected = {L"",
                                                L"9",
                                                L"10",
                                                L"2024",
                                                L"4294967297",
                                                L"99999999999",
                                                L"100000000000",
                                                L"B",
                                                L"K",
                                                L"K01",
                                                L"K1",
                                                L"K1 ",
                                                L"K1a",
                                                L"K2",
                                                L"K10",
                                                L"K10-2",
                                                L"K10-10",
                                                L"K-12b",
                                                L"a",
                                                L"a01",
                                                L"a1",
                                                L"a2",
                                                L"a10",
                                                L"abc",
                                                L"abcd",
                                                L"file9",
                                                L"file9.txt",
                                                L"file10",
                                                L"file10.txt",
                                                L"k1",
                                                L"x1",
                                                L"x1y",
                                                L"Уз2",
                                                L"Уз10",
                                                L"уз1"};
    std::vector<CString> names(expected.begin(), expected.end());
    // The fixed seed repeats the same five shuffles in each run, so a failure can be reproduced.
    std::mt19937 shuffle(20240601);
    for (int round = 0; round < 5; ++round) {
        std::shuffle(names.begin(), names.end(), shuffle);
        std::sort(names.begin(), names.end(), IncreasedCompare);
        std::vector<std::wstring> sorted;
        for (const CString& name : names) sorted.push_back(name.str());
        // The names are all different and none compare equal, so exactly one result is right,
        // whatever order the shuffle left.
        EXPECT_EQ(sorted, expected);

        std::sort(names.begin(), names.end(), DecreasedCompare);
        std::vector<std::wstring> descending;
        for (const CString& name : names) descending.push_back(name.str());
        // The descending result must be the exact mirror, leading-zero cases such as K01 and K1
        // included.
        EXPECT_EQ(descending, std::vector<std::wstring>(expected.rbegin(), expected.rend()));
    }
}

TEST(NaturalSort, CutsIntoAlternatingRuns) {
    // Starts with a leftover run to show that the function replaces the vector's contents and
    // doesn't append to them.
    std::vector<DigStr> runs{DigStr(L"stale", true)};
    GetDigStrVecFromStr(runs, L"K-12b");
    ASSERT_EQ(runs.size(), 3u);
    // The hyphen belongs to the text run and isn't read as a minus sign. That is why K10-2 sorts
    // before K10-10: the last runs compare as 2 and 10.
    EXPECT_EQ(runs[0].text.str(), L"K-");
    EXPECT_FALSE(runs[0].digits);
    EXPECT_EQ(runs[1].text.str(), L"12");
    EXPECT_TRUE(runs[1].digits);
    EXPECT_EQ(runs[2].text.str(), L"b");
    EXPECT_FALSE(runs[2].digits);

    GetDigStrVecFromStr(runs, L"2024");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].digits);

    GetDigStrVecFromStr(runs, L"");
    // An empty text gives no runs at all, not one empty run.
    EXPECT_TRUE(runs.empty());

    const DigStr empty;
    EXPECT_TRUE(empty.text.IsEmpty());
    EXPECT_FALSE(empty.digits);
}

}  // namespace
