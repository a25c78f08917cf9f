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
using Row = unitstest::UnitRow<CPower>;
using unitstest::CloseTo;

// One of each unit in watts (GNU units). The horsepower is the library's
// own rounded metric horsepower, 735.499 W; GNU units gives 735.49875 W.
const std::vector<Row>& Units() {
    static const std::vector<Row> units{
        Row::Of<CWatt>("W", 1.0, L"W", L"Вт", L"Вт"),
        Row::Of<CKiloWatt>("kW", 1000.0, L"kW", L"кВт", L"кВт"),
        Row::Of<CMegaWatt>("MW", 1000000.0, L"MW", L"МВт", L"МВт"),
        Row::Of<CHorsepower>("hp", 735.499, L"hp", L"к.с.", L"к.с."),
    };
    return units;
}

class UnitsPower : public unitstest::WithLanguage {};

TEST_F(UnitsPower, EveryUnitConvertsIntoEveryOther) {
    unitstest::ExpectEveryUnitConvertsIntoEveryOther(Units(), 2.5);
}

TEST_F(UnitsPower, SymbolsInEveryLanguage) { unitstest::ExpectSymbolsInEveryLanguage(Units()); }

TEST_F(UnitsPower, SumsAndDifferencesAreInWatts) {
    unitstest::ExpectSumsAndDifferencesInTheBaseUnit(Units());
}

TEST_F(UnitsPower, NumbersCountInTheOwnUnit) { unitstest::ExpectNumbersCountInTheOwnUnit(Units()); }

TEST_F(UnitsPower, NoProductsNorOtherKinds) {
    unitstest::ExpectNoProductsNorOtherKinds(Units()[3], L"CPower");
    const CWatt power;
    const CStr text(L"1");
    EXPECT_EQ(unitstest::ErrorOf([&] { power.Equal(&text); }),
              unitstest::UndefinedText(L"CPower", L"CPowerEqualOp", L"CStr"));
}

TEST_F(UnitsPower, WorkedValues) {
    CKiloWatt kilowatts;
    kilowatts.SetRealParam(2.5);
    EXPECT_EQ(CWatt(kilowatts).AsReal(), 2500.0);
    EXPECT_EQ(CMegaWatt(kilowatts).AsReal(), 0.0025);
    EXPECT_EQ(kilowatts.GetStrParam().str(), L"2,5");
    kilowatts.SetStrParam(L"2.5");
    EXPECT_EQ(CWatt(kilowatts).AsReal(), 2500.0);
    CHorsepower horse;
    horse.Set(1.0);
    EXPECT_EQ(CKiloWatt(horse).AsReal(), 0.735499);
    CWatt watts;
    watts.Set(1000.0);
    EXPECT_TRUE(CloseTo(CHorsepower(watts).AsReal(), 1000.0 / 735.499));
    EXPECT_EQ(CHorsepower(watts).GetIntParam(), 1);
    kilowatts.Set(2.0);
    EXPECT_EQ(kilowatts.Addition(&horse)->GetRealParam(), 2735.499);
    EXPECT_EQ(horse.Subtraction(&horse)->GetRealParam(), 0.0);
    kilowatts.Set(-1.5);
    EXPECT_EQ(kilowatts.GetIntParam(), -1);
    kilowatts = horse;
    EXPECT_EQ(kilowatts.AsReal(), 0.735499);
    EXPECT_EQ(kilowatts.GetNameParam().str(), L"kW");
    const auto byZero = kilowatts.Division(std::make_unique<CReal>(0.0).get());
    EXPECT_EQ(byZero->GetRealParam(), std::numeric_limits<double>::infinity());
}

TEST_F(UnitsPower, PowersCompareInWatts) {
    CKiloWatt kilowatt;
    kilowatt.Set(1.0);
    CWatt watts;
    watts.Set(1000.0);
    CMegaWatt megawatts;
    megawatts.Set(0.001);
    EXPECT_TRUE(kilowatt == watts);
    EXPECT_TRUE(kilowatt == megawatts);
    CWatt nearly;
    nearly.Set(1000.0000005);
    EXPECT_TRUE(watts == nearly);
    nearly.Set(1000.00001);
    EXPECT_FALSE(watts == nearly);
    kilowatt.Set(2.0);
    EXPECT_TRUE(kilowatt.Less(std::make_unique<CReal>(3.0).get()));
    watts.Set(2000.0);
    EXPECT_FALSE(watts.Less(std::make_unique<CReal>(3.0).get()));
}

}  // namespace

namespace unitstest {
using PowerUnits =
    ::testing::Types<kest::CWatt, kest::CKiloWatt, kest::CMegaWatt, kest::CHorsepower>;
INSTANTIATE_TYPED_TEST_SUITE_P(PowerUnits, UnitsFamilyPattern, PowerUnits);
}  // namespace unitstest
