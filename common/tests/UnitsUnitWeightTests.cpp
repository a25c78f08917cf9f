/*
 * Holds the five unit weight units to their size in newtons per cubic metre. A table of factors
 * and symbols goes to the checks shared by the unit families, and the worked tests then pin exact
 * numbers, including one value that does not read back as it was set. The typed pattern at the end
 * covers the same classes, so the table and the type list have to grow together.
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
using Row = unitstest::UnitRow<CUnitWeight>;
using unitstest::CloseTo;

// One of each unit in newtons per cubic metre (GNU units; a tonne-force is 1000 kgf).
const std::vector<Row>& Units() {
    // Row 4, the tonne-force, is taken by index in a test below; keep its place when adding units.
    static const std::vector<Row> units{
        Row::Of<CNewtonPerMetrCubic>("N/m^3", 1.0, L"N/m^3", L"Н/м^3", L"Н/м^3"),
        Row::Of<CKiloNewtonPerMetrCubic>("kN/m^3", 1000.0, L"kN/m^3", L"кН/м^3", L"кН/м^3"),
        Row::Of<CGramForcePerMetrCubic>("gf/m^3", 0.00980665, L"gf/m^3", L"гс/м^3", L"гс/м^3"),
        Row::Of<CKilogramForcePerMetrCubic>("kgf/m^3", 9.80665, L"kgf/m^3", L"кгс/м^3", L"кгс/м^3"),
        Row::Of<CTonneForcePerMetrCubic>("tf/m^3", 9806.65, L"tf/m^3", L"тс/м^3", L"тс/м^3"),
    };
    return units;
}

class UnitsUnitWeight : public unitstest::WithLanguage {};

TEST_F(UnitsUnitWeight, EveryUnitConvertsIntoEveryOther) {
    unitstest::ExpectEveryUnitConvertsIntoEveryOther(Units(), 1.8);
}

TEST_F(UnitsUnitWeight, SymbolsInEveryLanguage) {
    unitstest::ExpectSymbolsInEveryLanguage(Units());
}

TEST_F(UnitsUnitWeight, SumsAndDifferencesAreInNewtonsPerCubicMetre) {
    unitstest::ExpectSumsAndDifferencesInTheBaseUnit(Units());
}

TEST_F(UnitsUnitWeight, NumbersCountInTheOwnUnit) {
    unitstest::ExpectNumbersCountInTheOwnUnit(Units());
}

TEST_F(UnitsUnitWeight, NoProductsNorOtherKinds) {
    unitstest::ExpectNoProductsNorOtherKinds(Units()[4], L"CUnitWeight");
    const CTonneForcePerMetrCubic weight;
    // The error names the family CTime for a value held in minutes, so the expected text is the
    // same for any time unit.
    const CMinutes time;
    EXPECT_EQ(unitstest::ErrorOf([&] { weight.Equal(&time); }),
              unitstest::UndefinedText(L"CUnitWeight", L"CUnitWeightEqualOp", L"CTime"));
}

TEST_F(UnitsUnitWeight, WorkedValues) {
    CKiloNewtonPerMetrCubic kilo;
    kilo.Set(2.5);
    EXPECT_EQ(CNewtonPerMetrCubic(kilo).AsReal(), 2500.0);
    CTonneForcePerMetrCubic soil;
    soil.Set(1.8);
    // 1.8 tf/m^3 is 1.8 * 9806.65 = 17651.97 N/m^3, and the lines after it read the same weight as
    // 1800 kgf/m^3 and about 17.65197 kN/m^3.
    EXPECT_EQ(CNewtonPerMetrCubic(soil).AsReal(), 17651.97);
    EXPECT_EQ(CKilogramForcePerMetrCubic(soil).AsReal(), 1800.0);
    EXPECT_TRUE(CloseTo(CKiloNewtonPerMetrCubic(soil).AsReal(), 17.65197));
    CNewtonPerMetrCubic newtons;
    newtons.Set(1000.0);
    EXPECT_EQ(CKilogramForcePerMetrCubic(newtons).AsReal(), 101.97162129779282);
    CKilogramForcePerMetrCubic thousand;
    thousand.Set(1000.0);
    EXPECT_EQ(CTonneForcePerMetrCubic(thousand).AsReal(), 1.0);
    soil.Set(1.0);
    kilo.Set(1.0);
    EXPECT_EQ(soil.Addition(&kilo)->GetRealParam(), 10806.65);
    EXPECT_EQ(soil.Subtraction(&kilo)->GetRealParam(), 8806.65);
    // Even two operands of one unit add up in the base unit: 1 + 1 kN/m^3 reads 2000, not 2. The
    // object also serves as both operands here.
    EXPECT_EQ(kilo.Addition(&kilo)->GetRealParam(), 2000.0);
    newtons = soil;
    EXPECT_EQ(newtons.AsReal(), 9806.65);
    EXPECT_EQ(newtons.GetNameParam().str(), L"N/m^3");
}

TEST_F(UnitsUnitWeight, AKilogramForcePerCubicMetreReadsBackJustBelowOne) {
    CKilogramForcePerMetrCubic unit;
    unit.SetRealParam(1.0);
    EXPECT_EQ(unit.GetRealParam(), 0.9999999999999999);
    // Reading an integer truncates, so the missing last bit turns 1 into 0. Code that needs the
    // whole number cannot rely on this getter alone for such a unit.
    EXPECT_EQ(unit.GetIntParam(), 0);
    EXPECT_EQ(unit.GetStrParam().str(), L"1,0");
    CGramForcePerMetrCubic grams;
    grams.Set(1000.0);
    // Equality has a tolerance, so the tiny loss does not separate 1 kgf/m^3 from 1000 gf/m^3.
    EXPECT_TRUE(unit == grams);
    CTonneForcePerMetrCubic tonne;
    tonne.Set(1.0);
    EXPECT_EQ(tonne.GetRealParam(), 1.0);
    CKiloNewtonPerMetrCubic kilo;
    // 9.80665 kN/m^3 is 9806.65 N/m^3, the weight of one tonne-force per cubic metre.
    kilo.Set(9.80665);
    EXPECT_TRUE(tonne == kilo);
}

}  // namespace

namespace unitstest {
using UnitWeightUnits =
    ::testing::Types<kest::CNewtonPerMetrCubic, kest::CKiloNewtonPerMetrCubic,
                     kest::CGramForcePerMetrCubic, kest::CKilogramForcePerMetrCubic,
                     kest::CTonneForcePerMetrCubic>;
INSTANTIATE_TYPED_TEST_SUITE_P(UnitWeightUnits, UnitsFamilyPattern, UnitWeightUnits);
}  // namespace unitstest
