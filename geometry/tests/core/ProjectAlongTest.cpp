// Projection of a vector onto a plane along a direction.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/core/Vector3d.h"

namespace kest::geometry {
namespace {

// Allows 1e-12 per coordinate, far tighter than the vectors' own ==, which by default accepts
// differences summing to just under 1e-9.
bool near(const CVector3d& a, const CVector3d& b) {
    return std::fabs(a.x - b.x) < 1e-12 && std::fabs(a.y - b.y) < 1e-12 &&
           std::fabs(a.z - b.z) < 1e-12;
}

TEST(ProjectAlong, SmallCases) {
    struct Case {
        const char* what;
        CVector3d v, normal, along, expected;
    };
    // Rows that project subtract the direction times (v . normal) / (along . normal). For "from
    // below" that is -12 / -3 = 4, and (2, 0, -4) - 4 * (1, 0, -1) = (-2, 0, 0), so neither normal
    // nor direction needs unit length. The rows that expect (1, 1, 1) get the vector back
    // unchanged: the direction is perpendicular to the normal, or the normal is zero or merely
    // 1e-5 long.
    const std::vector<Case> cases = {
        {"along the normal", {1, 1, 1}, {0, 0, 1}, {0, 0, 1}, {1, 1, 0}},
        {"slanting", {1, 1, 1}, {0, 0, 1}, {1, 0, 1}, {0, 1, 0}},
        {"direction in the plane", {1, 1, 1}, {0, 0, 1}, {1, 0, 0}, {1, 1, 1}},
        {"zero normal", {1, 1, 1}, {0, 0, 0}, {0, 0, 1}, {1, 1, 1}},
        {"normal too short", {1, 1, 1}, {1e-5, 0, 0}, {1, 0, 0}, {1, 1, 1}},
        {"from below", {2, 0, -4}, {0, 0, 3}, {1, 0, -1}, {-2, 0, 0}},
        {"normal and direction reversed", {1, 1, 1}, {0, 0, -1}, {-1, 0, -1}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        const CVector3d v = c.v;
        EXPECT_TRUE(near(v.project(c.normal, c.along), c.expected)) << c.what;
        EXPECT_EQ(v, c.v) << c.what;
    }
}

// The result lies in the plane and differs from the vector by a multiple of the direction.
TEST(ProjectAlong, ResultLiesInThePlaneAlongTheDirection) {
    const std::vector<CVector3d> vectors = {{3, -2, 5}, {0.5, 7, -1}, {-4, -4, 2}};
    const std::vector<CVector3d> normals = {{1, 2, 3}, {0, 1, 0}, {-2, 0.5, 1}};
    const std::vector<CVector3d> directions = {{1, 1, 1}, {0.3, -2, 0.7}, {5, 0, -1}};
    for (const CVector3d& v : vectors) {
        for (const CVector3d& n : normals) {
            for (const CVector3d& d : directions) {
                // A direction perpendicular to the normal has no projection; here that skips (0,
                // 1, 0) with (5, 0, -1).
                if (std::fabs(d.dotProduct(n)) < 1e-6) continue;
                const CVector3d p = v.project(n, d);
                EXPECT_NEAR(p.dotProduct(n), 0.0, 1e-12);
                const CVector3d moved = v - p;
                // A zero cross product means the shift is parallel to d, or that there was none.
                EXPECT_NEAR(moved.crossProduct(d).length(), 0.0, 1e-12);
            }
        }
    }
}

}  // namespace
}  // namespace kest::geometry
