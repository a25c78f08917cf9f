/*
 * Holds the six torque units to their size in newton metres. The table of factors and symbols
 * feeds the checks shared by the unit families, and the remaining tests pin exact numbers for
 * conversion, arithmetic and reading back. Some tests pick rows by index, so the order of the
 * table is part of what they check. The typed pattern at the end runs over the same six classes.
 */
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
using Row = unitstest::UnitRow<CTorque>;
using unitstest::CloseTo;

// One of each unit in newton metres (GNU units; a tonne-force is 1000 kgf).
const std::vector<Row>& Units() {
    // Built once, on the first call. Tests below take rows 2 to 5 by index, so a row inserted
    // before them silently changes which unit they check.
    static const std::vector<Row> units{
        Row::Of<CNewtonMetr>("N*m", 1.0, L"N*m", L"Н*м", L"Н*м"),
        Row::Of<CKiloNewtonMetr>("kN*m", 1000.0, L"kN*m", L"кН*м", L"кН*м"),
        Row::Of<CGramForceMetr>("gf*m", 0.00980665, L"gf*m", L"гс*м", L"гс*м"),
        Row::Of<CKilogramForceMetr>("kgf*m", 9.80665, L"kgf*m", L"кгс*м", L"кгс*м"),
        Row::Of<CTonneForceMetr>("tf*m", 9806.65, L"tf*m", L"тс*м", L"тс*м"),
        Row::Of<CKilogramForceCentiMetr>("kgf*cm", 0.0980665, L"kgf*cm", L"кгс*см", L"кгс*см"),
    };
    return units;
}

class UnitsTorque : public unitstest::WithLanguage {};

TEST_F(UnitsTorque, EveryUnitConvertsIntoEveryOther) {
    unitstest::ExpectEveryUnitConvertsIntoEveryOther(Units(), 2.5);
}

TEST_F(UnitsTorque, SymbolsInEveryLanguage) { unitstest::ExpectSymbolsInEveryLanguage(Units()); }

TEST_F(UnitsTorque, SumsAndDifferencesAreInNewtonMetres) {
    unitstest::ExpectSumsAndDifferencesInTheBaseUnit(Units());
}

TEST_F(UnitsTorque, NumbersCountInTheOwnUnit) {
    unitstest::ExpectNumbersCountInTheOwnUnit(Units());
}

TEST_F(UnitsTorque, NoProductsNorOtherKinds) {
    unitstest::ExpectNoProductsNorOtherKinds(Units()[3], L"CTorque");
    // A force is refused even though its unit differs from the torque's only by the metre: the
    // operand's kind decides, and the error names the kinds, not the units.
    const CNewtonMetr torque;
    const CNewton force;
    EXPECT_EQ(unitstest::ErrorOf([&] { torque.Addition(&force); }),
              unitstest::UndefinedText(L"CTorque", L"CTorqueAdditionOp", L"CForce"));
}

// One kilogram-force centimetre is a kilogram-force on a lever of one
// centimetre: 9.80665 N * 0.01 m, a hundredth of a kilogram-force metre.
TEST_F(UnitsTorque, AKilogramForceCentimetreIsTenGramForceMetres) {
    CKilogramForceCentiMetr one;
    one.Set(1.0);
    EXPECT_EQ(CNewtonMetr(one).AsReal(), 0.0980665);
    EXPECT_EQ(CGramForceMetr(one).AsReal(), 10.0);
    EXPECT_EQ(CKilogramForceMetr(one).AsReal(), 0.01);
    // The conversions above built new objects, so the source still holds its 1.0.
    EXPECT_EQ(one.AsReal(), 1.0);
    CKilogramForceMetr kilogramForceMetre;
    kilogramForceMetre.Set(1.0);
    // Compared with a tolerance, since the factors involved are not exact in binary and the
    // quotient may miss 100 by a last bit.
    EXPECT_TRUE(CloseTo(CKilogramForceCentiMetr(kilogramForceMetre).AsReal(), 100.0));
    CNewtonMetr newtonMetre;
    newtonMetre.Set(0.0980665);
    EXPECT_TRUE(one == newtonMetre);
}

