/*
 * Checks which anchor pair is taken for points around a device with two pairs, and that a device
 * without anchors changes nothing.
 */
#include <gtest/gtest.h>

#include "spec/devices/views/NearestAnchor.h"

namespace {

CArmature Anchored(std::initializer_list<AcGePoint3d> points) {
    CArmature device;
    AcArray<AcGePoint3d> anchors;
    for (const AcGePoint3d& point : points) anchors.append(point);
    device.SetAnchors(anchors);
    return device;
}

// The anchors sit at x 0 and 5, their direction points at 1 and 6. From x 4 the distances are 4
// and 1, so the second pair wins; from 2.5 both are 2.5 and the first is kept. At (5.5, -1) the
// direction point at 6 is as near as the anchor at 5, but only anchors are measured.
TEST(NearestAnchor, TakesThePairOfTheNearestAnchorTheFirstOfEquallyNearOnes) {
    const CArmature four = Anchored({{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {6, 0, 0}});
    const struct {
        AcGePoint3d point;
        AcGePoint3d anchor;
        AcGePoint3d direction;
    } cases[] = {
        {{4, 0, 0}, {5, 0, 0}, {6, 0, 0}},    {{2.5, 0, 0}, {0, 0, 0}, {1, 0, 0}},
        {{2.5, 7, 0}, {0, 0, 0}, {1, 0, 0}},  {{-3, 0, 0}, {0, 0, 0}, {1, 0, 0}},
        {{5.5, -1, 0}, {5, 0, 0}, {6, 0, 0}},
    };
    for (const auto& each : cases) {
        AcArray<AcGePoint3d> pair;
        // Starts away from identity, so the last check shows that the transform was really
        // replaced.
        AcGeMatrix3d transform = AcGeMatrix3d::translation(AcGeVector3d(9, 9, 9));
        TakeNearestAnchor(four, each.point, pair, transform);
        ASSERT_EQ(pair.length(), 2);
        EXPECT_EQ(pair[0], each.anchor) << each.point.x;
        EXPECT_EQ(pair[1], each.direction) << each.point.x;
        EXPECT_TRUE(transform.isEqualTo(AcGeMatrix3d::kIdentity));
    }
}

TEST(NearestAnchor, ADeviceWithoutAnchorsGivesNothing) {
    AcArray<AcGePoint3d> pair;
    const AcGeMatrix3d before = AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3));
    AcGeMatrix3d transform = before;
    TakeNearestAnchor(CArmature(), AcGePoint3d(4, 0, 0), pair, transform);
    EXPECT_EQ(pair.length(), 0);
    EXPECT_TRUE(transform.isEqualTo(before));
}

}  // namespace
