/*
 * Checks how CAgentProp reads a figure for a temperature out of its rows: between two rows, beyond
 * either end, and with one row, no rows or rows of equal temperature. DensityRows derives the
 * other two columns from the density, so one expected density also checks heat capacity and
 * viscosity. The last test covers the id, name and rows taken from a template.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "model/base/AgentProp.h"

using namespace wl::BaseModel;

namespace {

AgentPropRows DensityRows(std::initializer_list<std::pair<double, double>> points) {
    AgentPropRows rows;
    for (const auto& [t, g] : points) rows.push_back({t, g, 2 * g, g / 1000});
    return rows;
}

struct DensityCase {
    double temperature;
    double density;
};

void PrintTo(const DensityCase& c, std::ostream* out) { *out << c.temperature << " C"; }

class ThreeRowDensity : public testing::TestWithParam<DensityCase> {};

// At 50 degrees, halfway from 1000 to 960, the density is 980. At -50 the first interval's slope
// of -0.4 per degree is carried on backwards: 1000 + 50 * 0.4 = 1020.
TEST_P(ThreeRowDensity, IsReadAlongTheRows) {
    const CAgentProp prop(L"Вода", DensityRows({{0, 1000}, {100, 960}, {200, 860}}));
    EXPECT_DOUBLE_EQ(prop.GetDensity(GetParam().temperature), GetParam().density);
    EXPECT_DOUBLE_EQ(prop.GetHeatCapacity(GetParam().temperature), 2 * GetParam().density);
    // Interpolated thousandths may differ in the last bits from the divided density, hence a
    // tolerance.
    EXPECT_NEAR(prop.GetDynamicViscosity(GetParam().temperature), GetParam().density / 1000, 1e-12);
}

// Above the last row the table goes on along its last interval, as below the
// first: 250 degrees give 810, not a density of 0.
INSTANTIATE_TEST_SUITE_P(Temperatures, ThreeRowDensity,
                         testing::Values(DensityCase{50, 980}, DensityCase{0, 1000},
                                         DensityCase{-50, 1020}, DensityCase{150, 910},
                                         DensityCase{200, 860}, DensityCase{250, 810}));

TEST(AgentPropDensity, OfTwoRows) {
    const CAgentProp prop(L"Вода", DensityRows({{0, 1000}, {100, 960}}));
    EXPECT_DOUBLE_EQ(prop.GetDensity(0), 1000);
    EXPECT_DOUBLE_EQ(prop.GetDensity(100), 960);
    EXPECT_DOUBLE_EQ(prop.GetDensity(25), 990);
}

TEST(AgentPropDensity, OfOneRowHoldsAtEveryTemperature) {
    const CAgentProp prop(L"Вода", DensityRows({{20, 998}}));
    EXPECT_DOUBLE_EQ(prop.GetDensity(20), 998);
    EXPECT_DOUBLE_EQ(prop.GetDensity(21), 998);
}

// A table without rows and a temperature that is not a number both give 0 instead of NaN or a read
// outside the rows.
TEST(AgentPropDensity, OfNothingIsZero) {
    EXPECT_EQ(CAgentProp(L"", {}).GetDensity(20), 0);
    const CAgentProp prop(L"Вода", DensityRows({{0, 1000}, {100, 960}}));
    EXPECT_EQ(prop.GetDensity(std::nan("")), 0);
}

// Intervals of no width cannot be interpolated. Below 50 the second row of the first interval
// answers (980), above it the second row of the last one (970).
TEST(AgentPropDensity, OfRowsOfOneTemperatureIsNoDivisionByZero) {
    const CAgentProp prop(L"Вода", DensityRows({{50, 990}, {50, 980}, {50, 970}}));
    EXPECT_DOUBLE_EQ(prop.GetDensity(10), 980);
    EXPECT_DOUBLE_EQ(prop.GetDensity(90), 970);
}

TEST(AgentProp, FromATemplateKeepsNameAndRows) {
    const AgentPropTemplate water{L"Вода", DensityRows({{0, 1000}})};
    const CAgentProp prop(water, 77);
    EXPECT_EQ(prop.GetId(), 77);
    EXPECT_EQ(prop.GetName(), L"Вода");
    EXPECT_EQ(prop.GetAgentProp(), water.second);
    const CAgentProp copy(prop);
    EXPECT_EQ(copy, prop);
}

}  // namespace
