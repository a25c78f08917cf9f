/*
 * Compares the orientation and in-circle signs with the same determinants worked out in 128-bit
 * integers. Each test builds whole-number points that a double holds exactly, takes the expected
 * -1, 0 or 1 from the wide helper and requires the predicate to match it. Both outcomes, zero and
 * nonzero, are counted, so that a change to the inputs can't quietly drop one of them.
 */
#include <gtest/gtest.h>

#include <random>

#include "terrain/delaunay/ExactPredicates.h"

namespace {

using dtm::PlanPoint;
using Wide = __int128;

int SignOf(Wide value) { return (value > 0) - (value < 0); }

// Integer coordinates far from the origin, where the plain determinants round: the exact
// sign comes from 128-bit integers.
int WideOrientation(const PlanPoint& a, const PlanPoint& b, const PlanPoint& c) {
    const auto w = [](double v) { return static_cast<Wide>(static_cast<long long>(v)); };
    return SignOf((w(a.x) - w(c.x)) * (w(b.y) - w(c.y)) - (w(a.y) - w(c.y)) * (w(b.x) - w(c.x)));
}

// Positive means d lies inside only while a, b, c turn counterclockwise. With differences up to
// about 3906250, squared lengths reach 2^43 and the products pass 2^86, far beyond 64 bits.
int WideInCircle(const PlanPoint& a, const PlanPoint& b, const PlanPoint& c, const PlanPoint& d) {
    const auto w = [](double v) { return static_cast<Wide>(static_cast<long long>(v)); };
    const Wide adx = w(a.x) - w(d.x), ady = w(a.y) - w(d.y);
    const Wide bdx = w(b.x) - w(d.x), bdy = w(b.y) - w(d.y);
    const Wide cdx = w(c.x) - w(d.x), cdy = w(c.y) - w(d.y);
    return SignOf((adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) +
                  (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
                  (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady));
}

constexpr double kFar = 33554432.0;  // 2^25

// c - a = 2 (b - a) + (1, 1) with the two sides of b - a a few units apart: the turn is
// those few units, far below the rounding of the products.
TEST(ExactPredicates, NearlyCollinearFarPointsGetTheExactTurn) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<long long> side(1LL << 27, 1LL << 28);
    std::uniform_int_distribution<long long> apart(-3, 3);
    int zero = 0, turned = 0;
    for (int i = 0; i < 20000; ++i) {
        const long long dx = side(random), dy = dx + apart(random);
        const PlanPoint a{kFar * 32.0, kFar * 32.0 + 3.0};
        const PlanPoint b{a.x + static_cast<double>(dx), a.y + static_cast<double>(dy)};
        const PlanPoint c{a.x + static_cast<double>(2 * dx + 1),
                          a.y + static_cast<double>(2 * dy + 1)};
        // The cross product of b - a and c - a comes to dx - dy: dy = dx + 2 gives -1, and dy = dx
        // gives 0.
        const int expected = WideOrientation(a, b, c);
        ASSERT_EQ(dtm::OrientationSign(a, b, c), expected) << i;
        // Swapping the first two points reverses the turn, so a zero has to stay zero.
        ASSERT_EQ(dtm::OrientationSign(b, a, c), -expected) << i;
        (expected == 0 ? zero : turned) += 1;
    }
    EXPECT_GT(zero, 100);
    EXPECT_GT(turned, 100);
}

TEST(ExactPredicates, PointsOnAndBesideAFarCircleGetTheExactSide) {
    // Pythagorean corners on the circle of radius 5^k about a far centre, and one step off.
    const long long radius = 1953125;  // 5^9
    const long long legs[][2] = {{1171875, 1562500},  {1562500, 1171875},  {0, 1953125},
                                 {1953125, 0},        {-1171875, 1562500}, {-1562500, -1171875},
                                 {1171875, -1562500}, {-1953125, 0}};
    static_assert(1171875LL * 1171875LL + 1562500LL * 1562500LL == radius * radius);
    const PlanPoint center{kFar, kFar + 5.0};
    const auto on = [&](int k) {
        return PlanPoint{center.x + static_cast<double>(legs[k][0]),
                         center.y + static_cast<double>(legs[k][1])};
    };
    int zero = 0, sided = 0;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            for (int k = 0; k < 8; ++k) {
                PlanPoint a = on(i), b = on(j), c = on(k);
                if (i == j || j == k || i == k) continue;
                // Three distinct points of a circle are not collinear, so one swap is enough to
                // make the triple counterclockwise.
                if (WideOrientation(a, b, c) < 0) std::swap(a, b);
                // The unmoved point gives zero. A unit step along x changes the squared distance
                // from the centre by 2x + 1, which is odd, so the moved point can't land on the
                // circle again; the step along y works alike.
                for (const auto& [ox, oy] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, -1.0}}) {
                    for (int m = 0; m < 8; ++m) {
                        if (m == i || m == j || m == k) continue;
                        const PlanPoint d{on(m).x + ox, on(m).y + oy};
                        const int expected = WideInCircle(a, b, c, d);
                        ASSERT_EQ(dtm::InCircleSign(a, b, c, d), expected) << i << j << k << m;
                        (expected == 0 ? zero : sided) += 1;
                    }
                }
            }
    EXPECT_GT(zero, 100);
    EXPECT_GT(sided, 100);
}

}  // namespace
