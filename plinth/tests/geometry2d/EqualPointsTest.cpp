// The search of filed points for one equal to a point gives what a walk over all of them
// gives: at a tolerance's edge, across the borders of cells, far from the origin, for points
// that are no finite numbers, and at a tolerance wider than a cell.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/ge/Tol.h"
#include "plinth/geometry2d/EqualPoints.h"

namespace {

using geometry::EqualPoints;

AcGeTol Tolerance(double equalPoint) {
    AcGeTol tol;
    tol.setEqualPoint(equalPoint);
    return tol;
}

// The lowest number of the points equal to `point`, found by a walk over them all.
std::size_t Walked(const std::vector<AcGePoint2d>& points, const AcGePoint2d& point,
                   const AcGeTol& tol) {
    for (std::size_t at = 0; at < points.size(); ++at)
        if (points[at].isEqualTo(point, tol)) return at;
    return EqualPoints::kNone;
}

TEST(EqualPoints, FindsTheFirstEqualPointAsAWalkOverAllDoes) {
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double tolerance;
        std::vector<AcGePoint2d> points;
        std::vector<AcGePoint2d> asked;
    };
    const std::vector<Case> cases = {
        {"the tolerance's edge",
         0.01,
         {{5.0, 5.0}, {5.01, 5.0}, {5.0, 5.02}},
         {{5.0, 5.0}, {5.005, 5.0}, {5.0, 5.0101}, {5.0, 5.015}, {4.99, 5.0}}},
        {"across the borders of cells",
         1e-10,
         {{1.0, 1.0}, {std::nextafter(1.0, 0.0), 1.0}, {-0.0, 0.0}, {0.0, -1e-11}},
         {{1.0, 1.0}, {std::nextafter(1.0, 0.0), 1.0}, {1e-11, 0.0}, {-1e-11, 0.0}}},
        {"far from the origin",
         1e-10,
         {{1e14, 1e14}, {1e14 + 0.0625, 1e14}, {3e15, -3e15}, {3e15 + 0.5, -3e15}},
         {{1e14, 1e14},
          {1e14 + 0.0625, 1e14},
          {3e15, -3e15},
          {3e15 + 0.5, -3e15},
          {9.99999999999999e14, 0.0}}},
        {"no finite numbers",
         1e-10,
         {{kNan, 0.0}, {kInf, 0.0}, {2.0, 2.0}},
         {{kNan, 0.0}, {kInf, 0.0}, {-kInf, kNan}, {2.0, 2.0}}},
        {"a tolerance wider than a cell",
         5.0,
         {{0.0, 0.0}, {10.0, 0.0}, {3.0, 4.0}},
         {{4.0, 3.0}, {7.0, 0.0}, {12.0, 5.0}, {20.0, 0.0}}},
        {"many at one place",
         1e-10,
         {{2.5, 2.5}, {2.5, 2.5}, {7.0, 7.0}, {2.5, 2.5}},
         {{2.5, 2.5}, {7.0, 7.0}}},
    };
    for (const Case& c : cases) {
        const AcGeTol tol = Tolerance(c.tolerance);
        EqualPoints filed(tol);
        for (const AcGePoint2d& point : c.points) filed.Add(point);
        for (const AcGePoint2d& point : c.points)
            EXPECT_EQ(filed.FindFirst(point), Walked(c.points, point, tol))
                << c.what << " " << point.x << "," << point.y;
        for (const AcGePoint2d& point : c.asked)
            EXPECT_EQ(filed.FindFirst(point), Walked(c.points, point, tol))
                << c.what << " " << point.x << "," << point.y;
    }
}

TEST(EqualPoints, AddNewKeepsTheFirstOfEqualPoints) {
    EqualPoints kept(Tolerance(0.5));
    std::vector<AcGePoint2d> added;
    for (const AcGePoint2d& point :
         std::vector<AcGePoint2d>{{0, 0}, {0.3, 0}, {1, 0}, {0.6, 0}, {0, 0}, {1.4, 0}})
        if (kept.AddNew(point)) added.push_back(point);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0], AcGePoint2d(0, 0));
    EXPECT_EQ(added[1], AcGePoint2d(1, 0));
    EXPECT_EQ(kept.FindFirst({0.6, 0}), 1u);
}

}  // namespace
