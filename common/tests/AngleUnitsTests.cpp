#include <gtest/gtest.h>

#include <memory>

#include "common/text/AngleUnits.h"
#include "common/text/MathDefs.h"

namespace {

using namespace kest;
using cmnMathDefs::pi;

TEST(AngleUnits, ConvertThroughRadians) {
    CRadian radian;
    radian = CDegree(180);
    EXPECT_EQ(static_cast<double>(radian), pi);
    const CTurn turn(radian);
    EXPECT_EQ(static_cast<double>(turn), 0.5);
    const CGradian gradian(radian);
    EXPECT_DOUBLE_EQ(static_cast<double>(gradian), 200);
    const CDegree back(gradian);
    EXPECT_DOUBLE_EQ(static_cast<double>(back), 180);
    EXPECT_DOUBLE_EQ(static_cast<double>(CRadian(CTurn(0.25))), pi / 2);
}

TEST(AngleUnits, ArithmeticKeepsTheLeftUnit) {
    const CDegree sum = CDegree(30) + CRadian(pi / 6);
    EXPECT_NEAR(static_cast<double>(sum), 60, 1e-12);
    const CRadian difference = CRadian(pi) - CDegree(90);
    EXPECT_NEAR(static_cast<double>(difference), pi / 2, 1e-15);
    const CDegree product = CDegree(90) * CDegree(2);
    EXPECT_NEAR(static_cast<double>(product), (pi / 2) * (2 * pi / 180) * 180 / pi, 1e-12);
    EXPECT_NEAR(static_cast<double>(product), 3.1416, 1e-4);
    const CTurn quotient = CTurn(0.5) / CRadian(2);
    EXPECT_NEAR(static_cast<double>(quotient), (pi / 2) / (2 * pi), 1e-15);
}

TEST(AngleUnits, SharedPointersAndSelfAssignment) {
    const std::shared_ptr<CAngleUnit> none;
    EXPECT_EQ(static_cast<double>(CDegree(none)), 0);
    const std::shared_ptr<CAngleUnit> halfTurn = std::make_shared<CTurn>(0.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(CDegree(halfTurn)), 180);

    CDegree degree(12.345);
    degree = none;
    EXPECT_EQ(static_cast<double>(degree), 0);
    degree = halfTurn;
    EXPECT_DOUBLE_EQ(static_cast<double>(degree), 180);

    degree = 12.345;
    CDegree& self = degree;
    degree = self;
    EXPECT_EQ(static_cast<double>(degree), 12.345);
    const CAngleUnit& asBase = degree;
    degree = asBase;
    EXPECT_EQ(static_cast<double>(degree), 12.345);
}

TEST(AngleUnits, CloneKeepsClassAndValue) {
    const CGradian gradian(50);
    const std::unique_ptr<CAngleUnit> clone(gradian.Clone());
    ASSERT_NE(dynamic_cast<CGradian*>(clone.get()), nullptr);
    EXPECT_EQ(static_cast<double>(*dynamic_cast<CGradian*>(clone.get())), 50);
    EXPECT_EQ(clone->ToString().str(), L"50.00");
}

TEST(AngleUnits, SymbolsAndText) {
    EXPECT_STREQ(CRadian().GetSymbol(), L"rad");
    EXPECT_STREQ(CDegree().GetSymbol(), L"deg");
    EXPECT_STREQ(CTurn().GetSymbol(), L"tr");
    EXPECT_STREQ(CGradian().GetSymbol(), L"gon");
    EXPECT_STREQ(CDegree::sSymbol, L"deg");

    EXPECT_EQ(CDegree(45.678).ToString().str(), L"45.68");
    EXPECT_EQ(CDegree(0.125).ToString().str(), L"0.12");
    EXPECT_EQ(CRadian(-1.005).ToString().str(), L"-1.00");

    CDegree degree;
    degree.FromString(L" 12.5deg");
    EXPECT_EQ(static_cast<double>(degree), 12.5);
    degree.FromString(L"12,5");
    EXPECT_EQ(static_cast<double>(degree), 12);
    degree.FromString(L"abc");
    EXPECT_EQ(static_cast<double>(degree), 0);
    degree.FromString(nullptr);
    EXPECT_EQ(static_cast<double>(degree), 0);
}

}  // namespace
