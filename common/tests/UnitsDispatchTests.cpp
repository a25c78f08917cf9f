/*
 * Runs the operations of the library's value types against one another and checks that a pair
 * either works or fails with an error naming both sides. Samples supply the operands, operations
 * supply the calls, and a table of rules says which outcome to expect. Further tests cover missing
 * operands and the factory an object keeps for its operations, which has to act on that object
 * even after a copy or an assignment. The last ones follow the two routes for outside types: a
 * converter turns an outside value into a library value, and a delegate receives a library value
 * for an outside operation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UnitsTestSupport.h"
#include "common/units/Units.h"

namespace {

using namespace kest;
using unitstest::ErrorOf;
using unitstest::UndefinedText;

// One value of each kind the matrix runs through, with the texts its
// operations report and the text by which others name it.
struct Sample {
    std::wstring key;       // the operand's type text
    std::wstring typeName;  // what its operations report as their type
    std::wstring stem;      // how its operation names begin
    // A maker instead of a stored value gives each pair fresh operands, so an assignment in one
    // pair cannot affect the next.
    std::function<std::shared_ptr<CParameter>()> make;
    std::wstring oddOperation = {};  // the one operation named otherwise, if any
    std::wstring oddName = {};

    std::wstring OperationName(const std::wstring& operation) const {
        // For CTime, LessEqual gives CTimeNewLessEqualOp, while Less follows the pattern and gives
        // CTimeLessOp. An empty oddOperation matches no operation of the matrix, so the other
        // types keep to the pattern.
        return operation == oddOperation ? oddName : stem + operation + L"Op";
    }
};

template <class U>
std::function<std::shared_ptr<CParameter>()> Holding(double value) {
    // The value is captured by copy because the maker runs after Holding has returned.
    return [value] {
        auto unit = std::make_shared<U>();
        unit->Set(value);
        return unit;
    };
}

std::vector<Sample> Samples() {
    // The texts are kept apart because they can differ: a length is called CLenght as a right
    // operand, but its own operations report CLenghtNew.
    return {
        {L"CBoolean", L"CBoolean", L"CBoolean", [] { return std::make_shared<CBoolean>(true); }},
        {L"CInteger", L"CInteger", L"CInteger", [] { return std::make_shared<CInteger>(3); }},
        {L"CReal", L"CReal", L"CReal", [] { return std::make_shared<CReal>(2.5); }},
        {L"CStr", L"CStr", L"CStr", [] { return std::make_shared<CStr>(L"7"); }},
        {L"CLenght", L"CLenghtNew", L"CLenghtNew", Holding<CMilliMetr>(5.0)},
        {L"CForce", L"CForce", L"CForce", Holding<CNewton>(2.0)},
        {L"CAngularCompliance", L"CAngularCompliance", L"CAngularCompliance",
         Holding<CDegreesPerKilogramForcePerCentiMetr>(1.5)},
        {L"CArea", L"CArea", L"CArea", Holding<CMiliMetrSquare>(4.0)},
        {L"CDensity", L"CDensity", L"CDensity", Holding<CTonnsPerMetrCubic>(1.2)},
        {L"CLinearCompliance", L"CLinearCompliance", L"CLinearCompliance",
         Holding<CMiliMetrPerKilogramForce>(0.3)},
        {L"CMass", L"CMass", L"CMass", Holding<CKiloGramm>(2.0)},
        {L"CPlaneAngle", L"CPlaneAngle", L"CPlaneAngle", Holding<CAngleMinutes>(30.0)},
        {L"CPower", L"CPower", L"CPower", Holding<CHorsepower>(1.0)},
        {L"CPressure", L"CPressure", L"CPressure", Holding<CMegaPascals>(1.6)},
        {L"CTime", L"CTime", L"CTime", Holding<CHours>(0.5), L"LessEqual", L"CTimeNewLessEqualOp"},
        {L"CTorque", L"CTorque", L"CTorque", Holding<CKilogramForceCentiMetr>(3.0)},
        {L"CUnitWeight", L"CUnitWeight", L"CUnitWeight", Holding<CTonneForcePerMetrCubic>(1.8)},
        {L"CVolume", L"CVolume", L"CVolume", Holding<CCentiMetrCubic>(66.0)},
    };
}

struct Operation {
    std::wstring name;   // as in the operation class names
    std::wstring entry;  // the factory entry
    std::function<void(CParameter&, const CParameter&)> run;
};

std::vector<Operation> Operations() {
    using P = CParameter;
    // The two names differ for assignment: the operation class says SetParam, the factory entry
    // SetUserParamOp. The lambdas drop their results, as the matrix looks at the error text alone.
    return {
        {L"Addition", L"AdditionOp", [](P& l, const P& r) { l.Addition(&r); }},
        {L"Subtraction", L"SubtractionOp", [](P& l, const P& r) { l.Subtraction(&r); }},
        {L"Multiplication", L"MultiplicationOp", [](P& l, const P& r) { l.Multiplication(&r); }},
        {L"Division", L"DivisionOp", [](P& l, const P& r) { l.Division(&r); }},
        {L"Equal", L"EqualOp", [](P& l, const P& r) { l.Equal(&r); }},
        {L"Less", L"LessOp", [](P& l, const P& r) { l.Less(&r); }},
        {L"Greater", L"GreaterOp", [](P& l, const P& r) { l.Greater(&r); }},
        {L"LessEqual", L"LessEqualOp", [](P& l, const P& r) { l.LessEqual(&r); }},
        {L"GreaterEqual", L"GreaterEqualOp", [](P& l, const P& r) { l.GreaterEqual(&r); }},
        {L"NotEqual", L"NotEqualOp", [](P& l, const P& r) { l.NotEqual(&r); }},
        {L"SetParam", L"SetUserParamOp", [](P& l, const P& r) { l.SetUserParam(&r); }},
    };
}

// Which right operands a left type's operation takes. A Boolean's factory
// has no entry at all for some operations.
struct Rule {
    std::wstring left;
    std::vector<std::wstring> operations;
    std::vector<std::wstring> accepted;
    // When set, the error comes from the factory before the right operand matters, so accepted
    // stays empty.
    bool noEntry = false;
};

// Rules() reads these lists when a test first asks for a rule, by which time the objects at
// namespace scope have been constructed.
const std::vector<std::wstring> kArithmetic{L"Addition", L"Subtraction", L"Multiplication",
                                            L"Division"};
const std::vector<std::wstring> kComparisons{L"Equal",     L"Less",         L"Greater",
                                             L"LessEqual", L"GreaterEqual", L"NotEqual"};

std::vector<Rule> Rules() {
    // An empty accepted list is not the same as noEntry. For CStr, Subtraction exists and refuses
    // each right operand by naming both sides; for CBoolean, the factory itself reports that
    // Subtraction is undefined.
    std::vector<Rule> rules{
        {L"CBoolean",
         {L"Addition", L"Multiplication", L"Equal", L"NotEqual", L"SetParam"},
         {L"CBoolean", L"CInteger"}},
        {L"CBoolean",
         {L"Subtraction", L"Division", L"Less", L"Greater", L"LessEqual", L"GreaterEqual"},
         {},
         true},
        {L"CStr", {L"Addition"}, {L"CStr"}},
        {L"CStr", {L"Subtraction", L"Multiplication", L"Division"}, {}},
        {L"CStr", kComparisons, {L"CStr"}},
        {L"CStr", {L"SetParam"}, {L"CStr", L"CReal", L"CInteger"}},
    };
    // Numbers take a CStr in assignment but not in arithmetic or comparisons.
    for (const wchar_t* number : {L"CInteger", L"CReal"}) {
        rules.push_back({number, kArithmetic, {L"CInteger", L"CReal"}});
        rules.push_back({number, kComparisons, {L"CInteger", L"CReal"}});
        rules.push_back({number, {L"SetParam"}, {L"CInteger", L"CReal", L"CStr"}});
    }
    for (const wchar_t* quantity :
         {L"CLenght", L"CForce", L"CAngularCompliance", L"CArea", L"CDensity", L"CLinearCompliance",
          L"CMass", L"CPlaneAngle", L"CPower", L"CPressure", L"CTime", L"CTorque", L"CUnitWeight",
          L"CVolume"}) {
        // A quantity adds to its own family and to numbers, so a length plus an area is refused.
        rules.push_back(
            {quantity, {L"Addition", L"Subtraction"}, {L"CInteger", L"CReal", quantity}});
        // The quantity itself is left out here: multiplying or dividing two values of one family
        // is an error.
        rules.push_back({quantity, {L"Multiplication", L"Division"}, {L"CInteger", L"CReal"}});
        rules.push_back({quantity, kComparisons, {L"CInteger", L"CReal", quantity}});
        rules.push_back({quantity, {L"SetParam"}, {L"CInteger", L"CReal", L"CStr", quantity}});
    }
    return rules;
}

const Rule& RuleFor(const std::wstring& left, const std::wstring& operation) {
    // The function returns a reference into this list, so the list has to outlive the call; being
    // static, it is also built just once.
    static const std::vector<Rule> rules = Rules();
    for (const Rule& rule : rules) {
        const auto& ops = rule.operations;
        if (rule.left == left && std::find(ops.begin(), ops.end(), operation) != ops.end())
            return rule;
    }
    // A type or operation without a rule fails the test here instead of passing unchecked.
    throw std::logic_error("no rule");
}

bool Contains(const std::vector<std::wstring>& list, const std::wstring& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(UnitsDispatch, EveryPairOperatesOrNamesBothSides) {
    // With 18 samples on both sides and 11 operations this makes 3564 combinations, so the trace
    // below is needed to tell which one failed.
    for (const Sample& left : Samples()) {
        for (const Operation& operation : Operations()) {
            const Rule& rule = RuleFor(left.key, operation.name);
            for (const Sample& right : Samples()) {
                SCOPED_TRACE(::testing::Message()
                             << std::string(left.key.begin(), left.key.end()) << " "
                             << std::string(operation.name.begin(), operation.name.end()) << " "
                             << std::string(right.key.begin(), right.key.end()));
                // Both operands are made anew inside the innermost loop because SetParam changes
                // the left one.
                const std::shared_ptr<CParameter> leftValue = left.make();
                const std::shared_ptr<CParameter> rightValue = right.make();
                const std::wstring error = ErrorOf([&] { operation.run(*leftValue, *rightValue); });
                // This case has to come first: its accepted list is empty, so it would otherwise
                // be expected to name both sides. For Less the text is built as
                // CBooleanOpFactory::LessOp followed by the ending below.
                if (rule.noEntry) {
                    EXPECT_EQ(error,
                              left.stem + L"OpFactory::" + operation.entry + L" - undifined!");
                } else if (Contains(rule.accepted, right.key)) {
                    EXPECT_EQ(error, L"<no error>");
                } else {
                    // A length plus an area, for example, reports the type CLenghtNew, the
                    // operation CLenghtNewAdditionOp and the operand CArea.
                    EXPECT_EQ(error, UndefinedText(left.typeName,
                                                   left.OperationName(operation.name), right.key));
                }
            }
        }
    }
}

TEST(UnitsDispatch, BooleanPlusRealNamesThePairExactly) {
    const CBoolean truth(true);
    const CReal real(1.0);
    // The message is written out here, so a change made alike in the UndefinedText helper and in
    // the library would still be noticed.
    EXPECT_EQ(ErrorOf([&] { truth.Addition(&real); }),
              L"CBoolean CBooleanAdditionOp CReal\n Undefined in derived!!!");
}

TEST(UnitsDispatch, ErrorsCanBeCaughtAsEitherClass) {
    const CInteger integer(1);
    const CStr text(L"x");
    // The same failing call has to match a handler for either class, so code that catches one of
    // them keeps working.
    EXPECT_THROW(integer.Subtraction(&text), Mishap::CRuntimeError);
    EXPECT_THROW(integer.Subtraction(&text), Mishap::CErrorI);
}

// A parameter from outside the library: it has no user type.
class UntypedParameter : public CParameter {
public:
    std::shared_ptr<CParameter> Clone() const override { return nullptr; }
    int GetIntParam() const override { return 0; }
    double GetRealParam() const override { return 0; }
    CString GetStrParam() const override { return {}; }
    // The null type is what makes the operations treat this object like a missing operand.
    const CUserType* GetUserTyte() const override { return nullptr; }
    CString GetNameParam() const override { return {}; }
    void SetIntParam(int) override {}
    void SetRealParam(double) override {}
    void SetStrParam(const CString&) override {}
    void SetUserParam(const CParameter*) override {}
    std::shared_ptr<CParameter> Addition(const CParameter*) const override { return nullptr; }
    std::shared_ptr<CParameter> Subtraction(const CParameter*) const override { return nullptr; }
    std::shared_ptr<CParameter> Multiplication(const CParameter*) const override { return nullptr; }
    std::shared_ptr<CParameter> Division(const CParameter*) const override { return nullptr; }
    // The comparisons answer true, the opposite of what the test of missing operands expects, so
    // an answer taken from the operand would be noticed.
    bool Equal(const CParameter*) const override { return true; }
    bool Less(const CParameter*) const override { return true; }
    bool Greater(const CParameter*) const override { return true; }
    bool LessEqual(const CParameter*) const override { return true; }
    bool GreaterEqual(const CParameter*) const override { return true; }
    bool NotEqual(const CParameter*) const override { return true; }
};

TEST(UnitsDispatch, MissingOperandsGiveNoResultAndNoError) {
    const UntypedParameter untyped;
    for (const Sample& sample : Samples()) {
        const std::shared_ptr<CParameter> value = sample.make();
        // The casts give both elements one type; without them the list of a null pointer and an
        // object address could not be deduced.
        for (const CParameter* operand :
             {static_cast<const CParameter*>(nullptr), static_cast<const CParameter*>(&untyped)}) {
            // Even the Boolean's missing entries are not reached.
            EXPECT_EQ(value->Addition(operand), nullptr);
            EXPECT_EQ(value->Subtraction(operand), nullptr);
            EXPECT_EQ(value->Multiplication(operand), nullptr);
            EXPECT_EQ(value->Division(operand), nullptr);
            EXPECT_FALSE(value->Equal(operand));
            // NotEqual is not the negation of Equal here: with nothing to compare, both are false.
            EXPECT_FALSE(value->NotEqual(operand));
            EXPECT_FALSE(value->Less(operand));
            EXPECT_FALSE(value->GreaterEqual(operand));
            EXPECT_NO_THROW(value->SetUserParam(operand));
        }
    }
}

TEST(UnitsDispatch, SettingFromNothingKeepsTheValue) {
    CReal real(4.5);
    const UntypedParameter untyped;
    // Neither call may reset the number to 0 or throw; 4.5 has to survive both.
    real.SetUserParam(nullptr);
    real.SetUserParam(&untyped);
    EXPECT_EQ(real.Get(), 4.5);
}

TEST(UnitsDispatch, ArithmeticMakesANewValueEachTime) {
    const CReal left(1.5);
    const CInteger right(2);
    const std::shared_ptr<CParameter> first = left.Addition(&right);
    const std::shared_ptr<CParameter> second = left.Addition(&right);
    ASSERT_NE(first, nullptr);
    // The pointers are compared, not the values: both results are 3.5, but a caller may change one
    // without touching the other.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetRealParam(), 3.5);
    EXPECT_EQ(left.Get(), 1.5);
    EXPECT_EQ(right.Get(), 2);
}

// The getter delivers the factory through a reference parameter; this wrapper returns it so that
// it can be used inside an expression. The pointer stays null if nothing is delivered.
std::shared_ptr<const CLibraryOperationsFactory> FactoryOf(const CUserType& value) {
    std::shared_ptr<const CLibraryOperationsFactory> factory;
    value.GetConstUTOFactory(factory);
    return factory;
}

TEST(UnitsDispatch, CopiesAndAssignmentsKeepFactoriesOfTheirOwn) {
    auto source = std::make_unique<CInteger>(5);
    const CInteger copy(*source);
    CInteger target(1);
    // Holding the pointer across the assignment keeps the old factory alive, so a new one could
    // not reuse its address and pass the comparison by chance.
    const auto targetFactory = FactoryOf(target);
    // A factory belongs to one object, so copying the object must not copy the pointer to it.
    EXPECT_NE(FactoryOf(copy), FactoryOf(*source));
    // Assignment takes over the value 5 and leaves the target's factory in place.
    target = *source;
    EXPECT_EQ(FactoryOf(target), targetFactory);
    source.reset();
    // The copy's operations act on the copy, not on the destroyed source.
    EXPECT_EQ(copy.GetIntParam(), 5);
    // Setting goes through the target's operations, and the copy has to stay at 5.
    target.SetIntParam(9);
    EXPECT_EQ(target.Get(), 9);
    EXPECT_EQ(copy.Get(), 5);
}

TEST(UnitsDispatch, QuantityCopiesKeepFactoriesOfTheirOwn) {
    auto source = std::make_unique<CMilliMetr>();
    source->Set(3.0);
    // A layered unit has to follow the same rule as CInteger: its own factory after copying, the
    // old one kept after assignment, and 3 mm still readable once the source is gone.
    const CMilliMetr copy(*source);
    CMilliMetr target;
    const auto targetFactory = FactoryOf(target);
    EXPECT_NE(FactoryOf(copy), FactoryOf(*source));
    target = *source;
    EXPECT_EQ(FactoryOf(target), targetFactory);
    source.reset();
    EXPECT_EQ(copy.GetRealParam(), 3.0);
    EXPECT_EQ(target.GetRealParam(), 3.0);
}

TEST(UnitsDispatch, ACloneActsOnItself) {
    const CStr original(L"ab");
    const std::shared_ptr<CParameter> clone = original.Clone();
    const CStr other(L"cd");
    // If the clone still used the operations of the original, this text would end up in the
    // original.
    clone->SetUserParam(&other);
    EXPECT_EQ(clone->GetStrParam().str(), L"cd");
    EXPECT_EQ(original.Get().str(), L"ab");
}

TEST(UnitsDispatch, LibraryFactoriesHaveNoDelegateNorOutsideFactory) {
    CReal real;
    EXPECT_EQ(FactoryOf(real)->GetDelegate(), nullptr);
    std::shared_ptr<CExternalOperationsFactory> outside;
    real.GetUTOFactory(outside);
    // A library value has no factory for outside types to hand out, so the pointer passed in is
    // null afterwards.
    EXPECT_EQ(outside, nullptr);
}

// Hands out an outside value as a length of two metres, and as nothing else.
class LengthConverter : public ConverterToLibraryType {
public:
    std::shared_ptr<CInteger> ToInteger() override { return nullptr; }
    std::shared_ptr<CReal> ToReal() override { return nullptr; }
    std::shared_ptr<CStr> ToStr() override { return nullptr; }
    std::shared_ptr<CBoolean> ToBoolean() override { return nullptr; }
    // CLength is the family type, so a concrete unit has to be chosen; with metres, the value 2
    // means 2 m.
    std::shared_ptr<CLength> ToLength() override {
        auto metres = std::make_shared<CMetr>();
        metres->Set(2.0);
        return metres;
    }
    std::shared_ptr<CTimePQ> ToTimePQ() override { return nullptr; }
    std::shared_ptr<CMass> ToMass() override { return nullptr; }
    std::shared_ptr<CUnitWeight> ToUnitWeight() override { return nullptr; }
    std::shared_ptr<CArea> ToArea() override { return nullptr; }
    std::shared_ptr<CPressure> ToPressure() override { return nullptr; }
    std::shared_ptr<CTorque> ToTorque() override { return nullptr; }
    std::shared_ptr<CForce> ToForce() override { return nullptr; }
    std::shared_ptr<CPlaneAngle> ToPlaneAngle() override { return nullptr; }
    std::shared_ptr<CDensity> ToDensity() override { return nullptr; }
    std::shared_ptr<CVolume> ToVolume() override { return nullptr; }
    std::shared_ptr<CLinearCompliance> ToLinearCompliance() override { return nullptr; }
    std::shared_ptr<CAngularCompliance> ToAngularCompliance() override { return nullptr; }
    std::shared_ptr<CPower> ToPower() override { return nullptr; }
};

TEST(UnitsDispatch, AnOutsideValueMeetsTheOverloadOfItsConvertedType) {
    CMilliMetr millimetres;
    millimetres.Set(5.0);
    std::shared_ptr<CParameter> sum;
    // The operation is tied to sum when it is made and fills it when it runs, so sum has to
    // outlive the operation. It is null until then.
    const auto addition = FactoryOf(millimetres)->AdditionOp(sum);
    std::shared_ptr<ConverterToLibraryType> converter = std::make_shared<LengthConverter>();
    // The operation asks the converter for a length and gets 2 m; 5 mm is 0.005 m, so the sum is
    // 2.005 in metres.
    addition->OperateExternal(converter);
    ASSERT_NE(sum, nullptr);
    EXPECT_TRUE(unitstest::RelativelyNear(sum->GetRealParam(), 2.005));

    // A Real's operation asks for a Real, which this converter cannot give.
    const CReal real(1.0);
    std::shared_ptr<CParameter> nothing;
    // ToReal returns null, which counts as a missing operand: no result and no error.
    FactoryOf(real)->AdditionOp(nothing)->OperateExternal(converter);
    EXPECT_EQ(nothing, nullptr);
}

// Records which library type an outside operation met.
class RecordingDelegate : public CLibraryTypesDelegate {
public:
    // Operate is const in the delegate, so the record has to be mutable.
    mutable std::wstring met;
// KEST_LIBRARY_TYPES expands this macro once for each type on its list, which gives one override
// per type that stores the type's text.
#define RECORD_ENTRY(Type, Text)                                                        \
    void Operate(std::shared_ptr<CExternalTypeOperation>, const Type&) const override { \
        met = Text;                                                                     \
    }
    KEST_LIBRARY_TYPES(RECORD_ENTRY)
#undef RECORD_ENTRY
};

TEST(UnitsDispatch, AnOutsideOperationGoesToTheDelegateEntryOfTheValuesType) {
    const CKiloNewton force;
    const auto delegate = std::make_shared<RecordingDelegate>();
    // The value picks the delegate overload by its family: a CKiloNewton arrives as CForce, not
    // under the name of the unit.
    force.Read(std::make_shared<CExternalTypeOperation>(), delegate);
    EXPECT_EQ(delegate->met, L"CForce");
    EXPECT_EQ(ErrorOf([&] { force.Read(std::make_shared<CExternalTypeOperation>(), nullptr); }),
              L"Read - an operation of an outside type needs a delegate!");
}

TEST(UnitsDispatch, EveryValueMeetsTheDelegateEntryOfItsOwnType) {
    const auto delegate = std::make_shared<RecordingDelegate>();
    for (const Sample& sample : Samples()) {
        // Clearing keeps the text of the previous sample from passing for this one.
        delegate->met.clear();
        // The made object is a temporary that lasts until the end of this statement, so the
        // pointer from GetUserTyte is valid while Read runs.
        sample.make()->GetUserTyte()->Read(std::make_shared<CExternalTypeOperation>(), delegate);
        EXPECT_EQ(delegate->met, sample.key);
    }
}

// Hands out an outside value as a value of whichever type it is asked for,
// and records which type that was.
class RecordingConverter : public ConverterToLibraryType {
public:
    // Holds the latest request; a later one overwrites it.
    std::wstring asked;

    std::shared_ptr<CInteger> ToInteger() override { return Give<CInteger>(L"CInteger"); }
    std::shared_ptr<CReal> ToReal() override { return Give<CReal>(L"CReal"); }
    std::shared_ptr<CStr> ToStr() override { return Give<CStr>(L"CStr"); }
    std::shared_ptr<CBoolean> ToBoolean() override { return Give<CBoolean>(L"CBoolean"); }
    // For a quantity, one concrete unit of the family is built, but the text recorded is that of
    // the family, which is what the sample's key holds.
    std::shared_ptr<CLength> ToLength() override { return Give<CMetr>(L"CLenght"); }
    std::shared_ptr<CTimePQ> ToTimePQ() override { return Give<CSeconds>(L"CTime"); }
    std::shared_ptr<CMass> ToMass() override { return Give<CGramms>(L"CMass"); }
    std::shared_ptr<CUnitWeight> ToUnitWeight() override {
        return Give<CNewtonPerMetrCubic>(L"CUnitWeight");
    }
    std::shared_ptr<CArea> ToArea() override { return Give<CMetrSquare>(L"CArea"); }
    std::shared_ptr<CPressure> ToPressure() override { return Give<CPascals>(L"CPressure"); }
    std::shared_ptr<CTorque> ToTorque() override { return Give<CNewtonMetr>(L"CTorque"); }
    std::shared_ptr<CForce> ToForce() override { return Give<CNewton>(L"CForce"); }
    std::shared_ptr<CPlaneAngle> ToPlaneAngle() override {
        return Give<CAngleRadian>(L"CPlaneAngle");
    }
    std::shared_ptr<CDensity> ToDensity() override {
        return Give<CKiloGrammPerMetrCubic>(L"CDensity");
    }
    std::shared_ptr<CVolume> ToVolume() override { return Give<CMetrCubic>(L"CVolume"); }
    std::shared_ptr<CLinearCompliance> ToLinearCompliance() override {
        return Give<CMetrPerNewton>(L"CLinearCompliance");
    }
    std::shared_ptr<CAngularCompliance> ToAngularCompliance() override {
        return Give<CRadiansPerKilogramForcePerCentiMetr>(L"CAngularCompliance");
    }
    std::shared_ptr<CPower> ToPower() override { return Give<CWatt>(L"CPower"); }

private:
    template <class V>
    std::shared_ptr<V> Give(const wchar_t* type) {
        // The request is recorded before the value is built, and the value itself is left as its
        // default constructor makes it.
        asked = type;
        return std::make_shared<V>();
    }
};

// Each family's operations ask the converter for a value of their own family
// and take it as they take one of their own.
TEST(UnitsDispatch, AnOutsideValueIsAskedForAsTheLeftOperandsType) {
    // Two pointers share one object: recorder reads what was asked, and converter has the base
    // type that OperateExternal is given.
    const auto recorder = std::make_shared<RecordingConverter>();
    std::shared_ptr<ConverterToLibraryType> converter = recorder;
    for (const Sample& sample : Samples()) {
        // That leaves CInteger, CReal and the fourteen quantities.
        if (sample.key == L"CBoolean" || sample.key == L"CStr") continue;
        SCOPED_TRACE(std::string(sample.key.begin(), sample.key.end()));
        // The value has to stay alive until the operation has run, because the factory taken from
        // it acts on it.
        const std::shared_ptr<CParameter> value = sample.make();
        std::shared_ptr<const CLibraryOperationsFactory> factory;
        value->GetUserTyte()->GetConstUTOFactory(factory);
        bool equal = true;
        // Without this, a request left over from the sample before could hide that the operation
        // asked for nothing.
        recorder->asked.clear();
        EXPECT_EQ(ErrorOf([&] { factory->NotEqualOp(equal)->OperateExternal(converter); }),
                  L"<no error>");
        // For the CHours sample, for instance, ToTimePQ has to be called, which records CTime.
        EXPECT_EQ(recorder->asked, sample.key);
        EXPECT_TRUE(equal);
    }
}

}  // namespace
