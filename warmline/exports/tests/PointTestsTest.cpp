#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/ge/Point3d.h"
#include "platform/ge/Tol.h"
#include "warmline/exports/pxf/PointTests.h"

namespace {

// Pairs on every side of the quick tests' bounds, each axis alone and all together, at the
// origin and far out; not-a-number and infinite coordinates; tolerances of both builds, a zero
// and a negative one. The quick answer is the library's every time.
TEST(PointTests, SamePointAnswersAsTheLibraryDoes) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> tolerances = {1e-10, 0.01, 0.1, 0.0, -1.0};
    const std::vector<double> origins = {0.0, -2.5, 123456.75, 3e9};
    for (const double tol : tolerances) {
        AcGeTol given;
        given.setEqualPoint(tol);
        const double apart = std::max(2.0 * tol, wl::kLeastApart);
        const std::vector<double> offsets = {0.0,
                                             1e-160,
                                             -1e-160,
                                             tol,
                                             std::nextafter(tol, inf),
                                             std::nextafter(tol, -inf),
                                             apart,
                                             std::nextafter(apart, inf),
                                             -std::nextafter(apart, inf),
                                             tol / 2.0,
                                             3.0 * tol,
                                             1.0,
                                             nan,
                                             inf};
        for (const double origin : origins) {
            const AcGePoint3d a(origin, -origin, origin / 3.0);
            for (const double offset : offsets) {
                const AcGePoint3d moved[] = {
                    {a.x + offset, a.y, a.z},
                    {a.x, a.y + offset, a.z},
                    {a.x, a.y, a.z + offset},
                    {a.x + offset, a.y - offset, a.z + offset},
                    {a.x + offset / 2.0, a.y + offset / 2.0, a.z - offset / 2.0},
                };
                for (const AcGePoint3d& b : moved) {
                    EXPECT_EQ(wl::SamePoint(a, b, tol), a.isEqualTo(b, given))
                        << "tol " << tol << ", origin " << origin << ", offset " << offset;
                    EXPECT_EQ(wl::SamePoint(b, a, tol), b.isEqualTo(a, given));
                }
            }
        }
    }
}

}  // namespace
