// The crossings of many profiles found at once against crossing every pair on its own: random
// profiles on a coarse lattice (so that segments touch, overlap and share ends), some that turn
// back along the line, stand upright, zigzag, or have heights or distances that are not numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/imp/ProfileCrossingSearch.h"

namespace kest::geometry {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

CommonLineProfile RandomProfile(std::mt19937& random) {
    std::uniform_int_distribution<int> start(0, 80), step(0, 6), height(-8, 8), count(2, 40),
        kind(0, 9);
    const int shape = kind(random);
    CommonLineProfile profile;
    double distance = start(random) * 0.5;
    for (int i = count(random); i > 0; --i) {
        double y = height(random) * 0.25;
        if (shape == 0 && i % 7 == 0) y = kNaN;
        profile.points.emplace_back(shape == 1 && i % 9 == 0 ? kNaN : distance, y);
        const double ahead = step(random) * 0.5;
        // Turning back now and then, or going back and forth at every vertex.
        const bool back = (shape == 2 && i % 5 < 2) || (shape == 3 && i % 2 == 0);
        distance += back ? -ahead : ahead;
    }
    profile.low = std::numeric_limits<double>::infinity();
    profile.high = -profile.low;
    for (const CPoint2d& p : profile.points) {
        if (std::isnan(p.x)) continue;
        profile.low = std::min(profile.low, p.x);
        profile.high = std::max(profile.high, p.x);
    }
    return profile;
}

TEST(ProfileCrossingSearch, FindsWhatCrossingEveryPairFinds) {
    const CSegmentLine2d line({{-100, 0}, {200, 0}});
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::vector<CommonLineProfile> profiles;
        for (int i = 0; i < 60; ++i) profiles.push_back(RandomProfile(random));
        std::vector<const CommonLineProfile*> present;
        for (const CommonLineProfile& p : profiles) present.push_back(&p);
        present[7] = nullptr;

        std::vector<IntersectionPair> expected;
        for (std::size_t a = 0; a < present.size(); ++a) {
            for (std::size_t b = a + 1; b < present.size(); ++b) {
                if (present[a] == nullptr || present[b] == nullptr) continue;
                IntersectionPair pair{
                    static_cast<std::int32_t>(a), static_cast<std::int32_t>(b), {}};
                CrossCommonLineProfiles(*present[a], *present[b], line, pair.points);
                if (!pair.points.empty()) expected.push_back(std::move(pair));
            }
        }
        const std::vector<IntersectionPair> found = CrossAllCommonLineProfiles(present, line);
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].first, expected[i].first);
            EXPECT_EQ(found[i].second, expected[i].second);
            ASSERT_EQ(found[i].points.size(), expected[i].points.size()) << i;
            for (std::size_t k = 0; k < found[i].points.size(); ++k)
                EXPECT_TRUE(found[i].points[k] == expected[i].points[k]) << i << " " << k;
        }
        EXPECT_GT(found.size(), 100U);
    }
}

}  // namespace
}  // namespace kest::geometry
