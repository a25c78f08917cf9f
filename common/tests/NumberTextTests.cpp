/*
 * Checks the way from a number to its text and back. double2string rounds to a step, then to a
 * count of decimals, and double2stringTrim0 also drops trailing zeros; string2double reads the
 * leading number of a text and gives 0 when there is none. StartsWithReal and ReadWholeReal tell
 * the cases that this 0 hides, and the is... functions look at characters without converting.
 * Expected values are fixed tables, apart from one test that compares two ways of reading on
 * random texts and one that reads back what was written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/text/NumberText.h"
#include "common/text/ReadReal.h"

namespace {

using namespace cmnCommonFuncs;

constexpr double kInf = std::numeric_limits<double>::infinity();

// One call of a formatting function and its text. The step is applied first and the decimals after
// it, so a value can be rounded twice: 2.75 with step 0.5 is 5.5 steps, the half goes towards zero
// to 5 steps or 2.5, and zero decimals then turn 2.5 into the even "2". A negative step, or one as
// tiny as 5e-324, for which the division would overflow, leaves the value alone. More than 16
// decimals are cut to 16.
struct FormatCase {
    double value;
    int decimals;
    double step;
    bool comma;
    bool plus;
    const wchar_t* expected;
};

// Expected texts from Python's "%.*f" / "%+.*f" (exact decimal expansion,
// ties to even) after the same step rounding in IEEE doubles.
const FormatCase kFormatCases[] = {
    {3.14159, 2, 0.0, false, false, L"3.14"},
    {3.14159, 2, 0.0, true, false, L"3,14"},
    {3.14159, 2, 0.0, false, true, L"+3.14"},
    {2.5, -3, 0.0, false, false, L"2.5"},
    {1.0, 40, 0.0, false, false, L"1.0000000000000000"},
    {1.0, 17, 0.0, false, false, L"1.0000000000000000"},
    {1.0, 16, 0.0, false, false, L"1.0000000000000000"},
    {-0.0, 2, 0.0, false, false, L"0.00"},
    {-0.004, 2, 0.0, false, false, L"0.00"},
    {-0.0, 2, 0.0, false, true, L"0.00"},
    {0.0, 2, 0.0, false, true, L"+0.00"},
    {-1.5, 1, 0.0, false, false, L"-1.5"},
    {1.2, 0, 0.5, false, false, L"1"},
    {1.3, 0, 0.5, false, false, L"2"},
    {-0.06, 1, 0.0, false, false, L"-0.1"},
    {-0.06, 1, 0.0, true, false, L"-0,1"},
    {-0.05, 1, 0.0, false, false, L"-0.1"},
    {-0.04, 1, 0.0, true, false, L"0,0"},
    {-0.0049, 2, 0.0, false, true, L"0.00"},
    {0.0049, 2, 0.0, false, true, L"+0.00"},
    {-0.005, 2, 0.0, false, false, L"-0.01"},
    {0.5, 0, 0.0, false, false, L"0"},
    {1.5, 0, 0.0, false, false, L"2"},
    {2.5, 0, 0.0, false, false, L"2"},
    {-2.5, 0, 0.0, false, false, L"-2"},
    {-0.5, 0, 0.0, false, false, L"0"},
    {0.125, 2, 0.0, false, false, L"0.12"},
    {0.375, 2, 0.0, false, false, L"0.38"},
    {2.675, 2, 0.0, false, false, L"2.67"},
    {1.005, 2, 0.0, true, false, L"1,00"},
    {-0.125, 2, 0.0, true, true, L"-0,12"},
    {1234.5678, 3, 1e-06, false, false, L"1234.568"},
    {1234.5678, 2, 0.01, false, true, L"+1234.57"},
    {12.5, 8, 0.0, true, false, L"12,50000000"},
    {10.0, 2, 1.0, false, false, L"10.00"},
    {10.0, 0, 0.0, false, false, L"10"},
    {7.0, 9, 0.0, false, false, L"7.000000000"},
    {2.3, 8, 0.5, false, false, L"2.50000000"},
    {-2.3, 8, 0.5, false, false, L"-2.50000000"},
    {2.25, 1, 0.5, false, false, L"2.0"},
    {-2.25, 1, 0.5, false, false, L"-2.0"},
    {2.75, 0, 0.5, true, false, L"2"},
    {7.5, 0, 5.0, false, false, L"5"},
    {-7.5, 0, 5.0, false, false, L"-5"},
    {8.0, 0, 5.0, false, true, L"+10"},
    {-8.0, 0, 5.0, false, true, L"-10"},
    {-0.2, 0, 0.5, false, false, L"0"},
    {-0.3, 1, 0.5, false, true, L"-0.5"},
    {0.3, 1, 0.5, false, true, L"+0.5"},
    {1.26, 1, 5e-324, false, false, L"1.3"},
    {1.26, 1, 2.2250738585072014e-308, false, false, L"1.3"},
    {1.26, 1, -1.0, false, false, L"1.3"},
    {1.26, 1, 0.1, false, false, L"1.3"},
    {66.364, 6, 0.0, true, false, L"66,364000"},
    {-66.364, 6, 0.0, true, true, L"-66,364000"},
    {123456789.98765431, 16, 0.0, false, false, L"123456789.9876543134450912"},
    {1e+300, 2, 0.0, false, false,
     L"10000000000000000525047602552044202487044685811081591549158541155118024579889081957863713750"
     L"80447864043704443832883878176942523235360430575644792184786706982848387200926575803737830233"
     L"79478809005936895323497079994508111903896764088007465274278014249457925878882005684283811566"
     L"9472196386865459400540160.00"},
    {-1e+22, 0, 0.0, true, false, L"-10000000000000000000000"},
    {5e-324, 16, 0.0, false, false, L"0.0000000000000000"},
    {-5e-324, 16, 0.0, false, true, L"0.0000000000000000"},
    {0.1, 16, 0.0, false, false, L"0.1000000000000000"},
    {0.3, 16, 0.0, true, false, L"0,3000000000000000"},
    {1e+16, 1, 0.0, false, false, L"10000000000000000.0"},
    {9007199254740992.0, 0, 0.0, false, false, L"9007199254740992"},
    {2.5e-08, 8, 0.0, false, false, L"0.00000002"},
    {-2.5e-08, 8, 0.0, false, false, L"-0.00000002"},
    {-1.5e-08, 8, 0.0, false, false, L"-0.00000001"},
    {-1e+300, 0, 3.0, false, false,
     L"-1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375"
     L"08044786404370444383288387817694252323536043057564479218478670698284838720092657580373783023"
     L"37947880900593689532349707999450811190389676408800746527427801424945792587888200568428381156"
     L"69472196386865459400540160"},
};

// The sign needs care in these cases. A negative value whose digits all round to zero loses its
// minus, so -0.004 gives "0.00", and it gets no plus either, while 0.0 with plus gives "+0.00".
// Halves are judged on the exact binary value: 0.125 is a true tie and gives "0.12", but 2.675 is
// stored slightly lower and gives "2.67".
TEST(Double2String, MatchesIndependentFormatting) {
    for (const FormatCase& c : kFormatCases) {
        SCOPED_TRACE(testing::Message() << c.value << " decimals " << c.decimals << " step "
                                        << c.step << " comma " << c.comma << " plus " << c.plus);
        EXPECT_EQ(double2string(c.value, c.decimals, c.step, c.comma, c.plus).str(),
                  std::wstring(c.expected));
    }
}

TEST(Double2String, HugeValueHasNoExponent) {
    const std::wstring text = double2string(1e300, 2, 0, false, false).str();
    // 1e300 has 301 digits before the separator; the point and two decimals add 3. A fixed buffer
    // sized for ordinary numbers would not hold this text.
    EXPECT_EQ(text.size(), 301u + 3u);
    EXPECT_EQ(text.find(L'e'), std::wstring::npos);
    EXPECT_EQ(text.substr(301), L".00");
}

TEST(Double2String, NonFiniteValuesKeepTheirSign) {
    // Decimals, step and separator have no effect on these values. Plus still marks a positive
    // infinity.
    EXPECT_EQ(double2string(kInf, 2, 0, true, false).str(), L"inf");
    EXPECT_EQ(double2string(-kInf, 2, 0, true, false).str(), L"-inf");
    EXPECT_EQ(double2string(kInf, 2, 0, false, true).str(), L"+inf");
    EXPECT_EQ(double2string(std::nan(""), 1, 0.5, false, false).str(), L"nan");
}

// Zeros are dropped only behind the separator, so 100 with no decimals stays "100". Rounding comes
// before trimming: 1.2000001 at 6 decimals is 1.200000 and then "1,2". The plus flag isn't
// honoured here: 2.5 with plus gives "2,5".
const FormatCase kTrimCases[] = {
    {1.5, 2, 0.0, false, false, L"1.5"},   {10.0, 3, 0.0, false, false, L"10"},
    {100.0, 0, 0.0, false, false, L"100"}, {2.5, 2, 0.0, true, true, L"2,5"},
    {0.0, 3, 0.0, true, false, L"0"},      {-0.0, 3, 0.0, false, false, L"0"},
    {-0.0004, 3, 0.0, false, true, L"0"},  {1.2000001, 6, 0.0, true, false, L"1,2"},
    {120.0, 2, 0.0, true, false, L"120"},  {1.25, 12, 0.0, true, false, L"1,25"},
    {-3.1, -1, 0.0, false, true, L"-3.1"}, {7.25, 3, 0.5, false, false, L"7"},
    {0.5, 0, 0.0, false, false, L"0"},
};

TEST(Double2StringTrim0, DropsTrailingZerosAndSeparator) {
    for (const FormatCase& c : kTrimCases) {
        SCOPED_TRACE(testing::Message() << c.value << " decimals " << c.decimals);
        EXPECT_EQ(double2stringTrim0(c.value, c.decimals, c.step, c.comma, c.plus).str(),
                  std::wstring(c.expected));
    }
}

// A text and the double its beginning must give. Reading stops at the first character that can't
// continue the number: "1,2,3" gives 1.2, and "1e+" gives 1 because an exponent without digits is
// left out. Hexadecimal, "inf", "nan", full-width digits and the typographic minus aren't numbers
// here and give 0. A leading no-break space isn't trimmed, so it also leads to 0.
struct ReadCase {
    const wchar_t* text;
    double expected;
};

// Expected values from Python's float() of the longest leading decimal number
// after trimming and turning commas into points.
const ReadCase kReadCases[] = {
    {L"1,5", 1.5},
    {L"abc", 0.0},
    {L"  -2e3x", -2000.0},
    {L"12.5 m", 12.5},
    {L"+.5", 0.5},
    {L"-.e5", 0.0},
    {L".", 0.0},
    {L"-", 0.0},
    {L"1e", 1.0},
    {L"1e+", 1.0},
    {L"1.e2", 100.0},
    {L"0x10", 0.0},
    {L"inf", 0.0},
    {L"nan", 0.0},
    {L"1e400", kInf},
    {L"-1e400", -kInf},
    {L"1e-400", 0.0},
    {L"4.9e-324", 5e-324},
    {L" 1 000,5", 1.0},
    {L"\t3,25\r\n", 3.25},
    {L"\u22125", 0.0},
    {L"\uff11\uff12", 0.0},
    {L"0.1", 0.1},
    {L"123456789012345678901234567890", 1.2345678901234568e+29},
    {L"-0", -0.0},
    {L"2,5e-3", 0.0025},
    {L"1,2,3", 1.2},
    {L"7.", 7.0},
    {L"+-1", 0.0},
    {L"00012.50", 12.5},
    {L"1E+2", 100.0},
    {L"1e-2.5", 0.01},
    {L"12,50 12,60", 12.5},
    {L"", 0.0},
    {L"   ", 0.0},
    {L"\u00a01", 0.0},
};

TEST(String2Double, ReadsLeadingDecimalNumber) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        const double value = string2double(c.text);
        EXPECT_EQ(value, c.expected);
        // 0.0 and -0.0 compare equal, so the sign is checked separately: "-0" must give -0.0, but
        // "-.e5", which holds no number, must give +0.0.
        EXPECT_EQ(std::signbit(value), std::signbit(c.expected));
    }
}

// Every text the corrected copy read, the reading in place reads to the same double: random
// texts over the characters a number can hold, spaces, commas, signs and garbage among them.
TEST(String2Double, ReadsEveryTextAsTheCorrectedCopyDid) {
    // Besides the usual characters it holds the no-break space and the typographic minus, which
    // must stop the reading in both ways alike.
    const std::wstring alphabet = L"0123456789,.+-eE \t\r\nx\u00a0\u2212";
    // The fixed seed yields the same texts in each run.
    std::mt19937 random(126);
    std::uniform_int_distribution<std::size_t> length(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::vector<std::wstring> texts;
    // The table's texts go in first, so its special cases are compared as well as the random ones.
    for (const ReadCase& c : kReadCases) texts.emplace_back(c.text);
    for (int made = 0; made < 200000; ++made) {
        std::wstring text(length(random), L' ');
        for (wchar_t& ch : text) ch = alphabet[pick(random)];
        texts.push_back(std::move(text));
    }
    for (const std::wstring& text : texts) {
        // The reference takes two steps: CorrectDataStr makes a trimmed copy with points for
        // commas, and ReadLeadingReal reads that copy. string2double must agree with it for each
        // text, so a change to trimming or to the separators has to be made in both.
        const double corrected = ReadLeadingReal(CorrectDataStr(CString(text)).str());
        const double read = string2double(CString(text));
        // NaN never equals itself, hence the separate clause for it.
        ASSERT_TRUE(read == corrected || (std::isnan(read) && std::isnan(corrected)))
            << testing::PrintToString(text);
        ASSERT_EQ(std::signbit(read), std::signbit(corrected)) << testing::PrintToString(text);
    }
}

// string2double answers 0 both for "0" and for "abc"; this function separates them. It looks at
// the text and not at the size of the result, so "1e-400", which reads as 0, and "1e400", which
// reads as infinity, both count as numbers.
TEST(StartsWithReal, TellsANumberReadAsZeroFromNoNumberAtAll) {
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"0", true},      {L"-0", true},       {L" .5", true},   {L"-.5", true},
        {L"7.25 м", true}, {L"1e-400", true},   {L"1e400", true}, {L".", false},
        {L"-", false},     {L"+-1", false},     {L"abc", false},  {L"", false},
        {L"   ", false},   {L"\u22125", false}, {L"nan", false},
    };
    for (const auto& [text, starts] : cases)
        EXPECT_EQ(StartsWithReal(text), starts) << testing::PrintToString(std::wstring(text));
}

// Spaces around the number are allowed, but anything left over inside or behind it is refused. A
// comma is refused too, unlike in string2double.
TEST(ReadWholeReal, TakesOnlyATextThatIsOneNumber) {
    const struct {
        const wchar_t* text;
        bool whole;
        double value;
    } cases[] = {
        {L"12.5", true, 12.5}, {L" -3 ", true, -3.0}, {L".5", true, 0.5},  {L"1e3", true, 1000.0},
        {L"12-5", false, 0},   {L"1.2.3", false, 0},  {L"", false, 0},     {L"12a", false, 0},
        {L"-", false, 0},      {L"12 5", false, 0},   {L"12,5", false, 0}, {L"  ", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        // -1.0 stands in no row of the table, so it shows that a refused text leaves the caller's
        // variable untouched.
        double value = -1.0;
        EXPECT_EQ(ReadWholeReal(c.text, value), c.whole);
        EXPECT_EQ(value, c.whole ? c.value : -1.0);
    }
}

TEST(String2Double, ReadsWhatDouble2StringWrites) {
    const double values[] = {66.364, -0.5, 1234.5678, 1e-7, -98765.4321};
    for (const double value : values) {
        for (const bool comma : {false, true}) {
            const CString text = double2string(value, 16, 0, comma, true);
            // Sixteen decimals cut small values such as 1e-7 by up to 5e-17, which the absolute
            // part covers; the relative part covers the rounding of large ones. The plus sign and
            // either separator must be read back as well.
            EXPECT_NEAR(string2double(text), value, 1e-16 + std::fabs(value) * 1e-15);
        }
    }
}

TEST(CorrectDataStr, TrimsAndTurnsCommasIntoPoints) {
    EXPECT_EQ(CorrectDataStr(L" \t1,5\r\n").str(), L"1.5");
    // Only the ends are trimmed. The inner space stays, and a later reading stops there with 1,
    // not 1000.5.
    EXPECT_EQ(CorrectDataStr(L"1 000,5").str(), L"1 000.5");
    // Vertical tab and form feed are trimmed too, and each comma becomes a point, even where the
    // result is no number.
    EXPECT_EQ(CorrectDataStr(L"\v\f,,\t").str(), L"..");
    EXPECT_EQ(CorrectDataStr(L"").str(), L"");
    EXPECT_EQ(CorrectDataStr(L"   ").str(), L"");
}

// The four answers widen from left to right. uInt takes digits alone; number also a leading minus;
// realNumber points as well, in any count; real also a minus in any place, so "1-2" passes only
// there. An empty text fails in all four.
struct ClassCase {
    const wchar_t* text;
    bool uInt;
    bool number;
    bool realNumber;
    bool real;
};

TEST(NumberClasses, CheckCharactersOnly) {
    // Passing a check doesn't mean that the text can be converted: "-" counts as a number and
    // "1.2.3" as a real one. Spaces, commas, a plus sign and digits outside ASCII are refused in
    // all four.
    const ClassCase cases[] = {
        {L"", false, false, false, false},       {L"12", true, true, true, true},
        {L"-", false, true, true, true},         {L"-12", false, true, true, true},
        {L"1-2", false, false, false, true},     {L" 1", false, false, false, false},
        {L"1 ", false, false, false, false},     {L"1.2.3", false, false, true, true},
        {L".5", false, false, true, true},       {L"-.5", false, false, true, true},
        {L"--1", false, false, false, true},     {L"12a", false, false, false, false},
        {L"1,5", false, false, false, false},    {L"+1", false, false, false, false},
        {L"\uff11", false, false, false, false}, {L"\u0661", false, false, false, false},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        EXPECT_EQ(isUInt(c.text), c.uInt);
        EXPECT_EQ(isNumber(c.text), c.number);
        EXPECT_EQ(isRealNumber(c.text), c.realNumber);
        EXPECT_EQ(isReal(c.text), c.real);
    }
}

}  // namespace
