#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "common/selftest/SelfTestProgram.h"
#include "common/selftest/SuiteBuilders.h"
#include "common/tests/UnitSelfTestSupport.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

using namespace kest;
using namespace kest::testing;
using FurtherUnitSelfTests = UnitSelfTestFixture;

struct PairCase {
    const char* pair;
    double made;
    double expected;
    std::function<std::shared_ptr<CMessage>()> constructor;
};

template <class T, class P>
PairCase Pair(const char* name, double expected) {
    return {name, MadeFromProbe<T, P>(), expected, [] {
                P partner;
                return TestConstructor<T, P>(partner, L"case");
            }};
}

TEST_F(FurtherUnitSelfTests, TorquePressureAngleAndVolumePairs) {
    const PairCase cases[] = {
        Pair<CGramForceMetr, CKilogramForceCentiMetr>("gf m from kgf cm", 16.6),
        Pair<CKilogramForceMetr, CKilogramForceCentiMetr>("kgf m from kgf cm", 0.0166),
        Pair<CKiloNewtonMetr, CKilogramForceCentiMetr>("kN m from kgf cm", 1.6279039e-4),
        Pair<CNewtonMetr, CKilogramForceCentiMetr>("N m from kgf cm", 0.16279039),
        Pair<CTonneForceMetr, CKilogramForceCentiMetr>("tf m from kgf cm", 1.66e-5),
        Pair<CKilogramForceCentiMetr, CTonneForceMetr>("kgf cm from tf m", 166000),
        Pair<CKilogramForceCentiMetr, CKilogramForceMetr>("kgf cm from kgf m", 166),
        Pair<CKilogramForceCentiMetr, CGramForceMetr>("kgf cm from gf m", 0.166),
        Pair<CKilogramForceCentiMetr, CKiloNewtonMetr>("kgf cm from kN m", 16927.28913543361),
        Pair<CKilogramForceCentiMetr, CNewtonMetr>("kgf cm from N m", 16.927289135433607),
        Pair<CPascals, CKilogramForcePerCentiMeterSquare>("Pa from kgf/cm2", 162790.39),
        Pair<CAngleSeconds, CAngleRadian>("seconds from radians", 1.66 * 206264.806247),
        Pair<CCentiMetrCubic, CMetrCubic>("cm3 from m3", 1660000),
        Pair<CWatt, CHorsepower>("W from hp", 1.66 * 735.499),
        Pair<CSeconds, CHours>("s from h", 5976),
    };
    for (const PairCase& c : cases) {
        EXPECT_TRUE(cmnCommonFuncs::isEqual(c.made, c.expected))
            << c.pair << ": " << c.made << " vs " << c.expected;
        EXPECT_TRUE(IsSuccess(c.constructor())) << c.pair;
    }
}

TEST_F(FurtherUnitSelfTests, TheCubicCentimetreReadsBackItsIntSetting) {
    int number = 0;
    const auto message = Ask<CTestCentiMetrCubicSetter>(number);
    EXPECT_TRUE(IsSuccess(message));
    EXPECT_EQ(number, 66);
    EXPECT_EQ(message->GetText().str(), L"Корректная работа сеттера для типа int");
    CCentiMetrCubic volume;
    static_cast<CPhysicalQuantity&>(volume).Set(66);
    EXPECT_EQ(volume.AsInt(), 66);
}

