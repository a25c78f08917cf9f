/*
 * Runs CSynchronizer both ways between a plan and its profile, on a small route drawn by the
 * fixture. Draw fills the shared contour, plan, profile and profileModel; a test then changes part
 * of that state, calls a Sync or Copy method and reads the outcome from the same objects. Expected
 * legs, turns and vertex stations come from the text lines of synctest::Oracle, not from the code
 * under test. At 1:500 a drawing unit is 0.5 m, so the vertices of kPath stand at 0, 50, 100 and
 * about 155.9 m.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "warmline/profile-sync/Synchronizer.h"
#include "warmline/profile-sync/tests/SyncDrawing.h"
#include "warmline/profile-sync/tests/SyncOracle.h"

namespace {

using synctest::Leg;

// Drawn against the path in the middle; a branch leaves the second vertex.
const std::vector<AcGePoint2d> kPath{{0, 0}, {100, 0}, {100, 100}, {200, 150}};
// Entry i is edge i of kPath, and its text is the number the pieces laid on that edge must carry.
// The edge lookup in the first test indexes this list by position, so its order must follow the
// path.
const std::vector<Leg> kLegs{
    {0, 0, 100, 0, L"1"}, {100, 100, 100, 0, L"2"}, {100, 100, 200, 150, L"3"}};
const std::vector<double> kLevels{101.0, 102.5, 99.0, 100.0};
const std::vector<Leg> kBranch{{100, 0, 150, -50}};

// gtest builds a new fixture object for each test, so changes to the contour, plan or profile do
// not carry over to the next one.
class ProfileSync : public synctest::SyncDrawing {
protected:
    void DrawPath() { Draw(kPath, kLegs, kLevels, kBranch); }

    // Shapely's stations of the path's vertices.
    static std::vector<double> VertexStations(const std::vector<AcGePoint2d>& path = kPath) {
        // The path goes in twice, as the line to measure and as the points to project onto it. The
        // leg lines are skipped by prefix, and the order of the answers is taken as the vertex
        // order.
        std::vector<double> stations;
        for (const std::string& line : synctest::Oracle({path, 500, {}, path}))
            if (line.rfind("station ", 0) == 0) stations.push_back(synctest::Value(line));
        return stations;
    }

    // Converts the contour anew at each call, so a point appended to it counts only for calls made
    // afterwards.
    geometry::polyline2d Contour() const { return geometry::polyline2d(contour); }
};

// The number and length of the laid pieces are left open. What must hold is that they cover the
// route from 0 to the last station without gaps, stay at the old pipe's mark and do not cross a
// vertex.
TEST_F(ProfileSync, SegmentsAreLaidThroughTheOldPipeAlongTheContourWithTheirEdgesNumbers) {
    DrawPath();
    const std::vector<double> stations = VertexStations();
    // Stops the test here on a short answer, before back() and the indexing below rely on four
    // stations.
    ASSERT_EQ(stations.size(), 4u);
    ASSERT_TRUE(wl::CSynchronizer().SyncSegments(Contour(), plan, profile, profileModel))
        << platform::WideToUtf8(CommandLine());
    const std::vector<wl::CHeatMainSegment>& laid = profileModel.GetSegments();
    ASSERT_FALSE(laid.empty());
    EXPECT_NEAR(laid.front().GetProfStart().x, 0.0, 1e-6);
    EXPECT_NEAR(laid.back().GetProfEnd().x, stations.back(), 1e-6);
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const wl::CHeatMainSegment& piece = laid[i];
        if (i > 0) {
            EXPECT_NEAR(piece.GetProfStart().x, laid[i - 1].GetProfEnd().x, 1e-6);
        }
        // The old pipe's mark, kept through the lay.
        EXPECT_NEAR(piece.GetProfStart().y, 100.0, 1e-6);
        EXPECT_NEAR(piece.GetProfEnd().y, 100.0, 1e-6);
        // Finds the edge by the piece's end: a piece ending at 75 m passes the vertex at 50 but
        // not the one at 100, so edge is 1. The tolerance keeps a piece ending exactly on a vertex
        // with the edge before it.
        std::size_t edge = 0;
        while (edge + 1 < stations.size() && piece.GetProfEnd().x > stations[edge + 1] + 1e-6)
            ++edge;
        // A piece ending past the last station drives edge to 3, one beyond the legs, and must
        // stop here before kLegs is indexed.
        ASSERT_LT(edge, kLegs.size());
        // Catches a piece lying across a vertex: one from 40 to 60 m gets edge 1 by its end, but
        // starts before that edge's station of 50.
        EXPECT_GE(piece.GetProfStart().x, stations[edge] - 1e-6);
        EXPECT_STREQ(piece.GetSectionNumber(), kLegs[edge].section) << i;
    }
}

struct FailureCase {
    const char* name;
    // A contour point off the graph, or the old pipe below the frame.
    bool extraPoint;
    double pipeMark;
    // Text of the single message expected, or nullptr when the failure must show none.
    const wchar_t* box;
};

// gtest finds this overload by the argument's namespace and prints the case name in its messages;
// without it the struct would appear as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

// The extra point makes an edge from (200, 150) to (300, 150) that no entry of kLegs covers.
const FailureCase kFailures[] = {
    {"MissingEdge", true, 100.0, nullptr},
    {"ArrangeFails", false, 50.0, L"Указаны точки за пределами профиля!"},
};

class FailedLay : public ProfileSync, public ::testing::WithParamInterface<FailureCase> {};

// Both failures must leave the profile's segments untouched, with no partly finished lay left in
// the model.
TEST_P(FailedLay, LeavesTheProfileSegmentsAsTheyWere) {
    const FailureCase& c = GetParam();
    Draw(kPath, kLegs, kLevels, kBranch, c.pipeMark);
    if (c.extraPoint) contour.append(AcGePoint2d(300, 150));
    // A copy on purpose: a reference would see whatever the call did to the model and the
    // comparison would prove nothing.
    const std::vector<wl::CHeatMainSegment> before = profileModel.GetSegments();
    // The message list belongs to a process-wide instance and outlives a test, so it is emptied
    // for the count below to cover this call alone.
    platform::Interaction::instance().ClearShownMessages();
    EXPECT_FALSE(wl::CSynchronizer().SyncSegments(Contour(), plan, profile, profileModel));
    const std::vector<wl::CHeatMainSegment>& after = profileModel.GetSegments();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Compared exactly, without a tolerance, because untouched values must be the same bits.
        EXPECT_EQ(after[i].GetProfStart().x, before[i].GetProfStart().x);
        EXPECT_EQ(after[i].GetProfEnd().x, before[i].GetProfEnd().x);
        EXPECT_EQ(after[i].GetProfEnd().y, c.pipeMark);
    }
    const auto shown = platform::Interaction::instance().ShownMessages();
    if (c.box == nullptr) {
        EXPECT_TRUE(shown.empty());
    } else {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.box);
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Failures, FailedLay, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

struct MovedVertex {
    const char* name;
    AcGePoint2d second;
};

void PrintTo(const MovedVertex& c, std::ostream* out) { *out << c.name; }

class RouteChanged : public ProfileSync, public ::testing::WithParamInterface<MovedVertex> {};

// The profile was laid along kPath; then the plan's second vertex moved off the line, which
// makes the route shorter or longer than the profile.
TEST_P(RouteChanged, CarriesTheOldPipeLegByLegOntoTheNewRoute) {
    // Only the second vertex differs from kPath. The plan's legs are built from the moved points
    // so that every contour edge still has its pipe.
    const std::vector<AcGePoint2d> moved{kPath[0], GetParam().second, kPath[2], kPath[3]};
    Draw(moved,
         {{moved[0].x, moved[0].y, moved[1].x, moved[1].y, L"1"},
          {moved[1].x, moved[1].y, moved[2].x, moved[2].y, L"2"},
          {moved[2].x, moved[2].y, moved[3].x, moved[3].y, L"3"}},
         kLevels);
    // The old profile: its legs and frame along kPath, its pipe sloping between the old
    // vertices' marks.
    const std::vector<double> oldStations = VertexStations();
    const std::vector<double> marks{100.0, 99.0, 99.5, 100.0};
    ASSERT_EQ(oldStations.size(), marks.size());
    // Puts the profile back to the old route with legs of 50, 50 and about 55.9 m, while plan and
    // contour already follow the new one. The length is a field of its own and is set again after
    // the legs.
    profile.SetPathPntDist({oldStations[1] - oldStations[0], oldStations[2] - oldStations[1],
                            oldStations[3] - oldStations[2]});
    profile.length = profile.GetProfLength();
    std::vector<wl::CHeatMainSegment>& old = profileModel.GetSegments();
    ASSERT_EQ(old.size(), 3u);
    // Old segment i runs from vertex i to vertex i + 1, so neighbours share a mark and the pipe
    // has no steps. The reference above makes these edits land in the model itself.
    for (std::size_t i = 0; i < old.size(); ++i) {
        old[i].GetProfStart4M() = {oldStations[i], marks[i]};
        old[i].GetProfEnd4M() = {oldStations[i + 1], marks[i + 1]};
    }

    ASSERT_TRUE(wl::CSynchronizer().SyncSegments(Contour(), plan, profile, profileModel))
        << platform::WideToUtf8(CommandLine());
    const std::vector<double> stations = VertexStations(moved);
    const std::vector<wl::CHeatMainSegment>& laid = profileModel.GetSegments();
    ASSERT_FALSE(laid.empty());
    EXPECT_NEAR(laid.front().GetProfStart().x, 0.0, 1e-6);
    EXPECT_NEAR(laid.back().GetProfEnd().x, stations.back(), 1e-6);
    for (std::size_t i = 1; i < laid.size(); ++i)
        EXPECT_NEAR(laid[i].GetProfStart().x, laid[i - 1].GetProfEnd().x, 1e-6) << i;
    // Each old vertex's mark at its new station.
    for (std::size_t k = 1; k < stations.size(); ++k) {
        // Some piece has to end at each new vertex station. In the "Shorter" case the mark 99.0
        // moves from 50 m to about 50.99 m, and 99.5 from 100 m to about 90.99 m.
        const auto ends = std::find_if(laid.begin(), laid.end(), [&](const auto& piece) {
            return std::abs(piece.GetProfEnd().x - stations[k]) < 1e-6;
        });
        ASSERT_NE(ends, laid.end()) << k;
        EXPECT_NEAR(ends->GetProfEnd().y, marks[k], 1e-9) << k;
    }
}

// The old route is about 155.9 m long. Moving the vertex to (100, 20) gives about 146.9 m and
// moving it to (100, -20) about 166.9 m, so legs must both shrink and stretch.
const MovedVertex kMoves[] = {
    {"Shorter", {100, 20}},
    {"Longer", {100, -20}},
};

INSTANTIATE_TEST_SUITE_P(Moves, RouteChanged, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileSync, LegsAndTurnsFollowNumpyAndTheDesignMarksBecomeTheRedLine) {
    DrawPath();
    // With no stations or points asked for, the answer holds only legs and turns, which is why the
    // loop can take every line without the "leg " prefix as a turn.
    const std::vector<std::string> answer = synctest::Oracle({kPath, 500, {}, {}});
    std::vector<double> legs;
    std::vector<double> turns;
    for (const std::string& line : answer)
        (line.rfind("leg ", 0) == 0 ? legs : turns).push_back(synctest::Value(line));
    // Clears what DrawPath left behind, so that the values checked below can only come from the
    // call.
    profile.SetPathPntDist({});
    profile.SetAngleVec({});
    profile.SetRedLineMap({});
    ASSERT_TRUE(wl::CSynchronizer().SyncProfileGeometry(Contour(), plan, profile));
    ASSERT_EQ(profile.GetPathPntDist().size(), legs.size());
    for (std::size_t i = 0; i < legs.size(); ++i)
        EXPECT_NEAR(profile.GetPathPntDist()[i], legs[i], 1e-9);
    ASSERT_EQ(profile.GetAngleVec().size(), turns.size());
    for (std::size_t i = 0; i < turns.size(); ++i)
        EXPECT_NEAR(profile.GetAngleVec()[i], turns[i], 1e-9);
    EXPECT_EQ(profile.GetRedLineMap().size(), 1u);
    EXPECT_TRUE(profile.GetBlackLineMap().empty());
}

// One point has no leg to measure: the call reports failure and the profile keeps the leg lengths
// it had.
TEST_F(ProfileSync, AContourOfOnePointGivesNoGeometry) {
    DrawPath();
    const std::vector<double> before = profile.GetPathPntDist();
    AcGePoint2dArray one;
    one.append(AcGePoint2d(0, 0));
    EXPECT_FALSE(wl::CSynchronizer().SyncProfileGeometry(geometry::polyline2d(one), plan, profile));
    EXPECT_EQ(profile.GetPathPntDist(), before);
}

// The route is drawn by hand here, since DrawPath would add the marks. The call fails, yet the
// three legs are still written; only the ground lines stay as they were.
TEST_F(ProfileSync, APlanWithoutMarksKeepsTheGroundLinesAndSaysWhy) {
    for (const Leg& leg : kLegs) AddTrace(leg.sx, leg.sy, leg.ex, leg.ey);
    draft->Apply(L"");
    plan.SetDraft(draft.get());
    for (const AcGePoint2d& p : kPath) contour.append(p);
    // Gives the profile an earlier red line under a known name, to be found again after the failed
    // call.
    profile.SetRedLineMap({{L"Проект", geometry::polyline2d(contour)}});
    EXPECT_FALSE(wl::CSynchronizer().SyncProfileGeometry(Contour(), plan, profile));
    EXPECT_EQ(profile.GetPathPntDist().size(), 3u);
    EXPECT_EQ(profile.GetRedLineMap().count(L"Проект"), 1u);
    EXPECT_NE(CommandLine().find(L"\nНе достаточно отметок для построения профиля!"),
              std::wstring::npos);
}

TEST_F(ProfileSync, ConnectionsAreTheBranchesOfTheContoursVertices) {
    DrawPath();
    // Starts with three blank records: ending with one shows that the list is replaced, not added
    // to.
    std::vector<wl::ConnectInfo> connects(3);
    ASSERT_TRUE(wl::CSynchronizer().SyncConnections(Contour(), plan, connects));
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_NEAR(connects[0].GetPos().x, 100.0, 1e-9);
    EXPECT_NEAR(connects[0].GetPos().y, 0.0, 1e-9);
    EXPECT_NEAR(connects[0].GetProfPos().x, VertexStations()[1], 1e-9);
    // The same as the profile model's own, which the builder took through the same search.
    ASSERT_EQ(profileModel.GetConnects().size(), 1u);
    EXPECT_DOUBLE_EQ(connects[0].GetProfPos().y, profileModel.GetConnects()[0].GetProfPos().y);
    EXPECT_DOUBLE_EQ(connects[0].GetAngle(), profileModel.GetConnects()[0].GetAngle());
    // A model filled from a profile gives none, and the list is emptied.
    EXPECT_FALSE(wl::CSynchronizer().SyncConnections(Contour(), profileModel, connects));
    EXPECT_TRUE(connects.empty());
}

// The name is what the matching copies pair records by. The block name tells which side a record
// came from, so a test can see whose data survived.
wl::CharPointInfo CharPoint(const wchar_t* name, double x, double y, const wchar_t* block) {
    wl::CharPointInfo record;
    record.SetName(name);
    record.SetPos(kest::geometry::CPoint2d(x, y));
    record.SetBlockName(block);
    return record;
}

wl::AbonentInfo Consumer(const wchar_t* name, double x, double y, const wchar_t* text) {
    wl::AbonentInfo record;
    record.SetName(name);
    record.SetPos(kest::geometry::CPoint2d(x, y));
    record.SetOrdinateText(text);
    return record;
}

TEST_F(ProfileSync, WithoutPipeSegmentsTheCopyToTheProfileFailsButTheKindsAreCopied) {
    DrawPath();
    plan.GetCharPoints().push_back(CharPoint(L"ХТ1", 50, 0, L"План"));
    // Without segments there is no old pipe to lay along the contour, which makes the whole copy
    // return false.
    profileModel.GetSegments().clear();
    EXPECT_FALSE(wl::CSynchronizer().SyncToProfile(contour, plan, profileModel, profile));
    ASSERT_EQ(profileModel.GetCharPoints().size(), 1u);
    // The point at x = 50 on the first edge lies 50 units along the route, which is 25 m.
    EXPECT_NEAR(profileModel.GetCharPoints()[0].GetProfPos().x, 25.0, 1e-9);
    EXPECT_TRUE(profileModel.GetSegments().empty());
    // The connections and the geometry were made all the same.
    EXPECT_EQ(profileModel.GetConnects().size(), 1u);
}

// The return trip reads the profileModel filled by the first call, so the order matters. The point
// goes from x = 50 to station 25 and back to 50, and must not be doubled on the way.
TEST_F(ProfileSync, BothWholeCopiesSucceedOnAPlanAlongTheContour) {
    DrawPath();
    plan.GetCharPoints().push_back(CharPoint(L"ХТ1", 50, 0, L"План"));
    EXPECT_TRUE(wl::CSynchronizer().SyncToProfile(contour, plan, profileModel, profile))
        << platform::WideToUtf8(CommandLine());
    EXPECT_TRUE(wl::CSynchronizer().SyncToProject(contour, profileModel, plan));
    ASSERT_EQ(plan.GetCharPoints().size(), 1u);
    EXPECT_NEAR(plan.GetCharPoints()[0].GetPos().x, 50.0, 1e-9);
}

TEST_F(ProfileSync, ConsumersAreMatchedGoingToTheProfileAndReplacedComingBack) {
    DrawPath();
    // "П1" lies 100 + 50 = 150 units along the contour, station 75. "П2" is 40 units from the
    // nearest edge, so it is not copied to the profile and later stays in the plan.
    plan.GetAbonents() = {Consumer(L"П1", 100, 50, L"план"), Consumer(L"П2", 20, 40, L"план")};
    profileModel.GetAbonents() = {Consumer(L"П1", 1111, 2222, L"профиль")};
    // Matched: the profile keeps where it drew "П1"; the station is the plan's.
    ASSERT_TRUE(wl::CSynchronizer().CopyMatchedToProfile(
        Contour(), plan.GetScale(), plan.GetAbonents(), profileModel.GetAbonents()));
    ASSERT_EQ(profileModel.GetAbonents().size(), 1u);
    EXPECT_DOUBLE_EQ(profileModel.GetAbonents()[0].GetPos().x, 1111.0);
    EXPECT_DOUBLE_EQ(profileModel.GetAbonents()[0].GetPos().y, 2222.0);
    EXPECT_NEAR(profileModel.GetAbonents()[0].GetProfPos().x, 75.0, 1e-9);
    EXPECT_STREQ(profileModel.GetAbonents()[0].GetOrdinateText(), L"план");

    // Back to the plan every consumer on the contour is the profile's, whatever its name.
    wl::AbonentInfo moved = Consumer(L"П7", 0, 0, L"профиль");
    // Station 30 is 60 units along the route, the point (60, 0). The drawn position of (0, 0) must
    // have no effect on the result.
    moved.SetProfPos(kest::geometry::CPoint2d(30.0, 101.0));
    profileModel.GetAbonents() = {moved};
    wl::CharPointInfo point = CharPoint(L"ХТ1", 0, 0, L"Профиль");
    point.SetProfPos(kest::geometry::CPoint2d(30.0, 101.0));
    profileModel.GetCharPoints() = {point};
    plan.GetCharPoints() = {CharPoint(L"ХТ1", 50, 0, L"План")};
    EXPECT_TRUE(wl::CSynchronizer().SyncToProject(contour, profileModel, plan));
    // "П1" stood on the contour and is gone, "П2" stood off it and stays, and "П7" is added after
    // it.
    ASSERT_EQ(plan.GetAbonents().size(), 2u);
    EXPECT_STREQ(plan.GetAbonents()[0].GetName(), L"П2");
    EXPECT_STREQ(plan.GetAbonents()[1].GetName(), L"П7");
    EXPECT_STREQ(plan.GetAbonents()[1].GetOrdinateText(), L"профиль");
    EXPECT_NEAR(plan.GetAbonents()[1].GetPos().x, 60.0, 1e-9);
    // A characteristic point is matched: the plan's own record at the new place.
    ASSERT_EQ(plan.GetCharPoints().size(), 1u);
    EXPECT_STREQ(plan.GetCharPoints()[0].GetBlockName(), L"План");
    EXPECT_NEAR(plan.GetCharPoints()[0].GetPos().x, 60.0, 1e-9);
}

}  // namespace
