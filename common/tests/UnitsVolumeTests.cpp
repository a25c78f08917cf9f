/*
 * Holds the three volume units to their size in cubic metres. The table goes to the checks shared
 * by the unit families; the other tests cover what depends on the small factors of this family,
 * namely whole numbers surviving storage and a comparison tolerance that is coarse beside a cubic
 * centimetre. They also pin the results for zero divisors, unreadable text and null operands.
 */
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
using Row = unitstest::UnitRow<CVolume>;
using unitstest::CloseTo;

// One of each unit in cubic metres (GNU units).
const std::vector<Row>& Units() {
    static const std::vector<Row> units{
        Row::Of<CMetrCubic>("m^3", 1.0, L"m^3", L"м^3", L"м^3"),
        Row::Of<CDeciMetrCubic>("dm^3", 0.001, L"dm^3", L"дм^3", L"дм^3"),
        Row::Of<CCentiMetrCubic>("cm^3", 1e-06, L"cm^3", L"см^3", L"см^3"),
    };
    return units;
}

class UnitsVolume : public unitstest::WithLanguage {};

TEST_F(UnitsVolume, EveryUnitConvertsIntoEveryOther) {
    unitstest::ExpectEveryUnitConvertsIntoEveryOther(Units(), 2.5);
}

TEST_F(UnitsVolume, SymbolsInEveryLanguage) { unitstest::ExpectSymbolsInEveryLanguage(Units()); }

TEST_F(UnitsVolume, SumsAndDifferencesAreInCubicMetres) {
    unitstest::ExpectSumsAndDifferencesInTheBaseUnit(Units());
}

TEST_F(UnitsVolume, NumbersCountInTheOwnUnit) {
    unitstest::ExpectNumbersCountInTheOwnUnit(Units());
}

TEST_F(UnitsVolume, NoProductsNorOtherKinds) {
    unitstest::ExpectNoProductsNorOtherKinds(Units()[2], L"CVolume");
}

// A cubic centimetre is stored divided by a million and read back multiplied
// by it, so these whole values come back as they went in (multiplying by
// 0.000001 on the way in read 66 back as 65.99999999999999).
TEST_F(UnitsVolume, WholeCubicCentimetresReadBackAsTheyWereSet) {
    for (const int value : {15, 19, 25, 30, 33, 66, 1000}) {
        CCentiMetrCubic volume;
        volume.SetIntParam(value);
        EXPECT_EQ(volume.GetRealParam(), value);
        // This getter truncates, so a stored 66 that came back one bit low would read 65 here.
        EXPECT_EQ(volume.GetIntParam(), value);
    }
    CCentiMetrCubic tenth;
    tenth.SetRealParam(0.1);
    EXPECT_EQ(tenth.GetRealParam(), 0.1);
    EXPECT_EQ(tenth.GetStrParam().str(), L"0,1");
    tenth.SetRealParam(2.5);
    EXPECT_EQ(tenth.GetRealParam(), 2.5);
}

TEST_F(UnitsVolume, WholeCubicDecimetresAreWholeCubicCentimetres) {
    // Goes through each whole number of litres up to a cubic metre, there and back: 7 dm^3 must
    // give exactly 7000 cm^3 and then 7 again. ASSERT ends the test at the first miss instead of
    // reporting up to a thousand.
    for (int litres = 0; litres <= 1000; ++litres) {
        CDeciMetrCubic decimetres;
        decimetres.SetIntParam(litres);
        const CCentiMetrCubic centimetres(decimetres);
        ASSERT_EQ(centimetres.GetRealParam(), litres * 1000.0) << litres;
        ASSERT_EQ(CDeciMetrCubic(centimetres).GetRealParam(), litres) << litres;
    }
    CDeciMetrCubic one;
    one.Set(1.0);
    EXPECT_EQ(CMetrCubic(one).AsReal(), 0.001);
}

TEST_F(UnitsVolume, WorkedValues) {
    CDeciMetrCubic litre;
    litre.Set(1.0);
    CCentiMetrCubic five;
    five.Set(5.0);
    // 0.001 + 0.000005 = 0.001005 m^3; the sum of two volumes leaves both units behind for cubic
    // metres.
    const auto sum = litre.Addition(&five);
    EXPECT_TRUE(CloseTo(sum->GetRealParam(), 0.001005));
    EXPECT_EQ(sum->GetNameParam().str(), L"m^3");
    // A plain number counts in cubic centimetres here, and the result is a new object: five still
    // holds 5.0 afterwards.
    const auto seven = five.Addition(std::make_unique<CReal>(2.0).get());
    EXPECT_EQ(seven->GetRealParam(), 7.0);
    EXPECT_EQ(five.AsReal(), 5.0);
    CMetrCubic three;
    three.Set(3.0);
    // An integer zero divides as a real one, so 3 / 0 is infinity and nothing is thrown.
    EXPECT_EQ(three.Division(std::make_unique<CInteger>(0).get())->GetRealParam(),
              std::numeric_limits<double>::infinity());
    three.Set(2.9);
    EXPECT_EQ(three.GetIntParam(), 2);
    three.Set(-2.9);
    // Truncation goes towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(three.GetIntParam(), -2);
    // Blanks and tabs around the number are skipped and a comma is the decimal separator.
    three.SetStrParam(L" 1,5\t");
    EXPECT_EQ(three.AsReal(), 1.5);
    // Text without a number stores 0; the earlier 1.5 is not kept.
    three.SetStrParam(L"litre");
    EXPECT_EQ(three.AsReal(), 0.0);
    CCentiMetrCubic target;
    target = three;
    EXPECT_EQ(target.GetNameParam().str(), L"cm^3");
}

// Two volumes compare in cubic metres: the tolerance is one cubic centimetre.
TEST_F(UnitsVolume, VolumesCompareInCubicMetres) {
    const CMetrCubic zero;
    CCentiMetrCubic half;
    // 0.5 cm^3 is 5e-7 m^3, within the tolerance of 1e-6 and so equal to zero; 2 cm^3 is 2e-6 and
    // counts as greater.
    half.Set(0.5);
    EXPECT_TRUE(zero == half);
    EXPECT_FALSE(zero < half);
    CCentiMetrCubic two;
    two.Set(2.0);
    EXPECT_TRUE(two > zero);
    // A null operand is answered without an error: no result object from Addition, false from
    // Equal.
    EXPECT_EQ(zero.Addition(nullptr), nullptr);
    EXPECT_FALSE(zero.Equal(nullptr));
}

}  // namespace

namespace unitstest {
using VolumeUnits = ::testing::Types<kest::CMetrCubic, kest::CDeciMetrCubic, kest::CCentiMetrCubic>;
INSTANTIATE_TYPED_TEST_SUITE_P(VolumeUnits, UnitsFamilyPattern, VolumeUnits);
}  // namespace unitstest
