// The closest approach of two 3D segments against a brute-force minimiser.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "geometry/curves/imp/SegmentDistance3d.h"
#include "geometry/polyline3d/SegmentLine3d.h"

namespace kest::geometry {
namespace {

// Segment p0-p1 against segment q0-q1. Equal ends are allowed and stand for a single point.
struct Pair {
    CPoint3d p0, p1, q0, q1;
};

// Gives a at t = 0 and b at t = 1; t is not clamped, so the caller keeps it in range.
CPoint3d at(const CPoint3d& a, const CPoint3d& b, double t) { return a + (b - a) * t; }

// The distance is convex in both parameters: a grid picks the basin, nested golden-section
// searches refine it.
double bruteForceDistance(const Pair& c) {
    const auto distanceAt = [&](double s, double t) {
        return at(c.p0, c.p1, s).distanceTo(at(c.q0, c.q1, t));
    };
    // Golden-section search over [0, 1]. Each round drops the part outside the worse of two inner
    // probes, which is right only for a function with a single basin. 80 rounds shrink the
    // interval by 0.618^80, about 2e-17.
    const auto minimise = [](auto f) {
        double low = 0.0;
        double high = 1.0;
        for (int i = 0; i < 80; ++i) {
            const double a = low + (high - low) * 0.381966;
            const double b = high - (high - low) * 0.381966;
            if (f(a) < f(b)) {
                high = b;
            } else {
                low = a;
            }
        }
        return f((low + high) / 2);
    };
    // The least distance from the point at s to the whole second segment. Minimising a convex
    // function over t leaves one convex in s, so the same search can be used again on the outside.
    const auto best = [&](double s) {
        return minimise([&](double t) { return distanceAt(s, t); });
    };
    // The ends are tried separately, because the search returns the value at the middle of its
    // last interval rather than at 0 or 1.
    double result = std::min({best(0.0), best(1.0), minimise(best)});
    // These 21 values of s against both ends of the second segment can only lower the result.
    for (int i = 0; i <= 20; ++i) {
        result = std::min({result, distanceAt(i / 20.0, 0.0), distanceAt(i / 20.0, 1.0)});
    }
    return result;
}

std::vector<Pair> cases() {
    std::vector<Pair> pairs = {
        {{0, 0, 0}, {4, 0, 0}, {1, 1, 0}, {5, 1, 0}},   // parallel, overlapping
        {{0, 0, 0}, {4, 0, 0}, {6, 1, 0}, {9, 1, 0}},   // parallel, apart along the line
        {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {5, 0, 0}},   // collinear, reversed
        {{0, 0, 0}, {4, 0, 0}, {2, -1, 3}, {2, 1, 3}},  // skew, crossing above
        {{0, 0, 0}, {4, 0, 0}, {6, -1, 3}, {6, 1, 3}},  // skew, beyond the end
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {2, 3, 1}},   // first degenerate
        {{0, 0, 0}, {1, 2, 3}, {5, 5, 5}, {5, 5, 5}},   // second degenerate
        {{1, 1, 1}, {1, 1, 1}, {2, 2, 2}, {2, 2, 2}},   // both degenerate
    };
    // The fixed seed repeats the same 300 random pairs on each run with a given standard library,
    // so a failing pair can be found again.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> coordinate(-10.0, 10.0);
    for (int i = 0; i < 300; ++i) {
        Pair pair;
        for (CPoint3d* p : {&pair.p0, &pair.p1, &pair.q0, &pair.q1}) {
            p->set(coordinate(random), coordinate(random), coordinate(random));
        }
        pairs.push_back(pair);
    }
    return pairs;
}

TEST(SegmentDistance3d, MatchesABruteForceMinimiser) {
    for (const Pair& c : cases()) {
        const SegmentApproach approach = ClosestApproach(c.p0, c.p1, c.q0, c.q1, 1e-9);
        const double expected = bruteForceDistance(c);
        // Distances are compared rather than parameters, since parallel segments have many closest
        // pairs: in the first case each s from 0.25 to 1 gives distance 1.
        EXPECT_NEAR(approach.gap.length(), expected, 1e-7)
            << c.p0.x << " " << c.p0.y << " " << c.p0.z << " / " << c.q0.x << " " << c.q0.y;
        EXPECT_GE(approach.s, 0.0);
        EXPECT_LE(approach.s, 1.0);
        EXPECT_GE(approach.t, 0.0);
        EXPECT_LE(approach.t, 1.0);
        // The gap must agree with the returned parameters in direction too: it runs from the point
        // on the second segment to the point on the first.
        const CVector3d between = at(c.p0, c.p1, approach.s) - at(c.q0, c.q1, approach.t);
        EXPECT_NEAR((between - approach.gap).length(), 0.0, 1e-9);
    }
}

TEST(SegmentDistance3d, SelfIntersectionOfSegmentLines) {
    // Neighbouring segments share a vertex, and that alone is not a self-intersection.
    const CSegmentLine3d straight({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_FALSE(straight.HasSelfIntersection(CContext::gTol));
    // The first and third segments cross at (1,1,0). In the next line the third lies at z = 1 and
    // passes over that point.
    const CSegmentLine3d crossing({{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}});
    EXPECT_TRUE(crossing.HasSelfIntersection(CContext::gTol));
    const CSegmentLine3d passingOver({{0, 0, 0}, {2, 2, 0}, {2, 0, 1}, {0, 2, 1}});
    EXPECT_FALSE(passingOver.HasSelfIntersection(CContext::gTol));
    // The repeated vertex makes a zero-length middle segment, so the first and third segments,
    // which are not neighbours, both touch (1,0,0).
    const CSegmentLine3d doubled({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_TRUE(doubled.HasSelfIntersection(CContext::gTol));
}

}  // namespace
}  // namespace kest::geometry
