/*
 * Checks ParseExpression, which replaces an expression by its result in the same string and takes
 * bracketed names from a ParamMap, and IsNumberString, which tells number texts from others. Fixed
 * tables cover the operators, the edge cases and the malformed input. Random arithmetic is then
 * compared, to eight decimals, with what a Python process prints for the same expressions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "bom/construction/Expression.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"

namespace {

// The result is compared as text, so its form matters too: arithmetic gives eight decimals, while
// the string comparisons give a bare 1 or 0.
struct Case {
    const wchar_t* expression;
    ParamMap values;
    const wchar_t* result;
};

std::string Show(const CString& text) { return platform::WideToUtf8(text.str()); }

// 4294967296 is 2 to the power 32, whose low 32 bits are all zero. A cut that wrapped would turn
// it into 0, so _not_ would give 1 and _array_ would pick its first item; the rows expect 0 from
// both.
TEST(Expression, GivesTheResultsOfTheLanguage) {
    // Array items count from zero, so 1 picks 20 and 3 lies past the end and gives 0. A leading
    // minus applies after _array_: -1 gives -20, whereas (-1) is an index out of range. A function
    // binds tighter than a sum: sqrt16+1 is 4+1. _not_ cuts its operand to an integer, so 0.5
    // counts as 0 and gives 1. A closing bracket without a partner groups what stands before it:
    // 2+3)*4 is 20.
    const Case cases[] = {
        {L"[D]/2", {{L"D", L"57"}}, L"28.50000000"},
        {L"[D]/2", {{L"D", L"57,5"}}, L"28.75000000"},
        {L"2+3", {}, L"5.00000000"},
        {L"2+3*4", {}, L"14.00000000"},
        {L"(2+3)*4", {}, L"20.00000000"},
        {L"8-2-1", {}, L"5.00000000"},
        {L"-2*3", {}, L"-6.00000000"},
        {L"2*(-3)", {}, L"-6.00000000"},
        {L"pi", {}, L"3.14159265"},
        {L"cos0", {}, L"1.00000000"},
        {L"sqrt16+1", {}, L"5.00000000"},
        {L"[Dn]_me_100", {{L"Dn", L"100"}}, L"1.00000000"},
        {L"[Dn]_me_100", {{L"Dn", L"80"}}, L"0.00000000"},
        {L"[Тип]_se_Отвод", {{L"Тип", L"Отвод"}}, L"1"},
        {L"[Тип]_se_Отвод", {{L"Тип", L"Тройник"}}, L"0"},
        {L"[A]_se_X_sand_[B]_se_Y", {{L"A", L"X"}, {L"B", L"Y"}}, L"1"},
        {L"[A]_se_X_sand_[B]_se_Y", {{L"A", L"X"}, {L"B", L"Z"}}, L"0"},
        {L"_not_0", {}, L"1"},
        {L"_not_1", {}, L"0"},
        {L"_not_0.5", {}, L"1"},
        {L"_not_([D]_m_10)", {{L"D", L"57"}}, L"0"},
        {L"_snot_([Тип]_se_Отвод)", {{L"Тип", L"Отвод"}}, L"0"},
        {L"_snot_([Тип]_se_Отвод)", {{L"Тип", L"Муфта"}}, L"1"},
        {L"1_array_{10}{20}{30}", {}, L"20.00000000"},
        {L"3_array_{10}{20}{30}", {}, L"0.00000000"},
        {L"(-1)_array_{10}{20}{30}", {}, L"0.00000000"},
        {L"-1_array_{10}{20}{30}", {}, L"-20.00000000"},
        {L"Труба_spf_[D]", {{L"D", L"57"}}, L"Труба57.00"},
        {L"Труба_spi_[D]", {{L"D", L"57"}}, L"Труба57"},
        {L"2+3)*4", {}, L"20.00000000"},
        {L"Отвод", {}, L"Отвод"},
        {L"+5", {}, L"+5"},
        {L"1_e_1_or_0", {}, L"1.00000000"},
        {L"1_l_2_and_2_le_2", {}, L"1.00000000"},
        {L"b_sl_a_sor_a_sle_a", {}, L"1"},
        {L"Т_sps_57", {}, L"Т57.00000000"},
        // The cut to an integer of a value beyond its range keeps the nearer end.
        {L"X_spi_[Big]", {{L"Big", L"99999999999"}}, L"X2147483647"},
        {L"X_spi_[Big]", {{L"Big", L"-99999999999"}}, L"X-2147483648"},
        {L"_not_[Big]", {{L"Big", L"4294967296"}}, L"0"},
        {L"4294967296_array_{1}{2}", {}, L"0.00000000"},
        {L"_not_(0/0)", {}, L"1"},
        {L"X_spi_(0/0)", {}, L"X0"},
    };
    for (const Case& c : cases) {
        CString text = c.expression;
        EXPECT_TRUE(ParseExpression(c.values, text)) << Show(c.expression);
        EXPECT_EQ(Show(text), Show(c.result)) << Show(c.expression);
    }
}

TEST(Expression, MalformedExpressionsGiveFalseAndKeepTheirText) {
    // A negative operand after an operator needs brackets: 2*(-3) is accepted above, 2*-3 is not.
    // [T] stands for a word here, which cannot be multiplied.
    for (const wchar_t* expression :
         {L"5+", L"2*-3", L"coscos0", L"_not__not_1", L"()", L"(2+3", L"[T]*2", L""}) {
        CString text = expression;
        EXPECT_FALSE(ParseExpression({{L"T", L"Отвод"}}, text)) << Show(expression);
        EXPECT_EQ(Show(text), Show(expression));
    }
}

TEST(Expression, NumberStringsHaveOneSignInFrontAndOneSeparator) {
    // A lone minus and a trailing separator pass, and so do spaces around the number; spaces alone
    // do not, nor does a separator with no digit before it.
    for (const wchar_t* text : {L"-", L"12", L"-3,5", L"7.", L" 42 "}) {
        EXPECT_TRUE(IsNumberString(text)) << Show(text);
    }
    for (const wchar_t* text : {L".5", L"1.2.3", L"1,2.3", L"1e5", L"+4", L"", L"  "}) {
        EXPECT_FALSE(IsNumberString(text)) << Show(text);
    }
}

// Random arithmetic over positive literals, computed by Python's own evaluation.
std::string RandomExpression(std::mt19937& random, int depth) {
    std::uniform_int_distribution<int> pick(0, 9);
    // Depth 0 forces a literal and so ends the recursion; above that, three draws in ten end a
    // branch early.
    if (depth == 0 || pick(random) < 3) {
        std::uniform_int_distribution<int> whole(1, 999);
        std::string literal = std::to_string(whole(random));
        if (pick(random) < 4) literal += "." + std::to_string(pick(random));
        return literal;
    }
    static const char operators[] = {'+', '-', '*', '/'};
    // Left and right are drawn in separate statements, which fixes the order in which they use up
    // the generator.
    const std::string left = RandomExpression(random, depth - 1);
    const std::string right = RandomExpression(random, depth - 1);
    const std::string joined = left + operators[pick(random) % 4] + right;
    // Without brackets the operators of both sides run together, which puts precedence and
    // grouping to the test: "8-2" and "1*3" joined by a minus read as 8-2-1*3.
    return pick(random) < 4 ? "(" + joined + ")" : joined;
}

TEST(Expression, ArithmeticAgreesWithPython) {
    std::mt19937 random(20261220);
    // Every literal a float, so that products of integers round as doubles do.
    const std::string program =
        "import re, sys\n"
        "for line in sys.stdin.read().split():\n"
        "    line = re.sub(r'[0-9.]+', lambda m: 'float(%r)' % m.group(0), line)\n"
        "    try:\n        print('%.8f' % eval(line))\n"
        "    except ZeroDivisionError:\n        print('skip')\n";
    std::vector<std::string> expressions;
    std::string input;
    for (int i = 0; i < 250; ++i) {
        expressions.push_back(RandomExpression(random, 4));
        input += expressions.back() + "\n";
    }
    // One process answers all the expressions, one line each and in the order they were sent.
    const kest::testing::ProgramResult python = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c", program}, std::chrono::seconds(60), input);
    ASSERT_EQ(python.exitCode, 0) << python.errors;
    size_t at = 0;
    for (const std::string& expression : expressions) {
        const size_t end = python.output.find('\n', at);
        const std::string expected = python.output.substr(at, end - at);
        // Moves on before the skip below, or the later answers would be matched with the wrong
        // expressions.
        at = end + 1;
        // Literals start at 1, but a difference can still be zero and end up as a divisor; Python
        // then has no value to compare with.
        if (expected == "skip") continue;
        CString text(platform::Utf8ToWide(expression).c_str());
        ASSERT_TRUE(ParseExpression({}, text)) << expression;
        EXPECT_EQ(Show(text), expected) << expression;
    }
}

}  // namespace
