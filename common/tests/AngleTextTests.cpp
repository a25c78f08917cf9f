#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/text/AngleText.h"
#include "common/text/MathDefs.h"

namespace {

using namespace cmnCommonFuncs;

double Radians(double degrees) { return degrees * cmnMathDefs::pi / 180; }

std::wstring Text(double degrees, CAngleConvertor::Detailing detail) {
    CString out;
    CAngleConvertor::Angle2Str(out, Radians(degrees), detail);
    return out.str();
}

struct PartsCase {
    double degrees;
    int wholeDegrees;
    int minutes;
    int seconds;
};

// Expected parts from an independent Python implementation of the rounding.
const PartsCase kParts[] = {
    {9.99999, 10, 0, 0},     {30.5, 30, 30, 0},
    {-30.5, -30, 30, 0},     {10.999, 10, 59, 56},
    {-9.99999, -10, 0, 0},   {0.0, 0, 0, 0},
    {-0.5, 0, 30, 0},        {12.2541666666667, 12, 15, 15},
    {0.008333, 0, 0, 30},    {29.991666666666667, 29, 59, 30},
    {-0.999999, -1, 0, 0},   {1e-12, 0, 0, 0},
    {59.99999999, 60, 0, 0},
};

TEST(AngleParts, FitTogether) {
    for (const PartsCase& c : kParts) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(GetDegreesGMS(c.degrees), c.wholeDegrees);
        EXPECT_EQ(GetMinutsGMS(c.degrees), c.minutes);
        EXPECT_EQ(GetSecondsGMS(c.degrees), c.seconds);
    }
}

struct TextCase {
    double degrees;
    const wchar_t* degreesOnly;
    const wchar_t* degreesMinutes;
    const wchar_t* degreesMinutesSeconds;
};

// Expected texts from the same Python implementation; negative angles are
// written as the magnitude's text with a leading minus unless it shows zero.
const TextCase kTexts[] = {
    {30.5, L"31°", L"30°30'", L"30°30'00\""},
    {10.999, L"11°", L"11°00'", L"10°59'56\""},
    {9.99999, L"10°", L"10°00'", L"10°00'00\""},
    {0.0, L"0°", L"0°00'", L"0°00'00\""},
    {-0.5, L"-1°", L"-0°30'", L"-0°30'00\""},
    {-0.25, L"0°", L"-0°15'", L"-0°15'00\""},
    {-0.999999, L"-1°", L"-1°00'", L"-1°00'00\""},
    {-0.0001, L"0°", L"0°00'", L"0°00'00\""},
    {-12.5, L"-13°", L"-12°30'", L"-12°30'00\""},
    {-12.25, L"-12°", L"-12°15'", L"-12°15'00\""},
    {12.2541666666667, L"12°", L"12°15'", L"12°15'15\""},
    {359.9999, L"360°", L"360°00'", L"360°00'00\""},
    {45.0, L"45°", L"45°00'", L"45°00'00\""},
    {0.49, L"0°", L"0°29'", L"0°29'24\""},
    {0.5, L"1°", L"0°30'", L"0°30'00\""},
    {29.99, L"30°", L"29°59'", L"29°59'24\""},
    {59.5083333333333, L"60°", L"59°31'", L"59°30'30\""},
    {-179.9999, L"-180°", L"-180°00'", L"-180°00'00\""},
    {180.0, L"180°", L"180°00'", L"180°00'00\""},
    {0.0002777777777777778, L"0°", L"0°00'", L"0°00'01\""},
    {0.9916666666666667, L"1°", L"1°00'", L"0°59'30\""},
    {89.99166, L"90°", L"90°00'", L"89°59'30\""},
    {12.508333333333333, L"13°", L"12°31'", L"12°30'30\""},
};

TEST(Angle2Str, AllDetailings) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(Text(c.degrees, CAngleConvertor::Degrees), c.degreesOnly);
        EXPECT_EQ(Text(c.degrees, CAngleConvertor::DegreesMinutes), c.degreesMinutes);
        EXPECT_EQ(Text(c.degrees, CAngleConvertor::DegreesMinutesSeconds), c.degreesMinutesSeconds);
    }
}

