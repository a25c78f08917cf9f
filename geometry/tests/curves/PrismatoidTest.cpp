// Sections and volume of the trapezoid-section body; volumes against numeric integration.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/curves/Prismatoid.h"
#include "geometry/tests/Tables.h"

namespace kest::geometry {
namespace {

TEST(Prismatoid, SectionsAndVolumeOfSmallBodies) {
    const CPrismatoid even(2, 2, 1, 1, 0.5, 10);
    EXPECT_DOUBLE_EQ(even.w(3), 2.0);
    EXPECT_DOUBLE_EQ(even.w_up(3), 3.0);
    // The section is a trapezoid whose top is wider by slope times height on each side: 2 + 2 *
    // 0.5 * 1 = 3. Its area is (2 + 3) / 2 * 1 = 2.5, and over a length of 10 the volume is 25.
    EXPECT_DOUBLE_EQ(even.s(3), 2.5);
    EXPECT_DOUBLE_EQ(even.v(), 25.0);

    const CPrismatoid tapered(4, 2, 1, 3, 1, 10);
    EXPECT_DOUBLE_EQ(tapered.w(2), 3.6);
    EXPECT_DOUBLE_EQ(tapered.w(5), 3.0);
    EXPECT_DOUBLE_EQ(tapered.h(5), 2.0);
    EXPECT_DOUBLE_EQ(tapered.w_up(5), 7.0);
    // Halfway, width 3 and height 2 give a top of 3 + 2 * 1 * 2 = 7 and an area of (3 + 7) / 2 * 2
    // = 10.
    EXPECT_DOUBLE_EQ(tapered.s(5), 10.0);
    EXPECT_DOUBLE_EQ(tapered.s(0), 5.0);
    EXPECT_DOUBLE_EQ(tapered.s(10), 15.0);
    EXPECT_DOUBLE_EQ(tapered.v(), 100.0);
}

TEST(Prismatoid, EndsGiveTheStoredValuesExactly) {
    const CPrismatoid body(0.1, 0.7, 0.3, 0.9, 1, 0.3);
    for (const double x : {0.0, 4e-10, -4e-10}) {
        // The comparison is exact: interpolating at 4e-10 would give about 0.1 + 8e-10, so
        // stations this close to an end must return the stored value.
        EXPECT_EQ(body.w(x), 0.1) << x;
        EXPECT_EQ(body.h(x), 0.3) << x;
    }
    for (const double x : {0.3, 0.3 + 4e-10, 0.3 - 4e-10}) {
        EXPECT_EQ(body.w(x), 0.7) << x;
        EXPECT_EQ(body.h(x), 0.9) << x;
    }
}

TEST(Prismatoid, StationsOutsideExtrapolate) {
    const CPrismatoid body(4, 2, 1, 3, 1, 10);
    // The width falls by 0.2 per unit, so 5 before the start it is 4 + 1 = 5.
    EXPECT_DOUBLE_EQ(body.w(-5), 5.0);
    EXPECT_DOUBLE_EQ(body.h(15), 4.0);
}

TEST(Prismatoid, ABodyOfNoLengthHasNoVolume) {
    const CPrismatoid body(4, 2, 1, 3, 1, 0);
    EXPECT_EQ(body.v(), 0.0);
    EXPECT_EQ(body.w(0), 4.0);
    // No line to extrapolate along: the start section, not a division by zero.
    EXPECT_EQ(body.w(5), 4.0);
    EXPECT_EQ(body.h(-5), 1.0);
}

TEST(Prismatoid, VolumesMatchNumericIntegration) {
    for (const test::Row& r : test::Table("prismatoids.txt")) {
        SCOPED_TRACE(r.where());
        const CPrismatoid body(r["w0"], r["w1"], r["h0"], r["h1"], r["slope"], r["length"]);
        const double area = r["area-at-station"];
        // The tolerance is relative for values above 1 and absolute below, so tiny bodies are not
        // held to an impossible precision.
        EXPECT_NEAR(body.s(r["station"]), area, 1e-12 * std::max(1.0, area));
        EXPECT_NEAR(body.v(), r["volume"], 1e-11 * std::max(1.0, r["volume"]));
    }
}

}  // namespace
}  // namespace kest::geometry
