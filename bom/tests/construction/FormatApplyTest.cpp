/*
 * Checks CFormatApply, which fills the bracketed fields of a pattern from a ParamMap and writes
 * formatted numbers with a decimal comma, and MakeNumberedName, which adds a number to a prefix in
 * view of the names already there. Tables cover the field formats and the refused patterns, and
 * Python's rounding is the reference for random values and digit counts.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "bom/construction/FormatApply.h"
#include "bom/construction/NumberedName.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"

namespace {

std::string Show(const CString& text) { return platform::WideToUtf8(text.str()); }

TEST(FormatApply, FillsFieldsAsTheirFormatsAsk) {
    const ParamMap values{
        {L"Ду", L"100"}, {L"S", L"4,50"}, {L"a:b", L"colon"}, {L"T", L"12.000"}, {L"v", L"abc"}};
    // A digit count pads or rounds, so 4,50 with 3 gives 4,500; a star drops trailing zeros, so
    // 12.000 gives 12. The field is split at its last colon: [a:b:2] looks up "a:b" with two
    // digits. Its value is a word, which counts as zero and gives 0,00. Without a format the value
    // is put in as it stands.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Труба [Ду]x[S:*]", L"Труба 100x4,5"},
        {L"[S:1]", L"4,5"},
        {L"[S:3]", L"4,500"},
        {L"[Ду:2]", L"100,00"},
        {L"[S:-1]", L"4,5"},
        {L"[S:*junk]", L"4,5"},
        {L"[T:*]", L"12"},
        {L"[Ду:*]", L"100"},
        {L"[Ду:x]", L"100"},
        {L"[S:-5]", L"4,5"},
        {L"[a:b:2]", L"0,00"},
        {L"[v:2]", L"0,00"},
        {L"без полей", L"без полей"},
    };
    const CFormatApply format(values);
    for (const auto& [pattern, result] : cases) {
        CString text = pattern;
        EXPECT_TRUE(format.Format(text)) << Show(pattern);
        EXPECT_EQ(Show(text), Show(result)) << Show(pattern);
    }
}

TEST(FormatApply, RefusesBrokenPatternsAndLeavesThemWhole) {
    const ParamMap values{{L"a", L"1"}, {L"S", L"2"}};
    const CFormatApply format(values);
    // In the last pattern [a] could be filled but [b] is unknown; the text still comes back whole,
    // without a half-done replacement.
    for (const wchar_t* pattern : {L"a]b", L"[a[b]]", L"[a", L"[S:]", L"[missing]", L"x[a]y[b]"}) {
        CString text = pattern;
        EXPECT_FALSE(format.Format(text)) << Show(pattern);
        EXPECT_EQ(Show(text), Show(pattern));
    }
    // With an empty map even a text without fields is refused, while the same text passes above
    // with a filled map.
    const ParamMap empty;
    CString text = L"без полей";
    EXPECT_FALSE(CFormatApply(empty).Format(text));
}

TEST(FormatApply, SeesLaterChangesOfItsMap) {
    ParamMap values{{L"a", L"1"}};
    // The formatter refers to the map and does not copy it, so the map has to outlive it.
    const CFormatApply format(values);
    values[L"a"] = L"2";
    CString text = L"[a]";
    ASSERT_TRUE(format.Format(text));
    EXPECT_EQ(Show(text), "2");
}

TEST(FormatApply, DecimalsAgreeWithPythonWithAComma) {
    std::mt19937 random(57);
    std::uniform_real_distribution<double> value(-10000.0, 10000.0);
    std::uniform_int_distribution<int> digits(0, 6);
    std::vector<std::pair<double, int>> samples;
    std::string input;
    for (int i = 0; i < 300; ++i) {
        samples.emplace_back(value(random), digits(random));
        char line[64];
        // Seventeen significant digits bring a double back exactly, so Python and the formatter
        // round the same number.
        std::snprintf(line, sizeof line, "%.17g %d\n", samples.back().first, samples.back().second);
        input += line;
    }
    const auto python = kest::testing::RunProgram({"/usr/bin/python3", "-c",
                                                   "import sys\n"
                                                   "for line in sys.stdin.read().splitlines():\n"
                                                   "    v, n = line.split()\n"
                                                   "    print(('%.' + n + 'f') % float(v))\n"},
                                                  std::chrono::seconds(60), input);
    ASSERT_EQ(python.exitCode, 0) << python.errors;
    size_t at = 0;
    for (const auto& [number, count] : samples) {
        const size_t end = python.output.find('\n', at);
        std::string expected = python.output.substr(at, end - at);
        at = end + 1;
        for (char& ch : expected) ch = ch == '.' ? ',' : ch;
        // Python keeps the minus of a negative value that rounds to zero, the formatter does not:
        // -0.001 with two digits is "-0.00" there and "0,00" here.
        if (expected.find_first_not_of("-0,") == std::string::npos && expected[0] == '-') {
            expected.erase(0, 1);
        }
        CString value;
        value.Format(L"%.17g", number);
        const ParamMap values{{L"v", value}};
        CString text;
        text.Format(L"[v:%d]", count);
        ASSERT_TRUE(CFormatApply(values).Format(text));
        EXPECT_EQ(Show(text), expected) << Show(value) << " " << count;
    }
}

TEST(NumberedName, TakesTheFirstNumberThePrefixLeavesFree) {
    // 1, 2 and 4 are taken, which leaves 3. "NEWX" and "NEW" carry no number and "OLD3" has
    // another prefix, so none of them counts.
    const std::map<CString, int> products{{L"NEW1", 0}, {L"NEW2", 0}, {L"NEW4", 0},
                                          {L"NEWX", 0}, {L"NEW", 0},  {L"OLD3", 0}};
    const auto key = [](const auto& entry) { return entry.first; };
    CString name = L"NEW";
    MakeNumberedName(products.begin(), products.end(), name, key);
    EXPECT_EQ(Show(name), "NEW3");

    // Numbering starts at 1: neither 0 nor -2 stands in its way, nor does a number under another
    // prefix.
    const std::map<CString, int> none{{L"OLD1", 0}, {L"NEW0", 0}, {L"NEW-2", 0}};
    name = L"NEW";
    MakeNumberedName(none.begin(), none.end(), name, key);
    EXPECT_EQ(Show(name), "NEW1");

    struct View {
        CString name;
    };
    const std::vector<View> views{{L"Вид1"}, {L"Вид01"}, {L"Вид3"}};
    name = L"Вид";
    // The last argument gets the name out of an element, so a range of structs works as well as a
    // map.
    MakeNumberedName(views.begin(), views.end(), name, [](const View& view) { return view.name; });
    EXPECT_EQ(Show(name), "Вид4");
}

}  // namespace
