#pragma once
// The checks every quantity family's tests run over the family's table of
// units: conversions between every pair, sums and differences across units,
// arithmetic with numbers and the symbols in the three languages.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "UnitsTestSupport.h"
#include "common/system/LanguagePack.h"
#include "common/units/Units.h"

namespace unitstest {

// One unit of a family Q: how much of the family's base unit one of it is,
// and its symbol in each language.
template <class Q>
struct UnitRow {
    std::string name;
    double inBase;
    std::wstring english;
    std::wstring russian;
    std::wstring ukrainian;
    std::function<std::unique_ptr<Q>()> make;
    std::function<std::unique_ptr<Q>(const Q&)> convert;
    std::function<bool(const kest::CParameter&)> isThisUnit;

    template <class U>
    static UnitRow Of(std::string name, double inBase, std::wstring english, std::wstring russian,
                      std::wstring ukrainian) {
        return {std::move(name),
                inBase,
                std::move(english),
                std::move(russian),
                std::move(ukrainian),
                [] { return std::make_unique<U>(); },
                [](const Q& source) { return std::make_unique<U>(source); },
                [](const kest::CParameter& value) { return typeid(value) == typeid(U); }};
    }

    std::unique_ptr<Q> Holding(double value) const {
        std::unique_ptr<Q> unit = make();
        unit->Set(value);
        return unit;
    }
};

// Within a relative 1e-12 of the expected value, however small it is.
inline testing::AssertionResult CloseTo(double actual, double expected) {
    if (actual == expected || std::fabs(actual - expected) <= 1e-12 * std::fabs(expected))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << actual << " is not within a relative 1e-12 of " << expected;
}

inline std::string Trace(const std::string& from, const std::string& to) {
    return from + " to " + to;
}

// A value set in every unit reads in every other unit as the ratio of
// their sizes, and the two compare equal.
template <class Q>
void ExpectEveryUnitConvertsIntoEveryOther(const std::vector<UnitRow<Q>>& units, double value) {
    for (const UnitRow<Q>& from : units) {
        for (const UnitRow<Q>& to : units) {
            SCOPED_TRACE(Trace(from.name, to.name));
            const std::unique_ptr<Q> source = from.Holding(value);
            const std::unique_ptr<Q> converted = to.convert(*source);
            EXPECT_TRUE(CloseTo(converted->AsReal(), value * from.inBase / to.inBase));
            EXPECT_EQ(converted->GetNameParam().str(), to.english);
            EXPECT_TRUE(converted->Equal(source.get()));
            std::unique_ptr<Q> assigned = to.make();
            assigned->SetUserParam(source.get());
            EXPECT_EQ(assigned->AsReal(), converted->AsReal());
        }
    }
}

// The symbols are those of the language chosen when an object is built;
// an object and its copies keep theirs.
template <class Q>
void ExpectSymbolsInEveryLanguage(const std::vector<UnitRow<Q>>& units) {
    using languagePack::InitKestFuncsLanguage;
    namespace language = languagePack::Localization;
    std::vector<std::unique_ptr<Q>> builtInEnglish;
    for (const UnitRow<Q>& unit : units) {
        builtInEnglish.push_back(unit.make());
        EXPECT_EQ(builtInEnglish.back()->GetNameParam().str(), unit.english) << unit.name;
    }
    const struct {
        language::Language language;
        std::wstring UnitRow<Q>::*symbol;
    } languages[] = {{language::Russian, &UnitRow<Q>::russian},
                     {language::Ukrainian, &UnitRow<Q>::ukrainian},
                     {language::German, &UnitRow<Q>::english},
                     {static_cast<language::Language>(9), &UnitRow<Q>::english}};
    for (const auto& choice : languages) {
        InitKestFuncsLanguage(choice.language);
        for (std::size_t i = 0; i < units.size(); ++i) {
            const UnitRow<Q>& unit = units[i];
            SCOPED_TRACE(unit.name + " in language " + std::to_string(choice.language));
            EXPECT_EQ(unit.make()->GetNameParam().str(), unit.*choice.symbol);
            EXPECT_EQ(unit.convert(*builtInEnglish[i])->GetNameParam().str(), unit.*choice.symbol);
            EXPECT_EQ(builtInEnglish[i]->GetNameParam().str(), unit.english);
            EXPECT_EQ(builtInEnglish[i]->Clone()->GetNameParam().str(), unit.english);
            EXPECT_EQ(builtInEnglish[i]->Copy()->Denotation().str(), unit.english);
        }
    }
    InitKestFuncsLanguage(language::English);
}

// Two values of any units add and subtract in the family's base unit,
// the first row of the table; neither operand changes.
template <class Q>
void ExpectSumsAndDifferencesInTheBaseUnit(const std::vector<UnitRow<Q>>& units) {
    const UnitRow<Q>& baseUnit = units.front();
    for (const UnitRow<Q>& left : units) {
        for (const UnitRow<Q>& right : units) {
            SCOPED_TRACE(Trace(left.name, right.name));
            const std::unique_ptr<Q> a = left.Holding(2.0);
            const std::unique_ptr<Q> b = right.Holding(0.5);
            const std::shared_ptr<kest::CParameter> sum = a->Addition(b.get());
            const std::shared_ptr<kest::CParameter> difference = a->Subtraction(b.get());
            ASSERT_NE(sum, nullptr);
            ASSERT_NE(difference, nullptr);
            EXPECT_TRUE(baseUnit.isThisUnit(*sum));
            EXPECT_TRUE(baseUnit.isThisUnit(*difference));
            EXPECT_EQ(sum->GetNameParam().str(), baseUnit.english);
            const double first = 2.0 * left.inBase / baseUnit.inBase;
            const double second = 0.5 * right.inBase / baseUnit.inBase;
            EXPECT_TRUE(CloseTo(sum->GetRealParam(), first + second));
            EXPECT_TRUE(CloseTo(difference->GetRealParam(), first - second));
            EXPECT_TRUE(CloseTo(a->AsReal(), 2.0));
            EXPECT_TRUE(CloseTo(b->AsReal(), 0.5));
        }
    }
}

// A number counts in the left value's own unit and the result is a new
// value of that unit.
template <class Q>
void ExpectNumbersCountInTheOwnUnit(const std::vector<UnitRow<Q>>& units) {
    const kest::CReal three(3.0);
    const kest::CInteger four(4);
    for (const UnitRow<Q>& unit : units) {
        SCOPED_TRACE(unit.name);
        const std::unique_ptr<Q> two = unit.Holding(2.0);
        const struct {
            std::shared_ptr<kest::CParameter> result;
            double expected;
        } cases[] = {{two->Addition(&three), 5.0},
                     {two->Subtraction(&four), -2.0},
                     {two->Multiplication(&three), 6.0},
                     {two->Division(&four), 0.5}};
        for (const auto& c : cases) {
            ASSERT_NE(c.result, nullptr);
            EXPECT_TRUE(unit.isThisUnit(*c.result));
            EXPECT_NE(c.result.get(), two.get());
            EXPECT_TRUE(CloseTo(c.result->GetRealParam(), c.expected));
        }
        EXPECT_TRUE(CloseTo(two->AsReal(), 2.0));
        EXPECT_FALSE(two->Equal(&three));
        EXPECT_TRUE(two->Less(&three));
    }
}

// The family takes no product or quotient of two of its values and meets
// no other kind of value but numbers; each refusal names both sides.
template <class Q>
void ExpectNoProductsNorOtherKinds(const UnitRow<Q>& unit, const std::wstring& typeName) {
    const std::unique_ptr<Q> value = unit.Holding(1.0);
    const kest::CMetr metre;
    const kest::CBoolean truth(true);
    const kest::CStr text(L"1");
    const auto undefined = [&](const wchar_t* operation, const wchar_t* operand) {
        return UndefinedText(typeName, typeName + operation, operand);
    };
    EXPECT_EQ(ErrorOf([&] { value->Multiplication(value.get()); }),
              undefined(L"MultiplicationOp", typeName.c_str()));
    EXPECT_EQ(ErrorOf([&] { value->Division(value.get()); }),
              undefined(L"DivisionOp", typeName.c_str()));
    EXPECT_EQ(ErrorOf([&] { value->Addition(&metre); }), undefined(L"AdditionOp", L"CLenght"));
    EXPECT_EQ(ErrorOf([&] { value->Addition(&text); }), undefined(L"AdditionOp", L"CStr"));
    EXPECT_EQ(ErrorOf([&] { value->Less(&truth); }), undefined(L"LessOp", L"CBoolean"));
    EXPECT_EQ(ErrorOf([&] { value->SetUserParam(&truth); }), undefined(L"SetParamOp", L"CBoolean"));
    EXPECT_TRUE(CloseTo(value->AsReal(), 1.0));
}

}  // namespace unitstest
