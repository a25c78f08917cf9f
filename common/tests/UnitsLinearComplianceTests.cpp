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
using Row = unitstest::UnitRow<CLinearCompliance>;

// One of each unit in metres per newton (GNU units).
const std::vector<Row>& Units() {
    static const std::vector<Row> units{
        Row::Of<CMetrPerNewton>("m/N", 1.0, L"m/N", L"м/Н", L"м/Н"),
        Row::Of<CDeciMetrPerNewton>("dm/N", 0.1, L"dm/N", L"дм/Н", L"дм/Н"),
        Row::Of<CCentiMetrPerNewton>("cm/N", 0.01, L"cm/N", L"см/Н", L"см/Н"),
        Row::Of<CMiliMetrPerNewton>("mm/N", 0.001, L"mm/N", L"мм/Н", L"мм/Н"),
        Row::Of<CMetrPerKilogramForce>("m/kgf", 0.101971621297793, L"m/kgf", L"м/кгс", L"м/кгс"),
        Row::Of<CDeciMetrPerKilogramForce>("dm/kgf", 0.0101971621297793, L"dm/kgf", L"дм/кгс",
                                           L"дм/кгс"),
        Row::Of<CCentiMetrPerKilogramForce>("cm/kgf", 0.00101971621297793, L"cm/kgf", L"см/кгс",
                                            L"см/кгс"),
        Row::Of<CMiliMetrPerKilogramForce>("mm/kgf", 0.000101971621297793, L"mm/kgf", L"мм/кгс",
                                           L"мм/кгс"),
    };
    return units;
}

class UnitsLinearCompliance : public unitstest::WithLanguage {};

TEST_F(UnitsLinearCompliance, EveryUnitConvertsIntoEveryOther) {
    unitstest::ExpectEveryUnitConvertsIntoEveryOther(Units(), 4.5);
}

TEST_F(UnitsLinearCompliance, SymbolsInEveryLanguage) {
    unitstest::ExpectSymbolsInEveryLanguage(Units());
}

TEST_F(UnitsLinearCompliance, SumsAndDifferencesAreInMetresPerNewton) {
    unitstest::ExpectSumsAndDifferencesInTheBaseUnit(Units());
}

TEST_F(UnitsLinearCompliance, NumbersCountInTheOwnUnit) {
    unitstest::ExpectNumbersCountInTheOwnUnit(Units());
}

TEST_F(UnitsLinearCompliance, NoProductsNorOtherKinds) {
    unitstest::ExpectNoProductsNorOtherKinds(Units()[7], L"CLinearCompliance");
    const CMetrPerNewton compliance;
    const CKiloGramm mass;
    EXPECT_EQ(
        unitstest::ErrorOf([&] { compliance.Addition(&mass); }),
        unitstest::UndefinedText(L"CLinearCompliance", L"CLinearComplianceAdditionOp", L"CMass"));
    EXPECT_EQ(unitstest::ErrorOf([&] { CReal(1.0).Addition(&compliance); }),
              unitstest::UndefinedText(L"CReal", L"CRealAdditionOp", L"CLinearCompliance"));
}

TEST_F(UnitsLinearCompliance, ReadingsInTheOwnUnit) {
    const CMiliMetrPerKilogramForce fresh;
    EXPECT_EQ(fresh.GetRealParam(), 0.0);
    EXPECT_EQ(fresh.GetStrParam().str(), L"0,0");
    CMiliMetrPerNewton millimetres;
    millimetres.SetRealParam(5.0);
    EXPECT_EQ(CMetrPerNewton(millimetres).AsReal(), 0.005);
    CMetrPerNewton metre;
    metre.Set(1.0);
    EXPECT_EQ(CMetrPerKilogramForce(metre).AsReal(), 9.80665);
    // Stored as 2001 times 0.001, read back divided by 0.001.
    millimetres.SetIntParam(2001);
    EXPECT_EQ(millimetres.GetRealParam(), 2000.9999999999998);
    EXPECT_EQ(millimetres.GetIntParam(), 2000);
    EXPECT_EQ(millimetres.GetStrParam().str(), L"2001,0");
    millimetres.SetStrParam(L" 2.5\t");
    EXPECT_EQ(millimetres.GetStrParam().str(), L"2,5");
    millimetres.SetRealParam(-2.7);
    EXPECT_EQ(millimetres.GetIntParam(), -2);
}

TEST_F(UnitsLinearCompliance, WorkedSums) {
    CMetrPerKilogramForce perKilogramForce;
    perKilogramForce.Set(1.0);
    CMetrPerNewton perNewton;
    perNewton.Set(1.0);
    EXPECT_EQ(perKilogramForce.Addition(&perNewton)->GetRealParam(), 1.0 / 9.80665 + 1.0);
    CDeciMetrPerNewton decimetres;
    decimetres.Set(3.0);
    EXPECT_TRUE(unitstest::CloseTo(decimetres.Subtraction(&perNewton)->GetRealParam(), -0.7));
    CMiliMetrPerNewton two;
    two.Set(2.0);
    const auto byZero = two.Division(std::make_unique<CInteger>(0).get());
    EXPECT_EQ(byZero->GetRealParam(), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(
        CMiliMetrPerNewton().Division(std::make_unique<CInteger>(0).get())->GetRealParam()));
}

// Between two compliances the tolerance is 1e-6 m/N; against a number it
// is in the own unit.
TEST_F(UnitsLinearCompliance, Comparisons) {
    CMiliMetrPerNewton one;
    one.Set(1.0);
    CMiliMetrPerNewton nearly;
    nearly.Set(1.0009);
    EXPECT_TRUE(one.Equal(&nearly));
    CMiliMetrPerNewton five;
    five.Set(5.0);
    EXPECT_TRUE(five.Equal(std::make_unique<CReal>(5.0000005).get()));
    EXPECT_FALSE(five.Equal(std::make_unique<CReal>(5.00001).get()));
    EXPECT_FALSE(CMetrPerNewton(five).Equal(std::make_unique<CReal>(5.0).get()));
    CMetrPerNewton zero;
    CMetrPerNewton micro;
    micro.Set(1e-6);
    EXPECT_FALSE(zero.Equal(&micro));
    micro.Set(0.9e-6);
    EXPECT_TRUE(zero.Equal(&micro));
}

}  // namespace

namespace unitstest {
using LinearComplianceUnits =
    ::testing::Types<kest::CMetrPerNewton, kest::CDeciMetrPerNewton, kest::CCentiMetrPerNewton,
                     kest::CMiliMetrPerNewton, kest::CMetrPerKilogramForce,
                     kest::CDeciMetrPerKilogramForce, kest::CCentiMetrPerKilogramForce,
                     kest::CMiliMetrPerKilogramForce>;
INSTANTIATE_TYPED_TEST_SUITE_P(LinearComplianceUnits, UnitsFamilyPattern, LinearComplianceUnits);
}  // namespace unitstest
