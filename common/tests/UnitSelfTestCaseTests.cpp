#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "common/selftest/EntryPoints.h"
#include "common/selftest/SelfTestProgram.h"
#include "common/selftest/SuiteBuilders.h"
#include "common/tests/UnitSelfTestSupport.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

using namespace kest;
using namespace kest::testing;
using UnitSelfTestCases = UnitSelfTestFixture;

struct CheckCase {
    const char* what;
    std::function<std::shared_ptr<CMessage>()> check;
    bool success;
    const wchar_t* text;
};

void ExpectVerdicts(const CheckCase* begin, const CheckCase* end) {
    for (const CheckCase* c = begin; c != end; ++c) {
        const auto message = c->check();
        EXPECT_EQ(IsSuccess(message), c->success) << c->what;
        EXPECT_EQ(message->GetText().str(), c->text) << c->what;
    }
}

template <class T, class P, std::shared_ptr<CMessage> (*Check)(P&, const CString&)>
std::function<std::shared_ptr<CMessage>()> With() {
    return [] {
        P partner;
        return Check(partner, L"case");
    };
}

TEST_F(UnitSelfTestCases, LengthMassDensityForceAndLinearComplianceChecks) {
    const CheckCase cases[] = {
        {"mm/kgf from m/N",
         With<CMiliMetrPerKilogramForce, CMetrPerNewton,
              &TestConstructor<CMiliMetrPerKilogramForce, CMetrPerNewton>>(),
         true, L"Корректная работа конструктора для типа class kest::CMetrPerNewton"},
        {"m/N from mm/kgf",
         With<CMetrPerNewton, CMiliMetrPerKilogramForce,
              &TestAssignment<CMetrPerNewton, CMiliMetrPerKilogramForce>>(),
         true,
         L"Корректная работа оператора присвоения для типа class kest::CMiliMetrPerKilogramForce"},
        {"mm/N from m/N",
         With<CMiliMetrPerNewton, CMetrPerNewton,
              &TestConstructor<CMiliMetrPerNewton, CMetrPerNewton>>(),
         true, L"Корректная работа конструктора для типа class kest::CMetrPerNewton"},
        {"t/m3 below kg/m3 by the smallest gap",
         With<CTonnsPerMetrCubic, CKiloGrammPerMetrCubic,
              &TestLessOp<CTonnsPerMetrCubic, CKiloGrammPerMetrCubic>>(),
         true, L"Корректная работа оператора МЕНЬШЕ для типа class kest::CKiloGrammPerMetrCubic"},
        {"g/cm3 equal to kg/m3",
         With<CGrammPerCentiMetrCubic, CKiloGrammPerMetrCubic,
              &TestEqualOp<CGrammPerCentiMetrCubic, CKiloGrammPerMetrCubic>>(),
         true, L"Корректная работа оператора РАВНО для типа class kest::CKiloGrammPerMetrCubic"},
        {"kg/dm3 at least kg/m3",
         With<CKiloGrammPerDeciMetrCubic, CKiloGrammPerMetrCubic,
              &TestGreaterOrEqualOp<CKiloGrammPerDeciMetrCubic, CKiloGrammPerMetrCubic>>(),
         true,
         L"Корректная работа оператора БОЛЬШЕ РАВНО для типа class kest::CKiloGrammPerMetrCubic"},
        {"kN from kgf",
         With<CKiloNewton, CKilogramForce, &TestConstructor<CKiloNewton, CKilogramForce>>(), true,
         L"Корректная работа конструктора для типа class kest::CKilogramForce"},
        {"in from km", With<CInch, CKiloMetr, &TestAssignment<CInch, CKiloMetr>>(), true,
         L"Корректная работа оператора присвоения для типа class kest::CKiloMetr"},
        {"kg not equal to mg",
         With<CKiloGramm, CMilliGramms, &TestNotEqualOp<CKiloGramm, CMilliGramms>>(), true,
         L"Корректная работа оператора НЕ РАВНО для типа class kest::CMilliGramms"},
    };
    ExpectVerdicts(std::begin(cases), std::end(cases));
}

