/*
 * Checks how plan and space points compare and convert, and how a triangle seen in plan is
 * intersected with a plan polyline. The point tests pin down that equality works by tolerance
 * while ordering works on a grid, so the two may disagree. The triangle tests cover corners, the
 * reuse of a result array and the sharing of one polyline between threads.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "plinth/geometry2d/Points.h"
#include "plinth/geometry2d/Triang2d.h"

namespace {

using geometry::point2d;
using geometry::point3d;

TEST(PlanPoints, EqualityIsWithinAMicrometreAndOrderOnItsGrid) {
    struct Case {
        point2d a, b;
        bool equal, less, greater;
    };
    // The first three cases show the order taking the grid cell below each coordinate. 4e-7 and
    // 6e-7 share cell 0, so neither is less; 9e-7 and 1.1e-6 fall into cells 0 and 1, so they are
    // equal and yet ordered; -1e-7 falls into cell -1, where cutting towards zero would have given
    // 0. The last two show x deciding before y.
    for (const Case& c :
         {Case{AcGePoint2d(0.0000004, 5), AcGePoint2d(0.0000006, 5), true, false, false},
          Case{AcGePoint2d(0.0000009, 5), AcGePoint2d(0.0000011, 5), true, true, false},
          Case{AcGePoint2d(-0.0000001, 0), AcGePoint2d(0, 0), true, true, false},
          Case{AcGePoint2d(1, 2), AcGePoint2d(1, 3), false, true, false},
          Case{AcGePoint2d(2, 0), AcGePoint2d(1, 3), false, false, true}}) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.x << " " << c.b.x;
        EXPECT_EQ(c.a < c.b, c.less) << c.a.x << " " << c.b.x;
        EXPECT_EQ(c.b < c.a, c.greater) << c.a.x << " " << c.b.x;
    }
    std::set<point2d> grid{AcGePoint2d(0.0000004, 5), AcGePoint2d(0.0000006, 5), AcGePoint2d(3, 1)};
    // A set goes by the order alone, so the two points in one cell merge.
    EXPECT_EQ(grid.size(), 2u);
}

TEST(PlanPoints, SpacePointsCompareWithATolerancePerCoordinate) {
    const point3d a(AcGePoint3d(1, 2, 3));
    const point3d b(AcGePoint3d(1.0000005, 2, 4));
    // The x values differ by 5e-7 and pass as equal; the z values, 3 and 4, make the points
    // differ.
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(point3d(AcGePoint3d(1, 2, 3)) == point3d(AcGePoint3d(1.0000009, 2, 3)));
    point3d target(AcGePoint3d(7, 8, 9));
    // Assigning a plan point sets z to 0 instead of keeping the former 9.
    target = point2d(AcGePoint2d(1, 2));
    EXPECT_EQ(target.AsGe3d(), AcGePoint3d(1, 2, 0));
    EXPECT_EQ(point3d(AcGePoint2d(4, 5)).AsGe3d(), AcGePoint3d(4, 5, 0));
    EXPECT_EQ(point2d(AcGePoint2d(4, 5)).AsGe3d(), AcGePoint3d(4, 5, 0));
    EXPECT_EQ(point3d(AcGePoint3d(4, 5, 6)).AsGe2d(), AcGePoint2d(4, 5));
}

geometry::polyline2d Course() {
    geometry::polyline2d course;
    course.AddVertex(AcGePoint2d(-5, 5), 0.0);
    course.AddVertex(AcGePoint2d(5, 5), 0.0);
    course.AddVertex(AcGePoint2d(15, 3), -0.4);
    course.AddVertex(AcGePoint2d(25, 3), 0.0);
    return course;
}

TEST(PlanTriangles, APolylineThroughACornerGetsTheCornerOnce) {
    // The corners' heights play no part. The line x = 5 meets the base at (5, 0) and the apex (5,
    // 5), which two sides share, so three side hits have to become two points.
    const AcGePoint3d corners[] = {{0, 0, 7}, {10, 0, 8}, {5, 5, 9}};
    const geometry::triang2d triangle(corners);
    geometry::polyline2d down;
    down.AddVertex(AcGePoint2d(5, 8), 0.0);
    down.AddVertex(AcGePoint2d(5, -3), 0.0);
    AcGePoint2dArray points;
    ASSERT_TRUE(triangle.intersectWith(down, points, AcGeContext::gTol));
    ASSERT_EQ(points.length(), 2);
    // The base point comes first although the polyline runs down from y = 8, so the order of the
    // points is not that of the polyline.
    EXPECT_EQ(points[0], AcGePoint2d(5, 0));
    EXPECT_EQ(points[1], AcGePoint2d(5, 5));
    // The array is passed in full: points it already holds are not added again.
    ASSERT_TRUE(triangle.intersectWith(down, points, AcGeContext::gTol));
    EXPECT_EQ(points.length(), 2);
    AcGePoint2dArray none;
    const AcGePoint3d away[] = {{100, 0, 0}, {110, 0, 0}, {105, 5, 0}};
    EXPECT_FALSE(geometry::triang2d(away).intersectWith(Course(), none, AcGeContext::gTol));
    none.append(AcGePoint2d(1, 1));
    // The triangle is far from the course, yet the result is true because the array already held a
    // point. It tells whether the array has points afterwards, so it is a hit test only for an
    // array that starts empty.
    EXPECT_TRUE(geometry::triang2d(away).intersectWith(Course(), none, AcGeContext::gTol));
}

TEST(PlanTriangles, WorkerThreadsOnOneSharedPolylineFindWhatOneThreadFinds) {
    const geometry::polyline2d shared = Course();
    std::vector<geometry::triang2d> triangles;
    for (int i = 0; i < 64; ++i) {
        const double x = -6 + i * 0.5;
        const AcGePoint3d corners[] = {{x, 0, 0}, {x + 3, 8, 0}, {x - 2, 6, 0}};
        triangles.emplace_back(corners);
    }
    // Worker t takes triangles t, t + 8, t + 16 and so on. Each result has its own element in a
    // vector sized beforehand, so the workers need no lock.
    auto run = [&](size_t first, size_t step, std::vector<AcGePoint2dArray>& results) {
        for (size_t i = first; i < triangles.size(); i += step)
            triangles[i].intersectWith(shared, results[i], AcGeContext::gTol);
    };
    std::vector<AcGePoint2dArray> alone(triangles.size());
    run(0, 1, alone);
    for (int round = 0; round < 20; ++round) {
        std::vector<AcGePoint2dArray> together(triangles.size());
        std::vector<std::thread> workers;
        // std::thread copies its arguments; std::ref makes the workers write into `together`
        // itself.
        for (size_t t = 0; t < 8; ++t) workers.emplace_back(run, t, 8, std::ref(together));
        for (std::thread& worker : workers) worker.join();
        for (size_t i = 0; i < triangles.size(); ++i) {
            ASSERT_EQ(together[i].length(), alone[i].length());
            for (int p = 0; p < alone[i].length(); ++p) {
                // Compared exactly, since the same calculation on the same input must give the
                // same bits in whichever thread it runs.
                EXPECT_EQ(together[i][p].x, alone[i][p].x);
                EXPECT_EQ(together[i][p].y, alone[i][p].y);
            }
        }
    }
    size_t found = 0;
    for (const auto& points : alone) found += points.length();
    // More than one point per triangle on average, so the comparison above cannot pass on empty
    // results.
    EXPECT_GT(found, 64u);
}

}  // namespace
