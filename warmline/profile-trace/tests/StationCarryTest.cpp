#include <gtest/gtest.h>

#include <vector>

#include "warmline/profile-trace/StationCarry.h"

namespace {

using wl::profile::CStationCarry;

// An old path of legs 10, 20 and 30 (vertices at 0, 10, 30 and 60).
const std::vector<double> kLegs{10, 20, 30};

TEST(StationCarry, EachLegKeepsItsShareOfWhatLiesOnIt) {
    // The second vertex moved on by 5 and the route ends 10 later: the legs are 15, 15 and 40.
    const CStationCarry carry(kLegs, {0, 15, 30, 70});
    ASSERT_TRUE(carry.Moves());
    const struct {
        double from, to;
    } cases[] = {
        {0, 0},           {5, 7.5}, {10, 15},  // the first leg stretched to 15
        {20, 22.5},       {30, 30},            // the second shortened to 15
        {45, 50},         {60, 70},            // the third stretched to 40
        {66, 78},                              // past the end, the last leg carried on
        {10.0000004, 15},                      // a rounding off a vertex lands on it
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(carry(c.from), c.to) << c.from;
}

TEST(StationCarry, ALegWhoseEndsStayedKeepsItsStationsExactly) {
    const CStationCarry carry(kLegs, {0, 10, 30, 45});
    ASSERT_TRUE(carry.Moves());
    for (const double station : {0.1, 3.3, 9.7, 10.2, 29.9}) EXPECT_EQ(carry(station), station);
    EXPECT_DOUBLE_EQ(carry(45), 37.5);
}

TEST(StationCarry, ARouteOfThePathsLengthOrOfOtherVerticesMovesNothing) {
    const std::vector<std::vector<double>> routes{
        {0, 12, 30, 60},         // a vertex moved along the route: the old pipe still reaches
        {0, 10, 30, 60 + 5e-7},  // its end, within a rounding
        {0, 10, 70},             // a vertex fewer
        {0, 10, 30, 40, 70},     // one more
        {},
    };
    for (const auto& route : routes) {
        const CStationCarry carry(kLegs, route);
        EXPECT_FALSE(carry.Moves()) << route.size();
        for (const double station : {0.0, 7.0, 33.3, 60.0}) EXPECT_EQ(carry(station), station);
    }
    EXPECT_FALSE(CStationCarry({}, {0}).Moves());
}

}  // namespace