TEST_F(UnitSelfTestCases, ExpectedValuesOfThePairs) {
    const std::pair<double, double> values[] = {
        {MadeFromProbe<CMiliMetrPerKilogramForce, CMetrPerNewton>(), 16279.039},
        {MadeFromProbe<CMiliMetrPerNewton, CMetrPerNewton>(), 1660},
        {MadeFromProbe<CMetrPerNewton, CMiliMetrPerKilogramForce>(), 0.0001692728913543361},
        {MadeFromProbe<CKiloGrammPerDeciMetrCubic, CKiloGrammPerMetrCubic>(), 0.00166},
        {MadeFromProbe<CGrammPerCentiMetrCubic, CTonnsPerMetrCubic>(), 1.66},
        {MadeFromProbe<CMilliMetr, CInch>(), 42.164},
        {MadeFromProbe<CMilliGramms, CKiloGramm>(), 1660000},
    };
    for (const auto& [actual, expected] : values)
        EXPECT_TRUE(cmnCommonFuncs::isEqual(actual, expected)) << actual << " vs " << expected;
}

TEST_F(UnitSelfTestCases, ReverseLookUpsAreTakenAtRunTime) {
    const struct {
        UnitKey target;
        UnitKey source;
        double stored;
    } reverses[] = {
        {UnitTypeKey<CMetrPerKilogramForce>(), UnitTypeKey<CMetrPerNewton>(), 0.10197162129779282},
        {UnitTypeKey<CMiliMetrPerKilogramForce>(), UnitTypeKey<CMetrPerNewton>(),
         0.00010197162129779283},
        {UnitTypeKey<CMetrPerNewton>(), UnitTypeKey<CMiliMetrPerNewton>(), 1000},
        {UnitTypeKey<CDeciMetrPerKilogramForce>(), UnitTypeKey<CMiliMetrPerNewton>(),
         10.197162129779283},
        {UnitTypeKey<CTonnsPerMetrCubic>(), UnitTypeKey<CGrammPerCentiMetrCubic>(), 1},
    };
    for (const auto& r : reverses) {
        double factor = 0.0;
        ASSERT_TRUE(GetConversionFactor(r.target, r.source, factor));
        EXPECT_EQ(factor, 1.0 / r.stored);
    }
}

TEST_F(UnitSelfTestCases, AFactorOffInTheEleventhDigitIsSeen) {
    CMetrPerNewton partner;
    EXPECT_TRUE(IsSuccess(TestConstructor<CMiliMetrPerKilogramForce>(partner, L"case")));
    SetConversionFactor<CMetrPerNewton, CMiliMetrPerKilogramForce>(1.0 / 9806.650001);
    const auto message = TestConstructor<CMiliMetrPerKilogramForce>(partner, L"case");
    EXPECT_TRUE(IsError(message));
    EXPECT_EQ(message->GetText().str(), L"Ошибка конструктора для типа class kest::CMetrPerNewton");
}

// An inch of 25.5 millimetres.
class CWideInch : public CInch {
public:
    CWideInch() = default;
    explicit CWideInch(const CLength& other) : CInch(other) { Widen(); }
    const CWideInch& operator=(const CLength& other) {
        CInch::operator=(other);
        Widen();
        return *this;
    }

private:
    void Widen() { SetRealParam(GetRealParam() * 25.4 / 25.5); }
};

// A milligram whose <= answers as <.
class CStrictMilliGramms : public CMilliGramms {
public:
    using CMilliGramms::CMilliGramms;
    using CMilliGramms::operator=;
    bool operator<=(const CMass& other) const { return CMilliGramms::operator<(other); }
};

TEST_F(UnitSelfTestCases, MutatedLengthAndMassUnitsFail) {
    SetConversionFactor<CMilliMetr, CWideInch>(25.4);
    const CheckCase cases[] = {
        {"constructor of the wide inch",
         With<CWideInch, CMilliMetr, &TestConstructor<CWideInch, CMilliMetr>>(), false,
         L"Ошибка конструктора для типа class kest::CMilliMetr"},
        {"assignment of the wide inch",
         With<CWideInch, CMilliMetr, &TestAssignment<CWideInch, CMilliMetr>>(), false,
         L"Ошибка оператора присвоения для типа class kest::CMilliMetr"},
        {"strict <= of the milligram",
         With<CStrictMilliGramms, CGramms, &TestLessOrEqualOp<CStrictMilliGramms, CGramms>>(),
         false, L"Ошибка оператора МЕНЬШЕ РАВНО для типа class kest::CGramms"},
        {"< of the milligram is kept",
         With<CStrictMilliGramms, CGramms, &TestLessOp<CStrictMilliGramms, CGramms>>(), true,
         L"Корректная работа оператора МЕНЬШЕ для типа class kest::CGramms"},
    };
    ExpectVerdicts(std::begin(cases), std::end(cases));
}

