/*
 * Exercises a curve built as an ordered list of owned pieces: appending them by absolute points or
 * from the current end, reading them back by index and kind, copying, comparing, transforming, and
 * passing them through a binary file. mixedCurve supplies a three-piece curve to the copy and file
 * tests. The file tests work in a folder held by their fixture, and word and reals spell out the
 * file's bytes by hand, so that loading can be tested on content StoreTo did not write.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/composite/CompositeCurve3d.h"
#include "geometry/composite/FourOrderCurve.h"
#include "geometry/core/Matrix3d.h"
#include "geometry/curves/CircArc3d.h"
#include "geometry/curves/Line3d.h"
#include "geometry/curves/LineSegment3d.h"
#include "geometry/tests/BinaryFiles.h"

namespace kest::geometry {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(CompositeCurve3d, IndicesPastThePiecesGiveNothing) {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(0, 0, 0), CPoint3d(1, 0, 0));
    EXPECT_EQ(curve.GetCount(), 1u);
    EXPECT_EQ(curve.GetTypeAt(0), KeGe::kLineSeg3d);
    // Index 1 equals the count, the first one past the end. The type query then answers kEntity3d
    // and the pointer queries answer null, so a loop that runs too far gets no piece instead of an
    // exception.
    EXPECT_EQ(curve.GetTypeAt(1), KeGe::kEntity3d);
    EXPECT_EQ(curve.GetAt(1), nullptr);
    EXPECT_EQ(curve.GetAt4M(1), nullptr);
    EXPECT_NE(curve.GetAt_AsLine(0), nullptr);
    // A valid index with the wrong kind gives null too, so null from a typed getter does not tell
    // a bad index from another kind of piece; GetTypeAt does.
    EXPECT_EQ(curve.GetAt_AsArc(0), nullptr);
    EXPECT_EQ(curve.GetAt4M_AsFourOrderCurve(0), nullptr);
    EXPECT_EQ(curve.GetAt_AsLine(1), nullptr);
}

TEST(CompositeCurve3d, NullPiecesAreIgnored) {
    CCompositCurve3d curve;
    curve.Append(std::unique_ptr<CCurve3d>());
    EXPECT_TRUE(curve.IsEmpty());
}

TEST(CompositeCurve3d, AppendingToTheEndStartsAtTheLastEnd) {
    CCompositCurve3d curve;
    // An empty curve has no last end to start from, so each of the three calls must return false
    // and leave the curve empty.
    EXPECT_FALSE(curve.AppendLineToEnd(CPoint3d(1, 1, 1)));
    EXPECT_FALSE(curve.AppendArcToEnd(CPoint3d(1, 1, 0), CPoint3d(0, 0, 0), 1, 1));
    EXPECT_FALSE(curve.AppendCurveFourOrderToEnd(CPoint3d(1, 1, 1), 100, 0.1, true));
    EXPECT_TRUE(curve.IsEmpty());

    curve.AppendLine(CPoint3d(0, 0, 0), CPoint3d(1, 0, 0));
    ASSERT_TRUE(curve.AppendLineToEnd(CPoint3d(1, 2, 0)));
    const CLineSegment3d* second = curve.GetAt_AsLine(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->startPoint(), CPoint3d(1, 0, 0));
    EXPECT_EQ(second->endPoint(), CPoint3d(1, 2, 0));

    ASSERT_TRUE(curve.AppendCurveFourOrderToEnd(CPoint3d(11, 2, 0), 200, 0.05, false));
    const CFourOrderCurve* third = curve.GetAt_AsFourOrderCurve(2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->start(), CPoint3d(1, 2, 0));
    EXPECT_FALSE(third->isConcave());

    // The arc starts at the previous end (11, 2, 0), straight below its centre. The target lies to
    // the left of centre-to-start, so the quarter turn runs counter-clockwise and ends at (12, 3,
    // 0).
    ASSERT_TRUE(curve.AppendArcToEnd(CPoint3d(12, 3, 0), CPoint3d(11, 3, 0), 1, kPi / 2));
    const CCircArc3d* fourth = curve.GetAt_AsArc(3);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->start(), CPoint3d(11, 2, 0));
    EXPECT_EQ(fourth->finish(), CPoint3d(12, 3, 0));
}

// The second point gives only a side, not an end. The expected normal follows the sign of the
// cross product of centre-to-start and centre-to-second: for start (2, 0, 0) and second (-1, -0.5,
// 0) its z is 2 * -0.5 = -1, so the normal points down.
struct ArcOrientationCase {
    CPoint3d second;
    double normalZ;
};

void PrintTo(const ArcOrientationCase& c, std::ostream* out) {
    *out << "towards " << c.second.x << ',' << c.second.y << ',' << c.second.z;
}

class AppendArcOrientation : public ::testing::TestWithParam<ArcOrientationCase> {};

TEST_P(AppendArcOrientation, TheSecondPointChoosesTheSideOfTheNormal) {
    // Centre at the origin, start on +X; "left of C->S" is +Y.
    CCompositCurve3d curve;
    curve.AppendArc(CPoint3d(2, 0, 0), GetParam().second, CPoint3d(0, 0, 0), 2, kPi / 3);
    const CCircArc3d* arc = curve.GetAt_AsArc(0);
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->normal().z, GetParam().normalZ, 1e-12);
    EXPECT_EQ(arc->start(), CPoint3d(2, 0, 0));
    // A tolerance of zero demands exactly 0: the angles are measured from the start point,
    // whichever way the normal points.
    EXPECT_NEAR(arc->startAngle(), 0.0, 0.0);
    EXPECT_NEAR(arc->endAngle(), kPi / 3, 1e-15);
    // The end angle stays positive on both sides. It is the downward normal that turns the arc
    // clockwise, taking the finish from y = 1.732 to y = -1.732.
    EXPECT_NEAR(arc->finish().y, GetParam().normalZ * 2 * std::sin(kPi / 3), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Sides, AppendArcOrientation,
                         ::testing::Values(ArcOrientationCase{CPoint3d(1, 1, 0), 1.0},
                                           ArcOrientationCase{CPoint3d(1, -1, 0), -1.0},
                                           ArcOrientationCase{CPoint3d(-1, 0.5, 0), 1.0},
                                           ArcOrientationCase{CPoint3d(-1, -0.5, 0), -1.0}));

TEST(CompositeCurve3d, AnArcWhoseSecondPointIsInLineStillTurnsInPlan) {
    CCompositCurve3d curve;
    curve.AppendArc(CPoint3d(1, 0, 0), CPoint3d(-1, 0, 0), CPoint3d(0, 0, 0), 1, kPi);
    const CCircArc3d* arc = curve.GetAt_AsArc(0);
    ASSERT_NE(arc, nullptr);
    // Start, centre and second point are in line, so the cross product is zero and names no side.
    // Either sign is accepted, but the normal must be vertical; a half turn ends at (-1, 0, 0)
    // both ways.
    EXPECT_NEAR(std::fabs(arc->normal().z), 1.0, 1e-12);
    EXPECT_NEAR(arc->finish().distanceTo(CPoint3d(-1, 0, 0)), 0.0, 1e-12);
}

// A line, a quarter arc and a fourth-order curve joined end to end, at indices 0, 1 and 2. Tests
// below rely on this order and on the count of three.
CCompositCurve3d mixedCurve() {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(0, 0, 0), CPoint3d(10, 0, 1));
    curve.AppendArc(CPoint3d(10, 0, 1), CPoint3d(15, 5, 1), CPoint3d(10, 5, 1), 5, kPi / 2);
    curve.AppendCurveFourOrder(CPoint3d(15, 5, 1), CPoint3d(15, 25, 3), 300, 0.02, true);
    return curve;
}

TEST(CompositeCurve3d, CopiesAreDeepAndAssignmentReplaces) {
    const CCompositCurve3d original = mixedCurve();
    CCompositCurve3d copy(original);
    ASSERT_EQ(copy.GetCount(), 3u);
    EXPECT_NE(copy.GetAt(0), original.GetAt(0));
    EXPECT_EQ(copy.GetTypeAt(1), KeGe::kCircArc3d);
    EXPECT_EQ(copy.GetTypeAt(2), KeGe::kFourOrderCurve);

    CCompositCurve3d target;
    target.AppendLine(CPoint3d(5, 5, 5), CPoint3d(6, 6, 6));
    target = original;
    ASSERT_EQ(target.GetCount(), 3u);
    EXPECT_EQ(target.GetAt_AsLine(0)->startPoint(), CPoint3d(0, 0, 0));

    // Self-assignment must not clear the pieces before reading them. The unchanged address shows
    // that the first piece was neither destroyed nor rebuilt.
    const CCurve3d* before = target.GetAt(0);
    auto& self = target;
    target = self;
    EXPECT_EQ(target.GetCount(), 3u);
    EXPECT_EQ(target.GetAt(0), before);
}

TEST(CompositeCurve3d, AppendingACurveCopiesItsPieces) {
    CCompositCurve3d curve = mixedCurve();
    // Source and destination are the same list, which grows while it is being read. Exactly three
    // copies must be added, so the copy of the arc at index 1 lands at index 4.
    curve.Append(curve);
    ASSERT_EQ(curve.GetCount(), 6u);
    EXPECT_EQ(curve.GetTypeAt(4), KeGe::kCircArc3d);
    EXPECT_NE(curve.GetAt(1), curve.GetAt(4));
}

TEST(CompositeCurve3d, EqualityComparesPieceByPiece) {
    CCompositCurve3d a;
    a.AppendLine(CPoint3d(0, 0, 0), CPoint3d(1, 0, 0));
    a.AppendLine(CPoint3d(1, 0, 0), CPoint3d(1, 1, 0));
    CCompositCurve3d b(a);
    EXPECT_TRUE(a.IsEqualTo(b, CContext::gTol));
    // The end moves by 1e-3, more than the default tolerance allows but less than the loose 1e-2.
    // The edit goes through b's own piece, so it would not show as a difference if a and b shared
    // pieces.
    b.GetAt4M_AsLine(1)->set(CPoint3d(1, 0, 0), CPoint3d(1, 1, 1e-3));
    EXPECT_FALSE(a.IsEqualTo(b, CContext::gTol));
    CTol loose;
    loose.setEqualPoint(1e-2);
    EXPECT_TRUE(a.IsEqualTo(b, loose));
    // With three pieces against two, the curves differ whatever the tolerance.
    b.AppendLineToEnd(CPoint3d(2, 2, 2));
    EXPECT_FALSE(a.IsEqualTo(b, loose));
}

TEST(CompositeCurve3d, TransformsMoveEveryPiece) {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(0, 0, 0), CPoint3d(1, 0, 0));
    curve.AppendLine(CPoint3d(1, 0, 0), CPoint3d(1, 1, 0));
    curve.transformBy(CMatrix3d::translation(CVector3d(1, 2, 3)));
    EXPECT_EQ(curve.GetAt_AsLine(0)->startPoint(), CPoint3d(1, 2, 3));
    EXPECT_EQ(curve.GetAt_AsLine(1)->endPoint(), CPoint3d(2, 3, 3));
}

// GoogleTest builds a new fixture object for each test, so each one gets its own folder object.
class CompositeCurveFile : public ::testing::Test {
protected:
    test::BinaryFolder folder;
};

TEST_F(CompositeCurveFile, RoundTripKeepsKindsAndValues) {
    CCompositCurve3d curve = mixedCurve();
    // The downward normal, the reference vector on +Y and the non-zero start angle make a swapped
    // or dropped field show up after loading.
    curve.Append(std::make_unique<CCircArc3d>(CPoint3d(1, 2, 3), CVector3d(0, 0, -1),
                                              CVector3d(0, 1, 0), 4, 0.25, 5.5));
    const std::string path = folder.path("curve.bin");
    ASSERT_TRUE(curve.StoreTo(path.c_str()));
    // A four-byte count, then a four-byte kind before each body: 6 doubles for the line, 12 for
    // each of the two arcs, 8 doubles and a four-byte flag for the fourth-order curve. That makes
    // 4 + 52 + 200 + 72 = 328 bytes.
    EXPECT_EQ(folder.bytes("curve.bin").size(), 4u + (4 + 48) + 2 * (4 + 96) + (4 + 68));

    CCompositCurve3d loaded;
    ASSERT_TRUE(loaded.LoadFrom(path.c_str()));
    ASSERT_EQ(loaded.GetCount(), 4u);
    EXPECT_EQ(loaded.GetAt_AsLine(0)->endPoint(), CPoint3d(10, 0, 1));
    const CCircArc3d* arc = loaded.GetAt_AsArc(3);
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->center(), CPoint3d(1, 2, 3));
    EXPECT_EQ(arc->normal(), CVector3d(0, 0, -1));
    EXPECT_EQ(arc->refVec(), CVector3d(0, 1, 0));
    EXPECT_EQ(arc->radius(), 4.0);
    EXPECT_EQ(arc->startAngle(), 0.25);
    EXPECT_EQ(arc->endAngle(), 5.5);
    const CFourOrderCurve* fourth = loaded.GetAt_AsFourOrderCurve(2);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->finish(), CPoint3d(15, 25, 3));
    EXPECT_EQ(fourth->radius(), 300.0);
    EXPECT_EQ(fourth->angle(), 0.02);
    EXPECT_TRUE(fourth->isConcave());
}

TEST_F(CompositeCurveFile, LoadingAppendsAfterThePiecesHeld) {
    const std::string path = folder.path("curve.bin");
    ASSERT_TRUE(mixedCurve().StoreTo(path.c_str()));
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(-1, 0, 0), CPoint3d(0, 0, 0));
    ASSERT_TRUE(curve.LoadFrom(path.c_str()));
    // Loading adds to the curve instead of replacing it: one piece held plus three read.
    ASSERT_EQ(curve.GetCount(), 4u);
    EXPECT_EQ(curve.GetAt_AsLine(0)->startPoint(), CPoint3d(-1, 0, 0));
    EXPECT_EQ(curve.GetTypeAt(3), KeGe::kFourOrderCurve);
}

TEST_F(CompositeCurveFile, APieceOfAnotherKindKeepsTheRecordsAligned) {
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(0, 0, 0), CPoint3d(1, 0, 0));
    curve.Append(std::make_unique<CLine3d>());
    curve.AppendLine(CPoint3d(1, 0, 0), CPoint3d(2, 0, 0));
    const std::string path = folder.path("curve.bin");
    ASSERT_TRUE(curve.StoreTo(path.c_str()));
    // The unbounded line takes up four bytes and has no body. Loading skips it, so the second
    // segment comes back at index 1, not 2.
    EXPECT_EQ(folder.bytes("curve.bin").size(), 4u + 2 * (4 + 48) + 4);
    CCompositCurve3d loaded;
    ASSERT_TRUE(loaded.LoadFrom(path.c_str()));
    ASSERT_EQ(loaded.GetCount(), 2u);
    EXPECT_EQ(loaded.GetAt_AsLine(1)->endPoint(), CPoint3d(2, 0, 0));
}

// Four bytes, lowest first whatever the machine's own order: 1000 is 0x3E8 and becomes E8 03 00
// 00.
std::string word(std::uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    return bytes;
}

// Eight bytes for each double, lowest first, taken from its bit pattern so that no value is
// rounded.
std::string reals(std::initializer_list<double> values) {
    std::string bytes;
    for (const double value : values) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>(bits >> (8 * i)));
    }
    return bytes;
}

TEST_F(CompositeCurveFile, OnlyTheFlagValueOneMeansConcave) {
    // Start, finish, radius and angle, without the flag. The flag follows as a separate word: 2
    // for the first record, which must not count as concave, and 1 for the second.
    const std::string body = reals({0, 0, 0, 10, 0, 0, 500, 0.01});
    const std::string path = folder.write(
        "flags.bin", word(2) + word(1000) + body + word(2) + word(1000) + body + word(1));
    CCompositCurve3d loaded;
    ASSERT_TRUE(loaded.LoadFrom(path.c_str()));
    ASSERT_EQ(loaded.GetCount(), 2u);
    EXPECT_FALSE(loaded.GetAt_AsFourOrderCurve(0)->isConcave());
    EXPECT_TRUE(loaded.GetAt_AsFourOrderCurve(1)->isConcave());
}

TEST_F(CompositeCurveFile, DamagedFilesAreRefusedAndTheCurveKept) {
    // One complete line record of 52 bytes, from which most of the damaged files are made.
    const std::string line = word(23) + reals({0, 0, 0, 1, 1, 1});
    const std::vector<std::string> files = {
        "",
        "\x01\x00",
        word(2) + line,                // fewer pieces than counted
        word(1) + line.substr(0, 30),  // a record cut short
        word(0xFFFFFFFFu),             // a count no file this size can hold
        word(1) + line + "x",          // bytes after the last record
    };
    CCompositCurve3d curve;
    curve.AppendLine(CPoint3d(5, 5, 5), CPoint3d(6, 6, 6));
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string path = folder.write("bad" + std::to_string(i), files[i]);
        EXPECT_FALSE(curve.LoadFrom(path.c_str())) << i;
        // Some of these files hold a good record before the damage. Adding pieces as they are read
        // would leave two here, so nothing may be added until the whole file has been accepted.
        EXPECT_EQ(curve.GetCount(), 1u) << i;
    }
    EXPECT_FALSE(curve.LoadFrom(folder.path("missing").c_str()));
}

TEST_F(CompositeCurveFile, AFailedWriteIsReportedAndTheOldFileKept) {
    const std::string path = folder.path("curve.bin");
    ASSERT_TRUE(mixedCurve().StoreTo(path.c_str()));
    const std::string before = folder.bytes("curve.bin");
    CCompositCurve3d empty;
    EXPECT_FALSE(empty.StoreTo(folder.path("no-such-folder/curve.bin").c_str()));
    EXPECT_EQ(folder.bytes("curve.bin"), before);
    // An empty curve is still a valid file: the 228 bytes of the earlier curve are replaced by a
    // count of zero alone.
    ASSERT_TRUE(empty.StoreTo(path.c_str()));
    EXPECT_EQ(folder.bytes("curve.bin"), word(0));
}

}  // namespace
}  // namespace kest::geometry
