/*
 * Compares a corner lookup by radius with a plain scan over the same sorted corners. Fixed seeds
 * build the corners and the query points, so a failure comes back on each run. Both searches read
 * one vector, which lets the test compare the addresses they return. Queries that can match no
 * corner are tried apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/ge/CircArc2d.h"
#include "terrain/path/CornerFinder.h"

namespace {

// Corners on a coarse lattice, so that many share an x or a whole place, far from the
// origin as survey coordinates are; by x, then y, as the collection leaves them.
std::vector<dtm::FaceCorner> Corners() {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> lattice(0, 400);
    std::vector<dtm::FaceCorner> corners;
    for (int i = 0; i < 3000; ++i)
        corners.push_back(dtm::FaceCorner{
            AcGePoint3d(6.0e6 + lattice(random) * 0.5, 7.0e6 + lattice(random) * 0.25, i),
            nullptr});
    // Corners of one place keep the order they were made in, since the sort is stable; their z,
    // the index i, still tells them apart.
    std::stable_sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) {
        if (a.corner.x != b.corner.x) return a.corner.x < b.corner.x;
        return a.corner.y < b.corner.y;
    });
    return corners;
}

// The reference answer: with several corners in reach, the first in the sorted order wins, not the
// nearest.
const dtm::FaceCorner* FirstByScan(const std::vector<dtm::FaceCorner>& corners, double radius,
                                   const AcGePoint2d& point) {
    for (const dtm::FaceCorner& corner : corners)
        if (AcGeCircArc2d(AcGePoint2d(corner.corner.x, corner.corner.y), radius).isInside(point))
            return &corner;
    return nullptr;
}

TEST(CornerFinder, FindsTheCornerAScanOfAllFindsFirst) {
    const std::vector<dtm::FaceCorner> corners = Corners();
    std::mt19937 random(3);
    // The lattice spans 200 by 100, so a margin of 30 on each side also puts queries outside it.
    std::uniform_real_distribution<double> x(6.0e6 - 30.0, 6.0e6 + 230.0);
    std::uniform_real_distribution<double> y(7.0e6 - 30.0, 7.0e6 + 130.0);
    for (const double radius : {0.1, 0.25, 1.7, 40.0}) {
        const dtm::CornerFinder finder(corners, radius);
        std::vector<AcGePoint2d> points;
        for (int i = 0; i < 1500; ++i) points.emplace_back(x(random), y(random));
        // On corners, and just at the radius from one.
        for (std::size_t i = 0; i < corners.size(); i += 97) {
            const AcGePoint2d at(corners[i].corner.x, corners[i].corner.y);
            points.push_back(at);
            points.push_back(at + AcGeVector2d(radius, 0.0));
            points.push_back(at + AcGeVector2d(0.0, -radius * 1.0000001));
        }
        int found = 0;
        for (const AcGePoint2d& point : points) {
            const dtm::FaceCorner* expected = FirstByScan(corners, radius, point);
            EXPECT_EQ(finder.Within(point), expected) << radius << " " << point.x << "," << point.y;
            found += expected != nullptr;
        }
        // Guards against agreement on null alone. Every 97th of 3000 corners gives 31 queries
        // lying on a corner, which is already more than 30.
        EXPECT_GT(found, 30) << radius;
    }
}

TEST(CornerFinder, NoCornersOrAPointOffTheMapFindNothing) {
    const std::vector<dtm::FaceCorner> none;
    EXPECT_EQ(dtm::CornerFinder(none, 2.0).Within(AcGePoint2d(1, 1)), nullptr);
    const std::vector<dtm::FaceCorner> corners = Corners();
    const dtm::CornerFinder finder(corners, 2.0);
    // NaN compares false with every number and 1e300 fits no built-in integer type, yet the answer
    // must still be null.
    EXPECT_EQ(finder.Within(AcGePoint2d(std::nan(""), 7.0e6)), nullptr);
    EXPECT_EQ(finder.Within(AcGePoint2d(1e300, 7.0e6)), nullptr);
}

}  // namespace
