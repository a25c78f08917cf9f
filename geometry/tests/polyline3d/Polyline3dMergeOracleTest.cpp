// Merging height profiles checked against a direct evaluation: random profiles (with vertical
// steps) are sampled at many stations, and the merged profile must give there the highest of
// the covering profiles (upper rule) or the first covering one (priority rule).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3dMerge.h"

namespace kest::geometry {
namespace {

using Marks = std::vector<DistMark>;

const CSegmentLine2d kPlan({{0, 0}, {100, 0}});

// The height of a profile at x, where x is no mark's distance; none when x lies outside it.
std::optional<double> HeightAt(const Marks& profile, double x) {
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const DistMark& a = profile[i];
        const DistMark& b = profile[i + 1];
        if (a.dist < x && x < b.dist)
            return a.value + (b.value - a.value) * (x - a.dist) / (b.dist - a.dist);
    }
    return std::nullopt;
}

// Marks on a half-metre grid, ascending, with now and then two at one distance (a step).
Marks RandomProfile(std::mt19937& random) {
    std::uniform_int_distribution<int> count(0, 7), place(0, 200), height(-20, 20);
    std::vector<int> places(static_cast<std::size_t>(count(random)));
    for (int& p : places) p = place(random);
    std::sort(places.begin(), places.end());
    Marks profile;
    for (const int p : places) {
        const std::size_t n = profile.size();
        if (n >= 2 && profile[n - 1].dist == p / 2.0 && profile[n - 2].dist == p / 2.0) continue;
        profile.emplace_back(p / 2.0, height(random) / 2.0);
    }
    return profile;
}

struct Expected {
    std::optional<double> upper;
    std::optional<double> priority;
};

Expected Direct(const std::vector<Marks>& profiles, double x) {
    Expected e;
    for (const Marks& profile : profiles) {
        const std::optional<double> h = HeightAt(profile, x);
        if (!h) continue;
        if (!e.priority) e.priority = h;
        if (!e.upper || *h > *e.upper) e.upper = h;
    }
    return e;
}

TEST(Polyline3dMergeOracle, MergedProfilesMatchTheDirectEvaluationAtEveryStation) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> profileCount(2, 4);
    int compared = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<Marks> profiles(static_cast<std::size_t>(profileCount(random)));
        for (Marks& profile : profiles) profile = RandomProfile(random);
        SCOPED_TRACE(round);
        CPolyline3d upper, priority;
        ASSERT_TRUE(JoinDistMarkUpper(profiles, kPlan, upper));
        ASSERT_TRUE(JoinDistMarkByProirity(profiles, kPlan, priority));
        const Marks& upperMarks = upper.GetDistMarkVec();
        const Marks& priorityMarks = priority.GetDistMarkVec();
        ASSERT_TRUE(
            std::is_sorted(upperMarks.begin(), upperMarks.end(),
                           [](const DistMark& a, const DistMark& b) { return a.dist < b.dist; }));
        // Stations off the half-metre grid, so that none falls on a mark of a profile.
        for (double x = 0.123; x < 100; x += 0.25) {
            const Expected e = Direct(profiles, x);
            if (!e.upper) continue;
            const std::optional<double> mergedUpper = HeightAt(upperMarks, x);
            const std::optional<double> mergedPriority = HeightAt(priorityMarks, x);
            ASSERT_TRUE(mergedUpper && mergedPriority) << "station " << x;
            EXPECT_NEAR(*mergedUpper, *e.upper, 1e-9) << "station " << x;
            EXPECT_NEAR(*mergedPriority, *e.priority, 1e-9) << "station " << x;
            ++compared;
        }
    }
    EXPECT_GT(compared, 10000);
}

}  // namespace
}  // namespace kest::geometry
