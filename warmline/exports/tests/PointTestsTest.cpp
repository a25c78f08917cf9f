#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "platform/ge/LinearEnt2d.h"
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

// Differences of every direction whose length lies a few ulps, a billionth, a millionth, a tenth
// or half from the reach, either side; with one axis alone, components too small or too large to
// square, not-a-number and infinite ones; reaches of both builds, tiny (one with a square below
// the normal numbers), huge, zero and negative. The answer is hypot's every time.
TEST(PointTests, FartherThanAnswersAsHypotDoes) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> reaches = {0.1,   0.01,   1.0,      5e-14, 1e-149, 1e149,
                                         1e160, 1e-160, 2.5e-162, 0.0,   -0.1};
    const std::vector<double> scales = {
        1.0,        1.0 + 1e-15, 1.0 - 1e-15, 1.0 + 1e-9, 1.0 - 1e-9, 1.0 + 2e-9, 1.0 - 2e-9,
        1.0 + 1e-6, 1.0 - 1e-6,  0.9,         1.1,        0.5,        2.0,        0.0};
    std::vector<std::pair<double, double>> differences = {
        {1e-160, 0.0}, {0.0, 1e-160}, {1e-160, 1e-160}, {1e160, 0.0}, {3e-151, 0.05},
        {nan, 0.0},    {0.0, nan},    {inf, 0.0},       {0.0, -inf},  {inf, nan}};
    for (const double reach : reaches) {
        for (int step = 0; step < 24; ++step) {
            const double angle = step * 0.2617993877991494;  // a 24th of a turn
            for (const double scale : scales) {
                const double x = reach * scale * std::cos(angle);
                const double y = reach * scale * std::sin(angle);
                differences.emplace_back(x, y);
                differences.emplace_back(std::nextafter(x, inf), y);
                differences.emplace_back(std::nextafter(x, -inf), std::nextafter(y, inf));
            }
        }
    }
    for (const double reach : reaches) {
        for (const auto& [dx, dy] : differences) {
            EXPECT_EQ(wl::FartherThan(dx, dy, reach), std::hypot(dx, dy) > reach)
                << dx << ", " << dy << " against " << reach;
        }
    }
}

// Segments upright, level, slanting and of no length, at the origin and far out; points at
// their ends and middles and beyond them, moved across by nothing, by the tolerance and an
// ulp either side of it, and far; not-a-number and infinite coordinates. The answer in line
// is the curve's every time.
TEST(PointTests, OnPlanSegmentAnswersAsTheCurveDoes) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> tolerances = {0.1, 0.01, 0.0};
    const std::vector<double> origins = {0.0, -2.5, 123456.75, 3e15};
    const std::vector<AcGeVector2d> runs = {{10.0, 0.0},  {0.0, -7.0}, {3.0, 4.0},
                                            {1e-9, 2e-9}, {0.0, 0.0},  {nan, 1.0}};
    const std::vector<double> alongs = {0.0, 0.5, 1.0, -0.25, 1.25};
    for (const double tol : tolerances) {
        AcGeTol given;
        given.setEqualPoint(tol);
        const std::vector<double> acrosses = {0.0,
                                              tol,
                                              std::nextafter(tol, inf),
                                              std::nextafter(tol, -inf),
                                              -tol,
                                              tol / 2.0,
                                              3.0 * tol,
                                              1e6,
                                              nan,
                                              inf};
        for (const double origin : origins) {
            const AcGePoint3d a(origin, -origin / 2.0, 5.0);
            for (const AcGeVector2d& run : runs) {
                const AcGePoint3d b(a.x + run.x, a.y + run.y, -5.0);
                const AcGeLineSeg2d plan(AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y));
                // Across the run, or along the x axis for a run of no length.
                const double length = std::hypot(run.x, run.y);
                const AcGeVector2d normal = length > 0.0
                                                ? AcGeVector2d(-run.y / length, run.x / length)
                                                : AcGeVector2d(1.0, 0.0);
                for (const double along : alongs) {
                    for (const double across : acrosses) {
                        const AcGePoint3d point(a.x + run.x * along + normal.x * across,
                                                a.y + run.y * along + normal.y * across, 1.0);
                        EXPECT_EQ(wl::OnPlanSegment(a, b, point, tol),
                                  plan.isOn(AcGePoint2d(point.x, point.y), given))
                            << "tol " << tol << ", origin " << origin << ", run " << run.x << " "
                            << run.y << ", along " << along << ", across " << across;
                    }
                }
            }
        }
    }
}

}  // namespace
