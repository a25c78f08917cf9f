/*
 * Runs the shared family checks over a table of four density units and adds worked values that can
 * be compared exactly. Two densities are added in kilograms per cubic metre, while a plain number
 * counts in the unit of the left operand. The same four types also go through the typed pattern
 * suite, so a new unit belongs both in the table and in the type list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UnitsFamilyChecks.h"
#include "UnitsFamilyPattern.h"
#include "UnitsTestSupport.h"
#include "common/units/Units.h"

namespace {

using namespace kest;
using Row = unitstest::UnitRow<CDensity>;

// One of each unit in kilograms per cubic metre (GNU units).
const std::vector<Row>& Units() {
    // The kg/m^3 row has to stay first, because the sum checks take the front row as the base
    // unit.
    static const std::vector<Row> units{
        Row::Of<CKiloGrammPerMetrCubic>("kg/m^3", 1.0, L"kg/m^3", L"кг/м^3", L"кг/м^3"),
        Row::Of<CTonnsPerMetrCubic>("t/m^3", 1000.0, L"t/m^3", L"т/м^3", L"т/м^3"),
        Row::Of<CKiloGrammPerDeciMetrCubic>("kg/l", 1000.0, L"kg/l", L"кг/л", L"кг/л"),
        Row::Of<CGrammPerCentiMetrCubic>("g/ml", 1000.0, L"g/ml", L"г/мл", L"г/мл"),
    };
    return units;
}

class UnitsDensity : public unitstest::WithLanguage {};

TEST_F(UnitsDensity, EveryUnitConvertsIntoEveryOther) {
    unitstest::ExpectEveryUnitConvertsIntoEveryOther(Units(), 2.5);
}

TEST_F(UnitsDensity, SymbolsInEveryLanguage) { unitstest::ExpectSymbolsInEveryLanguage(Units()); }

TEST_F(UnitsDensity, SumsAndDifferencesAreInKilogramsPerCubicMetre) {
    unitstest::ExpectSumsAndDifferencesInTheBaseUnit(Units());
}

TEST_F(UnitsDensity, NumbersCountInTheOwnUnit) {
    unitstest::ExpectNumbersCountInTheOwnUnit(Units());
}

TEST_F(UnitsDensity, NoProductsNorOtherKinds) {
    unitstest::ExpectNoProductsNorOtherKinds(Units()[1], L"CDensity");
    CKiloGrammPerMetrCubic density;
    const CMetrCubic volume;
    // Density times volume would be a mass, but the operation refuses it and names both types.
    EXPECT_EQ(unitstest::ErrorOf([&] { density.Multiplication(&volume); }),
              unitstest::UndefinedText(L"CDensity", L"CDensityMultiplicationOp", L"CVolume"));
}

// The larger units are multiplied by a thousand going in and divided by a
// thousand coming out, so these values are exact.
TEST_F(UnitsDensity, WorkedValues) {
    CTonnsPerMetrCubic tonnes;
    tonnes.Set(2.5);
    EXPECT_EQ(CKiloGrammPerMetrCubic(tonnes).AsReal(), 2500.0);
    EXPECT_EQ(CKiloGrammPerDeciMetrCubic(tonnes).AsReal(), 2.5);
    EXPECT_EQ(CGrammPerCentiMetrCubic(tonnes).AsReal(), 2.5);
    EXPECT_EQ(tonnes.GetStrParam().str(), L"2,5");
    CKiloGrammPerMetrCubic one;
    one.Set(1.0);
    EXPECT_EQ(CTonnsPerMetrCubic(one).AsReal(), 0.001);
    tonnes.Set(1.0);
    CGrammPerCentiMetrCubic water;
    water.Set(1.0);
    // 1 t/m^3 and 1 g/ml are 1000 kg/m^3 each, and the sum is given in that base unit.
    EXPECT_EQ(tonnes.Addition(&water)->GetRealParam(), 2000.0);
    EXPECT_EQ(tonnes.Subtraction(&water)->GetRealParam(), 0.0);
    // The temporary CReal lives until the end of the full expression, so the raw pointer stays
    // valid during the call.
    EXPECT_TRUE(tonnes.Equal(std::make_unique<CReal>(1.0).get()));
    EXPECT_FALSE(tonnes.Equal(std::make_unique<CReal>(1000.0).get()));
    water.Set(1.9);
    EXPECT_EQ(water.GetIntParam(), 1);
    tonnes.Set(1.2);
    water.SetUserParam(&tonnes);
    EXPECT_EQ(water.AsReal(), 1.2);
    EXPECT_EQ(water.GetNameParam().str(), L"g/ml");
}

TEST_F(UnitsDensity, ThePermittedValueAgainstANumberIsInTheOwnUnit) {
    CKiloGrammPerMetrCubic a;
    a.Set(7.0);
    CKiloGrammPerMetrCubic b;
    b.Set(7.0000005);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(a > b);
    // Against a number a tonne per cubic metre has the tolerance of a kilogram.
    CTonnsPerMetrCubic tonnes;
    tonnes.Set(1.0000005);
    EXPECT_TRUE(tonnes.Equal(std::make_unique<CReal>(1.0).get()));
    CKiloGrammPerMetrCubic thousand;
    thousand.Set(1000.0);
    // Two densities are compared in kg/m^3: 1000.0005 against 1000 differs by 0.0005, which is too
    // much, while against the number 1 the same density differed by 0.0000005.
    EXPECT_FALSE(tonnes.Equal(&thousand));
}

}  // namespace

namespace unitstest {
using DensityUnits =
    ::testing::Types<kest::CKiloGrammPerMetrCubic, kest::CTonnsPerMetrCubic,
                     kest::CKiloGrammPerDeciMetrCubic, kest::CGrammPerCentiMetrCubic>;
// The instantiation has to stand in the namespace of the pattern suite, whose generated names the
// macro uses.
INSTANTIATE_TYPED_TEST_SUITE_P(DensityUnits, UnitsFamilyPattern, DensityUnits);
}  // namespace unitstest
