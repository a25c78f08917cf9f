/*
 * Checks the four record copies of CSynchronizer on plain vectors, without a drawing. Copies to
 * the plan turn a station into a contour point; copies to the profile project a plan point onto
 * the contour to get its station. In both directions the matching copies keep some data of the
 * record already there, while the replacing ones take the source's record. Records off the contour
 * are left alone in the plan and are not carried to the profile. Expected points and stations come
 * from synctest::Oracle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/network/records/CharPointInfo.h"
#include "model/network/records/IntersectInfo.h"
#include "plinth/module/GeConversions.h"
#include "profile/info/ProfInfo.h"
#include "profile/tests/SampleProfile.h"
#include "warmline/profile-sync/Synchronizer.h"
#include "warmline/profile-sync/tests/SyncOracle.h"

namespace {

using kest::cad::ToAcGe;
using wl::CharPointInfo;

// 280 drawing units, 140 m at 1:500.
const std::vector<AcGePoint2d> kContour{{0, 0}, {100, 0}, {100, 80}, {160, 160}};
// At this scale the contour's vertices stand at 0, 50, 90 and 140 m.
constexpr int kScale = 500;

CharPointInfo Point(const wchar_t* name, double x, double y, const wchar_t* block = L"") {
    CharPointInfo record;
    record.SetName(name);
    record.SetPos(kest::geometry::CPoint2d(x, y));
    record.SetBlockName(block);
    return record;
}

// The drawn position (1000, 2000) is far off the contour, so a result on the contour must have
// been worked out from the station.
CharPointInfo OnProfile(const wchar_t* name, double station, double mark) {
    CharPointInfo record = Point(name, 1000, 2000, L"Профиль");
    record.SetProfPos(kest::geometry::CPoint2d(station, mark));
    return record;
}

// Of the kinds only a crossing keeps the mark it is given.
wl::IntersectInfo Crossing(const wchar_t* name, double x, double y, const wchar_t* type,
                           double mark = 0.0) {
    wl::IntersectInfo record;
    record.SetName(name);
    record.SetPos(kest::geometry::CPoint2d(x, y));
    record.SetIntersectType(type);
    record.SetMark(mark);
    return record;
}

// The mark is given only through the profile position. The replacing copy to the plan is expected
// to return it from GetMark.
wl::IntersectInfo CrossingOnProfile(const wchar_t* name, double station, double mark) {
    wl::IntersectInfo record = Crossing(name, 1000, 2000, L"Профиль");
    record.SetProfPos(kest::geometry::CPoint2d(station, mark));
    return record;
}

template <class Record>
std::vector<std::wstring> Names(const std::vector<Record>& records) {
    std::vector<std::wstring> names;
    for (const Record& record : records) names.emplace_back(record.GetName());
    return names;
}

template <class Record>
void ExpectAt(const Record& record, const AcGePoint2d& point) {
    EXPECT_NEAR(record.GetPos().x, point.x, 1e-9) << record.GetName();
    EXPECT_NEAR(record.GetPos().y, point.y, 1e-9) << record.GetName();
}

struct StationCase {
    const char* name;
    double station;
};

void PrintTo(const StationCase& c, std::ostream* out) { *out << c.name; }

// 25.5 m is 51 units, the point (51, 0). 115.25 m is 230.5 units, 50.5 into the last edge, the
// point (130.3, 120.4). The last two cases pin the limit: 140 m is still the end vertex, and a
// tenth of a millimetre more is refused.
const StationCase kStations[] = {
    {"Start", 0.0},       {"FirstLeg", 25.5},  {"Corner", 50.0},
    {"Diagonal", 115.25}, {"ExactEnd", 140.0}, {"PastEnd", 140.0001},
};

class StationsToPlan : public ::testing::TestWithParam<StationCase> {
protected:
    // Off the contour, on it and named by the profile, on it and named by nobody.
    std::vector<CharPointInfo> plan{Point(L"ХТ9", 10, 50, L"План"), Point(L"ХТ1", 30, 0, L"План"),
                                    Point(L"ХТ2", 100, 40, L"План")};
    geometry::polyline2d contour{synctest::Array(kContour)};
};

// The matched record "ХТ1" moves to the station's point but keeps the plan's block name. "ХТ9"
// stays because it is off the contour, and "ХТ2" goes because it is on the contour and the profile
// does not name it.
TEST_P(StationsToPlan, AMatchedRecordTakesTheShapelyPointAndKeepsItsOwnData) {
    const StationCase& c = GetParam();
    // One station is asked for, so one line comes back: a point, or "beyond" when the station is
    // past the end.
    const std::string answer = synctest::Oracle({kContour, kScale, {c.station}, {}}).at(0);
    std::vector<CharPointInfo> target = plan;
    const bool done = wl::CSynchronizer().CopyMatchedToProject(
        contour, kScale, {OnProfile(L"ХТ1", c.station, 101.5)}, target);
    // A refused station must change nothing, not even remove the record that no profile record
    // names.
    if (answer == "beyond") {
        EXPECT_FALSE(done);
        ASSERT_EQ(Names(target), Names(plan));
        for (std::size_t i = 0; i < plan.size(); ++i) ExpectAt(target[i], ToAcGe(plan[i].GetPos()));
        return;
    }
    ASSERT_TRUE(done);
    ASSERT_EQ(Names(target), (std::vector<std::wstring>{L"ХТ9", L"ХТ1"}));
    ExpectAt(target[0], {10, 50});
    ExpectAt(target[1], synctest::At(answer));
    EXPECT_DOUBLE_EQ(target[1].GetProfPos().x, c.station);
    EXPECT_STREQ(target[1].GetBlockName(), L"План");
}

// Names play no part here: "Г1" is dropped for standing on the contour, and "Новая" takes its
// place with the profile's own type and mark.
TEST_P(StationsToPlan, AReplacingCopyTakesTheProfileRecordAtTheShapelyPointAndMark) {
    const StationCase& c = GetParam();
    const std::string answer = synctest::Oracle({kContour, kScale, {c.station}, {}}).at(0);
    const std::vector<wl::IntersectInfo> before{Crossing(L"Г9", 10, 50, L"План"),
                                                Crossing(L"Г1", 30, 0, L"План")};
    std::vector<wl::IntersectInfo> target = before;
    const bool done = wl::CSynchronizer().CopyAllToProject(
        contour, kScale, {CrossingOnProfile(L"Новая", c.station, 99.0)}, target);
    if (answer == "beyond") {
        EXPECT_FALSE(done);
        EXPECT_EQ(Names(target), Names(before));
        return;
    }
    ASSERT_TRUE(done);
    ASSERT_EQ(Names(target), (std::vector<std::wstring>{L"Г9", L"Новая"}));
    ExpectAt(target[1], synctest::At(answer));
    EXPECT_DOUBLE_EQ(target[1].GetMark(), 99.0);
    EXPECT_STREQ(target[1].GetIntersectType(), L"Профиль");
}

INSTANTIATE_TEST_SUITE_P(Stations, StationsToPlan, ::testing::ValuesIn(kStations),
                         [](const auto& info) { return std::string(info.param.name); });

// TEST only borrows the suite name. It derives from testing::Test and not from the class above, so
// the contour is built locally.
TEST(StationsToPlan, AFailingRecordLeavesTheRecordsMatchedBeforeItWhereTheyWere) {
    const geometry::polyline2d contour(synctest::Array(kContour));
    std::vector<CharPointInfo> target{Point(L"А", 30, 0), Point(L"Б", 100, 40)};
    // "А" alone would succeed and move to (20, 0), but "Б" at 150 m is past the end at 140. The
    // copy is all or nothing, so "А" must still be at x = 30.
    EXPECT_FALSE(wl::CSynchronizer().CopyMatchedToProject(
        contour, kScale, {OnProfile(L"А", 10, 100), OnProfile(L"Б", 150, 100)}, target));
    ExpectAt(target[0], {30, 0});
    ExpectAt(target[1], {100, 40});
}

TEST(StationsToPlan, AProfileRecordOfANewNameIsAddedAndSameNamesAllMeetTheFirstPlanRecord) {
    const geometry::polyline2d contour(synctest::Array(kContour));
    std::vector<CharPointInfo> target{Point(L"", 30, 0, L"Первый"), Point(L"", 60, 0, L"Второй")};
    // Stations 5, 10 and 20 m give x = 10, 20 and 40. Both same-named records take the data of the
    // first plan record, so "Второй" is absent from the result, while "Н" has no match and comes
    // in with the profile's data.
    ASSERT_TRUE(wl::CSynchronizer().CopyMatchedToProject(
        contour, kScale,
        {OnProfile(L"", 5, 100), OnProfile(L"", 10, 101), OnProfile(L"Н", 20, 102)}, target));
    ASSERT_EQ(target.size(), 3u);
    EXPECT_STREQ(target[0].GetBlockName(), L"Первый");
    EXPECT_STREQ(target[1].GetBlockName(), L"Первый");
    EXPECT_STREQ(target[2].GetBlockName(), L"Профиль");
    ExpectAt(target[0], {10, 0});
    ExpectAt(target[1], {20, 0});
    ExpectAt(target[2], {40, 0});
}

// Plan records to the profile: stations by shapely's projection.
class StationsToProfile : public ::testing::Test {
protected:
    // Lengths along the contour are 20, 120 and 230 units for the first, second and last record,
    // giving stations 10, 60 and 115. "Б" is 50 units from the nearest edge and has no station.
    std::vector<wl::IntersectInfo> Plan() const {
        return {Crossing(L"А", 20, 0, L"План", 97.0), Crossing(L"А", 100, 20, L"План", 97.5),
                Crossing(L"Б", 50, 50, L"План", 98.0), Crossing(L"В", 130, 120, L"План", 96.5)};
    }
    // Answers keep the order of Plan(), so an index into one fits the other.
    std::vector<std::string> Stations() const {
        std::vector<AcGePoint2d> points;
        for (const wl::IntersectInfo& record : Plan()) points.push_back(ToAcGe(record.GetPos()));
        return synctest::Oracle({kContour, kScale, {}, points});
    }
    geometry::polyline2d contour{synctest::Array(kContour)};
};

// The two profile records named "А" have marks 99 and 88. Both plan records of that name must take
// 99, from the first, along with its drawn place, while station and type come from the plan.
TEST_F(StationsToProfile, SameNamedPlanRecordsBothTakeTheFirstProfileRecordsPlaceAndMark) {
    const std::vector<std::string> stations = Stations();
    // Confirms that the oracle too sees "Б" off the contour, since the expected names below depend
    // on it.
    ASSERT_EQ(stations[2], "off");
    std::vector<wl::IntersectInfo> target{CrossingOnProfile(L"Б", 7, 98),
                                          CrossingOnProfile(L"А", 3, 99),
                                          CrossingOnProfile(L"А", 4, 88)};
    ASSERT_TRUE(wl::CSynchronizer().CopyMatchedToProfile(contour, kScale, Plan(), target));
    // "Б" stands off the contour: the profile's "Б" goes; "В" is new.
    ASSERT_EQ(Names(target), (std::vector<std::wstring>{L"А", L"А", L"В"}));
    for (int i : {0, 1}) {
        ExpectAt(target[i], {1000, 2000});
        EXPECT_NEAR(target[i].GetProfPos().x, synctest::Value(stations[i]), 1e-9);
        EXPECT_DOUBLE_EQ(target[i].GetProfPos().y, 99.0);
        EXPECT_STREQ(target[i].GetIntersectType(), L"План");
    }
    // A new one keeps its plan position and its own mark.
    ExpectAt(target[2], {130, 120});
    EXPECT_NEAR(target[2].GetProfPos().x, synctest::Value(stations[3]), 1e-9);
    EXPECT_DOUBLE_EQ(target[2].GetProfPos().y, 96.5);
}

// The profile's earlier "А" with mark 99 must leave no trace: marks come from the plan records,
// and the drawn places are computed from the frame.
TEST_F(StationsToProfile, AReplacingCopyDrawsEachRecordAtItsProfilePoint) {
    const std::vector<std::string> stations = Stations();
    const CProfInfo profile = profiletest::MakeProfile();
    std::vector<wl::IntersectInfo> target{CrossingOnProfile(L"А", 3, 99)};
    ASSERT_TRUE(wl::CSynchronizer().CopyAllToProfile(contour, kScale, Plan(), target, profile));
    ASSERT_EQ(Names(target), (std::vector<std::wstring>{L"А", L"А", L"В"}));
    // Maps each result to its plan record, skipping index 2, the one off the contour.
    const int plan[] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        const double station = synctest::Value(stations[plan[i]]);
        const double mark = Plan()[plan[i]].GetMark();
        // For the first record, station 10 and mark 97 give x = 1000 + 20 = 1020 and y = 2000 - 60
        // = 1940. A mark under the horizon of 100 is drawn below the frame's origin, not cut off
        // at it.
        EXPECT_NEAR(target[i].GetProfPos().x, station, 1e-9);
        EXPECT_DOUBLE_EQ(target[i].GetProfPos().y, mark);
        // The frame at (1000, 2000), 1:500 along and 1:50 up from the horizon at 100.
        ExpectAt(target[i], {1000 + station * 0.002 * 1000, 2000 + (mark - 100) * 0.02 * 1000});
        EXPECT_STREQ(target[i].GetIntersectType(), L"План");
    }
}

}  // namespace
