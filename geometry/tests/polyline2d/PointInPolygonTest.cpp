// Point in polygon against shapely's verdicts (tests/data/make_polygon_tables.py), and polygon
// in polygon.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "geometry/polyline2d/PointInPolygon.h"
#include "geometry/tests/Tables.h"

namespace kest::geometry {
namespace {

using test::Row;
using test::Table;

// One polygon of the table. The vertices are stored open, without repeating the first at the end;
// closedCopy makes the closed form.
struct Outline {
    bool convex = false;
    std::vector<CPoint2d> vertices;
};

std::map<int, Outline> outlines() {
    std::map<int, Outline> result;
    for (const Row& row : Table("polygons.txt")) {
        // The first row of an id creates its outline and later rows append to it, so the row order
        // within one id is the vertex order.
        Outline& outline = result[static_cast<int>(row["polygon"])];
        outline.convex = row["convex"] != 0;
        outline.vertices.emplace_back(row["x"], row["y"]);
    }
    return result;
}

// Takes the list by value, so the caller's outline stays open: four corners become five entries.
// front() needs at least one vertex.
std::vector<CPoint2d> closedCopy(std::vector<CPoint2d> vertices) {
    vertices.push_back(vertices.front());
    return vertices;
}

TEST(PointInPolygonTables, AgreesWithShapelyOnAndOffTheOutline) {
    const std::map<int, Outline> polygons = outlines();
    for (const Row& row : Table("polygon_points.txt")) {
        SCOPED_TRACE(row.where());
        // at() throws for an id that polygons.txt lacks, where operator[] could not be used on the
        // const map.
        const Outline& outline = polygons.at(static_cast<int>(row["polygon"]));
        const CPoint2d point(row["x"], row["y"]);
        const bool covered = row["covered"] != 0;
        // The flag says whether the list repeats its first vertex. Both forms must give the same
        // verdict.
        EXPECT_EQ(IsPointInConcavePolygon(outline.vertices, point, false), covered);
        EXPECT_EQ(IsPointInConcavePolygon(closedCopy(outline.vertices), point, true), covered);
        // The convex variant is only held to the verdicts where the table marks the outline as
        // convex.
        if (outline.convex) {
            EXPECT_EQ(IsPointInConvexPolygon(outline.vertices, point, false), covered);
            EXPECT_EQ(IsPointInConvexPolygon(closedCopy(outline.vertices), point, true), covered);
        }
    }
}

TEST(PointInPolygon, TooFewVertices) {
    const std::vector<CPoint2d> two{{0, 0}, {1, 0}};
    // The point is the middle of the segment, so even a point on the line is not covered when
    // there are fewer than three vertices.
    EXPECT_FALSE(IsPointInConvexPolygon(two, CPoint2d(0.5, 0), false));
    EXPECT_FALSE(IsPointInConcavePolygon(two, CPoint2d(0.5, 0), false));
    // With the flag the repeated vertex does not count.
    const std::vector<CPoint2d> closedTwo{{0, 0}, {1, 0}, {0, 0}};
    EXPECT_FALSE(IsPointInConcavePolygon(closedTwo, CPoint2d(0.5, 0), true));
    EXPECT_FALSE(IsPointInConvexPolygon(std::vector<CPoint2d>(), CPoint2d(), true));
}

TEST(PointInPolygon, NearTheOutlineWithinTheTolerance) {
    const std::vector<CPoint2d> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    // The point 1e-10 beyond the side x = 2 still counts as on it, while 1e-6 is too far.
    EXPECT_TRUE(IsPointInConcavePolygon(square, CPoint2d(2 + 1e-10, 1), false));
    EXPECT_FALSE(IsPointInConcavePolygon(square, CPoint2d(2 + 1e-6, 1), false));
}

TEST(PointInPolygon, PolygonInPolygon) {
    const std::vector<CPoint2d> outer{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_TRUE(IsInBoundary(outer, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}, false, CTol()));
    // Sharing part of the right side.
    EXPECT_FALSE(IsInBoundary(outer, {{1, 1}, {4, 1}, {4, 2}, {1, 2}}, false, CTol()));
    // Every vertex inside, yet an edge crosses the notch of an L.
    const std::vector<CPoint2d> ell{{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    // The edge from (1, 3) to (3, 1) meets the outline at the inner corner (2, 2).
    EXPECT_FALSE(IsInBoundary(ell, {{1, 3}, {3, 1}, {1, 1}}, false, CTol()));
    EXPECT_TRUE(IsInBoundary(ell, {{0.5, 3}, {1.5, 0.5}, {0.5, 0.5}}, false, CTol()));
    EXPECT_FALSE(IsInBoundary(outer, {{1, 1}, {5, 1}, {1, 2}}, false, CTol()));
    // One flag covers both polygons, so both are passed closed.
    EXPECT_TRUE(
        IsInBoundary(closedCopy(outer), closedCopy({{1, 1}, {2, 1}, {2, 2}}), true, CTol()));
    // Both points lie within the square, but two vertices make no polygon.
    EXPECT_FALSE(IsInBoundary(outer, {{1, 1}, {2, 2}}, false, CTol()));
}

}  // namespace
}  // namespace kest::geometry
