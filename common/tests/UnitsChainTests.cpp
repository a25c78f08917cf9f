/*
 * Checks how a unit made of stacked layers keeps a number, scales it for another unit and spells
 * its symbol. The tests set a value from a number or a text and read it back as real, integer,
 * text and symbol; conversion happens by constructing or assigning from another unit. The language
 * is shared state read when a unit is built, so the last test depends on its order of building and
 * switching.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UnitsTestSupport.h"
#include "common/units/Units.h"
#include "platform/testing/TableRow.h"

namespace {

using namespace kest;
using languagePack::InitKestFuncsLanguage;
using languagePack::Localization::Language;
using unitstest::ErrorOf;

class UnitsChain : public unitstest::WithLanguage {};

TEST_F(UnitsChain, MillimetreReadsThroughItsChain) {
    CMilliMetr millimetres;
    millimetres.Set(12.5);
    EXPECT_EQ(millimetres.AsReal(), 12.5);
    EXPECT_EQ(millimetres.AsInt(), 12);
    EXPECT_EQ(millimetres.AsStr().str(), L"12,5");
    EXPECT_EQ(millimetres.Denotation().str(), L"mm");
    // The number in metres, as another unit takes it over.
    const CMetr metres(millimetres);
    EXPECT_EQ(metres.AsReal(), 0.0125);
    EXPECT_EQ(metres.Denotation().str(), L"m");
    millimetres.Set(-12.9);
    // The integer reading cuts toward zero: -12.9 gives -12, not -13.
    EXPECT_EQ(millimetres.AsInt(), -12);
    millimetres.Set(3);
    EXPECT_EQ(CMetr(millimetres).AsReal(), 0.003);
}

TEST_F(UnitsChain, APrefixScalesAndNamesTheUnitBeneath) {
    // The factor is 10 to the power 3, and the number counts in the prefixed unit: 2.5 means 2.5
    // km and reads back unscaled.
    CPrefix kilo(L"k", 10.0, 3.0, std::make_shared<CMetrBase>(L"m"));
    kilo.Set(2.5);
    EXPECT_EQ(kilo.AsReal(), 2.5);
    EXPECT_EQ(kilo.Denotation().str(), L"km");
    // The quantity layer of a tonne-force carries the symbol itself.
    CTonneForce tonnes;
    tonnes.Set(2.0);
    EXPECT_EQ(tonnes.Denotation().str(), L"tf");
    EXPECT_EQ(tonnes.AsReal(), 2.0);
    const std::shared_ptr<CPhysicalQuantity> copy = kilo.Copy();
    // If the copy shared its stored number with kilo, this 7 would show up there too.
    copy->Set(7.0);
    EXPECT_EQ(kilo.AsReal(), 2.5);
    EXPECT_EQ(copy->AsReal(), 7.0);
    EXPECT_EQ(copy->Denotation().str(), L"km");
}

TEST_F(UnitsChain, TextsAreReadWithACommaOrAPoint) {
    struct Case {
        const wchar_t* text;
        double expected;
    };
    const Case cases[] = {{L"12,5", 12.5}, {L" 12.5 ", 12.5}, {L"\t-3,25\r\n", -3.25},
                          {L"abc", 0.0},   {L"", 0.0},        {L"4 mm", 4.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        CMilliMetr millimetres;
        // A non-zero start tells a text read as 0 from one that leaves the old value in place.
        millimetres.Set(99.0);
        millimetres.Set(CString(c.text));
        EXPECT_EQ(millimetres.AsReal(), c.expected);
    }
}

TEST_F(UnitsChain, TextHasOneDecimalAndAComma) {
    struct Case {
        double value;
        const wchar_t* text;
    };
    // A value that rounds to zero loses its minus sign, and 2.25, an exact tie in binary, goes to
    // the even digit.
    const Case cases[] = {
        {0.0, L"0,0"}, {-0.04, L"0,0"}, {1500.0, L"1500,0"}, {2.25, L"2,2"}, {-7.36, L"-7,4"}};
    for (const Case& c : cases) {
        CMilliMetr millimetres;
        millimetres.Set(c.value);
        EXPECT_EQ(millimetres.AsStr().str(), c.text) << c.value;
    }
    CMilliMetr millimetres;
    millimetres.Set(3.7);
    millimetres.Set(millimetres.AsStr());
    EXPECT_TRUE(unitstest::RelativelyNear(millimetres.AsReal(), 3.7));
}

TEST_F(UnitsChain, AssignmentAcrossPrefixesMovesOnlyTheValue) {
    CMilliMetr millimetres;
    millimetres.Set(1500.0);
    CKiloMetr kilometres;
    kilometres = millimetres;
    EXPECT_TRUE(unitstest::RelativelyNear(kilometres.AsReal(), 0.0015));
    EXPECT_EQ(kilometres.Denotation().str(), L"km");

    CPrefix milli(L"m", 10.0, -3.0, std::make_shared<CMetrBase>(L"m"));
    CPrefix kilo(L"k", 10.0, 3.0, std::make_shared<CMetrBase>(L"m"));
    kilo.Set(1.0);
    // Both sides have the same class, yet milli keeps its exponent and symbol: 1 km is 1000 m,
    // which it holds as 1000000 mm.
    milli = kilo;
    EXPECT_EQ(milli.AsReal(), 1000000.0);
    EXPECT_EQ(milli.Denotation().str(), L"mm");
}

TEST_F(UnitsChain, ALayerNeedsAUnitBeneathIt) {
    EXPECT_EQ(ErrorOf([] { CPrefix prefix(L"m", 10.0, -3.0, nullptr); }),
              L"CPQDecorator - a quantity layer needs a unit beneath it!");
}

TEST_F(UnitsChain, ObjectsKeepTheTextsOfTheirBuilding) {
    const CMilliMetr before;
    const CInch inchBefore;
    InitKestFuncsLanguage(languagePack::Localization::Russian);
    const CMilliMetr after;
    EXPECT_EQ(before.Denotation().str(), L"mm");
    EXPECT_EQ(inchBefore.Denotation().str(), L"in");
    EXPECT_EQ(after.Denotation().str(), L"мм");
    EXPECT_EQ(CInch().Denotation().str(), L"дюйм");
    // A copy takes its source's text instead of looking it up in the current language.
    EXPECT_EQ(before.Copy()->Denotation().str(), L"mm");
    InitKestFuncsLanguage(languagePack::Localization::Ukrainian);
    EXPECT_EQ(CKiloMetr().Denotation().str(), L"км");
    // The value 3 gives the English symbols, not those of the language set before.
    InitKestFuncsLanguage(static_cast<Language>(3));
    EXPECT_EQ(CKiloMetr().Denotation().str(), L"km");
}

}  // namespace
