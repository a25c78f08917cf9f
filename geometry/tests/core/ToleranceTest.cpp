/*
 * Checks the starting values of the tolerances, how they are stored, and how they decide equality
 * of points and vectors. isEqualTo() takes its tolerance as an argument, while == and != read the
 * shared, mutable CContext::gTol. A test that changes that global has to put it back, because
 * other tests in the same process count on the defaults.
 */
#include <gtest/gtest.h>

#include "geometry/core/Point2d.h"
#include "geometry/core/Point3d.h"
#include "geometry/core/Tol.h"
#include "geometry/core/Vector2d.h"
#include "geometry/core/Vector3d.h"

namespace kest::geometry {
namespace {

TEST(Tolerance, DefaultsAndGlobalStartAlike) {
    const CTol tol;
    EXPECT_EQ(tol.equalPoint(), 1e-9);
    EXPECT_EQ(tol.equalVector(), 1e-9);
    EXPECT_EQ(tol.equalAngle(), 1e-6);
    EXPECT_EQ(CContext::gTol.equalPoint(), 1e-9);
    EXPECT_EQ(CContext::gTol.equalVector(), 1e-9);
    EXPECT_EQ(CContext::gTol.equalAngle(), 1e-6);
}

TEST(Tolerance, SettersStoreWhatTheyAreGiven) {
    CTol tol;
    tol.setEqualPoint(0.0);
    // Values are not clamped or rejected: a negative tolerance is stored as given.
    tol.setEqualVector(-1.0);
    tol.setEqualAngle(0.5);
    EXPECT_EQ(tol.equalPoint(), 0.0);
    EXPECT_EQ(tol.equalVector(), -1.0);
    EXPECT_EQ(tol.equalAngle(), 0.5);
}

// The comparison is "less than", and a difference of 0 is not less than 0.
TEST(Tolerance, ZeroToleranceMakesNothingEqualNotEvenItself) {
    CTol zero;
    zero.setEqualPoint(0.0);
    zero.setEqualVector(0.0);
    EXPECT_FALSE(CPoint2d(1, 2).isEqualTo(CPoint2d(1, 2), zero));
    EXPECT_FALSE(CVector3d(1, 2, 3).isEqualTo(CVector3d(1, 2, 3), zero));
}

// Points compare per coordinate, vectors by the sum of the differences; both strictly.
TEST(Tolerance, PointsAndVectorsCompareDifferently) {
    // In the first row each coordinate differs by 6e-10, below 1e-9, so the points are equal, but
    // the sum 1.2e-9 separates the vectors. A difference of exactly 1e-9 fails both.
    const struct {
        CVector2d a, b;
        bool equalAsPoints, equalAsVectors;
    } cases[] = {
        {{0, 0}, {6e-10, 6e-10}, true, false},
        {{0, 0}, {1e-9, 0}, false, false},
        {{0, 0}, {4e-10, 4e-10}, true, true},
        {{5, 5}, {5, 5 - 9e-10}, true, true},
    };
    for (const auto& c : cases) {
        const CPoint2d p(c.a.x, c.a.y);
        const CPoint2d q(c.b.x, c.b.y);
        EXPECT_EQ(p == q, c.equalAsPoints) << c.b.x << " " << c.b.y;
        EXPECT_EQ(p != q, !c.equalAsPoints);
        EXPECT_EQ(c.a == c.b, c.equalAsVectors) << c.b.x << " " << c.b.y;
        EXPECT_EQ(CPoint3d(p.x, p.y, 7) == CPoint3d(q.x, q.y, 7), c.equalAsPoints);
        EXPECT_EQ(CVector3d(c.a.x, c.a.y, 7) == CVector3d(c.b.x, c.b.y, 7), c.equalAsVectors);
    }
}

TEST(Tolerance, OperatorsFollowTheGlobalTolerance) {
    const CTol saved = CContext::gTol;
    CContext::gTol.setEqualPoint(1e-3);
    EXPECT_TRUE(CPoint2d(0, 0) == CPoint2d(5e-4, 0));
    // EXPECT_TRUE carries on after a failure, so this restore is reached either way.
    CContext::gTol = saved;
    EXPECT_FALSE(CPoint2d(0, 0) == CPoint2d(5e-4, 0));
}

}  // namespace
}  // namespace kest::geometry
