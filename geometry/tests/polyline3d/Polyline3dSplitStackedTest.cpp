// Many profiles over the same stretch: the batch split gives each polyline exactly the points
// that crossing it with every other one by one gives, taken in pair order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/UpdateByIntersection.h"
#include "geometry/tests/polyline3d/Polyline3dSplitNetwork.h"

namespace kest::geometry {
namespace {

const CSegmentLine2d kStreet({{0, 0}, {120, 0}, {120, 80}, {300, 80}});

// Profiles over the whole street, most at wandering depths, some on whole heights at even
// steps so that they also share vertices and stretches.
std::vector<CPolyline3d> StackedProfiles(int count) {
    test::Sequence random;
    std::vector<CPolyline3d> lines;
    const double length = kStreet.GetLength();
    for (int k = 0; k < count; ++k) {
        CPolyline3d line(kStreet);
        const int marks = 20 + static_cast<int>(random.next() * 20);
        const bool even = k % 4 == 0;
        for (int m = 0; m <= marks; ++m) {
            const double height = even ? static_cast<int>(random.next() * 6) : 6 * random.next();
            line.Append(DistMark(length * m / marks, height));
        }
        lines.push_back(line);
    }
    return lines;
}

// What crossing each pair on its own gives, every polyline's points in pair order, inserted.
std::vector<CPolyline3d> SplitPairByPair(const std::vector<CPolyline3d>& pristine) {
    std::vector<std::vector<CPoint3d>> pointsOf(pristine.size());
    for (std::size_t i = 0; i < pristine.size(); ++i) {
        for (std::size_t j = i + 1; j < pristine.size(); ++j) {
            std::vector<CPoint3d> points;
            pristine[i].IntersectWith(pristine[j], &kStreet, points);
            for (const std::size_t k : {i, j}) {
                pointsOf[k].insert(pointsOf[k].end(), points.begin(), points.end());
            }
        }
    }
    std::vector<CPolyline3d> split = pristine;
    for (std::size_t k = 0; k < split.size(); ++k) {
        std::vector<CPoint3d>& points = pointsOf[k];
        std::stable_sort(points.begin(), points.end());
        points.erase(std::unique(points.begin(), points.end(),
                                 [](const CPoint3d& a, const CPoint3d& b) {
                                     return a.isEqualTo(b, CContext::gTol);
                                 }),
                     points.end());
        for (const CPoint3d& p : points)
            EXPECT_TRUE(split[k].InsertVertexOnLine(p, CContext::gTol));
    }
    return split;
}

TEST(Polyline3dSplitStacked, SameAsCrossingPairByPair) {
    const std::vector<CPolyline3d> pristine = StackedProfiles(24);
    const std::vector<CPolyline3d> expected = SplitPairByPair(pristine);
    std::vector<CPolyline3d> lines = pristine;
    std::vector<CPolyline3d*> pointers;
    for (CPolyline3d& line : lines) pointers.push_back(&line);
    std::vector<CPolyline3d*> changed;
    ASSERT_TRUE(UpdateByIntersection(pointers, changed, &kStreet));
    EXPECT_EQ(changed.size(), lines.size());
    std::size_t gained = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE(k);
        const std::vector<DistMark>& actual = lines[k].GetDistMarkVec();
        const std::vector<DistMark>& wanted = expected[k].GetDistMarkVec();
        ASSERT_EQ(actual.size(), wanted.size());
        gained += actual.size() - pristine[k].GetDistMarkVec().size();
        for (std::size_t m = 0; m < actual.size(); ++m) {
            // Bit for bit, not within a tolerance.
            EXPECT_EQ(actual[m].dist, wanted[m].dist) << m;
            EXPECT_EQ(actual[m].value, wanted[m].value) << m;
        }
    }
    // Stacked this deep, every polyline crosses many others.
    EXPECT_GT(gained, lines.size() * 20);
}

}  // namespace
}  // namespace kest::geometry
