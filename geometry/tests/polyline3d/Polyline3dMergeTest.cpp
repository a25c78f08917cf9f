// Merging height profiles along one plan line: upper envelope and list priority.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3dMerge.h"

namespace kest::geometry {
namespace {

// The plan runs along x from 0 to 100, so a mark's distance is also its x, and the marks expected
// below can be worked out by hand.
const CSegmentLine2d kPlan({{0, 0}, {100, 0}});
using Marks = std::vector<DistMark>;

// Both expected lists belong to the same `profiles`; their order matters, since the priority rule
// prefers an earlier profile.
struct Case {
    std::string name;
    std::vector<Marks> profiles;
    Marks upper;
    Marks priority;
};

// In "crossing once" the heights x/10 and 10 - x/10 meet at x = 50, height 5. The upper rule
// changes profile there. The priority rule stays on the first profile, yet still gets a mark at
// 50. Likewise, in the last case the ends of the second profile leave marks at 20 and 80 on the
// first one, at its height 0. A lone profile comes back untouched, even with its distances
// descending from 60 to 40.
const std::vector<Case> kCases = {
    {"one profile, kept as given",
     {{{0, 1}, {60, 2}, {40, 3}}},
     {{0, 1}, {60, 2}, {40, 3}},
     {{0, 1}, {60, 2}, {40, 3}}},
    {"crossing once",
     {{{0, 0}, {100, 10}}, {{0, 10}, {100, 0}}},
     {{0, 10}, {50, 5}, {100, 10}},
     {{0, 0}, {50, 5}, {100, 10}}},
    {"disjoint with a gap",
     {{{0, 1}, {30, 2}}, {{60, 5}, {100, 6}}},
     {{0, 1}, {30, 2}, {60, 5}, {100, 6}},
     {{0, 1}, {30, 2}, {60, 5}, {100, 6}}},
    {"vertical step where one ends and the next begins",
     {{{0, 1}, {50, 1}}, {{50, 4}, {100, 4}}},
     {{0, 1}, {50, 1}, {50, 4}, {100, 4}},
     {{0, 1}, {50, 1}, {50, 4}, {100, 4}}},
    {"equal over a stretch keeps the earlier",
     {{{0, 2}, {50, 2}, {100, 0}}, {{0, 2}, {50, 2}, {100, 5}}},
     {{0, 2}, {50, 2}, {100, 5}},
     {{0, 2}, {50, 2}, {100, 0}}},
    {"an empty profile contributes nothing",
     {{}, {{0, 1}, {100, 3}}},
     {{0, 1}, {100, 3}},
     {{0, 1}, {100, 3}}},
    {"a step inside one profile goes on from its last mark",
     {{{0, 0}, {50, 0}, {50, 10}, {100, 10}}, {{0, -5}, {100, -5}}},
     {{0, 0}, {50, 0}, {50, 10}, {100, 10}},
     {{0, 0}, {50, 0}, {50, 10}, {100, 10}}},
    {"a step down inside one profile lets the lower profile through",
     {{{0, 10}, {50, 10}, {50, 0}, {100, 0}}, {{0, 5}, {100, 5}}},
     {{0, 10}, {50, 10}, {50, 5}, {100, 5}},
     {{0, 10}, {50, 10}, {50, 0}, {100, 0}}},
    {"higher profile inside a lower one",
     {{{0, 0}, {100, 0}}, {{20, 5}, {80, 5}}},
     {{0, 0}, {20, 0}, {20, 5}, {80, 5}, {80, 0}, {100, 0}},
     {{0, 0}, {20, 0}, {80, 0}, {100, 0}}},
};

TEST(Polyline3dMerge, Table) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CPolyline3d upper, priority;
        ASSERT_TRUE(JoinDistMarkUpper(c.profiles, kPlan, upper));
        ASSERT_TRUE(JoinDistMarkByProirity(c.profiles, kPlan, priority));
        EXPECT_EQ(upper.GetDistMarkVec(), c.upper);
        EXPECT_EQ(priority.GetDistMarkVec(), c.priority);
        // Stops the test before the next line would dereference a null plan.
        ASSERT_NE(upper.GetPoly(), nullptr);
        EXPECT_DOUBLE_EQ(upper.GetPoly()->GetLength(), 100.0);
    }
}

// An empty list of profiles fails, whereas an empty profile within a list is simply passed over
// (see the table). A mark at 120 lies past the plan's end at 100.
TEST(Polyline3dMerge, Failures) {
    const CPolyline3d before(kPlan);
    const struct {
        std::string name;
        std::vector<Marks> profiles;
    } cases[] = {
        {"no profile", {}},
        {"mark beyond the line", {{{0, 0}, {120, 1}}, {{0, 1}, {50, 1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPolyline3d out(before);
        EXPECT_FALSE(JoinDistMarkUpper(c.profiles, kPlan, out));
        EXPECT_FALSE(JoinDistMarkByProirity(c.profiles, kPlan, out));
        // Compared after both calls, so a change made by either failing merge shows.
        EXPECT_TRUE(out.IsEqual(before));
    }
}

TEST(Polyline3dMerge, OldMarksOfOutBeyondTheNewLineRefuseIt) {
    CPolyline3d out(CSegmentLine2d({{0, 0}, {300, 0}}));
    // The mark at 250 fits the old plan of 300 but not `kPlan`, so the merge refuses although the
    // profiles themselves fit.
    out.Append({DistMark(0, 0), DistMark(250, 1)});
    const CPolyline3d before(out);
    const std::vector<Marks> profiles = {{{0, 1}, {100, 2}}, {{0, 0}, {100, 0}}};
    EXPECT_FALSE(JoinDistMarkUpper(profiles, kPlan, out));
    EXPECT_FALSE(JoinDistMarkByProirity(profiles, kPlan, out));
    EXPECT_TRUE(out.IsEqual(before));
    // With the old marks gone nothing stands in the way, and `out` takes over the new plan and its
    // length of 100.
    out.ClearPoints();
    ASSERT_TRUE(JoinDistMarkUpper(profiles, kPlan, out));
    EXPECT_EQ(out.GetDistMarkVec(), (Marks{{0, 1}, {100, 2}}));
    EXPECT_DOUBLE_EQ(out.GetPoly()->GetLength(), 100.0);
}

// Checks only that descending distances (60, then 40) neither fail the merge nor empty its result;
// the marks produced are not pinned down.
TEST(Polyline3dMerge, AProfileOutOfOrderAmongSeveralIsMergedAsGiven) {
    const std::vector<Marks> profiles = {{{0, 0}, {60, 1}, {40, 2}}, {{0, 1}, {50, 1}}};
    CPolyline3d upper, priority;
    EXPECT_TRUE(JoinDistMarkUpper(profiles, kPlan, upper));
    EXPECT_TRUE(JoinDistMarkByProirity(profiles, kPlan, priority));
    EXPECT_FALSE(upper.GetDistMarkVec().empty());
    EXPECT_FALSE(priority.GetDistMarkVec().empty());
}

}  // namespace
}  // namespace kest::geometry
