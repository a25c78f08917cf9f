/*
 * Checks the force units against a table that gives each unit's size in newtons, its symbols in
 * both languages and a factory. Table-driven tests walk through all units or all pairs of them,
 * and the remaining tests pin down single rules: exact rounding, the unit of a result, tolerance
 * in comparisons and refused operations. Two forces meet in newtons, whereas a plain number is
 * taken in the unit of the force on the left. At the end the shared pattern is instantiated over
 * the same five classes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UnitsFamilyPattern.h"
#include "UnitsTestSupport.h"
#include "common/units/Units.h"

namespace {

using namespace kest;
using unitstest::ErrorOf;
using unitstest::RelativelyNear;
using unitstest::UndefinedText;

// Standard gravity: one kilogram-force is 9.80665 N by definition.
constexpr double kKilogramForce = 9.80665;

// One row of expected facts. The factor is written out here independently of the classes, so a
// wrong factor in a class shows up as a mismatch.
struct ForceUnit {
    const char* name;
    double newtons;
    std::wstring english;
    std::wstring russian;
    std::function<std::unique_ptr<CForce>(const CForce*)>
        make;  // converting from the argument, if any
};

// Builds a row for class U. The factory it stores makes a new zero U when given null, and
// otherwise converts the given force into U.
template <class U>
ForceUnit Unit(const char* name, double newtons, std::wstring english, std::wstring russian) {
    return {name, newtons, std::move(english), std::move(russian), [](const CForce* source) {
                return source != nullptr ? std::make_unique<U>(*source) : std::make_unique<U>();
            }};
}

// Built once, on the first call, and shared afterwards, so references to rows and their indexes
// stay valid for the whole run.
const std::vector<ForceUnit>& Units() {
    static const std::vector<ForceUnit> units{
        Unit<CNewton>("N", 1.0, L"N", L"Н"),
        Unit<CKiloNewton>("kN", 1000.0, L"kN", L"кН"),
        Unit<CGramForce>("gf", kKilogramForce / 1000.0, L"gf", L"гс"),
        Unit<CKilogramForce>("kgf", kKilogramForce, L"kgf", L"кгс"),
        Unit<CTonneForce>("tf", kKilogramForce * 1000.0, L"tf", L"тс"),
    };
    return units;
}

template <class U>
std::unique_ptr<U> Make(double value) {
    auto unit = std::make_unique<U>();
    unit->Set(value);
    return unit;
}

// Reads the result only if it is a U, so a right number in a wrong unit still fails. The check is
// a non-fatal one because the function must return a value; 0.0 stands in after a failure.
template <class U>
double ReadAs(const std::shared_ptr<CParameter>& value) {
    const auto* unit = dynamic_cast<const U*>(value.get());
    EXPECT_NE(unit, nullptr) << "result in another unit";
    return unit != nullptr ? unit->AsReal() : 0.0;
}

// Tests here expect English symbols unless they switch the language themselves, so they depend on
// the base fixture starting in English.
class UnitsForce : public unitstest::WithLanguage {};

TEST_F(UnitsForce, EveryUnitConvertsIntoEveryOther) {
    for (const ForceUnit& from : Units()) {
        for (const ForceUnit& to : Units()) {
            SCOPED_TRACE(std::string(from.name) + " to " + to.name);
            const auto source = from.make(nullptr);
            source->Set(3.5);
            const auto converted = to.make(source.get());
            // The expected number goes through newtons: 3.5 kN into N is 3.5 * 1000 / 1 = 3500.
            EXPECT_TRUE(RelativelyNear(converted->AsReal(), 3.5 * from.newtons / to.newtons));
            EXPECT_EQ(converted->GetNameParam().str(), to.english);
        }
    }
}

TEST_F(UnitsForce, SymbolsInBothLanguages) {
    // These objects must be built before the switch to Russian, since the test relies on them
    // still carrying English symbols afterwards.
    std::vector<std::unique_ptr<CForce>> builtEarly;
    for (const ForceUnit& unit : Units()) builtEarly.push_back(unit.make(nullptr));
    languagePack::InitKestFuncsLanguage(languagePack::Localization::Russian);
    for (std::size_t i = 0; i < Units().size(); ++i) {
        const ForceUnit& unit = Units()[i];
        EXPECT_EQ(unit.make(nullptr)->GetNameParam().str(), unit.russian);
        // The source is passed as a CForce, so this converts rather than copies, even into the
        // same class. The new object therefore takes the language now chosen, while Clone below
        // keeps the English symbol of its source.
        EXPECT_EQ(unit.make(builtEarly[i].get())->GetNameParam().str(), unit.russian);
        EXPECT_EQ(builtEarly[i]->GetNameParam().str(), unit.english);
        EXPECT_EQ(builtEarly[i]->Clone()->GetNameParam().str(), unit.english);
    }
}

// Setting multiplies by the prefix, then by the gram-force; reading divides
// in the reverse order, so a kilogram-force does not read back exactly.
TEST_F(UnitsForce, StepsOfTheKilogramForceChain) {
    const auto one = Make<CKilogramForce>(1.0);
    EXPECT_EQ(CNewton(*one).AsReal(), 9.80665);
    EXPECT_EQ(one->GetRealParam(), 0.9999999999999999);
    EXPECT_EQ(one->GetStrParam().str(), L"1,0");
    // The conversion to int truncates, so 0.9999999999999999 gives 0, although the text above
    // rounds to 1,0.
    EXPECT_EQ(one->GetIntParam(), 0);
    EXPECT_EQ(CGramForce(*one).AsReal(), 999.9999999999999);
    EXPECT_EQ(CTonneForce(*one).AsReal(), 0.0009999999999999998);
    // Equal allows a small tolerance, so the rounding seen above does not make one kilogram-force
    // differ from the number 1.
    EXPECT_TRUE(one->Equal(std::make_unique<CInteger>(1).get()));
    EXPECT_TRUE(CGramForce(*one).Equal(std::make_unique<CInteger>(1000).get()));
    EXPECT_TRUE(CTonneForce(*one).Equal(std::make_unique<CReal>(0.001).get()));
}

TEST_F(UnitsForce, ATonneForce) {
    const auto tonne = Make<CTonneForce>(1.0);
    EXPECT_TRUE(RelativelyNear(CNewton(*tonne).AsReal(), 9806.65));
    EXPECT_EQ(tonne->GetNameParam().str(), L"tf");
    EXPECT_EQ(CTonneForce(*tonne).GetNameParam().str(), L"tf");
}

// The result is in newtons even though neither operand is: 1000 + 9.80665 = 1009.80665, and
// 9.80665 - 1000 = -990.19335.
TEST_F(UnitsForce, SumsOfTwoForcesAreInNewtons) {
    const auto kiloNewton = Make<CKiloNewton>(1.0);
    const auto kilogramForce = Make<CKilogramForce>(1.0);
    EXPECT_TRUE(
        RelativelyNear(ReadAs<CNewton>(kiloNewton->Addition(kilogramForce.get())), 1009.80665));
    EXPECT_TRUE(
        RelativelyNear(ReadAs<CNewton>(kilogramForce->Subtraction(kiloNewton.get())), -990.19335));
}

TEST_F(UnitsForce, ANumberCountsInTheLeftUnit) {
    const auto two = Make<CKiloNewton>(2.0);
    // The 3 counts as kilonewtons, so 2 kN + 3 is 5 kN, or 5000 N. Taken as newtons it would give
    // 2.003 kN.
    const std::shared_ptr<CParameter> five = two->Addition(std::make_unique<CReal>(3.0).get());
    EXPECT_EQ(ReadAs<CKiloNewton>(five), 5.0);
    EXPECT_EQ(CNewton(*std::dynamic_pointer_cast<CForce>(five)).AsReal(), 5000.0);
    EXPECT_EQ(ReadAs<CKiloNewton>(two->Multiplication(std::make_unique<CInteger>(3).get())), 6.0);
    EXPECT_EQ(ReadAs<CKiloNewton>(two->Division(std::make_unique<CReal>(4.0).get())), 0.5);
    // The operations return new objects and leave the left operand as it was.
    EXPECT_EQ(two->AsReal(), 2.0);
}

TEST_F(UnitsForce, ForcesCompareInNewtonsNumbersInTheOwnUnit) {
    // 0.0001 gf is about 0.00000098 N, which is within the tolerance of zero newtons. Against the
    // plain number 0 the comparison uses 0.0001 in gram-force, and that is too large to count as
    // equal.
    const auto grams = Make<CGramForce>(0.0001);
    const auto zeroNewtons = Make<CNewton>(0.0);
    EXPECT_TRUE(grams->Equal(zeroNewtons.get()));
    EXPECT_TRUE(*grams == *zeroNewtons);
    EXPECT_FALSE(grams->Equal(std::make_unique<CInteger>(0).get()));
    const auto kiloNewton = Make<CKiloNewton>(1.0);
    // The number is read as 1000 kN, so 1 kN is less than it; the same figure as a CNewton is
    // equal.
    EXPECT_TRUE(kiloNewton->Less(std::make_unique<CReal>(1000.0).get()));
    EXPECT_TRUE(kiloNewton->Equal(Make<CNewton>(1000.0).get()));
    // The two differ by 0.0000005 N, which counts as equal. Less and Greater must then both be
    // false, and <= and >= both true, or the ordering would contradict Equal.
    const auto nearly = Make<CNewton>(1000.0000005);
    EXPECT_FALSE(kiloNewton->Less(nearly.get()));
    EXPECT_FALSE(kiloNewton->Greater(nearly.get()));
    EXPECT_TRUE(*kiloNewton <= *nearly);
    EXPECT_TRUE(*kiloNewton >= *nearly);
}

TEST_F(UnitsForce, NoProductOfForcesNorMixingWithOtherKinds) {
    const auto newton = Make<CNewton>(1.0);
    const auto metre = std::make_unique<CMetr>();
    CBoolean truth;
    // The error text names the left family, the operation and the right operand's family, in that
    // order. The spelling of these names is part of what is compared.
    EXPECT_EQ(ErrorOf([&] { newton->Multiplication(newton.get()); }),
              UndefinedText(L"CForce", L"CForceMultiplicationOp", L"CForce"));
    EXPECT_EQ(ErrorOf([&] { newton->Multiplication(metre.get()); }),
              UndefinedText(L"CForce", L"CForceMultiplicationOp", L"CLenght"));
    EXPECT_EQ(ErrorOf([&] { newton->Addition(metre.get()); }),
              UndefinedText(L"CForce", L"CForceAdditionOp", L"CLenght"));
    EXPECT_EQ(ErrorOf([&] { newton->SetUserParam(&truth); }),
              UndefinedText(L"CForce", L"CForceSetParamOp", L"CBoolean"));
    EXPECT_EQ(ErrorOf([&] { newton->Addition(std::make_unique<CStr>(L"1").get()); }),
              UndefinedText(L"CForce", L"CForceAdditionOp", L"CStr"));
    // None of the refused operations may have altered the left operand.
    EXPECT_EQ(newton->AsReal(), 1.0);
}

// Units differ by a factor alone, with no offset, so zero converts to an exact zero and needs no
// tolerance.
TEST_F(UnitsForce, ADefaultForceIsZeroInEveryUnit) {
    const CNewton zero;
    for (const ForceUnit& unit : Units()) {
        EXPECT_EQ(unit.make(&zero)->AsReal(), 0.0) << unit.name;
        EXPECT_EQ(unit.make(nullptr)->GetStrParam().str(), L"0,0") << unit.name;
    }
}

}  // namespace

namespace unitstest {
using ForceUnits = ::testing::Types<kest::CNewton, kest::CKiloNewton, kest::CGramForce,
                                    kest::CKilogramForce, kest::CTonneForce>;
// This has to stand in namespace unitstest, because the macro looks up the registered pattern by
// its unqualified name.
INSTANTIATE_TYPED_TEST_SUITE_P(ForceUnits, UnitsFamilyPattern, ForceUnits);
}  // namespace unitstest
