#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "profile/splitter/PendingHull.h"

namespace {

// Points at stations 0, 1, 2 … along the base line, each the given offset across it.
std::vector<AcGePoint2d> Along(const AcGeVector2d& base, const std::vector<double>& across) {
    const AcGeVector2d normal(-base.y, base.x);
    std::vector<AcGePoint2d> points;
    for (std::size_t i = 0; i < across.size(); ++i)
        points.push_back(AcGePoint2d(100, 200) + base * static_cast<double>(i) +
                         normal * across[i]);
    return points;
}

TEST(PendingHull, TheFarthestPointFromALineBoundsEveryPoint) {
    const AcGeVector2d base(std::cos(0.5235987755982988), std::sin(0.5235987755982988));
    const AcGeVector2d normal(-base.y, base.x);
    // A zigzag across a base line turned by 30°: its hull holds the farthest points either way.
    const std::vector<double> across{0, 0.3, -0.2, 0.1, 0.05, -0.4, 0.2, 0, -0.1, 0.25};
    CPendingHull hull(base);
    for (const AcGePoint2d& point : Along(base, across)) hull.Add(point);
    const AcGePoint2d from(100, 200);
    const AcGePoint2d to = from + base * 9.0;
    EXPECT_TRUE(hull.AllWithin(from, to, 0.41));
    EXPECT_FALSE(hull.AllWithin(from, to, 0.39));
    // A line turned off the base: the farthest point is another.
    const AcGePoint2d tilted = to + normal * 0.9;
    double farthest = 0.0;
    for (const AcGePoint2d& point : Along(base, across)) {
        const AcGeVector2d d = tilted - from;
        const AcGeVector2d p = point - from;
        farthest = std::max(farthest, std::fabs(d.x * p.y - d.y * p.x) / d.length());
    }
    EXPECT_TRUE(hull.AllWithin(from, tilted, farthest * (1 + 1e-9)));
    EXPECT_FALSE(hull.AllWithin(from, tilted, farthest * (1 - 1e-9)));
}

TEST(PendingHull, APointOutOfOrderOrALineWithoutDirectionIsNotKnown) {
    const AcGeVector2d base(1, 0);
    CPendingHull hull(base);
    hull.Add({0, 0});
    hull.Add({1, 0});
    EXPECT_TRUE(hull.AllWithin({0, 0}, {5, 0}, 0.1));
    EXPECT_FALSE(hull.AllWithin({0, 0}, {0, 0}, 0.1));
    EXPECT_FALSE(hull.AllWithin({0, 0}, {5, 0}, 0.0));
    // A step: the same station again.
    hull.Add({1, 0.01});
    EXPECT_FALSE(hull.AllWithin({0, 0}, {5, 0}, 0.1));
    hull.Add({2, 0});
    EXPECT_FALSE(hull.AllWithin({0, 0}, {5, 0}, 0.1));
    // Cleared, it is known again.
    hull.Clear();
    hull.Add({3, 0});
    hull.Add({4, 0.05});
    EXPECT_TRUE(hull.AllWithin({0, 0}, {5, 0}, 0.1));
}

}  // namespace