TEST_F(FurtherUnitSelfTests, NamesOfTheLastFamilies) {
    EXPECT_EQ(CTestDeciMetreCubic().GetTestName().str(), L"DeciMetreCubic");
    EXPECT_TRUE((std::is_same_v<CTestDeciMetreCubic::Unit, CDeciMetrCubic>));
    EXPECT_EQ(CTestDeciMetreCubicConstructor().GetTestName().str(), L"DeciMetreCubic::Constructor");
    CKilogramForceCentiMetr torque;
    EXPECT_EQ(Ask<CTestNewtonMetrSetter>(torque)->GetText().str(),
              L"Не определено для типа CKilogramForceCentiMetr");
    EXPECT_EQ(Walk(*CreateVolumeRelatedTypeTest()).front(), L"CentiMetrCubic::Constructor");
    const auto torqueSuite = Walk(*CreateTorqueRelatedTypeTest());
    ASSERT_EQ(torqueSuite.size(), 54u);
    EXPECT_EQ(torqueSuite.front(), L"NewtonMetr::Constructor");
    EXPECT_EQ(torqueSuite.back(), L"KilogramForceCentiMetr::DebugInfo");
    // Overloads come in the order of the base: the newton metre first.
    EXPECT_EQ(CTestKilogramForceCentiMetrEqualOp().Hooks().front(), Hook::CNewtonMetr);
}

TEST_F(FurtherUnitSelfTests, TheOldKilogramForceCentimetreFactorFailsTheTorqueChecks) {
    const TempFolder drive;
    const ScopedEnv driveD("KEST_DRIVE_D", drive.Path().string());
    std::vector<selftest::NamedEntryPoint> torque;
    ASSERT_TRUE(selftest::SelectEntryPoints({L"Torque"}, torque));
    std::ostringstream log;
    EXPECT_EQ(selftest::RunEntryPoints(torque, log), 0) << log.str();
    // One kilogram-force centimetre taken as a hundred kilogram-force metres.
    SetConversionFactor<CNewtonMetr, CKilogramForceCentiMetr>(980.665);
    SetConversionFactor<CKiloNewtonMetr, CKilogramForceCentiMetr>(0.980665);
    SetConversionFactor<CGramForceMetr, CKilogramForceCentiMetr>(100000);
    SetConversionFactor<CKilogramForceMetr, CKilogramForceCentiMetr>(100);
    SetConversionFactor<CTonneForceMetr, CKilogramForceCentiMetr>(0.1);
    EXPECT_EQ(selftest::RunEntryPoints(torque, log), 1);
    CNewtonMetr partner;
    const auto message = TestConstructor<CKilogramForceCentiMetr>(partner, L"case");
    EXPECT_TRUE(IsError(message));
    EXPECT_EQ(message->GetText().str(), L"Ошибка конструктора для типа class kest::CNewtonMetr");
}

// A unit weight whose <= and >= are swapped.
class CSwappedKiloNewtonPerMetrCubic : public CKiloNewtonPerMetrCubic {
public:
    using CKiloNewtonPerMetrCubic::CKiloNewtonPerMetrCubic;
    bool operator<=(const CUnitWeight& other) const {
        return CKiloNewtonPerMetrCubic::operator>=(other);
    }
    bool operator>=(const CUnitWeight& other) const {
        return CKiloNewtonPerMetrCubic::operator<=(other);
    }
};

TEST_F(FurtherUnitSelfTests, SwappedNonStrictOrderingFails) {
    CNewtonPerMetrCubic partner;
    const std::pair<std::shared_ptr<CMessage>, const wchar_t*> cases[] = {
        {TestLessOrEqualOp<CSwappedKiloNewtonPerMetrCubic>(partner, L"swapped"),
         L"Ошибка оператора МЕНЬШЕ РАВНО для типа class kest::CNewtonPerMetrCubic"},
        {TestGreaterOrEqualOp<CSwappedKiloNewtonPerMetrCubic>(partner, L"swapped"),
         L"Ошибка оператора БОЛЬШЕ РАВНО для типа class kest::CNewtonPerMetrCubic"},
    };
    for (const auto& [message, text] : cases) {
        EXPECT_TRUE(IsError(message));
        EXPECT_EQ(message->GetText().str(), text);
    }
    EXPECT_TRUE(IsSuccess(TestLessOp<CSwappedKiloNewtonPerMetrCubic>(partner, L"swapped")));
}

}  // namespace
