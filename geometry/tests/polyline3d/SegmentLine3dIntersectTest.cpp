// Intersections of the 3D segment line with another one, a plane and a plan line.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/curves/Plane.h"
#include "geometry/polyline2d/Polyline.h"
#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {
namespace {

using Points = std::vector<CPoint3d>;

const CTol kTol;
// Rises 1 per unit of plan length: 10 along X, then 10 along Y.
const CSegmentLine3d kSlope({{0, 0, 10}, {10, 0, 20}, {10, 10, 30}});

// The normal points straight up, so only the heights along a line decide where it meets the plane.
CPlane horizontalAt(double z) { return CPlane(CPoint3d(0, 0, z), CVector3d(0, 0, 1)); }

TEST(SegmentLine3dIntersect, WithAnotherSegmentLineTable) {
    struct Case {
        const char* name;
        Points other;
        bool result;
        Points expected;
    };
    // Heights on kSlope are 10 plus the plan length: (5, 0) is at 15, and (10, 5), after 10 + 5
    // units, is at 25. The line passing above crosses at (5, 0) in plan but at height 16, which is
    // no intersection. The single vertex lies on kSlope, yet without a segment it gives none.
    const Case cases[] = {
        {"two crossings in segment order",
         {{5, -5, 15}, {5, 5, 15}, {5, 5, 25}, {15, 5, 25}},
         true,
         {{5, 0, 15}, {10, 5, 25}}},
        {"passing above", {{5, -5, 16}, {5, 5, 16}}, false, {}},
        {"through the inner vertex, once", {{10, 0, 20}, {12, -3, 4}}, true, {{10, 0, 20}}},
        {"one vertex", {{5, 0, 15}}, false, {}},
    };
    for (const Case& c : cases) {
        Points points;
        EXPECT_EQ(kSlope.IntersectWith(CSegmentLine3d(c.other), points, kTol), c.result) << c.name;
        EXPECT_EQ(points, c.expected) << c.name;
    }
}

// The result tells whether the list holds points after the call, not whether this call found one:
// the far line crosses nothing and still returns true because of (99, 99, 99). A caller who wants
// to know about one pair must pass an empty list.
TEST(SegmentLine3dIntersect, PointsAlreadyHeldCountAndAreNotRepeated) {
    Points points{{5, 0, 15}};
    const CSegmentLine3d across({{5, -5, 15}, {5, 5, 15}});
    EXPECT_TRUE(kSlope.IntersectWith(across, points, kTol));
    EXPECT_EQ(points, Points{CPoint3d(5, 0, 15)});
    points = {{99, 99, 99}};
    EXPECT_TRUE(kSlope.IntersectWith(CSegmentLine3d({{50, 50, 0}, {60, 50, 0}}), points, kTol));
    EXPECT_EQ(points, Points{CPoint3d(99, 99, 99)});
}

TEST(SegmentLine3dIntersect, WithAPlaneTable) {
    struct Case {
        const char* name;
        Points line;
        double height;
        bool result;
        Points expected;
    };
    // Up 10, across 5 at the top, down 10.
    const Points arch = {{0, 0, 0}, {0, 0, 10}, {5, 0, 10}, {5, 0, 0}};
    // At height 10 the top segment lies in the plane, and its ends are also the ends of the two
    // uprights, yet each is listed once.
    const Case cases[] = {
        {"two crossings", arch, 5, true, {{0, 0, 5}, {5, 0, 5}}},
        {"a segment in the plane gives its ends", arch, 10, true, {{0, 0, 10}, {5, 0, 10}}},
        {"a shared end of two segments in the plane once",
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
         0,
         true,
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        {"no crossing empties the list", arch, 11, false, {}},
    };
    for (const Case& c : cases) {
        // The point put in beforehand is in none of the expected lists: unlike the overload for
        // another segment line, the one for a plane replaces the list's contents.
        Points points{{99, 99, 99}};
        EXPECT_EQ(CSegmentLine3d(c.line).IntersectWith(horizontalAt(c.height), points, kTol),
                  c.result)
            << c.name;
        EXPECT_EQ(points, c.expected) << c.name;
    }
    // A line without a segment is refused before the list is emptied, although its vertex lies in
    // the plane.
    Points untouched{{99, 99, 99}};
    EXPECT_FALSE(CSegmentLine3d({{0, 0, 0}}).IntersectWith(horizontalAt(0), untouched, kTol));
    EXPECT_EQ(untouched, Points{CPoint3d(99, 99, 99)});
}

TEST(SegmentLine3dIntersect, WithAPlanSegmentLineTable) {
    struct Case {
        const char* name;
        Points line;
        std::vector<CPoint2d> plan;
        bool result;
        Points expected;
    };
    const Points riser = {{0, 0, 0}, {4, 0, 0}, {4, 0, 6}, {8, 0, 6}};
    // Found points take their height from the 3D line. The riser from (4, 0, 0) to (4, 0, 6) is a
    // single point in plan and gives nothing itself; its two ends are found as the ends of the
    // level segments beside it. That is why the same riser alone returns false.
    const Case cases[] = {
        {"the height of the first segment",
         kSlope.GetPoints(),
         {{5, -5}, {5, 5}},
         true,
         {{5, 0, 15}}},
        {"the height of the second segment",
         kSlope.GetPoints(),
         {{0, 5}, {20, 5}},
         true,
         {{10, 5, 25}}},
        {"through the inner vertex, once",
         kSlope.GetPoints(),
         {{5, -5}, {15, 5}},
         true,
         {{10, 0, 20}}},
        {"both ends of a riser, none on it",
         riser,
         {{4, -1}, {4, 1}},
         true,
         {{4, 0, 0}, {4, 0, 6}}},
        {"a riser alone", {{4, 0, 0}, {4, 0, 6}}, {{4, -1}, {4, 1}}, false, {}},
        {"one vertex", {{4, 0, 0}}, {{4, -1}, {4, 1}}, false, {}},
    };
    for (const Case& c : cases) {
        Points points;
        EXPECT_EQ(CSegmentLine3d(c.line).IntersectEx(CSegmentLine2d(c.plan), points, kTol),
                  c.result)
            << c.name;
        EXPECT_EQ(points, c.expected) << c.name;
    }
}

TEST(SegmentLine3dIntersect, WithAPlanArc) {
    // The right half of the circle of radius 5 about (5, 0).
    CPolyline arc;
    // A bulge is the tangent of a quarter of the arc's angle, so 1.0 is a half circle; it runs
    // counterclockwise from (5, -5) through (10, 0) to (5, 5).
    arc.AddVertex(CPoint2d(5, -5), 1.0, false);
    arc.AddVertex(CPoint2d(5, 5), 0.0, true);
    // Height equals x along this line, so the crossing at x = 10 is at height 10. The full circle
    // would also meet the line at (0, 0), but that point is not on the arc.
    const CSegmentLine3d rising({{0, 0, 0}, {20, 0, 20}});
    Points points;
    ASSERT_TRUE(rising.IntersectEx(arc, points, kTol));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].x, 10.0, 1e-9);
    EXPECT_NEAR(points[0].y, 0.0, 1e-9);
    EXPECT_NEAR(points[0].z, 10.0, 1e-9);
}

}  // namespace
}  // namespace kest::geometry
