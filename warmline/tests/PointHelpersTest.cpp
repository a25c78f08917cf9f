/*
 * Checks the point helpers at the edge of their tolerance, through conversions there and back, and
 * on joining two segments at the crossing of their lines. The joins are tested twice: by a
 * hand-worked table that names each boundary case, and by seeded random segments whose results go
 * through a file to a Python script, whose exit code decides the test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "warmline/shell/PointHelpers.h"

namespace {

using wl::CPoint2d;

TEST(IsEqualPoint, HoldsStrictlyWithinOneMillionth) {
    // Measured from zero, the difference is the literal itself, so 0.000001 tests the limit
    // without subtraction rounding.
    EXPECT_TRUE(wl::IsEqualPoint(CPoint2d(0, 0), CPoint2d(0.0000009, 0)));
    EXPECT_FALSE(wl::IsEqualPoint(CPoint2d(0, 0), CPoint2d(0.000001, 0)));
    EXPECT_FALSE(wl::IsEqualPoint(AcGePoint2d(0, 0), AcGePoint2d(0, 0.000001)));
    EXPECT_TRUE(wl::IsEqualPoint(AcGePoint3d(1, 2, 3), AcGePoint3d(1, 2, 3.0000009)));
    EXPECT_FALSE(wl::IsEqualPoint(AcGePoint3d(1, 2, 3), AcGePoint3d(1, 2, 3.000001)));
}

TEST(PointConversions, KeepBothCoordinates) {
    CPoint2d point;
    wl::ToGeomPoint(AcGePoint2d(1.5, -2), point);
    AcGePoint2d back;
    wl::ToAcGePoint(point, back);
    EXPECT_EQ(back, AcGePoint2d(1.5, -2));
    wl::CVector2d vector;
    wl::ToGeomVector(AcGeVector2d(3, -4), vector);
    AcGeVector2d vectorBack;
    wl::ToAcGeVector(vector, vectorBack);
    EXPECT_EQ(vectorBack, AcGeVector2d(3, -4));
    // The text shows the intermediate point, so coordinates swapped on the way in and swapped
    // again on the way out would still fail.
    EXPECT_STREQ(wl::FormatPoint(point).GetString(), L"{1.500000;-2.000000}");
}

// The first points a1 and b1 stay fixed; a2 and b2 are the ends that may move.
struct JoinCase {
    const char* name;
    CPoint2d a1, a2, b1, b2;
    CPoint2d wantA2, wantB2;
};

// For a = (0,0)-(1,0), a crossing at (0,0) would shrink it to nothing, so both ends stay; at
// (1e-7,0) a sliver remains and both ends move there.
TEST(ExtendToIntersection, JoinsAtTheCrossingUnlessASegmentWouldTurnRound) {
    const JoinCase cases[] = {
        {"b is shortened", {0, 0}, {1, 0}, {2, -1}, {2, 1}, {2, 0}, {2, 0}},
        {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, {1, 0}, {1, 1}},
        {"behind a2 by more than a", {0, 0}, {1, 0}, {-5, 1}, {-5, 2}, {1, 0}, {-5, 2}},
        {"behind b2 by more than b", {-5, 1}, {-5, 2}, {0, 0}, {1, 0}, {-5, 2}, {1, 0}},
        {"a is lengthened", {0, 0}, {1, 1}, {4, 0}, {3, 1}, {2, 2}, {2, 2}},
        {"behind a2 by a's length", {0, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 0}, {0, 1}},
        {"just short of a", {0, 0}, {1, 0}, {1e-7, -1}, {1e-7, 1}, {1e-7, 0}, {1e-7, 0}},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPoint2d a1 = c.a1, a2 = c.a2, b1 = c.b1, b2 = c.b2;
        // True is expected for parallel and refused joins too, so the result does not tell whether
        // the ends moved.
        EXPECT_TRUE(wl::ExtendToIntersection(a1, a2, b1, b2));
        EXPECT_TRUE(wl::IsEqualPoint(a1, c.a1));
        EXPECT_TRUE(wl::IsEqualPoint(b1, c.b1));
        EXPECT_TRUE(wl::IsEqualPoint(a2, c.wantA2)) << wl::FormatPoint(a2).GetString();
        EXPECT_TRUE(wl::IsEqualPoint(b2, c.wantB2)) << wl::FormatPoint(b2).GetString();
    }
}

TEST(ExtendToIntersection, AgreesWithExactArithmeticOnSeededSegments) {
    std::mt19937 random(20261220);
    std::uniform_int_distribution<int> coordinate(-40, 40);
    std::string lines;
    for (int i = 0; i < 2000; ++i) {
        CPoint2d p[4];
        // Quarter steps from -10 to 10 are exact in binary, so the script gets the very inputs
        // used here.
        for (CPoint2d& point : p) point.set(coordinate(random) / 4.0, coordinate(random) / 4.0);
        if (wl::IsEqualPoint(p[0], p[1]) || wl::IsEqualPoint(p[2], p[3])) continue;
        CPoint2d a2 = p[1], b2 = p[3];
        wl::ExtendToIntersection(p[0], a2, p[2], b2);
        char line[512];
        // Seventeen significant digits carry a double through text unchanged; each line holds the
        // eight input coordinates, then the resulting a2 and b2.
        std::snprintf(line, sizeof(line),
                      "%.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g "
                      "%.17g %.17g %.17g %.17g\n",
                      p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y, a2.x, a2.y,
                      b2.x, b2.y);
        lines += line;
    }
    kest::testing::TempFolder folder;
    kest::testing::WriteBytes(folder / "joins.txt", lines);
    const auto result =
        kest::testing::RunProgram({"/usr/bin/python3", KEST_TEST_SCRIPTS "/extend_oracle.py",
                                   (folder / "joins.txt").string()});
    EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
}

}  // namespace
