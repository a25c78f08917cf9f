#include <gtest/gtest.h>

#include <memory>

#include "UnitsTestSupport.h"
#include "common/units/Units.h"
#include "platform/testing/TableRow.h"

namespace {

using namespace kest;
using unitstest::ErrorOf;

TEST(UnitsStr, ReadsItsTextAsNumbers) {
    struct Case {
        const wchar_t* text;
        int integer;
        double real;
    };
    const Case cases[] = {
        {L"", 0, 0.0}, {L"12,5", 12, 12.5}, {L"3abc", 3, 3.0}, {L"2.500000", 2, 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        const CStr value(c.text);
        EXPECT_EQ(value.GetIntParam(), c.integer);
        EXPECT_EQ(value.GetRealParam(), c.real);
        EXPECT_EQ(value.GetStrParam().str(), c.text);
        EXPECT_TRUE(value.GetNameParam().IsEmpty());
    }
}

TEST(UnitsStr, NumbersBecomeTheirTexts) {
    CStr value;
    value.SetIntParam(-7);
    EXPECT_EQ(value.Get().str(), L"-7");
    value.SetRealParam(2.5);
    EXPECT_EQ(value.Get().str(), L"2.500000");
    value.SetUserParam(std::make_unique<CReal>(0.25).get());
    EXPECT_EQ(value.Get().str(), L"0.250000");
    value.SetUserParam(std::make_unique<CInteger>(12).get());
    EXPECT_EQ(value.Get().str(), L"12");
    value.SetUserParam(std::make_unique<CStr>(L"abc").get());
    EXPECT_EQ(value.Get().str(), L"abc");
}

TEST(UnitsStr, AdditionConcatenates) {
    const CStr left(L"ab");
    const CStr right(L"cd");
    const std::shared_ptr<CParameter> sum = left.Addition(&right);
    ASSERT_NE(dynamic_cast<const CStr*>(sum.get()), nullptr);
    EXPECT_EQ(sum->GetStrParam().str(), L"abcd");
    EXPECT_EQ(left.Get().str(), L"ab");
    EXPECT_EQ(right.Get().str(), L"cd");
}

TEST(UnitsStr, ComparesCharacterCodesExactly) {
    struct Case {
        const wchar_t* left;
        const wchar_t* right;
        bool less;
    };
    const Case cases[] = {{L"ABC", L"abc", true},
                          {L"ab", L"abc", true},
                          {L"10", L"9", true},
                          {L"", L"a", true},
                          {L"abc", L"ABC", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        const CStr left(c.left);
        const CStr right(c.right);
        EXPECT_EQ(left.Less(&right), c.less);
        EXPECT_EQ(left.GreaterEqual(&right), !c.less);
        EXPECT_FALSE(left.Equal(&right));
        EXPECT_TRUE(left.NotEqual(&right));
    }
    const CStr same(L"abc");
    EXPECT_TRUE(same.Equal(std::make_unique<CStr>(L"abc").get()));
    EXPECT_TRUE(same.LessEqual(std::make_unique<CStr>(L"abc").get()));
}

TEST(UnitsStr, TextsHaveNoOtherArithmetic) {
    const CStr text(L"5");
    EXPECT_EQ(ErrorOf([&] { text.Subtraction(&text); }),
              unitstest::UndefinedText(L"CStr", L"CStrSubtractionOp", L"CStr"));
    EXPECT_EQ(ErrorOf([&] { text.Addition(std::make_unique<CReal>(1.0).get()); }),
              unitstest::UndefinedText(L"CStr", L"CStrAdditionOp", L"CReal"));
    EXPECT_EQ(ErrorOf([&] { text.Equal(std::make_unique<CInteger>(5).get()); }),
              unitstest::UndefinedText(L"CStr", L"CStrEqualOp", L"CInteger"));
}

TEST(UnitsStr, AssignmentCopiesTheTextOnly) {
    const CStr source(L"x");
    CStr target(L"y");
    target = source;
    target.SetStrParam(L"z");
    EXPECT_EQ(source.Get().str(), L"x");
    EXPECT_EQ(target.Get().str(), L"z");
}

}  // namespace
