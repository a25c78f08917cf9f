// Splitting a set of 3D polylines over one common line at their mutual crossings.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"
#include "geometry/polyline3d/UpdateByIntersection.h"

namespace kest::geometry {
namespace {

// Builds sets of 3D profiles, has UpdateByIntersection split them in place where they cross, and
// checks what each ends up holding. Profile makes a polyline from a plan line and its distance and
// height marks. The tests pass pointers to such locals, together with the list of changed
// polylines and the common line along which distances are compared. Each test checks the return
// value, nearly all check the changed list, and ExpectMarks compares the resulting marks.
const CSegmentLine2d kPlan({{0, 0}, {100, 0}});
using Marks = std::vector<DistMark>;

CPolyline3d Profile(const ILineServices& plan, const Marks& marks) {
    CPolyline3d line(plan);
    line.Append(marks);
    return line;
}

void ExpectMarks(const CPolyline3d& line, const Marks& expected) {
    const Marks& actual = line.GetDistMarkVec();
    // The size check has to stop the helper, because the loop indexes both lists by the size of
    // the first. It ends only this helper: the calling test goes on to its next statement.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].dist, expected[i].dist, 1e-9) << i;
        EXPECT_NEAR(actual[i].value, expected[i].value, 1e-9) << i;
    }
}

TEST(Polyline3dSplit, NoPolylinesIsRefused) {
    std::vector<CPolyline3d*> changed;
    // An empty input is an error, unlike a single polyline, which succeeds without finding a pair.
    EXPECT_FALSE(UpdateByIntersection({}, changed, &kPlan));
    EXPECT_TRUE(changed.empty());
}

TEST(Polyline3dSplit, NoCommonLineFindsNoCrossing) {
    CPolyline3d rising = Profile(kPlan, {{0, 0}, {100, 10}});
    CPolyline3d falling = Profile(kPlan, {{0, 10}, {100, 0}});
    std::vector<CPolyline3d*> changed;
    // These two would cross at distance 50 if a common line were given. Without one the call still
    // succeeds, so true does not mean that crossings were searched for.
    EXPECT_TRUE(UpdateByIntersection({&rising, &falling}, changed, nullptr));
    EXPECT_TRUE(changed.empty());
    ExpectMarks(rising, {{0, 0}, {100, 10}});
    ExpectMarks(falling, {{0, 10}, {100, 0}});
}

TEST(Polyline3dSplit, OnePolylineHasNoPair) {
    CPolyline3d line = Profile(kPlan, {{0, 0}, {100, 10}});
    CPolyline3d before;
    std::vector<CPolyline3d*> changed{&before};
    EXPECT_TRUE(UpdateByIntersection({&line}, changed, &kPlan));
    // The entry put in beforehand must survive: the call adds to the caller's list and does not
    // clear it.
    EXPECT_EQ(changed, std::vector<CPolyline3d*>{&before});
    ExpectMarks(line, {{0, 0}, {100, 10}});
}

TEST(Polyline3dSplit, PolylinesThatDoNotMeet) {
    CPolyline3d low = Profile(kPlan, {{0, 0}, {100, 1}});
    CPolyline3d high = Profile(kPlan, {{0, 10}, {100, 11}});
    std::vector<CPolyline3d*> changed;
    EXPECT_TRUE(UpdateByIntersection({&low, &high}, changed, &kPlan));
    EXPECT_TRUE(changed.empty());
    ExpectMarks(low, {{0, 0}, {100, 1}});
    ExpectMarks(high, {{0, 10}, {100, 11}});
}

TEST(Polyline3dSplit, OneCrossingGoesIntoBoth) {
    CPolyline3d falling = Profile(kPlan, {{0, 10}, {100, 0}});
    CPolyline3d rising = Profile(kPlan, {{0, 0}, {100, 10}});
    CPolyline3d earlier;
    std::vector<CPolyline3d*> changed{&earlier};
    EXPECT_TRUE(UpdateByIntersection({&falling, &rising}, changed, &kPlan));
    EXPECT_EQ(changed, (std::vector<CPolyline3d*>{&earlier, &falling, &rising}));
    // The heights are 10 - d/10 and d/10, equal at d = 50 with height 5. Both polylines get that
    // mark between their own two.
    ExpectMarks(falling, {{0, 10}, {50, 5}, {100, 0}});
    ExpectMarks(rising, {{0, 0}, {50, 5}, {100, 10}});
}

TEST(Polyline3dSplit, ThreePolylinesMeetingAtOnePoint) {
    CPolyline3d rising = Profile(kPlan, {{0, 0}, {100, 10}});
    CPolyline3d falling = Profile(kPlan, {{0, 10}, {100, 0}});
    CPolyline3d level = Profile(kPlan, {{0, 5}, {100, 5}});
    std::vector<CPolyline3d*> changed;
    // Each polyline takes part in two of the three pairs, and both pairs give the same point (50,
    // 5). It must still be inserted once and each polyline listed once, in input order.
    EXPECT_TRUE(UpdateByIntersection({&rising, &falling, &level}, changed, &kPlan));
    EXPECT_EQ(changed, (std::vector<CPolyline3d*>{&rising, &falling, &level}));
    ExpectMarks(rising, {{0, 0}, {50, 5}, {100, 10}});
    ExpectMarks(falling, {{0, 10}, {50, 5}, {100, 0}});
    ExpectMarks(level, {{0, 5}, {50, 5}, {100, 5}});
}

TEST(Polyline3dSplit, PiecesOfTheCommonLine) {
    CPolyline3d whole = Profile(kPlan, {{0, 0}, {100, 10}});
    // This piece starts 50 along the common line, so its own distance d lies at 50 + d there. With
    // x on the common line, the heights x/10 and 10 - (x - 50)/5 meet at x = 200/3, height 20/3.
    // The piece must store that point at its own distance, 200/3 - 50 = 50/3.
    CPolyline3d piece = Profile(CSegmentLine2d({{50, 0}, {100, 0}}), {{0, 10}, {50, 0}});
    std::vector<CPolyline3d*> changed;
    EXPECT_TRUE(UpdateByIntersection({&whole, &piece}, changed, &kPlan));
    ExpectMarks(whole, {{0, 0}, {200.0 / 3, 20.0 / 3}, {100, 10}});
    ExpectMarks(piece, {{0, 10}, {50.0 / 3, 20.0 / 3}, {50, 0}});
}

// The third polyline starts on the common line but leaves it before the crossing found along
// the common line: it cannot take the point and stays as it was; the others are split.
TEST(Polyline3dSplit, APolylineThatCannotTakeItsPointsIsLeftAsItWas) {
    CPolyline3d rising = Profile(kPlan, {{0, 0}, {100, 10}});
    CPolyline3d falling = Profile(kPlan, {{0, 10}, {100, 0}});
    CPolyline3d turning = Profile(CSegmentLine2d({{0, 0}, {40, 0}, {40, 60}}), {{0, 10}, {100, 0}});
    std::vector<CPolyline3d*> changed;
    // False here does not mean that nothing was done: the two polylines that could take the point
    // are split and listed all the same.
    EXPECT_FALSE(UpdateByIntersection({&rising, &falling, &turning}, changed, &kPlan));
    EXPECT_EQ(changed, (std::vector<CPolyline3d*>{&rising, &falling}));
    ExpectMarks(rising, {{0, 0}, {50, 5}, {100, 10}});
    ExpectMarks(turning, {{0, 10}, {100, 0}});
    std::vector<CPolyline3d::Vertex> cached;
    ASSERT_TRUE(turning.GetPoints(cached));
    // Three vertices are the marks at 0 and 100 plus the plan corner at 40. A fourth would mean
    // that the vertex list had kept the refused point while the marks had not.
    EXPECT_EQ(cached.size(), 3u);
}

}  // namespace
}  // namespace kest::geometry
