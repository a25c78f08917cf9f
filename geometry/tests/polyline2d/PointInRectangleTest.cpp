// Location of a plan point against a four-cornered figure.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/polyline2d/PointInRectangle.h"

namespace kest::geometry {
namespace {

// Corners in the order they are passed. Edge n starts at corner n, and edge 4 runs from c4 back to
// c1.
struct Figure {
    CPoint2d c1, c2, c3, c4;
};

TEST(PointInRectangle, LocationsAgainstFigures) {
    const Figure square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Figure clockwise = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    // Edge 1 runs along one diagonal and edge 3 along the other, so both hold (5, 5) and the lower
    // number is expected.
    const Figure crossing = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    // Edge 1 has no length here, and (0, 0) matches corners 1 and 2 alike.
    const Figure firstTwoShared = {{0, 0}, {0, 0}, {10, 10}, {0, 10}};
    // Edge 2 turns back along edge 1 from x = 10 to x = 5, so (7, 0) lies on both.
    const Figure folded = {{0, 0}, {10, 0}, {5, 0}, {0, 10}};
    struct Case {
        const char* what;
        Figure figure;
        CPoint2d p;
        PointAndRect::Location expected;
    };
    // The near misses bracket the tolerance: an offset of 1e-10 still hits the corner, while 1e-8
    // beyond an edge is already outside.
    const std::vector<Case> cases = {
        {"corner 1", square, {0, 0}, PointAndRect::kAtCorner1},
        {"corner 2", square, {10, 0}, PointAndRect::kAtCorner2},
        {"corner 3", square, {10, 10}, PointAndRect::kAtCorner3},
        {"corner 4", square, {0, 10}, PointAndRect::kAtCorner4},
        {"near corner 1", square, {1e-10, -1e-10}, PointAndRect::kAtCorner1},
        {"edge 1", square, {5, 0}, PointAndRect::kOnEdge1},
        {"edge 2", square, {10, 5}, PointAndRect::kOnEdge2},
        {"edge 3", square, {5, 10}, PointAndRect::kOnEdge3},
        {"edge 4", square, {0, 5}, PointAndRect::kOnEdge4},
        {"edge 4 of the clockwise square", clockwise, {5, 0}, PointAndRect::kOnEdge4},
        {"centre", square, {5, 5}, PointAndRect::kInside},
        {"centre of the clockwise square", clockwise, {5, 5}, PointAndRect::kInside},
        {"just inside", square, {1e-6, 5}, PointAndRect::kInside},
        {"just outside an edge", square, {5, -1e-8}, PointAndRect::kOutside},
        {"on an edge's extension", square, {15, 0}, PointAndRect::kOutside},
        {"outside", square, {15, 5}, PointAndRect::kOutside},
        {"outside a crossing figure", crossing, {20, 20}, PointAndRect::kOutside},
        {"where a crossing figure crosses", crossing, {5, 5}, PointAndRect::kOnEdge1},
        {"shared corners: the second wins", firstTwoShared, {0, 0}, PointAndRect::kAtCorner2},
        {"overlapping edges: the first wins", folded, {7, 0}, PointAndRect::kOnEdge1},
    };
    for (const Case& c : cases) {
        const Figure& f = c.figure;
        // All cases share this line, so the label tells which one failed.
        EXPECT_EQ(IsPointInRectangle(f.c1, f.c2, f.c3, f.c4, c.p), c.expected) << c.what;
    }
}

// Pins the numbers, not just the names. Corner n is n + 1 and edge n is n + 5 at both ends of each
// run, so reordering the enumerators or inserting one among them fails here.
TEST(PointInRectangle, ValuesOfTheLocations) {
    EXPECT_EQ(PointAndRect::kInside, 1);
    EXPECT_EQ(PointAndRect::kAtCorner1, 2);
    EXPECT_EQ(PointAndRect::kAtCorner4, 5);
    EXPECT_EQ(PointAndRect::kOnEdge1, 6);
    EXPECT_EQ(PointAndRect::kOnEdge4, 9);
    EXPECT_EQ(PointAndRect::kOutside, 10);
}

}  // namespace
}  // namespace kest::geometry