TEST_F(UnitsTorque, WorkedValues) {
    CKiloNewtonMetr kilo;
    kilo.Set(2.5);
    EXPECT_EQ(CNewtonMetr(kilo).AsReal(), 2500.0);
    CTonneForceMetr tonne;
    tonne.Set(1.0);
    EXPECT_EQ(CNewtonMetr(tonne).AsReal(), 9806.65);
    EXPECT_EQ(CKilogramForceMetr(tonne).AsReal(), 1000.0);
    EXPECT_EQ(CKiloNewtonMetr(tonne).AsReal(), 9.80665);
    CNewtonMetr newton;
    newton.Set(1.0);
    EXPECT_EQ(CKilogramForceMetr(newton).AsReal(), 0.10197162129779282);
    kilo.Set(1.0);
    // The sum of two torques comes out in newton metres, not in the left operand's unit: 9806.65 +
    // 1000 = 10806.65.
    EXPECT_EQ(tonne.Addition(&kilo)->GetRealParam(), 10806.65);
    EXPECT_EQ(tonne.Subtraction(&kilo)->GetRealParam(), 8806.65);
    newton.Set(500.0);
    EXPECT_EQ(kilo.Addition(&newton)->GetRealParam(), 1500.0);
    kilo.Set(18.0);
    // Dividing by a plain number stays in the left unit, so 18 kN*m / 2 reads 9 and not 9000.
    EXPECT_EQ(kilo.Division(std::make_unique<CInteger>(2).get())->GetRealParam(), 9.0);
    // A default-built torque is zero, and 0 / 0 gives NaN instead of throwing.
    EXPECT_TRUE(
        std::isnan(CNewtonMetr().Division(std::make_unique<CInteger>(0).get())->GetRealParam()));
    // Assignment converts the value but keeps the target's unit, hence 9806.65 under the symbol
    // N*m.
    newton = tonne;
    EXPECT_EQ(newton.AsReal(), 9806.65);
    EXPECT_EQ(newton.GetNameParam().str(), L"N*m");
}

// The gram-force base multiplies by 0.00980665 going in and divides coming out.
TEST_F(UnitsTorque, AKilogramForceMetreReadsBackJustBelowOne) {
    CKilogramForceMetr metre;
    metre.SetIntParam(1);
    EXPECT_EQ(metre.GetRealParam(), 0.9999999999999999);
    // The whole part is cut off, not rounded, so a value one bit below 1 gives 0, while the text
    // rounds to 1,0 and Equal allows for the difference.
    EXPECT_EQ(metre.GetIntParam(), 0);
    EXPECT_EQ(metre.GetStrParam().str(), L"1,0");
    EXPECT_TRUE(metre.Equal(std::make_unique<CReal>(1.0).get()));
    CGramForceMetr grams;
    grams.Set(1000.0);
    EXPECT_TRUE(metre == grams);
    // The other gram-force units, picked by their rows, do return exactly 1.0; the lost bit
    // belongs to the kilogram-force metre.
    for (const Row& unit : {Units()[2], Units()[4], Units()[5]})
        EXPECT_EQ(unit.Holding(1.0)->GetRealParam(), 1.0) << unit.name;
}

}  // namespace

namespace unitstest {
using TorqueUnits = ::testing::Types<kest::CNewtonMetr, kest::CKiloNewtonMetr, kest::CGramForceMetr,
                                     kest::CKilogramForceMetr, kest::CTonneForceMetr,
                                     kest::CKilogramForceCentiMetr>;
INSTANTIATE_TYPED_TEST_SUITE_P(TorqueUnits, UnitsFamilyPattern, TorqueUnits);
}  // namespace unitstest
