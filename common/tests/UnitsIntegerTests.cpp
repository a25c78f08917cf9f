/*
 * Checks CInteger as a value that behaves like a 32-bit int: its arithmetic, comparisons,
 * conversions from reals and texts, and errors. The type of the right operand decides the kind of
 * result, an integer for another CInteger and a real for a CReal. Results come back as the general
 * CParameter, so two helpers first confirm the concrete class and then read the number. Much of
 * the data sits at the ends of the int range, where wrapping, clamping and refusing are separate
 * rules.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "UnitsTestSupport.h"
#include "common/units/Units.h"
#include "platform/testing/TableRow.h"

namespace {

using namespace kest;
using unitstest::ErrorOf;

// The range is lopsided: kMin is -2147483648 and kMax 2147483647, so kMin has no positive
// counterpart. Several cases below rest on this.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// Fails if the result is of another class, even one holding an equal number, and then returns 0 so
// that the test can go on.
int IntegerOf(const std::shared_ptr<CParameter>& value) {
    const auto* integer = dynamic_cast<const CInteger*>(value.get());
    EXPECT_NE(integer, nullptr) << "not an Integer";
    return integer != nullptr ? integer->Get() : 0;
}

double RealOf(const std::shared_ptr<CParameter>& value) {
    const auto* real = dynamic_cast<const CReal*>(value.get());
    EXPECT_NE(real, nullptr) << "not a Real";
    return real != nullptr ? real->Get() : 0.0;
}

TEST(UnitsInteger, DefaultReadings) {
    const CInteger value;
    EXPECT_EQ(value.GetIntParam(), 0);
    EXPECT_EQ(value.GetRealParam(), 0.0);
    EXPECT_EQ(value.GetStrParam().str(), L"0");
    EXPECT_TRUE(value.GetNameParam().IsEmpty());
    EXPECT_EQ(CInteger(-12).GetStrParam().str(), L"-12");
}

// Sums, differences and products keep the low 32 bits: 65536 * 65536 is 2 to the power 32, which
// leaves 0, and kMax + 1 becomes kMin. Division drops the fraction toward zero, so -7 / 2 is -3
// and not -4.
TEST(UnitsInteger, IntegralArithmeticWrapsAndTruncates) {
    struct Case {
        int left;
        char operation;
        int right;
        int expected;
    };
    const Case cases[] = {
        {7, '/', 2, 3},       {-7, '/', 2, -3},      {kMax, '+', 1, kMin}, {65536, '*', 65536, 0},
        {kMin, '-', 1, kMax}, {kMin, '*', -1, kMin}, {-5, '-', 8, -13},    {6, '*', -7, -42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        const CInteger left(c.left);
        const CInteger right(c.right);
        std::shared_ptr<CParameter> result;
        switch (c.operation) {
            case '+':
                result = left.Addition(&right);
                break;
            case '-':
                result = left.Subtraction(&right);
                break;
            case '*':
                result = left.Multiplication(&right);
                break;
            // Division is the only operation in the table left for this branch.
            default:
                result = left.Division(&right);
                break;
        }
        EXPECT_EQ(IntegerOf(result), c.expected) << c.left << c.operation << c.right;
    }
}

// One real operand moves the whole operation to floating point: 7 / 2.0 is 3.5, not 3. Dividing by
// a real zero then gives infinity instead of an error.
TEST(UnitsInteger, ARealOperandGivesAReal) {
    const CInteger seven(7);
    EXPECT_EQ(RealOf(seven.Division(std::make_unique<CReal>(2.0).get())), 3.5);
    EXPECT_EQ(RealOf(CInteger(1).Division(std::make_unique<CReal>(0.0).get())),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(RealOf(seven.Subtraction(std::make_unique<CReal>(0.5).get())), 6.5);
}

// Two integer divisions have no int result: by zero, and kMin / -1, which would be 2147483648, one
// more than kMax. Unlike kMin * -1, which wraps, the division raises an error.
TEST(UnitsInteger, DivisionWithoutAnIntResultIsAnError) {
    const CInteger zero(0);
    const CInteger minusOne(-1);
    EXPECT_EQ(ErrorOf([&] { CInteger(5).Division(&zero); }), L"Integer division by zero!");
    EXPECT_EQ(ErrorOf([&] { CInteger(kMin).Division(&minusOne); }),
              L"Integer division -2147483648 / -1 is beyond the int range!");
    EXPECT_EQ(IntegerOf(CInteger(kMin).Division(std::make_unique<CInteger>(1).get())), kMin);
}

// No tolerance applies here: 3 and 3.0000001 are different. NaN is unequal to every integer, so
// only NotEqual holds for it.
TEST(UnitsInteger, ComparesExactlyWithRealsToo) {
    const CInteger three(3);
    EXPECT_TRUE(three.Equal(std::make_unique<CReal>(3.0).get()));
    EXPECT_TRUE(three.Less(std::make_unique<CReal>(3.5).get()));
    EXPECT_TRUE(three.NotEqual(std::make_unique<CReal>(3.0000001).get()));
    EXPECT_TRUE(three.GreaterEqual(std::make_unique<CInteger>(3).get()));
    EXPECT_FALSE(three.Greater(std::make_unique<CInteger>(3).get()));
    const CReal nan(std::nan(""));
    EXPECT_FALSE(three.Equal(&nan));
    EXPECT_TRUE(three.NotEqual(&nan));
    EXPECT_FALSE(three.LessEqual(&nan));
}

// The fraction is dropped before the range matters, so 2147483647.9 still fits as kMax. A real
// that does not fit gives kMin whatever its sign, so 3.0e10 becomes the lowest int, not the
// highest; NaN gives kMin too.
TEST(UnitsInteger, RealsAreTruncatedTowardZero) {
    struct Case {
        double real;
        int expected;
    };
    const Case cases[] = {{2.9, 2},
                          {-2.9, -2},
                          {3.0e10, kMin},
                          {-3.0e10, kMin},
                          {2147483647.9, kMax},
                          {-2147483648.9, kMin},
                          {std::nan(""), kMin}};
    for (const Case& c : cases) {
        CInteger value;
        value.SetRealParam(c.real);
        EXPECT_EQ(value.Get(), c.expected) << c.real;
        // A CReal passed as a parameter follows the same rule as a bare double.
        value.SetUserParam(std::make_unique<CReal>(c.real).get());
        EXPECT_EQ(value.Get(), c.expected) << c.real;
    }
}

// Reading skips leading blanks, accepts a sign and stops at the first character that is not a
// digit: 1e3 gives 1, 0x1A gives 0, and both 3.9 and 12,7 lose their fraction. A text without
// leading digits gives 0, not an error. Unlike reals, numbers that are too large clamp to the
// nearer end of the range.
TEST(UnitsInteger, TextsAreReadAsTheRuntimeReadsAnInt) {
    struct Case {
        const wchar_t* text;
        int expected;
    };
    const Case cases[] = {{L"42", 42},
                          {L"  -7", -7},
                          {L"3.9", 3},
                          {L"12,7", 12},
                          {L"1e3", 1},
                          {L"abc", 0},
                          {L"", 0},
                          {L"0x1A", 0},
                          {L"+15", 15},
                          {L"99999999999", kMax},
                          {L"-99999999999", kMin}};
    for (const Case& c : cases) {
        // Starting from 5 shows that an empty or unreadable text really sets 0 and does not leave
        // the old value.
        CInteger value(5);
        value.SetStrParam(c.text);
        EXPECT_EQ(value.Get(), c.expected) << std::wstring(c.text).size();
        value.SetUserParam(std::make_unique<CStr>(c.text).get());
        EXPECT_EQ(value.Get(), c.expected);
    }
}

TEST(UnitsInteger, ACopyChangesAlone) {
    const CInteger source(4);
    CInteger copy(source);
    copy.SetIntParam(8);
    EXPECT_EQ(source.Get(), 4);
    EXPECT_EQ(copy.Get(), 8);
}

// A text is accepted when setting an integer but refused as an operand, even if it holds a number.
TEST(UnitsInteger, MinusAStringNamesTheIntegerSide) {
    const CStr text(L"1");
    EXPECT_EQ(ErrorOf([&] { CInteger(1).Subtraction(&text); }),
              unitstest::UndefinedText(L"CInteger", L"CIntegerSubtractionOp", L"CStr"));
}

}  // namespace
