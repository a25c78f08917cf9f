/*
 * Checks the conversions between numbers, flags and texts, and between the wide and CString forms
 * of a record. double2string is tested twice, first against a table of worked cases and then
 * against the same rules run in Python over generated values. The remaining tests cover rounding
 * to a step, the fixed system texts, the UTF-16 key order of wide records, and the copying of
 * records and lists of them.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "converters/zulu/ValueConversions.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TableRow.h"

namespace {

using zuluRunner::double2string;

// One case for double2string: its five arguments in call order and the expected text, which stays
// null in the generated cases because Python supplies it.
struct Formatting {
    double value;
    int precision;
    double step;
    bool comma;
    bool plus;
    const wchar_t* text;
};

TEST(ValueConversions, RealsBecomeTrimmedTexts) {
    // A precision outside 0 to 8 falls back to one decimal, so 7.25 with -1 gives 7.2. A step caps
    // the decimals too: 0.01 allows two, 1.0 allows none. Trailing zeros go, but one digit stays
    // after the separator, and a negative value that rounds to zero keeps its sign.
    const Formatting cases[] = {
        {12.5, 8, 0, true, false, L"12,5"},
        {3.0, 8, 0, true, false, L"3,0"},
        {0.0, 8, 0, true, false, L"0,0"},
        {1e-9, 8, 0, true, false, L"0,0"},
        {-1e-9, 8, 0, true, false, L"-0,0"},
        {-0.0, 8, 0, true, false, L"-0,0"},
        {1e20, 8, 0, true, false, L"100000000000000000000,0"},
        {1234.5678, 2, 0.01, false, true, L"+1234.57"},
        {0.0, 2, 0.01, false, true, L"+0.0"},
        {-5.0, 2, 0.01, false, true, L"-5.0"},
        {1234.5678, 3, 0.000001, false, false, L"1234.568"},
        {10.0, 2, 1.0, false, false, L"10"},
        {10.0, 0, 0, false, false, L"10"},
        {7.0, 9, 0, false, false, L"7.0"},
        {7.25, -1, 0, false, false, L"7.2"},
        {-2.3, 8, 0.5, false, false, L"-2.0"},
        {2.3, 8, 0.5, false, false, L"2.5"},
        {2.25, 8, 0.5, false, false, L"2.0"},
        {-2.7, 8, 1.0, false, false, L"-2"},
        {0.123456789, 8, 0, true, false, L"0,12345679"},
        {5.0, 8, -1.0, false, false, L"5.0"},
    };
    for (const Formatting& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        EXPECT_EQ(double2string(c.value, c.precision, c.step, c.comma, c.plus), CString(c.text));
    }
}

// The same rules written in Python over its own % formatting, for many generated values.
TEST(ValueConversions, RealsMatchPythonsFormattingWithTheSameTrimming) {
    std::vector<Formatting> cases;
    // No negative step may be added here: the script divides cur by 10 while it is above step, and
    // cur would settle at 0 and loop forever. With step 0 the loop ends once cur underflows to 0.
    const double steps[] = {0, 0.5, 0.25, 0.1, 0.05, 0.01, 0.001, 1.0, 2.0};
    int n = 0;
    for (double base :
         {0.0, 1.0, -1.0, 12.5, -12.5, 0.1, 1e-7, 123456.789, -0.004999, 2.675, 1e15}) {
        for (double step : steps) {
            for (int precision : {0, 1, 2, 3, 8, 9}) {
                const double value = base * (1.0 + 0.37 * (n % 5)) + 0.001 * (n % 3);
                cases.push_back({value, precision, step, n % 2 == 0, n % 3 == 0, nullptr});
                ++n;
            }
        }
    }
    std::ostringstream script;
    // Seventeen significant digits carry a double to Python without loss; with fewer, the two
    // sides could be formatting different numbers.
    script.precision(17);
    // The script's int() cuts toward zero and the remainder is compared with half a step: 2.3 with
    // step 0.5 is 4 steps and 0.3 over, so it becomes 5 steps, or 2.5. For -2.3 the remainder is
    // negative, nothing is added, and the result is -2.0.
    script << R"(
def fmt(v, p, step, comma, plus):
    if p > 8 or p < 0:
        p = 1
    if step > 2.2250738585072014e-308:
        q = int(v / step)
        if v - q * step > step / 2:
            q += 1
        v = q * step
    count, cur = 0, 1.0
    while cur > step:
        cur /= 10
        count += 1
    s = ('%' + ('+' if plus else '') + '.' + str(min(count, p)) + 'f') % v
    if '.' in s:
        s = s.rstrip('0')
        if s.endswith('.'):
            s += '0'
    return s.replace('.', ',') if comma else s
cases = [)";
    for (const Formatting& c : cases)
        script << "(" << c.value << "," << c.precision << "," << c.step << ","
               << (c.comma ? "True" : "False") << "," << (c.plus ? "True" : "False") << "),";
    script << "]\nfor c in cases: print(fmt(*c))\n";
    const auto python = kest::testing::RunProgram({"/usr/bin/python3", "-c", script.str()});
    ASSERT_TRUE(python.ran);
    ASSERT_EQ(python.exitCode, 0) << python.errors;
    std::istringstream lines(python.output);
    for (const Formatting& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " " << c.precision << " " << c.step);
        std::string expected;
        // Output lines pair with cases by position, so a missing line has to end the test.
        ASSERT_TRUE(std::getline(lines, expected));
        EXPECT_EQ(double2string(c.value, c.precision, c.step, c.comma, c.plus),
                  CString(expected.c_str()));
    }
}

TEST(ValueConversions, RoundGoesToTheStep) {
    // An exact half stays down: 2.25 is 4 steps of 0.5 with 0.25 left, which is not more than half
    // a step.
    EXPECT_DOUBLE_EQ(zuluRunner::Round(2.25, 0.5), 2.0);
    EXPECT_DOUBLE_EQ(zuluRunner::Round(2.3, 0.5), 2.5);
    EXPECT_DOUBLE_EQ(zuluRunner::Round(-2.3, 0.5), -2.0);
    EXPECT_DOUBLE_EQ(zuluRunner::Round(-2.7, 1.0), -2.0);
    EXPECT_DOUBLE_EQ(zuluRunner::Round(17.0, 5.0), 15.0);
}

TEST(ValueConversions, SystemTextsAndFlags) {
    EXPECT_EQ(double2wstring(0.95), L"0.95000000");
    EXPECT_EQ(double2wstring(0.0), L"0.00000000");
    EXPECT_EQ(int2wstring(-17), L"-17");
    EXPECT_EQ(zuluRunner::int2String(42), CString(L"42"));
    EXPECT_EQ(bool2wstring(true), L"true");
    EXPECT_EQ(bool2wstring(false), L"false");
    EXPECT_TRUE(wstring2bool(L"true"));
    // Nothing but the exact lower-case text counts as true; a trailing blank is enough to make it
    // false.
    for (const wchar_t* text : {L"TRUE", L"True", L"1", L"yes", L"", L"true "})
        EXPECT_FALSE(wstring2bool(text)) << text;
    EXPECT_EQ(zuluRunner::CorrectDataStr(L"1,2,3"), CString(L"1.2.3"));
}

TEST(ValueConversions, WideKeysSortByUtf16UnitsAsCStringKeysDoInThePlane) {
    const std::vector<std::wstring> keys = {
        L"taskType", L"error", L"ID", L"_x", L"ObjType",    L"task",   L"H_geo", L"Ht_pod",
        L"T1_r",     L"Nist",  L"Я",  L"я",  L"\U0001F600", L"\uFFFD", L"I"};
    WideRecord wide;
    CStringRecord narrow;
    for (const std::wstring& key : keys) {
        wide[key] = key;
        narrow[CString(key)] = CString(key);
    }
    std::vector<std::wstring> wideOrder;
    for (const auto& [key, value] : wide) wideOrder.push_back(key);
    // U+1F600 is compared by its first surrogate, D83D, so it comes before U+FFFD although its
    // code point is higher. A plain comparison of 32-bit wchar_t values would swap the two.
    const std::vector<std::wstring> expected = {
        L"H_geo", L"Ht_pod", L"I",        L"ID", L"Nist", L"ObjType",    L"T1_r",  L"_x",
        L"error", L"task",   L"taskType", L"Я",  L"я",    L"\U0001F600", L"\uFFFD"};
    EXPECT_EQ(wideOrder, expected);
    std::vector<std::wstring> narrowOrder;
    for (const auto& [key, value] : narrow)
        if (key != CString(L"\U0001F600")) narrowOrder.push_back(key.str());
    // That character stands last but one in the order expected above, and it is removed by
    // position because the CString list skips it.
    wideOrder.erase(wideOrder.end() - 2);
    EXPECT_EQ(narrowOrder, wideOrder);
    // A character beyond the basic plane sorts as its surrogates, below U+E000.
    EXPECT_TRUE(wstringLess()(L"\U0001F600", L"\uE000"));
    // A key must not be less than itself, or std::map could not recognise duplicates.
    EXPECT_FALSE(wstringLess()(L"ab", L"ab"));
    EXPECT_TRUE(wstringLess()(L"ab", L"abc"));
}

TEST(ValueConversions, RecordsCopyBetweenFlavours) {
    WideRecord wide{{L"stale", L"1"}};
    // The last key holds three characters with a null in the middle; the copy stops at the null,
    // so it arrives as K.
    CStringRecord narrow{{L"ID", L"7"}, {L"Name", L"Узел"}, {CString(L"K\0x", 3), L"v"}};
    CStr2wStr(narrow, wide);
    EXPECT_EQ(wide, (WideRecord{{L"ID", L"7"}, {L"K", L"v"}, {L"Name", L"Узел"}}));
    CStringRecord back{{L"old", L"x"}};
    wStr2CStr(wide, back);
    EXPECT_EQ(back.size(), 3u);
    EXPECT_EQ(back[L"Name"], CString(L"Узел"));
    CStr2wStr(CStringRecord{}, wide);
    EXPECT_TRUE(wide.empty());

    std::vector<WideRecord> wides{WideRecord{}};
    CStr2wStr(std::vector<CStringRecord>{narrow, {}}, wides);
    ASSERT_EQ(wides.size(), 2u);
    EXPECT_EQ(wides[0].at(L"ID"), L"7");
    // Five records shrink to two here, as the single one grew to two above: the target takes the
    // length of the source.
    std::vector<CStringRecord> narrows(5);
    wStr2CStr(wides, narrows);
    ASSERT_EQ(narrows.size(), 2u);
    EXPECT_TRUE(narrows[1].empty());
}

}  // namespace
