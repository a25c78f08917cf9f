#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/selftest/SelfTestProgram.h"
#include "common/selftest/SuiteBuilders.h"
#include "common/tests/UnitSelfTestSupport.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

using namespace kest;

using namespace kest::testing;
using UnitSelfTests = UnitSelfTestFixture;

struct ExpectedValue {
    const char* pair;
    double actual;
    double expected;
    bool exact;
};

TEST_F(UnitSelfTests, ConversionsGiveTheExpectedValues) {
    const ExpectedValue cases[] = {
        {"degrees from radians",
         MadeFromProbe<CDegreesPerKilogramForcePerCentiMetr,
                       CRadiansPerKilogramForcePerCentiMetr>(),
         95.11099397, false},
        {"radians from degrees",
         MadeFromProbe<CRadiansPerKilogramForcePerCentiMetr,
                       CDegreesPerKilogramForcePerCentiMetr>(),
         0.028972465589721143, false},
        {"mm2 from km2", MadeFromProbe<CMiliMetrSquare, CKiloMetrSquare>(), 1.66e12, true},
        {"cm2 from km2", MadeFromProbe<CCentiMetrSquare, CKiloMetrSquare>(), 1.66e10, true},
        {"km2 from mm2", MadeFromProbe<CKiloMetrSquare, CMiliMetrSquare>(), 1.6599999999999998e-12,
         false},
        {"m2 from mm2", MadeFromProbe<CMetrSquare, CMiliMetrSquare>(), 1.6599999999999998e-06,
         false},
        {"km2 from km2", MadeFromProbe<CKiloMetrSquare, CKiloMetrSquare>(), 1.66, false},
    };
    for (const ExpectedValue& c : cases) {
        if (c.exact)
            EXPECT_EQ(c.actual, c.expected) << c.pair;
        else
            EXPECT_TRUE(cmnCommonFuncs::isEqual(c.actual, c.expected)) << c.pair;
    }
    // Values that far under the tolerance pass even as zero.
    EXPECT_TRUE(cmnCommonFuncs::isEqual(0.0, 1.6599999999999998e-12));
    EXPECT_FALSE(cmnCommonFuncs::isEqual(0.0, 1.6599999999999998e-06));
    double factor = 0.0;
    ASSERT_TRUE((GetConversionFactor<CRadiansPerKilogramForcePerCentiMetr,
                                     CDegreesPerKilogramForcePerCentiMetr>(factor)));
    EXPECT_EQ(factor * 1.66, 0.028972465589721143);
}

TEST_F(UnitSelfTests, NamesFollowTheRows) {
    const std::pair<std::wstring, const wchar_t*> names[] = {
        {CTestTonneForce().GetTestName().str(), L"CTonneForce"},
        {CTestTonneForceGreaterOp().GetTestName().str(), L"CTonneForce::GreterOp"},
        {CTestKiloGramForceLesslOp().GetTestName().str(), L"KiloGramForce::LessOp"},
        {CTestMiliMetrSquareAssignOp().GetTestName().str(), L"MiliMetrSquare::AssignMethod"},
        {CTestMiliMetrSquareSetter().GetTestName().str(), L"MiliMetrSquare::SetterMethod"},
        {CTestDeciMetrSquareGreaterOrEqualOp().GetTestName().str(),
         L"DeciMetrSquare::GreterOrEqualOp"},
        {CTestRadiansPerKilogramForcePerCentiMetrCopyMethod().GetTestName().str(),
         L"RadiansPerKilogramForcePerCentiMetr::CopyMethod"},
        {CTestGramForceCloneMethod().GetTestName().str(), L"GramForce::CloneMethod"},
    };
    for (const auto& [name, expected] : names) EXPECT_EQ(name, expected);
}

