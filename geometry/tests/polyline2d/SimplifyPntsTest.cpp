/*
 * Checks the in-place point simplifier against a second implementation written here and against
 * small inputs with hand-worked results. The random test builds runs of points with growing x,
 * simplifies one copy through SimplifyPntsImpl and the same points through referenceSimplify, and
 * compares sizes before coordinates. The reference sets flags in one shared vector while it
 * recurses over index ranges, then collects the flagged points in input order. The other tests fix
 * the behaviour at ties, closed rings, keep lists and zero-length chords.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "geometry/polyline2d/imp/SimplifyPnts.h"

namespace kest::geometry {
namespace {

using Points = std::vector<CPoint2d>;

// Textbook recursive Douglas-Peucker: keeps the farthest point of a stretch when it lies
// farther than epsilon from the stretch's chord, and recurses on both halves.
double referenceDistance(const CPoint2d& a, const CPoint2d& b, const CPoint2d& p) {
    // The numerator is twice the area of the triangle a, b, p; dividing by the base length leaves
    // its height. For a (0,0), b (4,0), p (1,3) that is 12 / 4 = 3. The ends must differ, or the
    // quotient is 0 / 0.
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::fabs(dy * p.x - dx * p.y + b.x * a.y - b.y * a.x) / std::hypot(dx, dy);
}

void referenceKeep(const Points& points, std::size_t first, std::size_t last, double epsilon,
                   std::vector<bool>& keep) {
    double farthest = 0.0;
    std::size_t split = first;
    for (std::size_t k = first + 1; k < last; ++k) {
        const double d = referenceDistance(points[first], points[last], points[k]);
        // The strict comparison keeps the first of several equally far points, the same choice the
        // simplifier has to make.
        if (d > farthest) {
            farthest = d;
            split = k;
        }
    }
    // This also ends the recursion: a stretch without interior points leaves farthest at 0. It
    // needs epsilon >= 0, since a negative one would recurse on the same range for ever.
    if (farthest <= epsilon) return;
    keep[split] = true;
    referenceKeep(points, first, split, epsilon, keep);
    referenceKeep(points, split, last, epsilon, keep);
}

Points referenceSimplify(const Points& points, double epsilon) {
    std::vector<bool> keep(points.size(), false);
    // Needs at least one point; an empty input would make size() - 1 wrap around below.
    keep.front() = keep.back() = true;
    referenceKeep(points, 0, points.size() - 1, epsilon, keep);
    Points kept;
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (keep[k]) kept.push_back(points[k]);
    }
    return kept;
}

TEST(SimplifyPnts, AgreesWithTheTextbookMethodOnXMonotoneData) {
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> step(0.1, 2.0);
    std::normal_distribution<double> wiggle(0.0, 1.0);
    for (int run = 0; run < 40; ++run) {
        Points points;
        double x = 0.0;
        double y = 0.0;
        for (int k = 0; k < 200; ++k) {
            points.push_back({x, y});
            // x grows by at least 0.1 a step, so no chord has zero length and x alone identifies a
            // point within a run.
            x += step(random);
            y += wiggle(random);
        }
        for (double epsilon : {0.0, 0.1, 0.5, 2.0, 10.0}) {
            Points simplified = points;
            SimplifyPntsImpl(simplified, epsilon);
            const Points expected = referenceSimplify(points, epsilon);
            ASSERT_EQ(simplified.size(), expected.size()) << run << " " << epsilon;
            for (std::size_t k = 0; k < expected.size(); ++k) {
                // Exact equality is right here, as kept points are copies of input points and not
                // computed ones.
                EXPECT_EQ(simplified[k].x, expected[k].x) << run << " " << epsilon;
            }
        }
    }
}

TEST(SimplifyPnts, SmallCases) {
    // In the second and third rows the middle point lies exactly 1 from the chord: it stays at
    // epsilon 0.5 and goes at 1.0, so a distance equal to epsilon is not far enough.
    const struct {
        Points points;
        double epsilon;
        Points expected;
    } cases[] = {
        {{{0, 0}, {1, 0}, {2, 0}}, 0.0, {{0, 0}, {2, 0}}},
        {{{0, 0}, {1, 1}, {2, 0}}, 0.5, {{0, 0}, {1, 1}, {2, 0}}},
        {{{0, 0}, {1, 1}, {2, 0}}, 1.0, {{0, 0}, {2, 0}}},
        {{{0, 0}, {1, 2}, {2, 2}, {3, 4}, {4, 0}}, 10.0, {{0, 0}, {4, 0}}},
        {{{0, 0}, {5, 5}}, 0.0, {{0, 0}, {5, 5}}},
    };
    for (const auto& c : cases) {
        Points points = c.points;
        SimplifyPntsImpl(points, c.epsilon);
        EXPECT_EQ(points, c.expected) << c.points.size() << " points, epsilon " << c.epsilon;
    }
}

TEST(SimplifyPnts, EquallyFarPointsSplitAtTheFirst) {
    // Both interior points lie 1 from the chord. Splitting at the first leaves the second
    // 0.63 from its new chord, so it goes; splitting at the second would have kept it.
    Points points = {{0, 0}, {1, 1}, {3, 1}, {4, 0}};
    SimplifyPntsImpl(points, 0.9);
    EXPECT_EQ(points, (Points{{0, 0}, {1, 1}, {4, 0}}));
}

TEST(SimplifyPnts, ARingKeepsItsShape) {
    // First and last point coincide, so the whole ring's chord has no length and distances are
    // taken to that point, as the 3-4-5 check below shows. The point at 0.001 lies on the side
    // from (10,0) to (10,10) and goes.
    Points ring = {{0, 0}, {10, 0}, {10, 0.001}, {10, 10}, {0, 10}, {0, 0}};
    SimplifyPntsImpl(ring, 0.5);
    EXPECT_EQ(ring, (Points{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    EXPECT_DOUBLE_EQ(GetChordDeviation({{0, 0}, {3, 4}, {0, 0}}), 5.0);
}

TEST(SimplifyPnts, PointsOfTheKeepListStay) {
    Points points = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    // The points are collinear, so nothing but the list can save an inner one. (3, 5e-10) matches
    // (3,0) despite the small offset, (9,9) matches nothing and has no effect, and the offset of
    // 1e-6 below is too large to match.
    SimplifyPntsImpl(points, {{3, 5e-10}, {9, 9}}, 0.1);
    EXPECT_EQ(points, (Points{{0, 0}, {3, 0}, {4, 0}}));
    Points unkept = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    SimplifyPntsImpl(unkept, {{3, 1e-6}}, 0.1);
    EXPECT_EQ(unkept, (Points{{0, 0}, {4, 0}}));
}

TEST(SimplifyPnts, ChordDeviation) {
    EXPECT_EQ(GetChordDeviation({{0, 0}, {1, 1}}), 0.0);
    EXPECT_DOUBLE_EQ(GetChordDeviation({{0, 0}, {1, 3}, {2, -1}, {4, 0}}), 3.0);
}

TEST(SimplifyPnts, Helpers) {
    EXPECT_EQ(PointDistance2d(0, 0, 3, 4), 5.0);
    double fx = 0;
    double fy = 0;
    PerpendicularFoot2d(0, 0, 4, 0, 1, 3, fx, fy);
    EXPECT_EQ(fx, 1.0);
    EXPECT_EQ(fy, 0.0);
    EXPECT_EQ(PointToLineDistance2d(0, 0, 4, 0, 1, 3), 3.0);
    // With both line points equal the result is the plain distance to that point: offsets 3 and 4
    // give 5.
    EXPECT_EQ(PointToLineDistance2d(2, 2, 2, 2, 5, 6), 5.0);
    EXPECT_TRUE(GreaterOrEqualTol(2, 1, 0));
    EXPECT_TRUE(GreaterOrEqualTol(1, 1 + 1e-10, 1e-9));
    EXPECT_FALSE(GreaterOrEqualTol(1, 1 + 1e-9, 1e-9));
}

}  // namespace
}  // namespace kest::geometry
