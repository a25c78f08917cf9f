/*
 * Checks how profile records are carried back to plan objects: a station in metres is turned into
 * a point along a contour in drawing units. Expected points come from a separate oracle or from
 * simple arithmetic on the L-shaped contour, and saved drawings are read again by an outside
 * program, so records and drawn blocks are both compared. The tests go from one collection matched
 * or replaced, through a whole model updated kind by kind and the switching of drawings, to the
 * angles of supports on walls. Fixtures supply the open drawing, its draft and the temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportCollection.h"
#include "warmline/plan-nodes/tests/SLSupportTesting.h"
#include "warmline/plan-traces/tests/CharPointTesting.h"
#include "warmline/plan-traces/trace/TraceCollection.h"
#include "warmline/profile-sync/PlanUpdate.h"
#include "warmline/profile-sync/tests/SyncOracle.h"

namespace {

using kest::cad::ToAcGe;

// 160 drawing units: 80 m at 1:500, 160 m at 1:1000.
const std::vector<AcGePoint2d> kContour{{0, 0}, {100, 0}, {100, 60}};

// Ordered by name, then x, then y, so that two lists made in different orders can be sorted and
// compared pairwise.
struct Placed {
    std::wstring name;
    double x, y;
    bool operator<(const Placed& other) const {
        return std::tie(name, x, y) < std::tie(other.name, other.x, other.y);
    }
};

// The positions of the drawing's block references, as ezdxf reads the saved drawing.
std::vector<std::string> EzdxfInserts(AcDbDatabase* db, const std::filesystem::path& file) {
    // The fatal assertions of the test library need a void function; this one returns a value, so
    // it uses the non-fatal kind.
    EXPECT_EQ(db->saveAs(platform::Utf8ToWide(file.string()).c_str()), Acad::eOk);
    const kest::testing::ProgramResult read =
        kest::testing::RunProgram({"/usr/bin/python3", "-c",
                                   "import sys, ezdxf\n"
                                   "doc = ezdxf.readfile(sys.argv[1])\n"
                                   "for i in doc.modelspace().query('INSERT'):\n"
                                   "    print('%.6f %.6f' % (i.dxf.insert.x, i.dxf.insert.y))",
                                   file.string()},
                                  std::chrono::seconds(60));
    EXPECT_EQ(read.exitCode, 0) << read.errors;
    std::vector<std::string> lines;
    std::istringstream in(read.output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The order is that of text, not of numbers: "100.000000" comes before "40.000000". A caller
    // must sort its expected lines as strings too.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Has the same format as the reader script's output, because the two are compared as whole
// strings.
std::string Line(double x, double y) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f %.6f", x, y);
    return text;
}

// An object's place in the plan, in drawing units.
struct Named {
    const wchar_t* name;
    double x, y;
};

// A record's distance along the profile in metres. At 1:500 one unit is half a metre, so station
// 40 lies 80 units along the contour, at (80, 0).
struct Station {
    const wchar_t* name;
    double station;
};

// The collection's objects on the contour before; the model's records; for each object the
// record it takes, or -1 when it is erased.
struct MatchCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<Named> objects;
    std::vector<Station> records;
    std::vector<int> takes;
};

// The test library finds this overload by the argument's type and prints the name in place of raw
// bytes.
void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.name; }

// In the first case the object at x 30 takes record 0 and moves to (80, 0). The one at x 10 takes
// record 2: 60 m is 120 units, 20 past the corner, so it ends at (100, 20). Station 80 in the
// third case is exactly the contour's end, which still counts as on it.
const MatchCase kMatchCases[] = {
    // Unnamed objects are taken last to first, one record each; a fourth record gets a new
    // object and "Б", named by no record, goes.
    {"SharedNames",
     {{L"", 10, 0}, {L"А", 20, 0}, {L"", 30, 0}, {L"Б", 40, 0}},
     {{L"", 40}, {L"А", 55}, {L"", 60}, {L"", 65}},
     {2, 1, 0, -1}},
    // Same-named objects left over are erased: the last one takes the record.
    {"FewerRecords", {{L"", 10, 0}, {L"", 20, 0}, {L"", 30, 0}}, {{L"", 70}}, {-1, -1, 0}},
    {"NothingThere", {}, {{L"ХТ1", 0}, {L"ХТ2", 80}}, {}},
    {"NoRecords", {{L"ХТ1", 10, 0}}, {}, {-1}},
};

// The same checks run once for each row of the table, each time on a fresh fixture.
class MatchedUpdate : public charpointtest::CharPointDrawing,
                      public ::testing::WithParamInterface<MatchCase> {};

TEST_P(MatchedUpdate, EachObjectTakesOneRecordAtItsShapelyPointAndTheRestAreMadeOrErased) {
    const MatchCase& c = GetParam();
    // Off the contour: never touched, though it shares a name.
    wl::plan::CCharPoint* off = Create(charpointtest::Record(L"", 10, 30));
    ASSERT_NE(off, nullptr);
    const AcDbObjectId offId = off->getObjectId();
    // Ids are kept and not pointers, since the update may erase an object, and an id can still be
    // asked about that afterwards.
    std::vector<AcDbObjectId> before;
    for (const Named& object : c.objects) {
        wl::plan::CCharPoint* made = Create(charpointtest::Record(object.name, object.x, object.y));
        ASSERT_NE(made, nullptr);
        before.push_back(made->getObjectId());
    }
    // The oracle gets the same contour, scale and stations as the update, in the records' order,
    // so its answer i belongs to record i.
    synctest::OracleCase question{kContour, 500, {}, {}};
    std::vector<wl::CharPointInfo> records;
    for (const Station& record : c.records) {
        // The plan position is left at (0, 0) for all records, so a correct result can only come
        // from the station set next.
        wl::CharPointInfo info = charpointtest::Record(record.name, 0, 0);
        info.SetProfPos(kest::geometry::CPoint2d(record.station, 100.0));
        records.push_back(info);
        question.stations.push_back(record.station);
    }
    const std::vector<std::string> points = synctest::Oracle(question);
    const geometry::polyline2d contour(synctest::Array(kContour));
    ASSERT_TRUE(wl::UpdatePlanMatched(contour, 500, records, Points()))
        << platform::WideToUtf8(CommandLine());

    std::vector<Placed> expected;
    // Starts with the object off the contour, which must still be in the saved drawing.
    std::vector<std::string> inserts{Line(10, 30)};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const AcGePoint2d at = synctest::At(points[i]);
        expected.push_back({c.records[i].name, at.x, at.y});
        inserts.push_back(Line(at.x, at.y));
    }
    std::vector<Placed> found;
    std::vector<wl::plan::CCharPoint*> all;
    Points().GetAll(all);
    for (const wl::plan::CCharPoint* point : all) {
        // Left out here because no record stands for it; it is checked by its id further down.
        if (point->getObjectId() == offId) continue;
        const AcGePoint2d at = ToAcGe(point->GetInfo().GetPos());
        found.push_back({point->GetInfo().GetName(), std::round(at.x * 1e6) / 1e6,
                         std::round(at.y * 1e6) / 1e6});
    }
    // Both sides are rounded to six decimals before sorting. Otherwise a difference in the last
    // bits of x could order equal names differently and pair the wrong places.
    for (Placed& place : expected) {
        place.x = std::round(place.x * 1e6) / 1e6;
        place.y = std::round(place.y * 1e6) / 1e6;
    }
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found.size(), expected.size());
    // A wrong count does not end the test, so the loop stops at the shorter list.
    for (std::size_t i = 0; i < std::min(found.size(), expected.size()); ++i) {
        EXPECT_EQ(found[i].name, expected[i].name);
        EXPECT_DOUBLE_EQ(found[i].x, expected[i].x);
        EXPECT_DOUBLE_EQ(found[i].y, expected[i].y);
    }
    // Updated objects keep their entities, at their record's point; the others are gone.
    for (std::size_t i = 0; i < before.size(); ++i) {
        const int record = c.takes[i];
        // Besides answering, the search makes the found object the current one, which the position
        // check below reads. It has to come before that check in each round.
        ASSERT_EQ(Points().Find(before[i]), record >= 0) << i;
        EXPECT_EQ(before[i].isErased(), record < 0) << i;
        if (record < 0) continue;
        // Compared with the oracle's unrounded point, hence the much finer tolerance than in the
        // sorted lists.
        const AcGePoint2d at = synctest::At(points[record]);
        EXPECT_NEAR(ToAcGe(Points().GetCurrent()->GetInfo().GetPos()).distanceTo(at), 0.0, 1e-9)
            << i;
    }
    ASSERT_TRUE(Points().Find(offId));
    EXPECT_EQ(ToAcGe(Points().GetCurrent()->GetInfo().GetPos()), AcGePoint2d(10, 30));
    std::sort(inserts.begin(), inserts.end());
    // The record may be right while the drawn block stayed behind; reading the saved file catches
    // that, as well as blocks left over from erased objects.
    EXPECT_EQ(EzdxfInserts(db, folder / "matched.dxf"), inserts);
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchedUpdate, ::testing::ValuesIn(kMatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Shares the contour and a maker of records that differ in name and station.
class PlanUpdate : public charpointtest::CharPointDrawing {
protected:
    // The plan position stays (0, 0); a test whose update chooses records by plan position must
    // set it itself.
    wl::CharPointInfo AtStation(const wchar_t* name, double station) {
        wl::CharPointInfo info = charpointtest::Record(name, 0, 0);
        info.SetProfPos(kest::geometry::CPoint2d(station, 100.0));
        return info;
    }
    geometry::polyline2d contour{synctest::Array(kContour)};
};

// Station 80.5 is 161 units on a contour of 160. The first record is already done by then: station
// 20 is 40 units, so its object stays at (40, 0), with no rollback and no second object.
TEST_F(PlanUpdate, AStationBeyondTheContourFailsAndKeepsWhatWasDoneBefore) {
    ASSERT_NE(Create(charpointtest::Record(L"ХТ1", 10, 0)), nullptr);
    const std::vector<wl::CharPointInfo> records{AtStation(L"ХТ1", 20), AtStation(L"ХТ2", 80.5)};
    EXPECT_FALSE(wl::UpdatePlanMatched(contour, 500, records, Points()));
    ASSERT_EQ(Points().GetCount(), 1u);
    EXPECT_EQ(ToAcGe(Points().GetObjects()[0]->GetInfo().GetPos()), AcGePoint2d(40, 0));
}

// The plan model's records go kind by kind into the drawing the model was built on; the first
// kind that fails ends the update.
TEST_F(PlanUpdate, TheModelUpdatesItsDrawingAndStopsAtTheFirstFailingKind) {
    // Starts away from the expected place, so a skipped update would show.
    ASSERT_NE(Create(charpointtest::Record(L"ХТ1", 10, 0)), nullptr);
    wl::CPlanModel model;
    model.SetDraft(draft.get());
    model.SetState(wl::CPlanModel::kComplete);
    wl::CharPointInfo moved = AtStation(L"ХТ1", 30);
    moved.SetPos(kest::geometry::CPoint2d(60, 0));
    // Off the contour: not the model's business here.
    wl::CharPointInfo elsewhere = AtStation(L"ХТ9", 500);
    elsewhere.SetPos(kest::geometry::CPoint2d(0, 50));
    // The record's plan position decides whether it takes part. The first lies on the contour, and
    // its station 30 agrees with x 60. The second lies at (0, 50), off the contour, so its
    // impossible station 500 does no harm.
    model.GetCharPoints() = {moved, elsewhere};
    const AcGePoint2dArray points = synctest::Array(kContour);
    ASSERT_TRUE(model.UpdatePlanObjects(points)) << platform::WideToUtf8(CommandLine());
    // Still one object: the record off the contour made none.
    ASSERT_EQ(Points().GetCount(), 1u);
    EXPECT_EQ(ToAcGe(Points().GetObjects()[0]->GetInfo().GetPos()), AcGePoint2d(60, 0));

    // A fixed support would come next; the characteristic points fail first.
    model.GetCharPoints()[0].SetProfPos(kest::geometry::CPoint2d(81, 100));
    // A valid support on the contour, which would be created if the update went on after the
    // failure.
    wl::FixedSupportInfo support;
    support.SetPos(kest::geometry::CPoint2d(20, 0));
    model.GetFixedSupports() = {support};
    // The command line is emptied so that the comparison below sees the message of this run alone.
    platform::ed::clearCommandLine();
    EXPECT_FALSE(model.UpdatePlanObjects(points));
    EXPECT_EQ(CommandLine(), L"\nОшибка при синхронизации ХТ с профиля на план!");
    EXPECT_EQ(draft->GetFixedSupportCollection().GetCount(), 0u);
}

// A record of the kind on the contour whose station lies beyond it.
template <class Record>
void Beyond(std::vector<Record>& records) {
    // Position (20, 0) lies on the contour, so the record is taken up; station 81 is 162 units of
    // 160, so placing it then fails.
    Record record;
    record.SetPos(kest::geometry::CPoint2d(20, 0));
    record.SetProfPos(kest::geometry::CPoint2d(81, 100));
    records.push_back(record);
}

// One kind of record made to fail, with the message expected for it. The filling function is a
// plain pointer, so the lambdas in the table must not capture.
struct KindFailure {
    const char* name;
    void (*fill)(wl::CPlanModel&);
    const wchar_t* message;
    // Whether the characteristic points were written before it.
    bool afterCharPoints;
};

void PrintTo(const KindFailure& c, std::ostream* out) { *out << c.name; }

// The flag fixes the order of kinds: intersections come before the characteristic points, the
// other kinds after them. Moving a kind across that point in the update changes its flag here.
const KindFailure kKindFailures[] = {
    {"Intersections", [](wl::CPlanModel& m) { Beyond(m.GetIntersects()); },
     L"\nОшибка при синхронизации пересечения с профиля на план!", false},
    {"FixedSupports", [](wl::CPlanModel& m) { Beyond(m.GetFixedSupports()); },
     L"\nОшибка при синхронизации неподвижных опор с профиля на план!", true},
    {"Compensators", [](wl::CPlanModel& m) { Beyond(m.GetCompensators()); },
     L"\nОшибка при синхронизации компенсаторов с профиля на план!", true},
    {"Chambers", [](wl::CPlanModel& m) { Beyond(m.GetCameras()); },
     L"\nОшибка при синхронизации тепловых узлов с профиля на план!", true},
    {"Consumers", [](wl::CPlanModel& m) { Beyond(m.GetAbonents()); },
     L"\nОшибка при синхронизации потребителей с профиля на план!", true},
    {"Sources", [](wl::CPlanModel& m) { Beyond(m.GetSources()); },
     L"\nОшибка при синхронизации источников с профиля на план!", true},
    {"PumpStations", [](wl::CPlanModel& m) { Beyond(m.GetPumpPlants()); },
     L"\nОшибка при синхронизации насосных станций с профиля на план!", true},
    {"SlidingSupports", [](wl::CPlanModel& m) { Beyond(m.GetSLSupports()); },
     L"\nОшибка при синхронизации опор с профиля на план!", true},
};

class FailingKind : public PlanUpdate, public ::testing::WithParamInterface<KindFailure> {};

// One good characteristic point serves as the marker of progress. It is due to move from (10, 0)
// to (60, 0), so where it stands after the failure tells whether its kind had its turn.
TEST_P(FailingKind, SaysWhichKindFailedAfterTheKindsBeforeItWereWritten) {
    const KindFailure& c = GetParam();
    ASSERT_NE(Create(charpointtest::Record(L"ХТ1", 10, 0)), nullptr);
    wl::CPlanModel model;
    model.SetDraft(draft.get());
    wl::CharPointInfo moved = AtStation(L"ХТ1", 30);
    // On the contour, so the record takes part; its station 30 is what moves the object to 60
    // units.
    moved.SetPos(kest::geometry::CPoint2d(10, 0));
    model.GetCharPoints() = {moved};
    // Adds the failing record after the good point, to a different list of the model.
    c.fill(model);
    platform::ed::clearCommandLine();
    EXPECT_FALSE(model.UpdatePlanObjects(synctest::Array(kContour)));
    EXPECT_EQ(CommandLine(), c.message);
    ASSERT_EQ(Points().GetCount(), 1u);
    // 30 m at 1:500 is 60 units; the old place means the update ended before this kind.
    EXPECT_EQ(ToAcGe(Points().GetObjects()[0]->GetInfo().GetPos()),
              c.afterCharPoints ? AcGePoint2d(60, 0) : AcGePoint2d(10, 0));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FailingKind, ::testing::ValuesIn(kKindFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A host that switches between the sessions it knows by path, as the application does.
struct SwitchingHost : drafttest::RecordingHost {
    bool OpenDraft(const CString& path, bool) override {
        // Noted before the search, so a refused path is recorded as well.
        opened.push_back(path);
        for (wl::CWLDraft* known : drafts)
            if (known->GetPath().CompareNoCase(path) == 0) {
                currentDraft = known;
                return true;
            }
        return false;
    }
    std::vector<wl::CWLDraft*> drafts;
    std::vector<CString> opened;
};

TEST_F(PlanUpdate, TheUserIsBackInTheProfilesDrawingAfterwardsAndAPlanThatWillNotOpenIsSaid) {
    // A second session beside the plan's, current at the start, so the update has to switch away
    // from it and back.
    wl::CWLDraft profileDraft(L"c:\\work\\profile.dwg");
    SwitchingHost switching;
    switching.drafts = {draft.get(), &profileDraft};
    switching.currentDraft = &profileDraft;
    wl::SetSessionHost(&switching);
    wl::CPlanModel model;
    model.SetDraft(draft.get());
    model.GetCharPoints() = {AtStation(L"ХТ1", 10)};
    model.GetCharPoints()[0].SetPos(kest::geometry::CPoint2d(20, 0));
    const bool done = model.UpdatePlanObjects(synctest::Array(kContour));
    // The fixture's host is put back before the first check, because a fatal check would leave the
    // function while the host still pointed to a local object.
    wl::SetSessionHost(&host);
    EXPECT_TRUE(done) << platform::WideToUtf8(CommandLine());
    // Two requests are expected: the plan's drawing first, then the profile's again.
    ASSERT_EQ(switching.opened.size(), 2u);
    EXPECT_EQ(switching.opened[0], draft->GetPath());
    EXPECT_EQ(switching.opened[1], profileDraft.GetPath());
    EXPECT_EQ(switching.currentDraft, &profileDraft);
    EXPECT_EQ(Points().GetCount(), 1u);

    // The plan's session is no longer known to the host, so opening it is refused and the update
    // ends with its message.
    switching.drafts = {&profileDraft};
    wl::SetSessionHost(&switching);
    platform::ed::clearCommandLine();
    const bool refused = model.UpdatePlanObjects(synctest::Array(kContour));
    wl::SetSessionHost(&host);
    EXPECT_FALSE(refused);
    EXPECT_EQ(CommandLine(), L"\nНе удалось открыть чретеж плана!");
}

// Supports need a fixture of their own, with the same contour as the other tests.
class SupportUpdate : public slsuptest::SLSupportDrawing {
protected:
    geometry::polyline2d contour{synctest::Array(kContour)};
};

// Replacement differs from matching: an object on the contour is erased and made again even when
// its record brings no change. The support at (50, 20) is off the contour and keeps its entity.
TEST_F(SupportUpdate, SupportsOnTheContourAreMadeAnewEvenUnchangedAndOthersStay) {
    wl::plan::CSLSupport* on = Create(slsuptest::Record(50, 0));
    wl::plan::CSLSupport* off = Create(slsuptest::Record(50, 20));
    ASSERT_NE(on, nullptr);
    ASSERT_NE(off, nullptr);
    const AcDbObjectId onId = on->getObjectId();
    const AcDbObjectId offId = off->getObjectId();
    // Copied before the call, since the object it comes from is erased by it.
    wl::SLSupportInfo same = on->GetInfo();
    // 50 units at 1:1000.
    same.SetProfPos(kest::geometry::CPoint2d(50, 100));
    ASSERT_TRUE(wl::ReplacePlanObjects(contour, 1000, std::vector{same}, Supports()));
    EXPECT_TRUE(onId.isErased());
    EXPECT_TRUE(Supports().Find(offId));
    ASSERT_EQ(Supports().GetCount(), 2u);
    // The new support is appended, so it is the last one in the collection; the kept one comes
    // before it.
    const wl::plan::CSLSupport* remade = Supports().GetObjects().back().get();
    // The place is the same as before, so the id is what tells a new entity from an updated one.
    EXPECT_NE(remade->getObjectId(), onId);
    EXPECT_EQ(ToAcGe(remade->GetInfo().GetPos()), AcGePoint2d(50, 0));
    EXPECT_EQ(EzdxfInserts(db, folder / "supports.dxf"),
              (std::vector<std::string>{Line(50, 0), Line(50, 20)}));
}

// How the segment is laid, on which side of the wall, and the angle in radians the support should
// end with.
struct WallCase {
    const char* name;
    int laying;
    int wallSide;
    // The support's angle afterwards.
    double angle;
};

void PrintTo(const WallCase& c, std::ostream* out) { *out << c.name; }

// The segment runs up and to the left: its direction angle is 3π/4.
const WallCase kWallCases[] = {
    {"WallSide0", wl::HeatingMainType::kAlongWall, 0, 3 * std::numbers::pi / 4 - std::numbers::pi},
    {"WallSide1", wl::HeatingMainType::kAlongWall, 1, 3 * std::numbers::pi / 4},
    {"LowSupports", wl::HeatingMainType::kLowSupports, 0, 0.3},
};

// A trace segment as the plan writer stores it.
std::string Trace(double x1, double y1, double x2, double y2, int laying, int wallSide) {
    // Laying and wall side are the values that vary between cases besides the ends; the remaining
    // settings are fixed.
    char item[512];
    std::snprintf(item, sizeof item,
                  R"({"entity": "line", "points": [[%g, %g], [%g, %g]], "code": 100, "map": )"
                  R"({"hm_layout": %d, "hm_sec": "", "hm_sec-dir": 1, "hm_confirm": 0, )"
                  R"("hm_isDrainage": 0, "hm_drainageSide": 0, "hm_supsOffset": 150.0, )"
                  R"("hm_supsStep": 5.0, "hm_wallSupsSide": %d, "hm_profIdent": ""}})",
                  x1, y1, x2, y2, laying, wallSide);
    return item;
}

class WallAngles : public slsuptest::SLSupportDrawing,
                   public ::testing::WithParamInterface<WallCase> {
protected:
    // The plan ezdxf writes, in place of the fixture's new drawing.
    void OpenPlan(const std::vector<std::string>& objects) {
        std::string description = R"({"scale": 1000, "objects": [)";
        for (std::size_t i = 0; i < objects.size(); ++i)
            description += (i > 0 ? ", " : "") + objects[i];
        // The stream is a temporary, closed at the end of this statement, so the description is
        // complete on disk before the program below reads it.
        std::ofstream(folder / "plan.json", std::ios::binary) << description << "]}";
        const kest::testing::ProgramResult written = kest::testing::RunProgram(
            {"/usr/bin/python3", KEST_PLAN_FIXTURE, "write", (folder / "plan.dxf").string(),
             (folder / "plan.json").string()},
            std::chrono::seconds(60));
        ASSERT_EQ(written.exitCode, 0) << written.errors;
        // The draft goes first, while its drawing is still open; then the new file is opened and a
        // draft is loaded from it.
        DropDraft();
        acDocManager->closeAll();
        OpenFile(folder / "plan.dxf");
        LoadDraft();
    }

    // Each block reference's rotation in degrees, as ezdxf reads the saved drawing.
    std::vector<double> EzdxfRotations() {
        const std::filesystem::path saved = folder / "turned.dxf";
        EXPECT_EQ(db->saveAs(platform::Utf8ToWide(saved.string()).c_str()), Acad::eOk);
        const kest::testing::ProgramResult read = kest::testing::RunProgram(
            {"/usr/bin/python3", "-c",
             "import sys, ezdxf\n"
             "for i in ezdxf.readfile(sys.argv[1]).modelspace().query('INSERT'):\n"
             "    print(i.dxf.rotation)",
             saved.string()},
            std::chrono::seconds(60));
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        std::vector<double> rotations;
        std::istringstream in(read.output);
        // Reading stops at the end of the output. The values keep the drawing's order and are not
        // sorted, so a caller can match them to the supports by creation order.
        for (double degrees = 0.0; in >> degrees;) rotations.push_back(degrees);
        return rotations;
    }
};

// Whether two angles in degrees name one direction.
bool SameDirection(double first, double second) {
    // The remainder lies between -180 and 180, so whole turns drop out: -45 and 315 differ by
    // -360, which leaves 0.
    const double turn = std::remainder(first - second, 360.0);
    return std::abs(turn) < 1e-6;
}

TEST_P(WallAngles, ASupportOffTheContourOnAWallSegmentFacesAlongIt) {
    const WallCase& c = GetParam();
    // The first segment goes from (200, 0) to (100, 100), so its direction is 135 degrees. The
    // second is laid on low supports and acts as the control.
    OpenPlan({Trace(200, 0, 100, 100, c.laying, c.wallSide),
              Trace(300, 0, 400, 0, wl::HeatingMainType::kLowSupports, 0)});
    ASSERT_EQ(draft->GetTraceCollection().GetCount(), 2u);
    // The point (150, 50) is the middle of the first segment and (350, 0) that of the second. Both
    // supports start at 0.3, so a changed angle can only come from the update.
    wl::plan::CSLSupport* onSegment = Create(slsuptest::Record(150, 50, 0.3));
    wl::plan::CSLSupport* onGround = Create(slsuptest::Record(350, 0, 0.3));
    ASSERT_NE(onSegment, nullptr);
    ASSERT_NE(onGround, nullptr);
    ASSERT_TRUE(draft->GetTraceCollection().UpdateWallSupportAngles(Supports()));
    // Wall side 0 turns the direction by half a circle, to -45 degrees; side 1 keeps 135. The
    // pointers are still used here because the update turns supports in place.
    EXPECT_NEAR(onSegment->GetInfo().GetAngle(), c.angle, 1e-12);
    EXPECT_DOUBLE_EQ(onGround->GetInfo().GetAngle(), 0.3);
    // The drawn blocks turned with their records.
    const std::vector<double> rotations = EzdxfRotations();
    ASSERT_EQ(rotations.size(), 2u);
    // A file may store -45 degrees as 315, so directions are compared and not plain numbers.
    EXPECT_TRUE(SameDirection(rotations[0], c.angle * 180.0 / std::numbers::pi)) << rotations[0];
    EXPECT_TRUE(SameDirection(rotations[1], 0.3 * 180.0 / std::numbers::pi)) << rotations[1];
}

INSTANTIATE_TEST_SUITE_P(Cases, WallAngles, ::testing::ValuesIn(kWallCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
