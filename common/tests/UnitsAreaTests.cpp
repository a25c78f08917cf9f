#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UnitsFamilyChecks.h"
#include "UnitsFamilyPattern.h"
#include "UnitsTestSupport.h"
#include "common/units/Units.h"

namespace {

using namespace kest;
using Row = unitstest::UnitRow<CArea>;
using unitstest::CloseTo;

// One of each unit in square metres (GNU units).
const std::vector<Row>& Units() {
    static const std::vector<Row> units{
        Row::Of<CMetrSquare>("m^2", 1.0, L"m^2", L"м^2", L"м^2"),
        Row::Of<CDeciMetrSquare>("dm^2", 0.01, L"dm^2", L"дм^2", L"дм^2"),
        Row::Of<CCentiMetrSquare>("cm^2", 0.0001, L"cm^2", L"см^2", L"см^2"),
        Row::Of<CMiliMetrSquare>("mm^2", 1e-06, L"mm^2", L"мм^2", L"мм^2"),
        Row::Of<CKiloMetrSquare>("km^2", 1000000.0, L"km^2", L"км^2", L"км^2"),
    };
    return units;
}

class UnitsArea : public unitstest::WithLanguage {};

TEST_F(UnitsArea, EveryUnitConvertsIntoEveryOther) {
    unitstest::ExpectEveryUnitConvertsIntoEveryOther(Units(), 3.25);
}

TEST_F(UnitsArea, SymbolsInEveryLanguage) { unitstest::ExpectSymbolsInEveryLanguage(Units()); }

TEST_F(UnitsArea, SumsAndDifferencesAreInSquareMetres) {
    unitstest::ExpectSumsAndDifferencesInTheBaseUnit(Units());
}

TEST_F(UnitsArea, NumbersCountInTheOwnUnit) { unitstest::ExpectNumbersCountInTheOwnUnit(Units()); }

TEST_F(UnitsArea, NoProductsNorOtherKinds) {
    unitstest::ExpectNoProductsNorOtherKinds(Units()[3], L"CArea");
}

TEST_F(UnitsArea, WorkedValues) {
    CMetrSquare one;
    one.Set(1.0);
    EXPECT_EQ(CMiliMetrSquare(one).AsReal(), 1000000.0);
    CKiloMetrSquare square;
    square.Set(1.0);
    EXPECT_EQ(CMetrSquare(square).AsReal(), 1000000.0);
    const auto sum = square.Addition(&one);
    EXPECT_EQ(sum->GetRealParam(), 1000001.0);
    EXPECT_EQ(sum->GetNameParam().str(), L"m^2");
    CMiliMetrSquare two;
    two.Set(2.0);
    CMiliMetrSquare three;
    three.Set(3.0);
    EXPECT_TRUE(CloseTo(two.Addition(&three)->GetRealParam(), 0.000005));
    EXPECT_TRUE(square.Equal(std::make_unique<CInteger>(1).get()));
    EXPECT_FALSE(square.Equal(std::make_unique<CInteger>(1000000).get()));
    CMetrSquare target;
    target = square;
    EXPECT_EQ(target.AsReal(), 1000000.0);
    EXPECT_EQ(target.GetNameParam().str(), L"m^2");
}

// Two areas compare in square metres: 0.7 mm^2 apart is within the tolerance.
TEST_F(UnitsArea, AreasCompareInSquareMetres) {
    CMiliMetrSquare half;
    half.Set(0.5);
    CMiliMetrSquare more;
    more.Set(1.2);
    EXPECT_TRUE(half == more);
    EXPECT_FALSE(half < more);
    EXPECT_FALSE(half > more);
    EXPECT_TRUE(half <= more);
    EXPECT_TRUE(half >= more);
}

}  // namespace

namespace unitstest {
using AreaUnits = ::testing::Types<kest::CMetrSquare, kest::CDeciMetrSquare, kest::CCentiMetrSquare,
                                   kest::CMiliMetrSquare, kest::CKiloMetrSquare>;
INSTANTIATE_TYPED_TEST_SUITE_P(AreaUnits, UnitsFamilyPattern, AreaUnits);
}  // namespace unitstest
