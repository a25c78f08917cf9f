#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "UnitsFamilyChecks.h"
#include "UnitsFamilyPattern.h"
#include "UnitsTestSupport.h"
#include "common/units/Units.h"

namespace {

using namespace kest;
using Row = unitstest::UnitRow<CMass>;

// One of each unit in grams (GNU units).
const std::vector<Row>& Units() {
    static const std::vector<Row> units{
        Row::Of<CGramms>("g", 1.0, L"g", L"г", L"г"),
        Row::Of<CMilliGramms>("mg", 0.001, L"mg", L"мг", L"мг"),
        Row::Of<CKiloGramm>("kg", 1000.0, L"kg", L"кг", L"кг"),
    };
    return units;
}

class UnitsMass : public unitstest::WithLanguage {};

TEST_F(UnitsMass, EveryUnitConvertsIntoEveryOther) {
    unitstest::ExpectEveryUnitConvertsIntoEveryOther(Units(), 2.5);
}

TEST_F(UnitsMass, SymbolsInEveryLanguage) { unitstest::ExpectSymbolsInEveryLanguage(Units()); }

TEST_F(UnitsMass, SumsAndDifferencesAreInGrams) {
    unitstest::ExpectSumsAndDifferencesInTheBaseUnit(Units());
}

TEST_F(UnitsMass, NumbersCountInTheOwnUnit) { unitstest::ExpectNumbersCountInTheOwnUnit(Units()); }

TEST_F(UnitsMass, NoProductsNorOtherKinds) {
    unitstest::ExpectNoProductsNorOtherKinds(Units()[2], L"CMass");
}

TEST_F(UnitsMass, ReadingsOfGramsInEachUnit) {
    struct Case {
        const Row& unit;
        double grams;
        double real;
        int integer;
        const wchar_t* text;
    };
    const Case cases[] = {
        {Units()[2], 1500.0, 1.5, 1, L"1,5"},     {Units()[0], 1500.0, 1500.0, 1500, L"1500,0"},
        {Units()[1], 0.25, 250.0, 250, L"250,0"}, {Units()[2], 999.0, 0.999, 0, L"1,0"},
        {Units()[2], -1500.0, -1.5, -1, L"-1,5"}, {Units()[2], -20.0, -0.02, 0, L"0,0"},
    };
    for (const Case& c : cases) {
        CGramms grams;
        grams.Set(c.grams);
        const auto unit = c.unit.convert(grams);
        EXPECT_EQ(unit->GetRealParam(), c.real) << c.unit.name << " " << c.grams;
        EXPECT_EQ(unit->GetIntParam(), c.integer) << c.unit.name << " " << c.grams;
        EXPECT_EQ(unit->GetStrParam().str(), c.text) << c.unit.name << " " << c.grams;
    }
}

TEST_F(UnitsMass, WorkedValues) {
    CKiloGramm kilograms;
    kilograms.SetRealParam(2.5);
    EXPECT_EQ(CGramms(kilograms).AsReal(), 2500.0);
    EXPECT_EQ(CMilliGramms(kilograms).AsReal(), 2.5e6);
    CMilliGramms milligrams;
    milligrams.SetIntParam(2001);
    EXPECT_EQ(milligrams.GetIntParam(), 2000);
    EXPECT_EQ(milligrams.GetRealParam(), 2000.9999999999998);
    EXPECT_EQ(milligrams.GetStrParam().str(), L"2001,0");
    kilograms.SetStrParam(L" 1,5 kg");
    EXPECT_EQ(CGramms(kilograms).AsReal(), 1500.0);
    kilograms.SetStrParam(L"kilo");
    EXPECT_EQ(kilograms.AsReal(), 0.0);
    kilograms.Set(1.0);
    const auto plusTwo = kilograms.Addition(std::make_unique<CInteger>(2).get());
    EXPECT_EQ(CGramms(*std::dynamic_pointer_cast<CMass>(plusTwo)).AsReal(), 3000.0);
    const auto byZero = kilograms.Division(std::make_unique<CReal>(0.0).get());
    EXPECT_EQ(byZero->GetRealParam(), std::numeric_limits<double>::infinity());
    milligrams.Set(250.0);
    kilograms = milligrams;
    EXPECT_EQ(kilograms.AsReal(), 0.00025);
    EXPECT_EQ(kilograms.GetNameParam().str(), L"kg");
}

TEST_F(UnitsMass, MassesCompareInGrams) {
    CKiloGramm kilogram;
    kilogram.Set(1.0);
    CGramms grams;
    grams.Set(1000.0000005);
    EXPECT_TRUE(kilogram == grams);
    grams.Set(1000.000002);
    EXPECT_FALSE(kilogram == grams);
    EXPECT_TRUE(kilogram != grams);
    EXPECT_TRUE(kilogram.Equal(std::make_unique<CInteger>(1).get()));
    EXPECT_FALSE(kilogram.Equal(std::make_unique<CInteger>(1000).get()));
    grams.Set(1000.0);
    EXPECT_TRUE(grams.Equal(std::make_unique<CInteger>(1000).get()));
    EXPECT_EQ(kilogram.Addition(nullptr), nullptr);
    EXPECT_FALSE(kilogram.Equal(nullptr));
    EXPECT_FALSE(kilogram.NotEqual(nullptr));
}

}  // namespace

namespace unitstest {
using MassUnits = ::testing::Types<kest::CGramms, kest::CMilliGramms, kest::CKiloGramm>;
INSTANTIATE_TYPED_TEST_SUITE_P(MassUnits, UnitsFamilyPattern, MassUnits);
}  // namespace unitstest
