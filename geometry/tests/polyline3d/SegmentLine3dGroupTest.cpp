// Sorting 3D segment lines by how their ends meet two plan points.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {
namespace {

using Group = std::vector<const CSegmentLine3d*>;

TEST(SegmentLine3dGroup, SortsByTheEndsInPlan) {
    const CPoint2d a(0, 0);
    const CPoint2d b(10, 0);
    const std::vector<CSegmentLine3d> lines = {
        CSegmentLine3d({{0, 0, 7}, {5, 5, 0}, {10, 0, -3}}),  // 0: a to b, heights ignored
        CSegmentLine3d({{10, 0, 0}, {0, 0, 0}}),              // 1: b to a
        CSegmentLine3d({{0, 0, 0}, {5, 5, 0}}),               // 2: a to elsewhere
        CSegmentLine3d({{5, 5, 0}, {0, 0, 1}}),               // 3: elsewhere to a
        CSegmentLine3d({{5, 5, 0}, {10, 0, 0}}),              // 4: elsewhere to b
        CSegmentLine3d({{0, 0, 0}, {5, 5, 0}, {0, 0, 0}}),    // 5: closed at a
        CSegmentLine3d({{1, 1, 0}, {2, 2, 0}}),               // 6: neither
        CSegmentLine3d(),                                     // 7: empty
        CSegmentLine3d({{10, 0, 0}}),                         // 8: a single vertex at b
    };
    const CSegmentLine3d outsider({{0, 0, 0}, {10, 0, 0}});
    Group atA{&outsider};
    Group between{&outsider};
    Group atB{&outsider};
    GetSegmentLine3dGroup(lines, a, b, atA, between, atB);
    EXPECT_EQ(atA, (Group{&lines[2], &lines[3]}));
    EXPECT_EQ(between, (Group{&lines[0], &lines[1]}));
    EXPECT_EQ(atB, (Group{&lines[4]}));
}

TEST(SegmentLine3dGroup, OnePlaceForBothPointsGroupsNothing) {
    const CPoint2d a(0, 0);
    const std::vector<CSegmentLine3d> lines = {
        CSegmentLine3d({{0, 0, 0}, {0, 0, 5}}),
        CSegmentLine3d({{0, 0, 0}, {5, 5, 0}}),
    };
    Group atA;
    Group between;
    Group atB;
    GetSegmentLine3dGroup(lines, a, a, atA, between, atB);
    EXPECT_TRUE(atA.empty());
    EXPECT_TRUE(between.empty());
    EXPECT_TRUE(atB.empty());
}

}  // namespace
}  // namespace kest::geometry
