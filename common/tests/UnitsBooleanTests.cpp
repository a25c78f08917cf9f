#include <gtest/gtest.h>

#include <memory>

#include "UnitsTestSupport.h"
#include "common/units/Units.h"

namespace {

using namespace kest;
using unitstest::ErrorOf;

bool TruthOf(const std::shared_ptr<CParameter>& value) {
    const auto* boolean = dynamic_cast<const CBoolean*>(value.get());
    EXPECT_NE(boolean, nullptr);
    return boolean != nullptr && boolean->Get();
}

TEST(UnitsBoolean, IntegersSetItByBeingNonZero) {
    CBoolean value;
    EXPECT_FALSE(value.Get());
    for (const auto& [number, expected] : {std::pair{-1, true}, {2, true}, {0, false}}) {
        value.SetIntParam(number);
        EXPECT_EQ(value.Get(), expected) << number;
    }
    value.SetUserParam(std::make_unique<CInteger>(7).get());
    EXPECT_TRUE(value.Get());
    value.SetUserParam(std::make_unique<CBoolean>(false).get());
    EXPECT_FALSE(value.Get());
}

TEST(UnitsBoolean, AdditionIsOrAndMultiplicationIsAnd) {
    const CBoolean yes(true);
    const CBoolean no(false);
    const CInteger five(5);
    const CInteger zero(0);
    EXPECT_TRUE(TruthOf(yes.Addition(&no)));
    EXPECT_FALSE(TruthOf(yes.Multiplication(&no)));
    EXPECT_TRUE(TruthOf(no.Addition(&five)));
    EXPECT_FALSE(TruthOf(yes.Multiplication(&zero)));
    EXPECT_TRUE(yes.Get());
    EXPECT_FALSE(no.Get());
}

TEST(UnitsBoolean, EqualityCountsIntegersAsTruths) {
    const CBoolean yes(true);
    const CInteger seven(7);
    const CInteger zero(0);
    EXPECT_TRUE(yes.Equal(&seven));
    EXPECT_FALSE(yes.Equal(&zero));
    EXPECT_TRUE(yes.NotEqual(&zero));
    EXPECT_FALSE(yes.NotEqual(std::make_unique<CBoolean>(true).get()));
}

TEST(UnitsBoolean, HasNoNumberOrTextReadings) {
    CBoolean value(true);
    EXPECT_EQ(ErrorOf([&] { value.GetIntParam(); }), L"CBooleanOpFactory::GetIntOp - undifined!");
    EXPECT_EQ(ErrorOf([&] { value.GetRealParam(); }), L"CBooleanOpFactory::GetRealOp - undifined!");
    EXPECT_EQ(ErrorOf([&] { value.GetStrParam(); }), L"CBooleanOpFactory::GetStrOp - undifined!");
    EXPECT_EQ(ErrorOf([&] { value.SetRealParam(1.0); }),
              L"CBooleanOpFactory::SetRealOp - undifined!");
    EXPECT_EQ(ErrorOf([&] { value.SetStrParam(L"1"); }),
              L"CBooleanOpFactory::SetStrOp - undifined!");
    EXPECT_TRUE(value.GetNameParam().IsEmpty());
    EXPECT_TRUE(value.Get());
}

TEST(UnitsBoolean, SettingFromARealFailsAndKeepsTheValue) {
    CBoolean value(true);
    const CReal real(0.0);
    EXPECT_EQ(ErrorOf([&] { value.SetUserParam(&real); }),
              unitstest::UndefinedText(L"CBoolean", L"CBooleanSetParamOp", L"CReal"));
    EXPECT_TRUE(value.Get());
}

TEST(UnitsBoolean, ACloneIsIndependent) {
    const CBoolean original(true);
    const std::shared_ptr<CParameter> clone = original.Clone();
    clone->SetIntParam(0);
    EXPECT_FALSE(TruthOf(clone));
    EXPECT_TRUE(original.Get());
}

}  // namespace
