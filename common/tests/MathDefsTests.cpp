/*
 * Compares the rounding functions, the digit lookup, the unit and angle conversions and the
 * constants with fixed values. The rounding functions differ mainly in where an exact half goes:
 * Round with a step and roundToInt take it towards zero, Round with one argument upwards,
 * BankRound to the even neighbour and RoundToMultiple away from zero. They can't be swapped for
 * one another without changing results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/text/MathDefs.h"

namespace {

using namespace cmnMathDefs;

constexpr double kInf = std::numeric_limits<double>::infinity();

struct StepCase {
    double value;
    double step;
    double expected;
};

TEST(Round, ToStepHalvesGoTowardsZero) {
    // A half is measured in steps: 7.5 is 1.5 steps of 5 and goes down to 5, while 8 is 1.6 steps
    // and goes to 10. The sign of the step doesn't matter, and a zero or infinite step returns the
    // value as it is.
    const StepCase cases[] = {
        {2.5, 1, 2},
        {2.51, 1, 3},
        {-2.5, 1, -2},
        {-2.51, 1, -3},
        {7, 5, 5},
        {8, 5, 10},
        {-8, 5, -10},
        {7.5, 5, 5},
        {-7.5, 5, -5},
        {0.75, 0.5, 0.5},
        {0.76, 0.5, 1},
        {1.3, 0.5, 1.5},
        {1.2, 0.5, 1},
        {12.5, -5, 10},
        {13, -5, 15},
        {3.3, 0, 3.3},
        {-4.4, kInf, -4.4},
        // Far beyond any integer range the value is already a multiple.
        {1e300, 0.01, 1e300},
        {-1e300, 3, -1e300},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " step " << c.step);
        EXPECT_DOUBLE_EQ(Round(c.value, c.step), c.expected);
    }
}

TEST(Round, ZeroKeepsPositiveSign) {
    // A zero input gives +0 even when it was -0.0, whereas a negative value that rounds to zero
    // keeps its minus sign.
    EXPECT_FALSE(std::signbit(Round(-0.0, 1.0)));
    EXPECT_TRUE(std::signbit(Round(-0.3, 1.0)));
}

TEST(Round, OneArgumentHalvesGoUp) {
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(2.5), 3);
    EXPECT_EQ(Round(-2.6), -3);
    EXPECT_EQ(Round(2.4), 2);
    // This is the largest double below 0.5. Adding 0.5 to it gives exactly 1.0, so a bare floor(x
    // + 0.5) would answer 1.
    EXPECT_EQ(Round(0.49999999999999994), 0);
    EXPECT_EQ(Round(-0.5000000000000001), -1);
}

TEST(BankRound, HalvesToEven) {
    // Several values lie outside the range of int, and 4503599627370497 is 2^52 + 1, where doubles
    // have no fraction left and adding 0.5 could move the value.
    const std::pair<double, double> cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {2.7, 3},
        {2.3, 2},
        {-2.7, -3},
        {-2.3, -2},
        {1e10 + 0.5, 1e10},
        {3e9, 3e9},
        {-5e9 - 0.5, -5e9},
        {4503599627370497.0, 4503599627370497.0},
        {0.49999999999999994, 0},
        {-0.49999999999999994, 0},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(BankRound(value), expected);
    }
}

TEST(BankRound, ToStep) {
    // 0.25 is 2.5 steps and goes to the even 2; 0.35 counts as 3.5 steps and goes to 4, though its
    // double lies slightly below 0.35.
    EXPECT_DOUBLE_EQ(BankRound(0.25, 0.1), 0.2);
    EXPECT_DOUBLE_EQ(BankRound(0.35, 0.1), 0.4);
    EXPECT_DOUBLE_EQ(BankRound(1.27, 0.1), 1.3);
    EXPECT_EQ(BankRound(1.27, 0.0), 1.27);
    // Unlike Round, BankRound doesn't use the size of a negative step but returns the value.
    EXPECT_EQ(BankRound(1.27, -0.1), 1.27);
}

TEST(RoundToInt, HalvesTowardsZeroAndSaturates) {
    EXPECT_EQ(roundToInt(2.5), 2);
    EXPECT_EQ(roundToInt(-2.5), -2);
    EXPECT_EQ(roundToInt(2.6), 3);
    EXPECT_EQ(roundToInt(-2.6), -3);
    EXPECT_EQ(roundToInt(0.4), 0);
    // Values beyond int stop at its limits, and NaN gives 0.
    EXPECT_EQ(roundToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(roundToInt(-1e20), std::numeric_limits<int>::min());
    EXPECT_EQ(roundToInt(std::nan("")), 0);
}

TEST(RoundToMultiple, NearestMultipleForBothSigns) {
    // Something just short of a half counts as one: 7.4999995 is 1.4999999 steps of 5 and still
    // goes to 10, while 7.4 goes to 5.
    const StepCase cases[] = {
        {7.5, 5, 10},
        {7.4999995, 5, 10},
        {7.4, 5, 5},
        {-7.6, 5, -10},
        {-7.4, 5, -5},
        {-7.5, 5, -10},
        {-2.6, 5, -5},
        {-2.4, 5, 0},
        {12.0, 5, 10},
        {12.6, -5, 15},
        {0.26, 0.5, 0.5},
        {5e9 + 1, 10, 5e9},
        {-3e12 - 6, 10, -3e12 - 10},
        {4.2, 0, 4.2},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " step " << c.step);
        EXPECT_DOUBLE_EQ(RoundToMultiple(c.value, c.step), c.expected);
    }
}

TEST(GetNumeric, DigitsByPosition) {
    // Position 1 is the tens, 2 the hundreds and -1 the tenths; position 0 gives -1. A negative
    // value gives a negative digit, and positions beyond the number give 0.
    EXPECT_EQ(GetNumeric(1234.5, 1), 3);
    EXPECT_EQ(GetNumeric(1234.5, 2), 2);
    EXPECT_EQ(GetNumeric(1234.5, 3), 1);
    EXPECT_EQ(GetNumeric(1234.5, 4), 0);
    EXPECT_EQ(GetNumeric(1234.5, -1), 5);
    EXPECT_EQ(GetNumeric(1234.5, 0), -1);
    EXPECT_EQ(GetNumeric(-1234.5, 1), -3);
    EXPECT_EQ(GetNumeric(0.25, -2), 5);
    EXPECT_EQ(GetNumeric(1234.5, 400), 0);
    EXPECT_EQ(GetNumeric(1234.5, std::numeric_limits<int>::min()), 0);
}

TEST(Conversions, UnitsAndAngles) {
    // Units become metres as value * scale / 1000, so 2.5 at scale 1000 stays 2.5. The way back is
    // value * 1000 / scale: 2.5 at scale 10 gives 250.
    EXPECT_DOUBLE_EQ(acadUnitsToMeters(2500, 1), 2.5);
    EXPECT_DOUBLE_EQ(acadUnitsToMeters(2.5, 1000), 2.5);
    EXPECT_DOUBLE_EQ(metersToAcadUnits(2.5, 1), 2500);
    EXPECT_DOUBLE_EQ(metersToAcadUnits(2.5, 10), 250);
    EXPECT_EQ(radiandToDegrees(pi), 180);
    EXPECT_EQ(degreesToRadiands(180), pi);
    EXPECT_DOUBLE_EQ(radiandToDegrees(grad_90), 90);
}

TEST(Constants, Values) {
    EXPECT_EQ(grad_90, 1.5707963267948966);
    EXPECT_EQ(grad_180, 3.141592653589793);
    EXPECT_EQ(grad_270, 4.71238898038469);
    EXPECT_EQ(grad_360, 6.283185307179586);
    // Equal to pi / 360, which is half a degree in radians.
    EXPECT_EQ(angel_error, 0.008726646259971648);
    EXPECT_EQ(g, 9.822);
}

}  // namespace
