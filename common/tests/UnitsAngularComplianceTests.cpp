#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "UnitsFamilyChecks.h"
#include "UnitsFamilyPattern.h"
#include "UnitsTestSupport.h"
#include "common/units/Units.h"

namespace {

using namespace kest;
using Row = unitstest::UnitRow<CAngularCompliance>;

// One of each unit in radians per kilogram-force per centimetre (GNU units).
const std::vector<Row>& Units() {
    static const std::vector<Row> units{
        Row::Of<CRadiansPerKilogramForcePerCentiMetr>("rad/kgf/cm", 1.0, L"rad/kgf/cm",
                                                      L"рад/кгс/см", L"рад/кгс/см"),
        Row::Of<CDegreesPerKilogramForcePerCentiMetr>(
            "deg/kgf/cm", 0.0174532925199433, L"\u00b0/kgf/cm", L"\u00b0/кгс/см", L"\u00b0/кгс/см"),
    };
    return units;
}

class UnitsAngularCompliance : public unitstest::WithLanguage {};

TEST_F(UnitsAngularCompliance, EveryUnitConvertsIntoEveryOther) {
    unitstest::ExpectEveryUnitConvertsIntoEveryOther(Units(), 2.5);
}

TEST_F(UnitsAngularCompliance, SymbolsInEveryLanguage) {
    unitstest::ExpectSymbolsInEveryLanguage(Units());
}

TEST_F(UnitsAngularCompliance, SumsAndDifferencesAreInRadians) {
    unitstest::ExpectSumsAndDifferencesInTheBaseUnit(Units());
}

TEST_F(UnitsAngularCompliance, NumbersCountInTheOwnUnit) {
    unitstest::ExpectNumbersCountInTheOwnUnit(Units());
}

TEST_F(UnitsAngularCompliance, NoProductsNorOtherKinds) {
    unitstest::ExpectNoProductsNorOtherKinds(Units()[1], L"CAngularCompliance");
}

// Degrees convert by multiplying by pi first and dividing by 180 second.
TEST_F(UnitsAngularCompliance, DegreesThroughRadians) {
    CDegreesPerKilogramForcePerCentiMetr degrees;
    degrees.Set(1.0);
    EXPECT_EQ(CRadiansPerKilogramForcePerCentiMetr(degrees).AsReal(), 0.017453292519943295);
    CRadiansPerKilogramForcePerCentiMetr radians;
    radians.Set(1.0);
    EXPECT_EQ(CDegreesPerKilogramForcePerCentiMetr(radians).AsReal(), 57.29577951308232);
    EXPECT_EQ(CDegreesPerKilogramForcePerCentiMetr(radians).GetStrParam().str(), L"57,3");
    degrees.SetRealParam(30.0);
    EXPECT_EQ(degrees.GetRealParam(), 29.999999999999996);
    EXPECT_EQ(degrees.GetIntParam(), 29);
    EXPECT_EQ(degrees.GetStrParam().str(), L"30,0");
    degrees.SetIntParam(90);
    EXPECT_EQ(degrees.GetRealParam(), 90.0);
}

TEST_F(UnitsAngularCompliance, WorkedSumsAndComparisons) {
    CRadiansPerKilogramForcePerCentiMetr radian;
    radian.Set(1.0);
    CDegreesPerKilogramForcePerCentiMetr halfTurn;
    halfTurn.Set(180.0);
    EXPECT_EQ(radian.Addition(&halfTurn)->GetRealParam(), 4.141592653589793);
    CDegreesPerKilogramForcePerCentiMetr right;
    right.Set(90.0);
    EXPECT_EQ(right.Addition(&right)->GetRealParam(), 3.141592653589793);
    CDegreesPerKilogramForcePerCentiMetr nearlyRadian;
    nearlyRadian.Set(57.2957795);
    EXPECT_TRUE(nearlyRadian == radian);
    EXPECT_TRUE(right.Equal(std::make_unique<CReal>(90.0).get()));
    EXPECT_FALSE(right.Equal(std::make_unique<CReal>(1.5707963267948966).get()));
    const auto byZero = right.Division(std::make_unique<CInteger>(0).get());
    EXPECT_EQ(byZero->GetRealParam(), std::numeric_limits<double>::infinity());
}

}  // namespace

namespace unitstest {
using AngularComplianceUnits = ::testing::Types<kest::CRadiansPerKilogramForcePerCentiMetr,
                                                kest::CDegreesPerKilogramForcePerCentiMetr>;
INSTANTIATE_TYPED_TEST_SUITE_P(AngularComplianceUnits, UnitsFamilyPattern, AngularComplianceUnits);
}  // namespace unitstest
