/*
 * Checks a line segment's measurements, its closest point and its meeting with a plane, using
 * small tables where several inputs share one assertion. The tests pass no state to each other.
 */
#include <gtest/gtest.h>

#include "platform/ge/LineSeg3d.h"

namespace {

TEST(LineSeg3d, ClosestPointStaysOnTheSegmentUnlessExtended) {
    const AcGeLineSeg3d segment(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
    struct Case {
        AcGePoint3d given;
        bool extend;
        AcGePoint3d closest;
    };
    // The foot of the perpendicular from (-3, 1, 2) is at x = -3, before the start. It is held to
    // (0, 0, 0) unless extend is true, which treats the segment as its whole line.
    for (const Case& c : {Case{{1, 5, 0}, false, {1, 0, 0}}, Case{{-3, 1, 2}, false, {0, 0, 0}},
                          Case{{-3, 1, 2}, true, {-3, 0, 0}}, Case{{9, 0, 0}, false, {4, 0, 0}}})
        EXPECT_EQ(segment.closestPointTo(c.given, c.extend), c.closest);
    EXPECT_TRUE(segment.isOn(AcGePoint3d(2, 0, 0)));
    EXPECT_FALSE(segment.isOn(AcGePoint3d(5, 0, 0)));
    EXPECT_EQ(segment.midPoint(), AcGePoint3d(2, 0, 0));
    EXPECT_EQ(segment.direction(), AcGeVector3d::kXAxis);
    EXPECT_EQ(segment.length(), 4.0);
}

TEST(LineSeg3d, ASegmentOfNoLengthIsItsPoint) {
    const AcGeLineSeg3d point(AcGePoint3d(1, 2, 3), AcGePoint3d(1, 2, 3));
    EXPECT_TRUE(point.direction().isZeroLength());
    EXPECT_EQ(point.closestPointTo(AcGePoint3d(7, 7, 7)), AcGePoint3d(1, 2, 3));
}

TEST(LineSeg3d, MeetsAPlaneOnlyWhereItCrossesOrTouchesIt) {
    const AcGePlane level(AcGePoint3d(0, 0, 5), AcGeVector3d::kZAxis);
    struct Case {
        AcGePoint3d start, end;
        bool meets;
        AcGePoint3d point;
    };
    // From z = 0 to 10, height 5 is reached halfway, at x = 5. Touching with one end counts, but a
    // segment lying in the plane has no single meeting point and gives false.
    for (const Case& c :
         {Case{{0, 0, 0}, {10, 0, 10}, true, {5, 0, 5}},
          Case{{0, 0, 0}, {0, 0, 5}, true, {0, 0, 5}}, Case{{0, 0, 5}, {4, 0, 9}, true, {0, 0, 5}},
          Case{{0, 0, 0}, {0, 0, 4}, false, {}}, Case{{0, 0, 5}, {7, 3, 5}, false, {}},
          Case{{0, 0, 6}, {7, 3, 6}, false, {}}}) {
        // No row expects this value, so a hit that left the point unwritten would fail.
        AcGePoint3d point(-1, -1, -1);
        EXPECT_EQ(AcGeLineSeg3d(c.start, c.end).intersectWith(level, point), c.meets);
        if (c.meets) {
            EXPECT_EQ(point, c.point);
        }
    }
}

}  // namespace
