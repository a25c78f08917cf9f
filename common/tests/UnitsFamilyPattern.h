/*
 * Puts one unit class at a time through the checks below, using only what the classes have in
 * common: a default constructor, setting and reading a number, copying, comparing, and assignment.
 * The class under test arrives as TypeParam, so nothing here names a unit or its factor. A
 * family's test source supplies the type list and instantiates the suite. Numbers that may have
 * passed through a conversion are compared with a relative tolerance, while exact comparison is
 * kept for zero and for values that must match bit for bit.
 */
#pragma once
// What every unit class of every family shares, as a typed pattern: each family's tests
// instantiate it over the family's units, so that its many instances compile side by side.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "UnitsTestSupport.h"
#include "common/units/Units.h"

namespace unitstest {

// The degree sign is the one symbol written alike in every language.
template <class U>
constexpr bool kRussianSymbolDiffers = !std::is_same_v<U, kest::CAngleDegree>;

// Fixture for one unit class U, which the tests read as TypeParam.
template <class U>
class UnitsFamilyPattern : public WithLanguage {};

TYPED_TEST_SUITE_P(UnitsFamilyPattern);

TYPED_TEST_P(UnitsFamilyPattern, StartsAtZero) {
    const TypeParam unit;
    EXPECT_EQ(unit.AsReal(), 0.0);
    EXPECT_EQ(unit.GetIntParam(), 0);
    EXPECT_EQ(unit.GetStrParam().str(), L"0,0");
}

// Three ways of copying are checked: the copy constructor, Clone and Copy. The source is then
// changed to 1.0, so a copy that shared its number would no longer read 4.0.
TYPED_TEST_P(UnitsFamilyPattern, CopiesAreDeepAndOfTheSameClass) {
    TypeParam unit;
    unit.Set(4.0);
    TypeParam copy(unit);
    const std::shared_ptr<kest::CParameter> clone = unit.Clone();
    const std::shared_ptr<kest::CPhysicalQuantity> chainCopy = unit.Copy();
    EXPECT_EQ(typeid(*clone), typeid(TypeParam));
    EXPECT_EQ(typeid(*chainCopy), typeid(TypeParam));
    unit.Set(1.0);
    // Copying a copy must not round the number again, hence the exact comparison.
    EXPECT_EQ(copy.AsReal(), TypeParam(copy).AsReal());
    EXPECT_TRUE(RelativelyNear(copy.AsReal(), 4.0));
    EXPECT_TRUE(RelativelyNear(clone->GetRealParam(), 4.0));
    EXPECT_TRUE(RelativelyNear(chainCopy->AsReal(), 4.0));
    EXPECT_EQ(clone->GetNameParam(), unit.GetNameParam());
}

// An object equals itself by identity, even though NaN is unequal to every number. A copy holding
// the same NaN is another object, so ==, and <= with it, are false.
TYPED_TEST_P(UnitsFamilyPattern, AnObjectComparedWithItselfIsEqualEvenWhenNotANumber) {
    TypeParam unit;
    unit.Set(std::nan(""));
    EXPECT_TRUE(unit == unit);
    EXPECT_TRUE(unit <= unit);
    EXPECT_TRUE(unit >= unit);
    EXPECT_FALSE(unit < unit);
    EXPECT_FALSE(unit > unit);
    EXPECT_FALSE(unit != unit);
    const TypeParam copy(unit);
    EXPECT_FALSE(unit == copy);
    EXPECT_TRUE(unit != copy);
    EXPECT_FALSE(unit <= copy);
}

TYPED_TEST_P(UnitsFamilyPattern, OperatorsCompareLikeTheParameterInterface) {
    TypeParam small;
    small.Set(1.0);
    TypeParam large;
    large.Set(2.0);
    EXPECT_TRUE(small < large);
    EXPECT_TRUE(large > small);
    EXPECT_TRUE(small <= large);
    EXPECT_FALSE(small >= large);
    EXPECT_TRUE(small != large);
    EXPECT_FALSE(small == large);
    large = small;
    EXPECT_TRUE(small == large);
}

// Assignment and SetUserParam take over the quantity only. The language is switched before both,
// so a target that refreshed its symbol, or took one from the source, would be noticed.
TYPED_TEST_P(UnitsFamilyPattern, AssignmentKeepsTheTargetsUnitAndTexts) {
    TypeParam unit;
    unit.Set(2.0);
    TypeParam target;
    const CString symbol = target.GetNameParam();
    languagePack::InitKestFuncsLanguage(languagePack::Localization::Russian);
    target = unit;
    target.SetUserParam(&unit);
    EXPECT_EQ(target.GetNameParam(), symbol);
    EXPECT_TRUE(RelativelyNear(target.AsReal(), 2.0));
    // A copy takes its source's texts; a new object the texts now chosen.
    EXPECT_EQ(TypeParam(unit).GetNameParam(), symbol);
    if constexpr (kRussianSymbolDiffers<TypeParam>) {
        EXPECT_NE(TypeParam().GetNameParam(), symbol);
    }
}

TYPED_TEST_P(UnitsFamilyPattern, ConvertsBackAndForthThroughTheBaseNumber) {
    TypeParam unit;
    unit.Set(7.25);
    const TypeParam through(unit);
    EXPECT_TRUE(unit == through);
    TypeParam again;
    again = through;
    EXPECT_TRUE(RelativelyNear(again.AsReal(), 7.25));
}

// A test must be listed here as well as defined, or GoogleTest reports it as unregistered.
REGISTER_TYPED_TEST_SUITE_P(UnitsFamilyPattern, StartsAtZero, CopiesAreDeepAndOfTheSameClass,
                            AnObjectComparedWithItselfIsEqualEvenWhenNotANumber,
                            OperatorsCompareLikeTheParameterInterface,
                            AssignmentKeepsTheTargetsUnitAndTexts,
                            ConvertsBackAndForthThroughTheBaseNumber);

}  // namespace unitstest
