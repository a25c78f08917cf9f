/*
 * Checks the defaults of a soil layer and the ordering that a set of layers rests on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "converters/startui/soil/SoilLevel.h"

namespace {

using start::SoilLevel;

TEST(SoilLevel, ADefaultLayerIsBackfillAtZero) {
    const SoilLevel layer;
    EXPECT_EQ(layer.GetLevel(), 0.0);
    EXPECT_TRUE(layer.GetName().IsEmpty());
    EXPECT_TRUE(layer.GetCode().IsEmpty());
    EXPECT_EQ(layer.GetPurpose(), CString(L"Засыпка"));
}

// Only the level decides identity: a second layer at 2.0 is refused although its name, code and
// purpose differ, and "b" stays.
TEST(SoilLevel, TheSetHoldsOneLayerPerLevelInLevelOrder) {
    start::SoilLevels levels;
    levels.insert(SoilLevel(2.0, L"b", L"2", L"Засыпка"));
    levels.insert(SoilLevel(1.0, L"a", L"1", L"Основание"));
    EXPECT_FALSE(levels.insert(SoilLevel(2.0, L"c", L"3", L"Основание")).second);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels.begin()->GetPurpose(), CString(L"Основание"));
    EXPECT_EQ(levels.rbegin()->GetName(), CString(L"b"));
}

// Neither side is less than the other, so a set would take such a layer as equal to each of these
// levels.
TEST(SoilLevel, ALevelThatIsNoNumberIsNeverLess) {
    const SoilLevel nan(std::numeric_limits<double>::quiet_NaN(), L"", L"", L"");
    const double levels[] = {-1.0, 0.0, 5.0, std::numeric_limits<double>::infinity()};
    for (const double level : levels) {
        const SoilLevel other(level, L"", L"", L"");
        EXPECT_FALSE(nan < other) << level;
        EXPECT_FALSE(other < nan) << level;
    }
}

}  // namespace
