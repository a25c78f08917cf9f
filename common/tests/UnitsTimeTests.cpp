/*
 * Holds the three time units to their size in seconds. One table, pairing each unit with its
 * factor and its symbols in three languages, is handed to checks shared by the unit families; the
 * later tests pin operation names, error texts and worked numbers. The last lines run a shared
 * typed pattern over the same classes, so a new unit belongs both in the table and in that type
 * list.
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
using Row = unitstest::UnitRow<CTimePQ>;

// One of each unit in seconds (GNU units).
const std::vector<Row>& Units() {
    static const std::vector<Row> units{
        Row::Of<CSeconds>("s", 1.0, L"s", L"с", L"с"),
        Row::Of<CMinutes>("min", 60.0, L"min", L"мин", L"хв"),
        Row::Of<CHours>("h", 3600.0, L"h", L"ч", L"г"),
    };
    return units;
}

class UnitsTime : public unitstest::WithLanguage {};

TEST_F(UnitsTime, EveryUnitConvertsIntoEveryOther) {
    unitstest::ExpectEveryUnitConvertsIntoEveryOther(Units(), 1.5);
}

TEST_F(UnitsTime, SymbolsInEveryLanguage) { unitstest::ExpectSymbolsInEveryLanguage(Units()); }

TEST_F(UnitsTime, SumsAndDifferencesAreInSeconds) {
    unitstest::ExpectSumsAndDifferencesInTheBaseUnit(Units());
}

TEST_F(UnitsTime, NumbersCountInTheOwnUnit) { unitstest::ExpectNumbersCountInTheOwnUnit(Units()); }

TEST_F(UnitsTime, NoProductsNorOtherKinds) {
    unitstest::ExpectNoProductsNorOtherKinds(Units()[0], L"CTime");
}

TEST_F(UnitsTime, TheLessOrEqualOperationHasANameOfItsOwn) {
    const CHours hours;
    std::shared_ptr<const CLibraryOperationsFactory> factory;
    hours.GetConstUTOFactory(factory);
    bool result = false;
    // The less-or-equal name carries "New" where greater-or-equal does not. The same name returns
    // in the error text below, so renaming the operation changes both expectations.
    EXPECT_EQ(factory->LessEqualOp(result)->GetOperationName().str(), L"CTimeNewLessEqualOp");
    EXPECT_EQ(factory->GreaterEqualOp(result)->GetOperationName().str(), L"CTimeGreaterEqualOp");
    EXPECT_EQ(factory->LessEqualOp(result)->GetTypeName().str(), L"CTime");
    const CStr text(L"1");
    EXPECT_EQ(unitstest::ErrorOf([&] { hours.LessEqual(&text); }),
              unitstest::UndefinedText(L"CTime", L"CTimeNewLessEqualOp", L"CStr"));
    const CMetr metre;
    EXPECT_EQ(unitstest::ErrorOf([&] { metre.Addition(&hours); }),
              unitstest::UndefinedText(L"CLenghtNew", L"CLenghtNewAdditionOp", L"CTime"));
}

TEST_F(UnitsTime, WorkedValues) {
    CMinutes minutes;
    minutes.Set(1.5);
    EXPECT_EQ(minutes.GetRealParam(), 1.5);
    EXPECT_EQ(minutes.GetIntParam(), 1);
    EXPECT_EQ(CSeconds(minutes).AsReal(), 90.0);
    CHours hours;
    hours = minutes;
    EXPECT_EQ(hours.AsReal(), 0.025);
    // The text keeps one decimal behind a comma, so 0.025 h shows as 0,0 although the value itself
    // is intact.
    EXPECT_EQ(hours.GetStrParam().str(), L"0,0");
    CSeconds seconds;
    seconds.Set(59.0);
    minutes = seconds;
    EXPECT_EQ(minutes.GetIntParam(), 0);
    hours.Set(0.1);
    EXPECT_EQ(CSeconds(hours).AsReal(), 360.0);
    EXPECT_EQ(hours.AsReal(), 0.1);
    minutes.Set(1.0);
    hours.Set(1.0);
    // Two times add up in seconds whatever their units, 60 + 3600 = 3660, while a plain number
    // counts in the left unit: 1 h + 2 is 3 h.
    const auto sum = minutes.Addition(&hours);
    EXPECT_EQ(sum->GetRealParam(), 3660.0);
    EXPECT_EQ(sum->GetNameParam().str(), L"s");
    const auto later = hours.Addition(std::make_unique<CInteger>(2).get());
    EXPECT_EQ(later->GetRealParam(), 3.0);
    EXPECT_EQ(later->GetNameParam().str(), L"h");
}

TEST_F(UnitsTime, TimesCompareInSeconds) {
    CMinutes hourInMinutes;
    hourInMinutes.Set(60.0);
    CHours hour;
    hour.Set(1.0);
    CSeconds nearly;
    // Half a millionth of a second over the hour lies within the tolerance, so the two are equal
    // and the strict less-than must be false.
    nearly.Set(3600.0000005);
    EXPECT_TRUE(hourInMinutes == hour);
    EXPECT_TRUE(nearly == hour);
    EXPECT_TRUE(nearly == hourInMinutes);
    EXPECT_TRUE(hour <= nearly);
    EXPECT_FALSE(hour < nearly);
}

}  // namespace

namespace unitstest {
using TimeUnits = ::testing::Types<kest::CSeconds, kest::CMinutes, kest::CHours>;
// The macro pastes the suite name into identifiers, so it has to stand unqualified inside this
// namespace.
INSTANTIATE_TYPED_TEST_SUITE_P(TimeUnits, UnitsFamilyPattern, TimeUnits);
}  // namespace unitstest
