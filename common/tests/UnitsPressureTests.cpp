#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UnitsFamilyChecks.h"
#include "UnitsFamilyPattern.h"
#include "UnitsTestSupport.h"
#include "common/units/Units.h"

namespace {

using namespace kest;
using Row = unitstest::UnitRow<CPressure>;
using unitstest::CloseTo;

// One of each unit in pascals (GNU units; a tonne-force is 1000 kgf).
const std::vector<Row>& Units() {
    static const std::vector<Row> units{
        Row::Of<CPascals>("Pa", 1.0, L"Pa", L"Па", L"Па"),
        Row::Of<CKiloPascals>("kPa", 1000.0, L"kPa", L"кПа", L"кПа"),
        Row::Of<CMegaPascals>("MPa", 1000000.0, L"MPa", L"МПа", L"МПа"),
        Row::Of<CGramForcePerMeterSquare>("gf/m^2", 0.00980665, L"gf/m^2", L"гс/м^2", L"гс/м^2"),
        Row::Of<CKilogramForcePerMeterSquare>("kgf/m^2", 9.80665, L"kgf/m^2", L"кгс/м^2",
                                              L"кгс/м^2"),
        Row::Of<CTonneForcePerMeterSquare>("tf/m^2", 9806.65, L"tf/m^2", L"тс/м^2", L"тс/м^2"),
        Row::Of<CKilogramForcePerCentiMeterSquare>("kgf/cm^2", 98066.5, L"kgf/cm^2", L"кгс/см^2",
                                                   L"кгс/см^2"),
    };
    return units;
}

class UnitsPressure : public unitstest::WithLanguage {};

TEST_F(UnitsPressure, EveryUnitConvertsIntoEveryOther) {
    unitstest::ExpectEveryUnitConvertsIntoEveryOther(Units(), 1.5);
}

TEST_F(UnitsPressure, SymbolsInEveryLanguage) { unitstest::ExpectSymbolsInEveryLanguage(Units()); }

TEST_F(UnitsPressure, SumsAndDifferencesAreInPascals) {
    unitstest::ExpectSumsAndDifferencesInTheBaseUnit(Units());
}

TEST_F(UnitsPressure, NumbersCountInTheOwnUnit) {
    unitstest::ExpectNumbersCountInTheOwnUnit(Units());
}

TEST_F(UnitsPressure, NoProductsNorOtherKinds) {
    unitstest::ExpectNoProductsNorOtherKinds(Units()[2], L"CPressure");
}

TEST_F(UnitsPressure, WorkedValues) {
    CMegaPascals megapascal;
    megapascal.Set(1.0);
    EXPECT_EQ(CKiloPascals(megapascal).AsReal(), 1000.0);
    EXPECT_EQ(CPascals(megapascal).AsReal(), 1000000.0);
    EXPECT_TRUE(CloseTo(CKilogramForcePerMeterSquare(megapascal).AsReal(), 101971.62129779282));
    EXPECT_TRUE(
        CloseTo(CKilogramForcePerCentiMeterSquare(megapascal).AsReal(), 10.197162129779283));
    CTonneForcePerMeterSquare tonne;
    tonne.Set(1.0);
    EXPECT_EQ(CPascals(tonne).AsReal(), 9806.65);
    EXPECT_EQ(CKilogramForcePerMeterSquare(tonne).AsReal(), 1000.0);
    CKilogramForcePerCentiMeterSquare atmosphere;
    atmosphere.Set(1.0);
    EXPECT_EQ(CPascals(atmosphere).AsReal(), 98066.5);
    CKiloPascals kilopascals;
    kilopascals.SetUserParam(std::make_unique<CStr>(L"2,5").get());
    EXPECT_EQ(kilopascals.GetStrParam().str(), L"2,5");
    CPascals pascals;
    pascals.Set(2999.0);
    EXPECT_EQ(CKiloPascals(pascals).GetIntParam(), 2);
    pascals.Set(-2999.0);
    EXPECT_EQ(CKiloPascals(pascals).GetIntParam(), -2);
    pascals.Set(-0.04);
    EXPECT_EQ(pascals.GetStrParam().str(), L"0,0");
    CKiloPascals kilopascal;
    kilopascal.Set(1.0);
    EXPECT_EQ(megapascal.Addition(&kilopascal)->GetRealParam(), 1001000.0);
    EXPECT_EQ(megapascal.Addition(std::make_unique<CInteger>(1).get())->GetRealParam(), 2.0);
}

// Between pressures the tolerance is in pascals, against a number in the own unit.
TEST_F(UnitsPressure, PressuresCompareInPascals) {
    CMegaPascals one;
    one.Set(1.0);
    CPascals same;
    same.Set(1000000.0);
    EXPECT_TRUE(one == same);
    CMegaPascals nearly;
    nearly.Set(1.0000001);
    EXPECT_FALSE(one == nearly);
    EXPECT_TRUE(nearly.Equal(std::make_unique<CInteger>(1).get()));
}

}  // namespace

namespace unitstest {
using PressureUnits =
    ::testing::Types<kest::CPascals, kest::CKiloPascals, kest::CMegaPascals,
                     kest::CGramForcePerMeterSquare, kest::CKilogramForcePerMeterSquare,
                     kest::CTonneForcePerMeterSquare, kest::CKilogramForcePerCentiMeterSquare>;
INSTANTIATE_TYPED_TEST_SUITE_P(PressureUnits, UnitsFamilyPattern, PressureUnits);
}  // namespace unitstest
