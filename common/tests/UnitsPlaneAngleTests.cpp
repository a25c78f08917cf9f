#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UnitsFamilyChecks.h"
#include "UnitsFamilyPattern.h"
#include "UnitsTestSupport.h"
#include "common/units/Units.h"

namespace {

using namespace kest;
using Row = unitstest::UnitRow<CPlaneAngle>;
using unitstest::CloseTo;

// One of each unit in radians (GNU units: degree, arcminute, arcsecond).
const std::vector<Row>& Units() {
    static const std::vector<Row> units{
        Row::Of<CAngleRadian>("rad", 1.0, L"rad", L"рад", L"рад"),
        Row::Of<CAngleDegree>("deg", 0.0174532925199433, L"\u00b0", L"\u00b0", L"\u00b0"),
        Row::Of<CAngleMinutes>("arcmin", 0.000290888208665722, L"min", L"мин", L"хв"),
        Row::Of<CAngleSeconds>("arcsec", 4.84813681109536e-06, L"s", L"с", L"с"),
    };
    return units;
}

class UnitsPlaneAngle : public unitstest::WithLanguage {};

TEST_F(UnitsPlaneAngle, EveryUnitConvertsIntoEveryOther) {
    unitstest::ExpectEveryUnitConvertsIntoEveryOther(Units(), 1.75);
}

TEST_F(UnitsPlaneAngle, SymbolsInEveryLanguage) {
    unitstest::ExpectSymbolsInEveryLanguage(Units());
}

TEST_F(UnitsPlaneAngle, SumsAndDifferencesAreInRadians) {
    unitstest::ExpectSumsAndDifferencesInTheBaseUnit(Units());
}

TEST_F(UnitsPlaneAngle, NumbersCountInTheOwnUnit) {
    unitstest::ExpectNumbersCountInTheOwnUnit(Units());
}

TEST_F(UnitsPlaneAngle, NoProductsNorOtherKinds) {
    unitstest::ExpectNoProductsNorOtherKinds(Units()[2], L"CPlaneAngle");
}

// Degrees are stored in radians, so some whole degrees read back just below.
TEST_F(UnitsPlaneAngle, WholeDegreesThroughRadians) {
    struct Case {
        double degrees;
        double readBack;
        int integer;
        const wchar_t* text;
    };
    const Case cases[] = {{1.0, 1.0, 1, L"1,0"},         {30.0, 29.999999999999996, 29, L"30,0"},
                          {45.0, 45.0, 45, L"45,0"},     {60.0, 59.99999999999999, 59, L"60,0"},
                          {90.0, 90.0, 90, L"90,0"},     {180.0, 180.0, 180, L"180,0"},
                          {370.0, 370.0, 370, L"370,0"}, {-90.0, -90.0, -90, L"-90,0"}};
    for (const Case& c : cases) {
        CAngleDegree angle;
        angle.SetRealParam(c.degrees);
        EXPECT_EQ(angle.GetRealParam(), c.readBack) << c.degrees;
        EXPECT_EQ(angle.GetIntParam(), c.integer) << c.degrees;
        EXPECT_EQ(angle.GetStrParam().str(), c.text) << c.degrees;
    }
    CAngleRadian radian;
    radian.Set(1.0);
    EXPECT_EQ(CAngleDegree(radian).AsReal(), 57.29577951308232);
    CAngleDegree halfTurn;
    halfTurn.Set(180.0);
    EXPECT_EQ(CAngleRadian(halfTurn).AsReal(), 3.141592653589793);
}

// Minutes and seconds are degrees behind a prefix to the base 60, with the
// whole symbol on the quantity layer.
TEST_F(UnitsPlaneAngle, MinutesAndSecondsOfADegree) {
    CAngleDegree degree;
    degree.Set(1.0);
    EXPECT_TRUE(CloseTo(CAngleMinutes(degree).AsReal(), 60.0));
    EXPECT_TRUE(CloseTo(CAngleSeconds(degree).AsReal(), 3600.0));
    CAngleMinutes thirty;
    thirty.Set(30.0);
    CAngleDegree half;
    half.Set(0.5);
    EXPECT_TRUE(thirty == half);
    CAngleDegree angle;
    angle.Set(30.0);
    const auto sum = angle.Addition(&thirty);
    EXPECT_NE(dynamic_cast<const CAngleRadian*>(sum.get()), nullptr);
    EXPECT_TRUE(CloseTo(sum->GetRealParam(), 0.5323254218582705));
    CAngleSeconds seconds;
    seconds.Set(12.0);
    EXPECT_EQ(seconds.Subtraction(&seconds)->GetRealParam(), 0.0);
    EXPECT_EQ(thirty.Denotation().str(), L"min");
    EXPECT_EQ(CAngleMinutes(thirty).Denotation().str(), L"min");
}

TEST_F(UnitsPlaneAngle, NumbersAndComparisons) {
    CAngleDegree angle;
    angle.Set(30.0);
    const auto sixty = angle.Addition(std::make_unique<CReal>(30.0).get());
    EXPECT_EQ(sixty->GetRealParam(), 59.99999999999999);
    EXPECT_EQ(angle.GetRealParam(), 29.999999999999996);
    CAngleDegree halfTurn;
    halfTurn.Set(180.0);
    CAngleRadian pi;
    pi.Set(3.141592653589793);
    EXPECT_TRUE(halfTurn.Equal(&pi));
    CAngleDegree right;
    right.Set(90.0);
    EXPECT_TRUE(right.Equal(std::make_unique<CReal>(90.0).get()));
    EXPECT_TRUE(right.Equal(std::make_unique<CInteger>(90).get()));
    EXPECT_TRUE(CAngleRadian(right).Equal(std::make_unique<CReal>(1.5707963267948966).get()));
}

}  // namespace

namespace unitstest {
using PlaneAngleUnits = ::testing::Types<kest::CAngleRadian, kest::CAngleDegree,
                                         kest::CAngleMinutes, kest::CAngleSeconds>;
INSTANTIATE_TYPED_TEST_SUITE_P(PlaneAngleUnits, UnitsFamilyPattern, PlaneAngleUnits);
}  // namespace unitstest