void TestWideLength(CString& fileName, int& errors, int& warnings, int& successes) {
    RunTestSuites(L"WideLength", {TestOnlySuite<CWideInch>()}, L"D:\\WideLength.xml", fileName,
                  errors, warnings, successes);
}

void TestStrictMass(CString& fileName, int& errors, int& warnings, int& successes) {
    RunTestSuites(L"StrictMass", {TestOnlySuite<CStrictMilliGramms>()}, L"D:\\StrictMass.xml",
                  fileName, errors, warnings, successes);
}

TEST_F(UnitSelfTestCases, AMutatedUnitFailsTheSelfCheck) {
    SetConversionFactor<CMilliGramms, CStrictMilliGramms>(1);
    SetConversionFactor<CGramms, CStrictMilliGramms>(0.001);
    SetConversionFactor<CKiloGramm, CStrictMilliGramms>(1e-6);
    SetConversionFactor<CMilliMetr, CWideInch>(25.4);
    SetConversionFactor<CCentiMetr, CWideInch>(2.54);
    SetConversionFactor<CDeciMetr, CWideInch>(0.254);
    SetConversionFactor<CMetr, CWideInch>(0.0254);
    SetConversionFactor<CKiloMetr, CWideInch>(2.54e-05);
    SetConversionFactor<CInch, CWideInch>(1);
    const TempFolder drive;
    const ScopedEnv driveD("KEST_DRIVE_D", drive.Path().string());
    std::ostringstream log;
    EXPECT_EQ(selftest::RunEntryPoints({{L"WideLength", &TestWideLength}}, log), 1);
    EXPECT_EQ(selftest::RunEntryPoints({{L"StrictMass", &TestStrictMass}}, log), 1);
    // The wide inch, made from each of the six length partners, also differs from them in
    // ==, != and >=; the milligram fails the non-strict ordering with its three partners.
    EXPECT_NE(log.str().find("WideLength " + (drive / "WideLength.xml").string() + ": 30 errors"),
              std::string::npos)
        << log.str();
    EXPECT_NE(log.str().find("StrictMass " + (drive / "StrictMass.xml").string() + ": 3 errors"),
              std::string::npos)
        << log.str();
}

TEST_F(UnitSelfTestCases, NamesAndSuitesOfLengthAndMass) {
    EXPECT_EQ(CTestMilimetr().GetTestName().str(), L"Milimetr");
    EXPECT_TRUE((std::is_same_v<CTestMilimetr::Unit, CMilliMetr>));
    EXPECT_TRUE((std::is_same_v<CTestKiloGramm::Unit, CKiloGramm>));
    CKiloGramm kilogram;
    EXPECT_EQ(Ask<CTestGrammsSetter>(kilogram)->GetText().str(),
              L"Не определено для типа CKilogramms");
    const auto length = Walk(*CreateLengthRelatedTypeTest());
    ASSERT_EQ(length.size(), 54u);
    const wchar_t* order[] = {L"Milimetr", L"CentiMetr", L"DeciMetr",
                              L"Metr",     L"KiloMetr",  L"Inch"};
    for (int unit = 0; unit < 6; ++unit)
        EXPECT_EQ(length[unit * 9], std::wstring(order[unit]) + L"::Constructor");
    const auto compliance = Walk(*CreateLinearComplianceRelatedTypeTest());
    ASSERT_EQ(compliance.size(), 72u);
    EXPECT_EQ(compliance[0], L"MetrPerNewton::Constructor");
    EXPECT_EQ(compliance[27], L"MiliMetrPerNewton::Constructor");
    EXPECT_EQ(compliance[36], L"MetrPerKilogramForce::Constructor");
    EXPECT_EQ(compliance[63], L"MiliMetrPerKilogramForce::Constructor");
}

}  // namespace
