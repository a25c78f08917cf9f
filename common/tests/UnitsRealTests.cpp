#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "UnitsTestSupport.h"
#include "common/units/Units.h"
#include "platform/testing/TableRow.h"

namespace {

using namespace kest;
using unitstest::ErrorOf;

double RealOf(const std::shared_ptr<CParameter>& value) {
    const auto* real = dynamic_cast<const CReal*>(value.get());
    EXPECT_NE(real, nullptr) << "not a Real";
    return real != nullptr ? real->Get() : 0.0;
}

TEST(UnitsReal, DefaultReadings) {
    const CReal value;
    EXPECT_EQ(value.GetRealParam(), 0.0);
    EXPECT_EQ(value.GetStrParam().str(), L"0.000000");
    EXPECT_EQ(value.GetIntParam(), 0);
    EXPECT_TRUE(value.GetNameParam().IsEmpty());
}

TEST(UnitsReal, TextIsSixDecimalsWithAPoint) {
    struct Case {
        double value;
        const wchar_t* text;
    };
    const Case cases[] = {
        {2.5, L"2.500000"}, {-0.1, L"-0.100000"}, {1e-7, L"0.000000"}, {1234.5, L"1234.500000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        EXPECT_EQ(CReal(c.value).GetStrParam().str(), c.text);
    }
}

TEST(UnitsReal, TextsAreReadWithACommaOrAPoint) {
    struct Case {
        const wchar_t* text;
        double expected;
    };
    const Case cases[] = {{L"12,5", 12.5},     {L"3.25\t", 3.25},      {L"7 m", 7.0},
                          {L"1,234.5", 1.234}, {L"abc", 0.0},          {L"", 0.0},
                          {L"1,5", 1.5},       {L" -2.5e3 ", -2500.0}, {L"x1", 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        CReal value(9.0);
        value.SetStrParam(c.text);
        EXPECT_EQ(value.Get(), c.expected);
        value.SetUserParam(std::make_unique<CStr>(c.text).get());
        EXPECT_EQ(value.Get(), c.expected);
    }
}

TEST(UnitsReal, IntegerReadingTruncates) {
    const int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(CReal(-2.9).GetIntParam(), -2);
    EXPECT_EQ(CReal(2.9).GetIntParam(), 2);
    EXPECT_EQ(CReal(3.0e10).GetIntParam(), kMin);
    EXPECT_EQ(CReal(std::nan("")).GetIntParam(), kMin);
}

TEST(UnitsReal, ArithmeticFollowsIeee) {
    const CReal sevenAndAHalf(7.5);
    EXPECT_EQ(RealOf(sevenAndAHalf.Subtraction(std::make_unique<CInteger>(2).get())), 5.5);
    EXPECT_EQ(RealOf(CReal(1.0).Division(std::make_unique<CInteger>(0).get())),
              std::numeric_limits<double>::infinity());
    const std::shared_ptr<CParameter> nan = CReal(0.0).Division(std::make_unique<CReal>(0.0).get());
    EXPECT_TRUE(std::isnan(RealOf(nan)));
    EXPECT_FALSE(nan->Equal(nan.get()));
    EXPECT_TRUE(nan->NotEqual(nan.get()));
    EXPECT_EQ(sevenAndAHalf.Get(), 7.5);
}

TEST(UnitsReal, ComparesWithoutTolerance) {
    const std::shared_ptr<CParameter> sum = CReal(0.1).Addition(std::make_unique<CReal>(0.2).get());
    EXPECT_FALSE(sum->Equal(std::make_unique<CReal>(0.3).get()));
    EXPECT_TRUE(CReal(2.0).Equal(std::make_unique<CInteger>(2).get()));
    EXPECT_TRUE(CReal(2.5).Greater(std::make_unique<CInteger>(2).get()));
    EXPECT_TRUE(CReal(2.5).LessEqual(std::make_unique<CReal>(2.5).get()));
}

TEST(UnitsReal, CopyCloneAndAssignmentAreIndependent) {
    const CReal source(1.5);
    CReal copy(source);
    copy.SetRealParam(2.0);
    EXPECT_EQ(source.Get(), 1.5);
    const std::shared_ptr<CParameter> clone = source.Clone();
    EXPECT_NE(clone.get(), &source);
    EXPECT_EQ(clone->GetRealParam(), 1.5);
    CReal target;
    target = source;
    target.SetRealParam(4.0);
    EXPECT_EQ(source.Get(), 1.5);
}

TEST(UnitsReal, ALengthOrAStringOperandNamesTheRealSide) {
    const CMetr metre;
    const CStr text(L"1");
    EXPECT_EQ(ErrorOf([&] { CReal(1.0).Multiplication(&metre); }),
              unitstest::UndefinedText(L"CReal", L"CRealMultiplicationOp", L"CLenght"));
    EXPECT_EQ(ErrorOf([&] { CReal(1.0).Addition(&text); }),
              unitstest::UndefinedText(L"CReal", L"CRealAdditionOp", L"CStr"));
}

}  // namespace