TEST(Angle2Str, SmallNegativeAnglesKeepTheirSign) {
    EXPECT_EQ(Text(-0.5, CAngleConvertor::DegreesMinutesSeconds), L"-0°30'00\"");
    EXPECT_EQ(Text(-0.5, CAngleConvertor::DegreesMinutes), L"-0°30'");
    EXPECT_EQ(Text(-0.5, CAngleConvertor::Degrees), L"-1°");
    EXPECT_EQ(Text(-0.0, CAngleConvertor::DegreesMinutesSeconds), L"0°00'00\"");
}

TEST(Angle2Str, UnknownDetailingLeavesOutputAlone) {
    CString out = L"kept";
    CAngleConvertor::Angle2Str(out, 1.0, static_cast<CAngleConvertor::Detailing>(7));
    EXPECT_EQ(out.str(), L"kept");
}

struct ReadCase {
    const wchar_t* text;
    double degrees;
};

TEST(Str2Angle, ReadsDegreesMinutesSeconds) {
    const ReadCase cases[] = {
        {L"", 0},
        {L"   ", 0},
        {L"12°30'15\"", 12 + 30 / 60.0 + 15 / 3600.0},
        {L"12 30 15", 12 + 30 / 60.0 + 15 / 3600.0},
        {L"12.30.15", 12 + 30 / 60.0 + 15 / 3600.0},
        {L"12.5", 12 + 5 / 60.0},
        {L"-10 30", -10.5},
        {L" -10", -10},
        {L"\t- 10 30", -10.5},
        {L"-0°30'", -0.5},
        {L"10-5", 10 + 5 / 60.0},
        {L"200", 180},
        {L"10 75 90", 11 + 1 / 60.0},
        {L"1 2 3 4 5", 1 + 2 / 60.0 + 3 / 3600.0},
        {L"99999999999999999999999", 180},
        {L"abc", 0},
        {L"\uff11\uff12", 0},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        EXPECT_NEAR(CAngleConvertor::Str2Angle(c.text), Radians(c.degrees), 1e-14);
    }
}

TEST(Str2Angle, ComputesInTheDocumentedOrder) {
    const double pi = cmnMathDefs::pi;
    EXPECT_EQ(CAngleConvertor::Str2Angle(L"12 30 15"),
              12 * pi / 180 + 30 * pi / 180 / 60 + 15 * pi / 180 / 3600);
}

TEST(AngleText, RoundTripsThroughText) {
    const wchar_t* texts[] = {
        L"0°00'00\"",  L"12°30'15\"", L"-12°30'15\"", L"179°59'59\"", L"-180°00'00\"",
        L"-0°00'01\"", L"-0°59'59\"", L"45°00'30\"",  L"1°01'01\"",   L"90°00'00\"",
    };
    for (const wchar_t* text : texts) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(text)));
        CString out;
        CAngleConvertor::Angle2Str(out, CAngleConvertor::Str2Angle(text),
                                   CAngleConvertor::DegreesMinutesSeconds);
        EXPECT_EQ(out.str(), text);
    }
}

TEST(GradMinutes, SplitAndJoin) {
    int degrees = -1;
    int minutes = -1;
    GradToGradMinutes(-12.9999, degrees, minutes);
    EXPECT_EQ(degrees, 13);
    EXPECT_EQ(minutes, 0);
    GradToGradMinutes(30.5, degrees, minutes);
    EXPECT_EQ(degrees, 30);
    EXPECT_EQ(minutes, 30);
    GradToGradMinutes(10.2541, degrees, minutes);
    EXPECT_EQ(degrees, 10);
    EXPECT_EQ(minutes, 15);

    EXPECT_DOUBLE_EQ(GradMinutesToGrad(10, 30), 10.5);
    EXPECT_DOUBLE_EQ(GradMinutesToGrad(-10, -30), 10.5);
    EXPECT_DOUBLE_EQ(GradMinutesToGrad(std::numeric_limits<int>::min(), 0), 2147483648.0);
}

}  // namespace