TEST_F(UnitSelfTests, HooksThatAreNotOverriddenAnswerTheBaseWarning) {
    struct Case {
        std::shared_ptr<CMessage> message;
        const wchar_t* name;
        const wchar_t* text;
    };
    CMiliMetrSquare area;
    CMetr length;
    int number = 0;
    const Case cases[] = {
        {Ask<CTestMiliMetrSquareSetter>(area), L"MiliMetrSquare::SetterMethod",
         L"Не определено для типа CMiliMetrSquare"},
        {Ask<CTestGramForceEqualOp>(length), L"GramForce::EqualOp",
         L"Не определено для типа CMetr"},
        {Ask<CTestGramForceCloneMethod>(number), L"GramForce::CloneMethod",
         L"Не определено для типа int"},
        {Ask<CTestGramForceAssignOp>(), L"GramForce::AssignMethod", L"Не определено для типа void"},
        {Ask<CTestGramForce>(length), L"GramForce", L"Не определено для типа CMetr"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(IsWarning(c.message)) << c.name;
        EXPECT_EQ(c.message->GetText().str(), c.text);
    }
    EXPECT_EQ(cases[3].message->GetName().str(), L"GramForce::AssignMethod");
}

// Every hook of every class of a unit, called by the driver's rule.
template <class... Tests>
std::vector<int> HookCounts() {
    return {static_cast<int>(Tests().Hooks().size())...};
}

TEST_F(UnitSelfTests, EachOperationAnswersItsOwnHooks) {
    // 1 + n, n, 3, 6 times n, 1 + n, 1, 1 for a family of n units.
    EXPECT_EQ((HookCounts<CTestKiloMetrSquareConstructor, CTestKiloMetrSquareAssignOp,
                          CTestKiloMetrSquareSetter, CTestKiloMetrSquareEqualOp,
                          CTestKiloMetrSquareNotEqualOp, CTestKiloMetrSquareLesslOp,
                          CTestKiloMetrSquareGreaterOp, CTestKiloMetrSquareLessOrEqualOp,
                          CTestKiloMetrSquareGreaterOrEqualOp, CTestKiloMetrSquareDebugInfo,
                          CTestKiloMetrSquareCloneMethod, CTestKiloMetrSquareCopyMethod>()),
              (std::vector<int>{6, 5, 3, 5, 5, 5, 5, 5, 5, 6, 1, 1}));
    EXPECT_EQ(CTestDegreesPerKilogramForcePerCentiMetrConstructor().Hooks(),
              (std::vector<Hook>{Hook::Void, Hook::CDegreesPerKilogramForcePerCentiMetr,
                                 Hook::CRadiansPerKilogramForcePerCentiMetr}));
    EXPECT_EQ(CTestTonneForceSetter().Hooks(),
              (std::vector<Hook>{Hook::Int, Hook::Double, Hook::String}));
    EXPECT_EQ(CTestTonneForceEqualOp().Hooks(),
              (std::vector<Hook>{Hook::CNewton, Hook::CKiloNewton, Hook::CGramForce,
                                 Hook::CKilogramForce, Hook::CTonneForce}));
}

TEST_F(UnitSelfTests, ChecksSucceedOnTheLibraryAndLeaveTheirValuesInThePartner) {
    CKiloMetrSquare partner;
    partner.SetRealParam(42);
    const auto constructed = Ask<CTestCentiMetrSquareConstructor>(partner);
    EXPECT_TRUE(IsSuccess(constructed));
    EXPECT_EQ(constructed->GetText().str(),
              L"Корректная работа конструктора для типа class kest::CKiloMetrSquare");
    EXPECT_EQ(partner.GetRealParam(), 1.66);
    partner.SetRealParam(42);
    EXPECT_TRUE(IsSuccess(Ask<CTestMiliMetrSquareLesslOp>(partner)));
    EXPECT_EQ(partner.GetRealParam(), 1.66);
    CString text;
    const auto set = Ask<CTestMetrSquareSetter>(text);
    EXPECT_TRUE(IsSuccess(set));
    EXPECT_EQ(text.str(), L"66,364000");
    EXPECT_EQ(set->GetText().str(),
              L"Корректная работа сеттера для типа class ATL::CStringT<wchar_t,class "
              L"StrTraitMFC_DLL<wchar_t,class ATL::ChTraitsCRT<wchar_t> > >");
    int number = 0;
    EXPECT_TRUE(IsSuccess(Ask<CTestMetrSquareSetter>(number)));
    EXPECT_EQ(number, 66);
    const auto debug = Ask<CTestMetrSquareDebugInfo>();
    EXPECT_TRUE(IsWarning(debug));
    EXPECT_EQ(debug->GetText().str(), L"Тестирование отладочной информации в релизе запрещено!");
}

TEST_F(UnitSelfTests, AMissingFactorGivesAWarningAndLeavesThePartner) {
    ConversionFactors().at(UnitTypeKey<CDegreesPerKilogramForcePerCentiMetr>()).clear();
    CRadiansPerKilogramForcePerCentiMetr radians;
    radians.SetRealParam(7);
    const auto message = Ask<CTestDegreesPerKilogramForcePerCentiMetrAssignOp>(radians);
    EXPECT_TRUE(IsWarning(message));
    EXPECT_EQ(message->GetText().str(),
              L"Не определено соотношение значений для типа class "
              L"kest::CRadiansPerKilogramForcePerCentiMetr");
    EXPECT_EQ(radians.GetRealParam(), 7);
}

// Units that behave wrongly in one way each.
class CSkewedCentiMetrSquare : public CCentiMetrSquare {
public:
    CSkewedCentiMetrSquare() = default;
    // One part in a million too much.
    explicit CSkewedCentiMetrSquare(const CArea& other) : CCentiMetrSquare(other) {
        SetRealParam(GetRealParam() * (1 + 1e-6));
    }
};

class CSwappedMetrSquare : public CMetrSquare {
public:
    using CMetrSquare::CMetrSquare;
    bool operator<(const CArea& other) const { return CMetrSquare::operator>(other); }
    bool operator>(const CArea& other) const { return CMetrSquare::operator<(other); }
};

class CRawEqualKilogramForce : public CKilogramForce {
public:
    using CKilogramForce::CKilogramForce;
    bool operator==(const CForce& other) const {
        return GetRealParam() == static_cast<const CParameter&>(other).GetRealParam();
    }
};

TEST_F(UnitSelfTests, MutatedUnitsFailWithTheirErrorTexts) {
    SetConversionFactor<CSkewedCentiMetrSquare, CKiloMetrSquare>(1e10);
    CKiloMetrSquare square;
    CGramForce force;
    CKilogramForce sameForce;
    const std::pair<std::shared_ptr<CMessage>, const wchar_t*> cases[] = {
        {TestConstructor<CSkewedCentiMetrSquare>(square, L"skewed"),
         L"Ошибка конструктора для типа class kest::CKiloMetrSquare"},
        {TestLessOp<CSwappedMetrSquare>(square, L"swapped"),
         L"Ошибка оператора МЕНЬШЕ для типа class kest::CKiloMetrSquare"},
        {TestGreaterOp<CSwappedMetrSquare>(square, L"swapped"),
         L"Ошибка оператора БОЛЬШЕ для типа class kest::CKiloMetrSquare"},
        {TestEqualOp<CRawEqualKilogramForce>(force, L"raw"),
         L"Ошибка оператора РАВНО для типа class kest::CGramForce"},
    };
    for (const auto& [message, text] : cases) {
        EXPECT_TRUE(IsError(message)) << message->GetName();
        EXPECT_EQ(message->GetText().str(), text);
    }
    // Raw numbers agree where both sides are of one unit.
    EXPECT_TRUE(IsSuccess(TestEqualOp<CRawEqualKilogramForce>(sameForce, L"raw")));
}

TEST_F(UnitSelfTests, AChangedTableEntryFailsTheEntryPoint) {
    const kest::testing::TempFolder drive;
    const kest::testing::ScopedEnv driveD("KEST_DRIVE_D", drive.Path().string());
    std::vector<selftest::NamedEntryPoint> area;
    ASSERT_TRUE(selftest::SelectEntryPoints({L"Area"}, area));
    std::ostringstream log;
    EXPECT_EQ(selftest::RunEntryPoints(area, log), 0) << log.str();
    SetConversionFactor<CCentiMetrSquare, CMetrSquare>(10000 * (1 + 1e-6));
    EXPECT_EQ(selftest::RunEntryPoints(area, log), 1);
    EXPECT_NE(log.str().find("Area " + (drive / "AreaTestResults.xml").string() + ": 2 errors"),
              std::string::npos)
        << log.str();
}

TEST_F(UnitSelfTests, SuitesHoldTheirUnitsInRowOrderWithNineOperationsEach) {
    const auto area = CreateAreaRelatedTypeTest();
    const std::vector<std::wstring> names = Walk(*area);
    ASSERT_EQ(names.size(), 45u);
    EXPECT_EQ(names.front(), L"MiliMetrSquare::Constructor");
    EXPECT_EQ(names[8], L"MiliMetrSquare::DebugInfo");
    EXPECT_EQ(names[9], L"CentiMetrSquare::Constructor");
    EXPECT_EQ(names.back(), L"KiloMetrSquare::DebugInfo");
    const std::vector<std::wstring> unit = Walk(*CreateTonneForceMethodsSetTest());
    EXPECT_EQ(unit, (std::vector<std::wstring>{
                        L"CTonneForce::Constructor", L"CTonneForce::AssignMethod",
                        L"CTonneForce::EqualOp", L"CTonneForce::NotEqualOp", L"CTonneForce::LessOp",
                        L"CTonneForce::GreterOp", L"CTonneForce::LessOrEqualOp",
                        L"CTonneForce::GreterOrEqualOp", L"CTonneForce::DebugInfo"}));
    EXPECT_EQ(Walk(*CreateAngularComplianceSetterCloneCopyTest()),
              (std::vector<std::wstring>{L"DegreesPerKilogramForcePerCentiMetr::SetterMethod",
                                         L"DegreesPerKilogramForcePerCentiMetr::CloneMethod",
                                         L"DegreesPerKilogramForcePerCentiMetr::CopyMethod",
                                         L"RadiansPerKilogramForcePerCentiMetr::SetterMethod",
                                         L"RadiansPerKilogramForcePerCentiMetr::CloneMethod",
                                         L"RadiansPerKilogramForcePerCentiMetr::CopyMethod"}));
}

TEST_F(UnitSelfTests, EveryBuilderCallMakesNewTests) {
    const auto one = CreateMetrSquareMethodsSetTest();
    const auto two = CreateMetrSquareMethodsSetTest();
    const auto first = one->CreateIterator();
    const auto second = two->CreateIterator();
    first->First();
    second->First();
    EXPECT_NE(first->Current(), second->Current());
    std::weak_ptr<CTypeTest> released = one;
    EXPECT_EQ(released.use_count(), 1);
}

}  // namespace
