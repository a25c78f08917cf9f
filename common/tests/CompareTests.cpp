#include <gtest/gtest.h>

#include "common/system/TemporaryBoolTrueSetter.h"
#include "common/text/Compare.h"

namespace {

using namespace cmnCommonFuncs;

TEST(Compare, ZeroHasStrictBounds) {
    EXPECT_FALSE(isZero(1e-6));
    EXPECT_FALSE(isZero(-1e-6));
    EXPECT_TRUE(isZero(9.9e-7));
    EXPECT_TRUE(isZero(-9.9e-7));
    EXPECT_TRUE(isZero(-0.0));
}

struct OrderCase {
    double a;
    double b;
    bool equal;
    bool greater;
    bool less;
    bool greaterOrEqual;
    bool lessOrEqual;
};

TEST(Compare, OrderFamilyAgreesOnEquality) {
    const OrderCase cases[] = {
        {1.0, 1.0000005, true, false, false, true, true},
        {1.0000005, 1.0, true, false, false, true, true},
        {1.0, 1.0000011, false, false, true, false, true},
        {1.0, 1.000001, true, false, false, true, true},  // 1 - 1.000001 rounds inside the bound
        {1.000002, 1.0, false, true, false, true, false},
        {-3.0, -2.0, false, false, true, false, true},
        {0.0, -0.0, true, false, false, true, true},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(isEqual(c.a, c.b), c.equal);
        EXPECT_EQ(isGreater(c.a, c.b), c.greater);
        EXPECT_EQ(isLess(c.a, c.b), c.less);
        EXPECT_EQ(isGreaterOrEqual(c.a, c.b), c.greaterOrEqual);
        EXPECT_EQ(isLessOrEqual(c.a, c.b), c.lessOrEqual);
    }
}

TEST(Compare, IntervalEndsInEitherOrder) {
    EXPECT_TRUE(isOnInterval(5, 1, 3));
    EXPECT_TRUE(isOnInterval(1, 5, 3));
    EXPECT_TRUE(isOnInterval(1, 5, 1.0000001));
    EXPECT_TRUE(isOnInterval(1, 5, 0.9999995));
    EXPECT_TRUE(isOnInterval(1, 5, 5.0000009));
    EXPECT_FALSE(isOnInterval(1, 5, 6));
    EXPECT_FALSE(isOnInterval(1, 5, 0.999998));
    EXPECT_TRUE(isOnInterval(2, 2, 2.0000001));
}

TEST(Compare, CallerTolerance) {
    EXPECT_TRUE(EqualReal(1.0, 1.05, 0.1));
    EXPECT_FALSE(EqualReal(1.0, 1.5, 0.5));  // strictly less than the tolerance
    EXPECT_TRUE(EqualLessReal(1.0, 3.0, 0.1));
    EXPECT_TRUE(EqualLessReal(3.05, 3.0, 0.1));
    EXPECT_FALSE(EqualLessReal(3.2, 3.0, 0.1));
    EXPECT_TRUE(EqualMoreReal(3.0, 1.0, 0.1));
    EXPECT_TRUE(EqualMoreReal(2.95, 3.0, 0.1));
    EXPECT_FALSE(EqualMoreReal(2.8, 3.0, 0.1));
}

TEST(TemporaryBoolTrueSetter, ClearsTheFlagWhateverItHeld) {
    bool flag = true;
    {
        CTemporaryBoolTrueSetter setter(flag);
        EXPECT_TRUE(flag);
    }
    EXPECT_FALSE(flag);
    {
        CTemporaryBoolTrueSetter setter(flag);
        EXPECT_TRUE(flag);
    }
    EXPECT_FALSE(flag);
}

}  // namespace
