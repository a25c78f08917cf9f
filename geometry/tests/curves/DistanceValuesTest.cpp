/*
 * Checks that marks compare by both of their numbers within a shared global tolerance, and that a
 * stored distance can be used as a plain number.
 */
#include <gtest/gtest.h>

#include "geometry/core/DistMark.h"
#include "geometry/core/Tol.h"
#include "geometry/curves/Dist3d.h"

namespace kest::geometry {
namespace {

TEST(DistMark, EqualWhenBothFieldsAreStrictlyWithinTheGlobalTolerance) {
    const struct {
        DistMark a, b;
        bool equal;
    } cases[] = {
        {DistMark(), DistMark(0, 0), true},
        {DistMark(1, 2), DistMark(1 + 5e-10, 2 - 5e-10), true},
        {DistMark(0, 0), DistMark(1e-9, 0), false},
        {DistMark(0, 0), DistMark(0, 1e-9), false},
        {DistMark(3, 4), DistMark(3, 5), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.b.dist << " " << c.b.value;
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(DistMark, CallersCannotPassATolerance) {
    const CTol saved = CContext::gTol;
    CContext::gTol.setEqualPoint(0.1);
    // The result is kept in a variable so that the global tolerance, shared with other tests, is
    // restored before anything is checked.
    const bool equal = DistMark(0, 0) == DistMark(0.05, 0);
    CContext::gTol = saved;
    EXPECT_TRUE(equal);
}

TEST(Dist3d, HoldsADistance) {
    CDist3d d;
    EXPECT_EQ(static_cast<double>(d), 0.0);
    d.Set(2.5);
    EXPECT_EQ(static_cast<double>(d), 2.5);
    const CDist3d e(4.0);
    // Both operands convert to double for the sum: 2.5 + 4.0.
    EXPECT_EQ(d + e, 6.5);
}

}  // namespace
}  // namespace kest::geometry
