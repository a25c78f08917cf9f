/*
 * Pins down the segment, vertex chain and polyline intersection functions with small inputs whose
 * answers can be worked out by hand. The expectations also fix details a caller may depend on: the
 * order of reported points, the effect of swapping arguments, and what is written to outputs when
 * the answer is false.
 */
#include <gtest/gtest.h>

#include <vector>

#include "plinth/geometry2d/SegmentTests.h"

namespace {

AcGePoint2dArray Chain(const std::vector<AcGePoint2d>& points) {
    AcGePoint2dArray chain;
    for (const AcGePoint2d& point : points) chain.append(point);
    return chain;
}

TEST(SegmentTests, TouchingCrossingAndParallelSegments) {
    struct Case {
        AcGePoint2d p0, p1, q0, q1;
        bool meets;
        std::vector<AcGePoint2d> points;
    };
    // In the second row the overlap runs from x = 1 to 4 and is reported as (4, 0), then (1, 0),
    // so order counts. The fifth row's segments differ in direction by about 1e-5 radians and are
    // expected not to meet, although their lines cross at (0.5, 0). In the last row the lines
    // cross at (1.5, 1.5), beyond both segments.
    for (const Case& c : {
             Case{{0, 0}, {2, 0}, {2, 0}, {3, 5}, true, {{2, 0}}},
             Case{{0, 0}, {4, 0}, {1, 0}, {6, 0}, true, {{4, 0}, {1, 0}}},
             Case{{0, 0}, {4, 0}, {0, 1}, {4, 1}, false, {}},
             Case{{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {{1, 1}}},
             Case{{0, -0.0000025}, {1, 0.0000025}, {0, 0.0000025}, {1, -0.0000025}, false, {}},
             Case{{0, 0}, {1, 1}, {3, 0}, {2, 1}, false, {}},
         }) {
        AcGePoint2dArray points;
        // A leftover point shows that intersect discards earlier content, also when it finds
        // nothing.
        points.append(AcGePoint2d(99, 99));
        EXPECT_EQ(geometry::intersect(c.p0, c.p1, c.q0, c.q1, points), c.meets);
        // Fatal on mismatch, because the loop below indexes points by the expected count.
        ASSERT_EQ(points.length(), static_cast<int>(c.points.size()));
        for (size_t i = 0; i < c.points.size(); ++i) EXPECT_EQ(points[i], c.points[i]);
    }
}

// An end of the second segment touching the first counts, but not the reverse: (5, 0) is a hit in
// the first call and none once the pairs are swapped. A collinear overlap is no hit either.
TEST(SegmentTests, SegmentAgainstSegmentIsAsymmetric) {
    EXPECT_TRUE(geometry::isSegmentAndSegmentIntersect(0, 0, 10, 0, 5, 0, 5, 5));
    EXPECT_FALSE(geometry::isSegmentAndSegmentIntersect(5, 0, 5, 5, 0, 0, 10, 0));
    EXPECT_TRUE(geometry::isSegmentAndSegmentIntersect(0, 0, 10, 10, 0, 10, 10, 0));
    EXPECT_FALSE(geometry::isSegmentAndSegmentIntersect(0, 0, 10, 0, 2, 0, 8, 0));
    EXPECT_FALSE(geometry::isSegmentAndSegmentIntersect(0, 0, 10, 0, 0, 1, 10, 2));
}

TEST(SegmentTests, OverlappedVerticesAndSegments) {
    // The tolerance is strict: vertices exactly 1.0 apart don't overlap at 1.0.
    EXPECT_FALSE(geometry::HasOverlapedVertex(Chain({{0, 0}, {1, 0}}), 1.0));
    EXPECT_TRUE(geometry::HasOverlapedVertex(Chain({{0, 0}, {1, 0}, {1, 0.5}}), 0.6));
    EXPECT_FALSE(geometry::HasOverlapedVertex(Chain({{0, 0}}), 5.0));
    AcGePoint2d start, end;
    // The shared stretch from 0.5 to 1 is shorter than the 1.0 asked for, so the answer is false,
    // yet start and end still receive it.
    EXPECT_FALSE(geometry::HasOverlapedSegment(Chain({{0, 0}, {1, 0}}), Chain({{0.5, 0}, {2, 0}}),
                                               start, end, 1.0));
    EXPECT_EQ(start, AcGePoint2d(0.5, 0));
    EXPECT_EQ(end, AcGePoint2d(1, 0));
    EXPECT_TRUE(geometry::HasOverlapedSegment(Chain({{0, 0}, {1, 0}, {5, 0}}),
                                              Chain({{9, 9}, {2, 0}, {4, 0}}), start, end, 0.1));
    EXPECT_EQ(start, AcGePoint2d(2, 0));
    EXPECT_EQ(end, AcGePoint2d(4, 0));
}

TEST(SegmentTests, PolylinesMeetWhenTheyShareAPoint) {
    geometry::polyline2d a;
    a.AddVertex(AcGePoint2d(0, 0), 0.0);
    a.AddVertex(AcGePoint2d(10, 0), 0.0);
    geometry::polyline2d b;
    // Bulge 1 makes a half circle of radius 5 around (5, 0), which bows right and reaches a at its
    // end point (10, 0). Shifted by 20, it begins at x = 25, clear of a.
    b.AddVertex(AcGePoint2d(5, -5), 1.0);
    b.AddVertex(AcGePoint2d(5, 5), 0.0);
    EXPECT_TRUE(geometry::intersect(a, b));
    b.transformBy(AcGeMatrix2d::translation(AcGeVector2d(20, 0)));
    EXPECT_FALSE(geometry::intersect(a, b));
}

}  // namespace
