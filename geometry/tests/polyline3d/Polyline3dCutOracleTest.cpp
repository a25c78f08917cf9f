// Cutting checked against a direct evaluation over random profiles: plan lines that turn at
// right angles, marks on a half-metre grid (so that cuts fall on marks and on plan corners),
// and the pieces each cut should give worked out from the marks alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "geometry/polyline2d/SegmentLine2d.h"
#include "geometry/polyline3d/Polyline3d.h"

namespace kest::geometry {
namespace {

using Marks = std::vector<DistMark>;
const CTol kTol;
// Far below the half-metre grid, so it absorbs rounding without ever joining two neighbouring grid
// places.
constexpr double kSame = 1e-9;

// Both vectors have the same length. The distances start at 0 and grow strictly, since a leg is at
// least 10 long, so PlanPointAt can divide by their differences.
struct Plan {
    std::vector<CPoint2d> points;
    std::vector<double> at;  // the distance of each point along the line
};

// Two to four legs of whole metres, each turning left or right from the one before.
Plan RandomPlan(std::mt19937& random) {
    // A draw of one leg gives a plan without inner corners.
    std::uniform_int_distribution<int> legs(1, 4), length(10, 40), turn(0, 1);
    Plan plan{{CPoint2d(0, 0)}, {0.0}};
    CPoint2d step(1, 0);
    for (int leg = legs(random); leg > 0; --leg) {
        const double l = length(random);
        // p refers into the vector that emplace_back may reallocate, so it is read in the
        // arguments of that call and must not be used after it.
        const CPoint2d& p = plan.points.back();
        plan.points.emplace_back(p.x + l * step.x, p.y + l * step.y);
        plan.at.push_back(plan.at.back() + l);
        // Swapping the components and negating one turns the unit step by a right angle: (1,0)
        // becomes (0,1) to the left or (0,-1) to the right.
        step = turn(random) ? CPoint2d(-step.y, step.x) : CPoint2d(step.y, -step.x);
    }
    return plan;
}

CPoint2d PlanPointAt(const Plan& plan, double d) {
    // The search stops at the last leg, and a distance on a corner stays with the leg ending
    // there. With distances 0, 10, 30 and d = 15, i becomes 2 and f = 5 / 20 = 0.25.
    std::size_t i = 1;
    while (i + 1 < plan.points.size() && plan.at[i] < d) ++i;
    const CPoint2d& a = plan.points[i - 1];
    const CPoint2d& b = plan.points[i];
    const double f = (d - plan.at[i - 1]) / (plan.at[i] - plan.at[i - 1]);
    return CPoint2d(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f);
}

// Two to seven marks at distinct distances, ascending, heights on a quarter-metre grid.
Marks RandomMarks(std::mt19937& random, double length) {
    std::uniform_int_distribution<int> count(2, 7), height(-20, 20);
    std::uniform_int_distribution<int> place(0, static_cast<int>(2 * length));
    std::vector<int> places;
    // Places are counted in whole half-metres, so sorting and removing duplicates work on exact
    // integers. Duplicates can shrink the set, hence the redraw until two are left: the profile
    // needs a start and an end.
    while (places.size() < 2) {
        places.clear();
        for (int n = count(random); n > 0; --n) places.push_back(place(random));
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
    }
    Marks marks;
    for (const int p : places) marks.emplace_back(p / 2.0, height(random) / 4.0);
    return marks;
}

double HeightAt(const Marks& marks, double d) {
    // The first mark at or beyond d closes the interval used. Between (0,0) and (10,5), d = 4
    // gives 2. A d before the first mark would extend the first slope, while one past the last
    // mark gets the last height; the callers here stay inside.
    for (std::size_t i = 1; i < marks.size(); ++i) {
        const DistMark& a = marks[i - 1];
        const DistMark& b = marks[i];
        if (d <= b.dist) return a.value + (b.value - a.value) * (d - a.dist) / (b.dist - a.dist);
    }
    return marks.back().value;
}

// The marks with one more at each of the distances strictly inside, none doubled.
Marks WithMarksAt(const Marks& marks, std::vector<double> at) {
    Marks all = marks;
    for (const double d : at) {
        // Distances at the ends or outside the profile add nothing: the ends already have marks,
        // and there is no height beyond them.
        const bool inside = d > marks.front().dist + kSame && d < marks.back().dist - kSame;
        // Looks through the growing list, so a distance given twice is added once. For marks at 0,
        // 10, 20 and distances 10, 15, 15, 20, the result gains just 15.
        const bool known = std::any_of(all.begin(), all.end(), [&](const DistMark& m) {
            return std::fabs(m.dist - d) < kSame;
        });
        if (inside && !known) all.emplace_back(d, HeightAt(marks, d));
    }
    std::sort(all.begin(), all.end(),
              [](const DistMark& a, const DistMark& b) { return a.dist < b.dist; });
    return all;
}

// The marks from `from` to `to` (both included), shifted by `shift`.
Marks Stretch(const Marks& marks, double from, double to, double shift) {
    Marks piece;
    // The margin keeps a mark that sits on a limit in spite of rounding, so a mark at a cut
    // appears in the pieces on both sides of it. Marks at 0, 5, 10 taken from 5 to 10 with shift 5
    // come out at 0 and 5.
    for (const DistMark& m : marks)
        if (m.dist > from - kSame && m.dist < to + kSame)
            piece.emplace_back(m.dist - shift, m.value);
    return piece;
}

void ExpectMarks(const Marks& ours, const Marks& expected) {
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // check.
    ASSERT_EQ(ours.size(), expected.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
        EXPECT_NEAR(ours[i].dist, expected[i].dist, 1e-9) << i;
        EXPECT_NEAR(ours[i].value, expected[i].value, 1e-9) << i;
    }
}

// A trimmed piece: its plan starts where the stretch does and is as long.
void ExpectTrimmed(const CPolyline3d& piece, const Plan& plan, double from, double to) {
    ASSERT_NE(piece.GetPoly(), nullptr);
    CPoint2d start;
    ASSERT_TRUE(piece.GetPoly()->GetPointAtDist(0.0, start));
    const CPoint2d expected = PlanPointAt(plan, from);
    EXPECT_NEAR(start.x, expected.x, 1e-9);
    EXPECT_NEAR(start.y, expected.y, 1e-9);
    // Start and length are compared, not the corners between them.
    EXPECT_NEAR(piece.GetPoly()->GetLength(), to - from, 1e-9);
}

struct RandomProfile {
    Plan plan;
    Marks marks;
    CPolyline3d line;
};

RandomProfile MakeProfile(std::mt19937& random) {
    RandomProfile p{RandomPlan(random), {}, {}};
    // The marks are drawn after the plan because their range depends on its length. They need not
    // reach either end of the plan, so profile and plan can have different extents.
    p.marks = RandomMarks(random, p.plan.at.back());
    p.line = CPolyline3d(CSegmentLine2d(p.plan.points));
    p.line.Append(p.marks);
    return p;
}

// A distance on the half-metre grid strictly inside the profile, when it has room for one.
bool InnerDistance(std::mt19937& random, const Marks& marks, double& d) {
    // Mark distances are multiples of 0.5, so doubling gives exact integers, and one step inwards
    // excludes the marks at the ends. Marks at 3 and 4 leave only 3.5; marks at 3 and 3.5 give
    // from 7 and to 6, so there is no room and d stays untouched.
    const int from = static_cast<int>(2 * marks.front().dist) + 1;
    const int to = static_cast<int>(2 * marks.back().dist) - 1;
    if (from > to) return false;
    d = std::uniform_int_distribution<int>(from, to)(random) / 2.0;
    return true;
}

constexpr int kRounds = 400;

TEST(Polyline3dCutOracle, InTwoAtAPointOfTheProfile) {
    // The fixed seed gives the same rounds on a rerun, so the round number in a failure's trace is
    // enough to find it again.
    std::mt19937 random(551);
    for (int round = 0; round < kRounds; ++round) {
        const RandomProfile p = MakeProfile(random);
        double d = 0.0;
        if (!InnerDistance(random, p.marks, d)) continue;
        SCOPED_TRACE(testing::Message() << "round " << round << " at " << d);
        const DistMark at(d, HeightAt(p.marks, d));
        const Marks all = WithMarksAt(p.marks, {d});
        CPolyline3d first, second;
        ASSERT_TRUE(p.line.CutByPoint(at, first, second, kTol));
        const double start = p.marks.front().dist;
        const double end = p.marks.back().dist;
        // Both pieces hold the mark at the cut, and both count distances from their own start,
        // hence the shifts by start and by d.
        ExpectMarks(first.GetDistMarkVec(), Stretch(all, start, d, start));
        ExpectMarks(second.GetDistMarkVec(), Stretch(all, d, end, d));
        ExpectTrimmed(first, p.plan, start, d);
        ExpectTrimmed(second, p.plan, d, end);
    }
}

TEST(Polyline3dCutOracle, TrimmedPieceBetweenTwoPointsEitherWayRound) {
    std::mt19937 random(552);
    for (int round = 0; round < kRounds; ++round) {
        const RandomProfile p = MakeProfile(random);
        double d1 = 0.0, d2 = 0.0;
        if (!InnerDistance(random, p.marks, d1) || !InnerDistance(random, p.marks, d2)) continue;
        if (d1 == d2) continue;
        if (d1 > d2) std::swap(d1, d2);
        SCOPED_TRACE(testing::Message() << "round " << round << " from " << d1 << " to " << d2);
        const auto pointAt = [&](double d) {
            const CPoint2d q = PlanPointAt(p.plan, d);
            return CPoint3d(q.x, q.y, HeightAt(p.marks, d));
        };
        // Plan corners add no marks to a trimmed piece; only the two cut points do. The
        // expectation is worked out once because the order of the points must not matter.
        const Marks expected = Stretch(WithMarksAt(p.marks, {d1, d2}), d1, d2, d1);
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(reversed ? "given end first" : "given start first");
            CPolyline3d piece;
            ASSERT_TRUE(reversed ? p.line.CutByPoints(pointAt(d2), pointAt(d1), piece, kTol)
                                 : p.line.CutByPoints(pointAt(d1), pointAt(d2), piece, kTol));
            ExpectMarks(piece.GetDistMarkVec(), expected);
            ExpectTrimmed(piece, p.plan, d1, d2);
        }
    }
}

TEST(Polyline3dCutOracle, UntrimmedPiecesAtPlanPoints) {
    std::mt19937 random(553);
    for (int round = 0; round < kRounds; ++round) {
        const RandomProfile p = MakeProfile(random);
        // The places range over the whole plan, so a cut can fall before the first mark, after the
        // last one, or on the other cut.
        std::uniform_int_distribution<int> place(0, static_cast<int>(2 * p.plan.at.back()));
        const double da = place(random) / 2.0;
        const double db = place(random) / 2.0;
        SCOPED_TRACE(testing::Message() << "round " << round << " at " << da << " and " << db);
        // The pieces take a vertex wherever the plan turns, as the polyline's vertices do.
        std::vector<double> corners(p.plan.at.begin() + 1, p.plan.at.end() - 1);
        // The added heights are interpolated, so the extra marks leave the shape of the profile
        // unchanged.
        const Marks resampled = WithMarksAt(p.marks, corners);
        std::vector<double> cuts{p.marks.front().dist};
        for (const double d : {std::min(da, db), std::max(da, db)}) {
            // Drops a cut outside the marks, on either end, or equal to the one before. With marks
            // from 10 to 30 and places 5 and 20, the cuts are 10, 20, 30 and two pieces are
            // expected.
            if (d > cuts.back() + kSame && d < p.marks.back().dist - kSame) cuts.push_back(d);
        }
        cuts.push_back(p.marks.back().dist);
        const Marks all = WithMarksAt(resampled, cuts);
        std::vector<CPolyline3d> pieces;
        ASSERT_TRUE(
            p.line.CutByPoints(PlanPointAt(p.plan, da), PlanPointAt(p.plan, db), pieces, kTol));
        ASSERT_EQ(pieces.size(), cuts.size() - 1);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            SCOPED_TRACE(i);
            // Untrimmed pieces keep the original distances, hence the shift of 0, and the next
            // line checks that each still has the full plan.
            ExpectMarks(pieces[i].GetDistMarkVec(), Stretch(all, cuts[i], cuts[i + 1], 0.0));
            ExpectTrimmed(pieces[i], p.plan, 0.0, p.plan.at.back());
        }
    }
}

}  // namespace
}  // namespace kest::geometry
