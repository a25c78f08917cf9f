/*
 * Checks the length units in the same two steps of table and single rules, with metres as the
 * common measure. The table drives conversion between all pairs and the symbols in both languages.
 * The other tests fix how a number is read, which unit a result has, how close two lengths must be
 * to count as equal, and which operations are refused. Combining two lengths goes through metres,
 * while plain numbers stay in the unit of the length they are combined with. The shared pattern is
 * run over the same six classes at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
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

// A unit of length: how many metres one of it is, by definition, and its symbols.
struct LengthUnit {
    const char* name;
    // A number in this unit times this factor gives metres, so 10 inches are 10 * 0.0254 = 0.254
    // m.
    double metres;
    std::wstring english;
    std::wstring russian;
    std::function<std::unique_ptr<CLength>(const CLength*)>
        make;  // converting from the argument, if any
};

// Ties class U to its row. The stored factory returns a default U for null and otherwise a U
// converted from the given length.
template <class U>
LengthUnit Unit(const char* name, double metres, std::wstring english, std::wstring russian) {
    return {name, metres, std::move(english), std::move(russian), [](const CLength* source) {
                return source != nullptr ? std::make_unique<U>(*source) : std::make_unique<U>();
            }};
}

// A single table made on first use. Its order is fixed, which lets a test match objects to rows by
// index.
const std::vector<LengthUnit>& Units() {
    static const std::vector<LengthUnit> units{
        Unit<CMetr>("m", 1.0, L"m", L"м"),          Unit<CMilliMetr>("mm", 1e-3, L"mm", L"мм"),
        Unit<CCentiMetr>("cm", 1e-2, L"cm", L"см"), Unit<CDeciMetr>("dm", 1e-1, L"dm", L"дм"),
        Unit<CKiloMetr>("km", 1e3, L"km", L"км"),   Unit<CInch>("in", 25.4e-3, L"in", L"дюйм"),
    };
    return units;
}

class UnitsLength : public unitstest::WithLanguage {};

TEST_F(UnitsLength, EveryUnitConvertsIntoEveryOther) {
    for (const LengthUnit& from : Units()) {
        for (const LengthUnit& to : Units()) {
            SCOPED_TRACE(std::string(from.name) + " to " + to.name);
            const auto source = from.make(nullptr);
            source->Set(2.5);
            const auto converted = to.make(source.get());
            // With metres in between, 2.5 inches into centimetres is 2.5 * 0.0254 / 0.01 = 6.35.
            EXPECT_TRUE(RelativelyNear(converted->AsReal(), 2.5 * from.metres / to.metres));
            EXPECT_EQ(converted->Denotation().str(), to.english);
            // Converting changes the unit but not the length, so the result must still equal its
            // source.
            EXPECT_TRUE(converted->Equal(source.get()));
        }
    }
}

TEST_F(UnitsLength, SymbolsInBothLanguages) {
    // Built while English is in force. After the switch these objects and their clones must keep
    // the English symbols, and only new objects get Russian ones.
    std::vector<std::unique_ptr<CLength>> builtEarly;
    for (const LengthUnit& unit : Units()) builtEarly.push_back(unit.make(nullptr));
    languagePack::InitKestFuncsLanguage(languagePack::Localization::Russian);
    for (std::size_t i = 0; i < Units().size(); ++i) {
        const LengthUnit& unit = Units()[i];
        EXPECT_EQ(unit.make(nullptr)->GetNameParam().str(), unit.russian);
        EXPECT_EQ(builtEarly[i]->GetNameParam().str(), unit.english);
        EXPECT_EQ(builtEarly[i]->Clone()->GetNameParam().str(), unit.english);
    }
}

TEST_F(UnitsLength, ConversionsOfTheWorkOrder) {
    CMetr metres;
    metres.Set(1.5);
    EXPECT_EQ(CMilliMetr(metres).AsReal(), 1500.0);
    CMilliMetr millimetres;
    millimetres.Set(25.4);
    EXPECT_TRUE(RelativelyNear(CInch(millimetres).AsReal(), 1.0));
    metres.Set(2500.0);
    EXPECT_EQ(CKiloMetr(metres).AsReal(), 2.5);
    CInch inches;
    inches.Set(10.0);
    // Assigning from another unit converts the number, 10 inches to 0.254 m, while the target
    // remains a CMetr with its own symbol.
    metres = inches;
    EXPECT_TRUE(RelativelyNear(metres.AsReal(), 0.254));
    EXPECT_EQ(metres.GetNameParam().str(), L"m");
}

// The setters and getters work in millimetres here, not in metres. Texts use a decimal comma both
// ways, and reading as an int truncates toward zero, so -2.7 gives -2.
TEST_F(UnitsLength, ReadingsInTheOwnUnit) {
    CMilliMetr millimetres;
    EXPECT_EQ(millimetres.GetRealParam(), 0.0);
    EXPECT_EQ(millimetres.GetIntParam(), 0);
    EXPECT_EQ(millimetres.GetStrParam().str(), L"0,0");
    EXPECT_EQ(millimetres.GetNameParam().str(), L"mm");
    millimetres.SetIntParam(1500);
    EXPECT_EQ(millimetres.GetStrParam().str(), L"1500,0");
    millimetres.SetStrParam(L"12,5");
    EXPECT_EQ(millimetres.GetRealParam(), 12.5);
    millimetres.SetRealParam(-2.7);
    EXPECT_EQ(millimetres.GetIntParam(), -2);
}

// Insists that the result has class U. After a mismatch it returns NaN, which equals nothing, so a
// comparison with an expected number fails too.
template <class U>
double ReadAs(const std::shared_ptr<CParameter>& value) {
    const auto* unit = dynamic_cast<const U*>(value.get());
    EXPECT_NE(unit, nullptr) << "result in another unit";
    return unit != nullptr ? unit->AsReal() : std::nan("");
}

template <class U>
std::unique_ptr<U> Make(double value) {
    auto unit = std::make_unique<U>();
    unit->Set(value);
    return unit;
}

// Even two millimetre operands give metres: 5 mm + 3 mm is 0.008 m, and 5 mm - 2 in is 0.005 -
// 0.0508 = -0.0458 m.
TEST_F(UnitsLength, SumsOfTwoLengthsAreInMetres) {
    const auto five = Make<CMilliMetr>(5.0);
    EXPECT_TRUE(RelativelyNear(ReadAs<CMetr>(five->Addition(Make<CMilliMetr>(3.0).get())), 0.008));
    EXPECT_TRUE(RelativelyNear(ReadAs<CMetr>(five->Subtraction(Make<CInch>(2.0).get())), -0.0458));
    // Here the same object stands on both sides; it must be counted twice and remain 5 mm.
    const std::shared_ptr<CParameter> twice = five->Addition(five.get());
    EXPECT_EQ(twice->GetNameParam().str(), L"m");
    EXPECT_TRUE(RelativelyNear(twice->GetRealParam(), 0.01));
    EXPECT_EQ(five->AsReal(), 5.0);
}

// A number has no unit of its own and takes that of the length, so 5 mm + 3 is 8 mm and the result
// stays a CMilliMetr instead of turning into metres.
TEST_F(UnitsLength, ANumberCountsInTheLeftUnit) {
    const auto five = Make<CMilliMetr>(5.0);
    EXPECT_EQ(ReadAs<CMilliMetr>(five->Addition(std::make_unique<CReal>(3.0).get())), 8.0);
    EXPECT_EQ(ReadAs<CMilliMetr>(five->Addition(std::make_unique<CReal>(0.0).get())), 5.0);
    EXPECT_EQ(ReadAs<CKiloMetr>(
                  Make<CKiloMetr>(2.0)->Multiplication(std::make_unique<CInteger>(3).get())),
              6.0);
    EXPECT_EQ(ReadAs<CInch>(Make<CInch>(1.0)->Division(std::make_unique<CInteger>(4).get())), 0.25);
    // The divisor is an integer, yet the division is done on reals, so zero gives infinity and no
    // error. Zero divided by zero gives NaN.
    EXPECT_EQ(ReadAs<CMetr>(Make<CMetr>(1.0)->Division(std::make_unique<CInteger>(0).get())),
              std::numeric_limits<double>::infinity());
    EXPECT_TRUE(
        std::isnan(ReadAs<CMetr>(Make<CMetr>(0.0)->Division(std::make_unique<CReal>(0.0).get()))));
    EXPECT_EQ(ReadAs<CMilliMetr>(five->Subtraction(std::make_unique<CInteger>(7).get())), -2.0);
    EXPECT_EQ(five->AsReal(), 5.0);
}

// Two lengths can be added or subtracted but not multiplied or divided, since the product or
// quotient would not be a length. Texts and booleans are refused as operands, and a boolean also
// as a new value.
TEST_F(UnitsLength, NoProductOfLengthsNorMixingWithOtherKinds) {
    const auto metre = Make<CMetr>(1.0);
    const CStr text(L"1");
    CBoolean truth(true);
    // The left side reports itself as CLenghtNew and the right side as CLenght, so the two names
    // differ even when both operands are the same object.
    EXPECT_EQ(ErrorOf([&] { metre->Multiplication(metre.get()); }),
              UndefinedText(L"CLenghtNew", L"CLenghtNewMultiplicationOp", L"CLenght"));
    EXPECT_EQ(ErrorOf([&] { metre->Division(metre.get()); }),
              UndefinedText(L"CLenghtNew", L"CLenghtNewDivisionOp", L"CLenght"));
    EXPECT_EQ(ErrorOf([&] { metre->Addition(&text); }),
              UndefinedText(L"CLenghtNew", L"CLenghtNewAdditionOp", L"CStr"));
    EXPECT_EQ(ErrorOf([&] { metre->Addition(&truth); }),
              UndefinedText(L"CLenghtNew", L"CLenghtNewAdditionOp", L"CBoolean"));
    EXPECT_EQ(ErrorOf([&] { metre->SetUserParam(&truth); }),
              UndefinedText(L"CLenghtNew", L"CLenghtNewSetParamOp", L"CBoolean"));
    EXPECT_EQ(metre->AsReal(), 1.0);
}

// The operation names are not uniform: the one for the name lacks the New that its type name and
// the int operation carry. Code that builds such a name from the type name would miss it.
TEST_F(UnitsLength, OperationNamesOfTheFamily) {
    CMetr metre;
    std::shared_ptr<const CLibraryOperationsFactory> factory;
    metre.GetConstUTOFactory(factory);
    CString text;
    const auto nameOp = factory->GetNameOp(text);
    EXPECT_EQ(nameOp->GetOperationName().str(), L"CLenghtGetNameOp");
    EXPECT_EQ(nameOp->GetTypeName().str(), L"CLenghtNew");
    int number = 0;
    EXPECT_EQ(factory->GetIntOp(number)->GetOperationName().str(), L"CLenghtNewGetIntOp");
}

TEST_F(UnitsLength, LengthsCompareInMetresWithinAMicrometre) {
    const auto oneMillimetre = Make<CMilliMetr>(1.0);
    // 1.0005 mm is 0.0000005 m away from 1 mm and counts as equal, so Less and Greater are both
    // false. At 1.002 mm the gap is 0.000002 m and the order shows.
    const auto alsoOne = Make<CMilliMetr>(1.0005);
    EXPECT_TRUE(Make<CMetr>(1.0)->Equal(Make<CMilliMetr>(1000.0).get()));
    EXPECT_TRUE(oneMillimetre->Equal(alsoOne.get()));
    EXPECT_FALSE(oneMillimetre->Less(alsoOne.get()));
    EXPECT_FALSE(oneMillimetre->Greater(alsoOne.get()));
    EXPECT_TRUE(oneMillimetre->LessEqual(alsoOne.get()));
    EXPECT_TRUE(oneMillimetre->GreaterEqual(alsoOne.get()));
    EXPECT_TRUE(oneMillimetre->Less(Make<CMilliMetr>(1.002).get()));
    EXPECT_TRUE(*oneMillimetre < *Make<CMilliMetr>(1.002));
    EXPECT_TRUE(*oneMillimetre != *Make<CInch>(1.0));
}

// A number is compared with the reading in the length's own unit, so 1000 mm equals 1000 but not
// 1, although it is the same length as 1 m.
TEST_F(UnitsLength, ANumberComparesInTheOwnUnit) {
    const auto thousand = Make<CMilliMetr>(1000.0);
    EXPECT_TRUE(thousand->Equal(std::make_unique<CReal>(1000.0).get()));
    EXPECT_FALSE(thousand->Equal(std::make_unique<CInteger>(1).get()));
    EXPECT_TRUE(thousand->NotEqual(std::make_unique<CInteger>(1).get()));
    EXPECT_TRUE(Make<CMetr>(1.0)->Equal(std::make_unique<CInteger>(1).get()));
    EXPECT_TRUE(thousand->Greater(std::make_unique<CReal>(999.99).get()));
}

// A length is converted on the way in, so 1 inch becomes 25.4 mm. Texts and plain numbers are
// taken as millimetres already.
TEST_F(UnitsLength, SettingFromOtherValues) {
    CMilliMetr millimetres;
    millimetres.SetUserParam(Make<CInch>(1.0).get());
    EXPECT_TRUE(RelativelyNear(millimetres.AsReal(), 25.4));
    millimetres.SetUserParam(std::make_unique<CStr>(L"12,5").get());
    EXPECT_EQ(millimetres.AsReal(), 12.5);
    millimetres.SetUserParam(std::make_unique<CInteger>(3).get());
    EXPECT_EQ(millimetres.AsReal(), 3.0);
    // Source and target are one object here, and the value must survive being set from itself.
    millimetres.SetUserParam(&millimetres);
    EXPECT_EQ(millimetres.AsReal(), 3.0);
}

TEST_F(UnitsLength, AClonedDecimetreIsSeparate) {
    const auto decimetres = Make<CDeciMetr>(3.0);
    const std::shared_ptr<CParameter> clone = decimetres->Clone();
    // Later lines use the clone, so a wrong class ends the test at once.
    ASSERT_NE(dynamic_cast<const CDeciMetr*>(clone.get()), nullptr);
    // Clone and source must read exactly the same; only the comparison with 3.0 allows for
    // rounding.
    EXPECT_EQ(clone->GetRealParam(), decimetres->AsReal());
    EXPECT_TRUE(RelativelyNear(clone->GetRealParam(), 3.0));
    EXPECT_EQ(clone->GetNameParam().str(), L"dm");
    // Changing the clone shows that the two do not share a number.
    clone->SetRealParam(1.0);
    EXPECT_TRUE(RelativelyNear(decimetres->AsReal(), 3.0));
}

}  // namespace

namespace unitstest {
using LengthUnits = ::testing::Types<kest::CMetr, kest::CMilliMetr, kest::CCentiMetr,
                                     kest::CDeciMetr, kest::CKiloMetr, kest::CInch>;
// Stands in unitstest so that the macro can find the pattern registered there. A new length class
// gets the shared checks only once it is added to the type list above.
INSTANTIATE_TYPED_TEST_SUITE_P(LengthUnits, UnitsFamilyPattern, LengthUnits);
}  // namespace unitstest
