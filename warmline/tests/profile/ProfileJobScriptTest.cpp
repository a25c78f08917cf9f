// The profile commands in cadhost on a profile WL_PROFILE made from a plan ezdxf wrote: each
// run on the plan drawing that holds the new frame, the saved drawing read back by ezdxf and
// turned into stations and marks by numpy.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/excel/ExcelServer.h"
#include "platform/testing/RunProgram.h"
#include "warmline/tests/ProjectSession.h"

namespace {

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class ProfileJobScript : public warmlinetest::ProjectSession {
protected:
    void SetUp() override {
        ProjectSession::SetUp();
        CopyTestData();
        SetOptions({"dezudi-opt/underground-tml-name=Б", "dezudi-opt/overground-tml-name=А",
                    "prof-graphics-opt/profile-bottom-offset=2", "mark-opt/use-dynamic-DTM=false"});
    }

    // The project's plan of profile_job.py with its segments laid so (and its extras), and its
    // profile made in it at (500, 500) with the dialog's scales 1:500 and 1:100; a copy kept
    // as made.
    // `frame` answers the profile's dialog further.
    void MakeProfile(int laying, const std::vector<std::string>& extras = {},
                     const std::string& frame = "") {
        std::vector<std::string> arguments = {"write", listed.string(), std::to_string(laying)};
        arguments.insert(arguments.end(), extras.begin(), extras.end());
        ASSERT_EQ(Python(arguments).exitCode, 0);
        const auto run = RunOn(
            listed, std::string("WL_PROFILE\n\n") + kPath + "500,500\n[OK@115]" + frame + "\n");
        ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
        std::filesystem::copy_file(saved, listed,
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(saved, made, std::filesystem::copy_options::overwrite_existing);
    }

    kest::testing::ProgramResult RunOn(const std::filesystem::path& drawing,
                                       const std::string& lines,
                                       const std::vector<std::string>& more = {}) {
        Script(lines);
        std::vector<std::string> arguments = {"--open", drawing.string(), "--save", saved.string(),
                                              "--echo"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        auto run = Run(KEST_WARMLINE, arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        return run;
    }

    static kest::testing::ProgramResult Python(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"/usr/bin/python3", kJob});
        auto run = kest::testing::RunProgram(arguments, std::chrono::seconds(120));
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        return run;
    }

    // What profile_job.py reads of a drawing.
    static std::string Read(const std::string& mode, const std::filesystem::path& drawing,
                            std::vector<std::string> more = {}) {
        more.insert(more.begin(), {mode, drawing.string()});
        return Python(more).output;
    }

    // The drawing point "x,y" of a station and mark on the made frame.
    std::string At(double station, double mark) const {
        std::string point = Read("drawing", made, {std::to_string(station), std::to_string(mark)});
        point.pop_back();
        return point;
    }

    static constexpr const char* kJob = KEST_TEST_SCRIPTS "/profile/profile_job.py";
    static constexpr const char* kPath = "0,0\n100,0\n100,80\n\n";
    std::filesystem::path made = folder / "профиль.dxf";
    std::filesystem::path saved = folder / "сохранен.dxf";
};

// The frame stands at the insertion point at the dialog's scales, its ground passes through
// the plan's marks at their stations, the pipes follow it and the plan's characteristic point
// stands at its station.
TEST_F(ProfileJobScript, TheProfileFollowsThePlansPathAndMarks) {
    MakeProfile(0);
    EXPECT_EQ(Read("frame", made), "frame 500 500 0.002 0.01 94\n");
    EXPECT_EQ(Read("ground", made), "ground 3 0.000000\n");
    EXPECT_EQ(Read("traces", made),
              "trace 0.000 95.200 50.000 94.500\ntrace 50.000 94.500 90.000 96.400\n");
    EXPECT_EQ(Read("objects", made, {"103"}), "103 70.000 94.000\n");
    // The frame's titles stand in its head, not at the drawing's origin: the scales the
    // options' 30 units left of where the scale rule stands, clear of its numbers, the name
    // above them.
    EXPECT_EQ(Read("titles", made),
              "НАЗВАНИЕ -76.0 62.0\nГОРИЗОНТАЛЬНЫЙ_МАСШТАБ -40.0 55.0\n"
              "ВЕРТИКАЛЬНЫЙ_МАСШТАБ -40.0 50.0\n");
}

// The drop's vertical pipe carries the depth on each side as soon as the profile is made.
TEST_F(ProfileJobScript, ANewProfilesDropShowsBothDepths) {
    // Room under the pipe the drop lowers.
    SetOptions({"prof-graphics-opt/profile-bottom-offset=4"});
    MakeProfile(0, {"drop"});
    EXPECT_EQ(Read("depths", made), "depths 15.000 0,80 1,80\ndepths 50.000 1,80 0,80\n")
        << Read("traces", made);
}

// A new profile's texts stand clear of each other: its frame's name and scales, its rule's
// numbers, its ordinates and depths, its cellar; with a drop and a crossing on it, on a plan
// and with templates the example's are not, at the dialog's scales and at others.
TEST_F(ProfileJobScript, ANewProfilesTextsStandClearOfEachOther) {
    SetOptions({"prof-graphics-opt/profile-bottom-offset=4"});
    for (const char* scales : {"", " 128=1:1000 129=1:200", " 128=1:2000 129=1:500"}) {
        MakeProfile(0, {"drop", "crossing"}, scales);
        EXPECT_EQ(Read("overlaps", made), "") << scales;
    }
}

// An undo brings a profile object back with what it drew: nothing is drawn again (a pipe's
// compensator would fill its block anew), so the drawing holds exactly what it held before
// the move, and the redo exactly what the move left.
TEST_F(ProfileJobScript, AMoveOfAProfileObjectUndoneLeavesTheDrawingAsItWas) {
    MakeProfile(0, {"compensator"});
    const std::filesystem::path moved = folder / "moved.dxf";
    const std::vector<std::pair<const char*, std::string>> objects = {
        {"a pipe", At(30.0, 94.78)},
        {"the compensator", At(20.0, 94.92)},
        {"the fixed support's ordinate", At(10.0, 95.06)}};
    for (const auto& [name, point] : objects) {
        SCOPED_TRACE(name);
        const std::string move = "MOVE\n" + point + "\n\n0,0\n5,3\n";
        RunOn(made, move);
        std::filesystem::copy_file(saved, moved, std::filesystem::copy_options::overwrite_existing);
        ASSERT_NE(Read("changed", made, {moved.string()}), "");
        RunOn(made, move + "U\n");
        EXPECT_EQ(Read("changed", made, {saved.string()}), "");
        RunOn(made, move + "U\nREDO\n");
        EXPECT_EQ(Read("changed", moved, {saved.string()}), "");
    }
}

// A copy of everything names what was copied with it: undone, or erased, it takes nothing of
// the profile it was copied from, made in the drawing or pasted from the clipboard. (A paste
// brings its own copies of the dynamic blocks' anonymous blocks, which stay, shown by nothing,
// when what was pasted is erased.)
TEST_F(ProfileJobScript, ACopyOfEverythingUndoneOrErasedLeavesTheProfileAsItWas) {
    MakeProfile(0, {"compensator"});
    for (const std::string copy :
         {"COPY\nALL\n\n0,0\n0,5000\n", "COPYCLIP\nALL\n\nPASTECLIP\n0,5000\n"}) {
        SCOPED_TRACE(copy);
        RunOn(made, copy + "U\n");
        EXPECT_EQ(Read("changed", made, {saved.string()}), "");
        RunOn(made, copy + "ERASE\nW\n-10000,3000\n10000,20000\n\n");
        EXPECT_EQ(Read("changed", made, {saved.string(), "unused-blocks"}), "");
    }
}

// Two frames moved in one command are laid again one after the other, each finding what is
// linked to it and its cellar's marks in one filing of the drawing: each keeps as many linked
// entities as it had, and the drawing as many on each layer.
TEST_F(ProfileJobScript, FramesMovedTogetherEachKeepTheirOwnLinkedEntities) {
    SetOptions({"prof-graphics-opt/profile-bottom-offset=4"});
    MakeProfile(0, {"drop", "crossing"});
    RunOn(listed, std::string("WL_PROFILE\n\n") + kPath + "500,1500\n[OK@115]\n");
    const std::filesystem::path both = folder / "both.dxf";
    std::filesystem::copy_file(saved, both, std::filesystem::copy_options::overwrite_existing);
    const std::string linked = Read("links", both);
    // Both frames have their scale rule's lines and texts.
    EXPECT_EQ(Count(linked, " LWPOLYLINE "), 2u) << linked;
    // The profile's layers and the cellar's: the plan's segments are stored as the plan's kinds
    // store them.
    const std::vector<std::string> profileLayers = {"ВЛ_ПРОФИЛЬ", "РЕЛ_"};
    const std::string drawn = Read("layers", both, profileLayers);
    RunOn(both, "MOVE\nALL\n\n0,0\n5,3\n");
    EXPECT_EQ(Read("links", saved), linked);
    // Their cellars drawn again over their own marks, nothing twice.
    EXPECT_EQ(Read("layers", saved, profileLayers), drawn);
}

TEST_F(ProfileJobScript, InfoTellsAPointsOrdinateAndMark) {
    MakeProfile(0);
    const auto run =
        RunOn(listed, "WL_PROF_INFO\nТочка\n" + At(20.0, 95.5) + "\n" + At(75.25, 96.75) + "\n");
    EXPECT_EQ(Count(run.output, "\nОрдината = 20.00; Отметка = 95.50"), 1U) << run.output;
    EXPECT_EQ(Count(run.output, "\nОрдината = 75.25; Отметка = 96.75"), 1U) << run.output;
}

// From station 10 on the first pipe down at 5 per mille to station 40: the stretch is laid
// at the slope from the start's mark; the pipe beyond the stretch is left as it was.
TEST_F(ProfileJobScript, ATraceLaidAtASlopeFallsFromItsStart) {
    MakeProfile(0);
    SetOptions({"profile_opt/profile-incline-unit=3"});
    RunOn(listed, "WL_PROF_TRACE\nУклон\n" + At(10.0, 95.06) + "\n" + At(40.0, 95.0) + "\n5\n");
    const std::string laid = Read("traces", saved);
    EXPECT_EQ(Count(laid, "trace 10.000 95.060 40.000 94.910\n"), 1U) << laid;
    EXPECT_EQ(Count(laid, "trace 50.000 94.500 90.000 96.400\n"), 1U) << laid;
}

// The second pipe picked, the base point by its end: the end takes the mark typed.
TEST_F(ProfileJobScript, TraceMoveSetsTheMarkOfTheEndNearTheBasePoint) {
    MakeProfile(0);
    RunOn(listed,
          "WL_PROF_TRACE_MOVE\nОтметка\n" + At(80.0, 95.925) + "\n\n" + At(85.0, 96.0) + "\n97\n");
    EXPECT_EQ(Read("traces", saved),
              "trace 0.000 95.200 50.000 94.500\ntrace 50.000 94.500 90.000 97.000\n");
}

// The second pipe takes the first's line.
TEST_F(ProfileJobScript, AlignPutsAPipeOnTheSourcesLine) {
    MakeProfile(0);
    RunOn(listed, "WL_PROF_ALIGN\n" + At(25.0, 94.85) + "\n" + At(80.0, 95.925) + "\n\n");
    EXPECT_EQ(Read("traces", saved),
              "trace 0.000 95.200 50.000 94.500\ntrace 50.000 94.500 90.000 93.940\n");
}

TEST_F(ProfileJobScript, InsertWritesAMarkNoteOfThePoint) {
    MakeProfile(0);
    const auto run = RunOn(listed, "WL_PROF_INSERT\nОтметка\n" + At(30.0, 95.57) + "\n");
    EXPECT_EQ(Count(Read("notes", saved), "note 30.000 95.570 95,57\n"), 1U) << run.output;
}

// Overhead pipes falling to station 50 and rising after: a drain there, below the pipe.
TEST_F(ProfileJobScript, ValvesGoWhereTheOverheadPipeTurns) {
    MakeProfile(6);
    RunOn(listed, "WL_PROF_VALVE\n" + At(45.0, 95.0) + "\n");
    EXPECT_EQ(Read("traces", saved),
              "trace 0.000 97.800 50.000 97.100\ntrace 50.000 97.100 90.000 99.000\n");
    EXPECT_EQ(Read("objects", saved, {"150"}), "150 50.000 96.850\n");
}

// The cellar's first part showing the pipes' marks at their ends: the texts at 0, 50 and 90
// are numpy's marks of the pipes there, the mark both pipes share at 50 once.
TEST_F(ProfileJobScript, TheCellarShowsThePipeMarksAtTheirEnds) {
    Python({"pipe-marks", (data() / "Подвал.xml").string()});
    MakeProfile(6);
    const auto run = RunOn(listed, "WL_DEZUDI_UPDATE\n" + At(45.0, 95.0) + "\n");
    EXPECT_EQ(Count(run.output, "\nПодвал успешно обновлен!"), 1U) << run.output;
    EXPECT_EQ(Read("cellar", saved), Read("marks", saved, {"0", "50", "90"}));
}

// The profile's characteristic point moved by ezdxf from station 70 to 30, then the profile
// copied to the plan: the plan's point stands at the path's point of station 30.
TEST_F(ProfileJobScript, APointMovedOnTheProfileGoesToItsStationOnThePlan) {
    MakeProfile(0);
    Read("shift", listed, {"30"});
    const auto run = RunOn(listed, "WL_SYNC\n" + At(45.0, 95.0) + "\n[OK@174] 132=\n");
    EXPECT_EQ(Count(run.output, "Синхронизация прошла успешно!"), 1U) << run.output;
    EXPECT_EQ(Read("plan", saved), "point 60.000 0.000\n") << run.output;
    EXPECT_EQ(Read("objects", saved, {"103"}), "103 30.000 94.000\n");
}

// The plan's point moved by ezdxf from station 70 to 60, then the plan copied to the profile: the
// profile is drawn again with the point at 60.
TEST_F(ProfileJobScript, CopyingThePlanRedrawsTheProfile) {
    MakeProfile(0);
    Read("move", listed, {"100", "20"});
    const auto run = RunOn(listed, "WL_SYNC\n" + At(45.0, 95.0) + "\n[OK@174] 130=\n");
    EXPECT_EQ(Count(run.output, "Синхронизация прошла успешно!"), 1U) << run.output;
    EXPECT_EQ(Read("objects", saved, {"103"}), "103 60.000 94.000\n") << run.output;
    EXPECT_EQ(Read("traces", saved),
              "trace 0.000 95.200 50.000 94.500\ntrace 50.000 94.500 90.000 96.400\n");
}

// The plan's point moved from station 70 to 60, then the plan copied to the profile: the
// dimension from the crossing at 30 (the horizon under it) measures to the point where it
// stands now.
TEST_F(ProfileJobScript, CopyingThePlanMeasuresTheDimensionChainAnew) {
    MakeProfile(0, {"crossing"}, " 118=90");
    ASSERT_EQ(Read("dimensions", made), "dimension 30.000 70.000\n");
    Read("move", listed, {"100", "20"});
    const auto run = RunOn(listed, "WL_SYNC\n" + At(45.0, 95.0) + "\n[OK@174] 130=\n");
    EXPECT_EQ(Count(run.output, "Синхронизация прошла успешно!"), 1U) << run.output;
    EXPECT_EQ(Read("dimensions", saved), "dimension 30.000 60.000\n");
}

// The plan stretched so that the route grows: the plan copied to the profile carries the pipe
// along it to the new end, leg by leg, each vertex's mark as laid and a leg the plan left
// keeping its marks.
TEST_F(ProfileJobScript, CopyingAPlanWhoseRouteGrewLaysThePipeToItsNewEnd) {
    const struct {
        const char* stretch;
        const char* traces;
    } cases[] = {
        // The turn at (100, 0) 30 units aside: 17.2 m longer, the break at the turn's new
        // station.
        {"98,-2\n102,2\n\n100,0\n100,-30\n",
         "trace 0.000 95.200 52.202 94.500\ntrace 52.202 94.500 107.202 96.400\n"},
        // The end at (100, 80) 20 units on: the second leg 10 m longer, the first as laid.
        {"98,78\n102,82\n\n100,80\n100,100\n",
         "trace 0.000 95.200 50.000 94.500\ntrace 50.000 94.500 100.000 96.400\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stretch);
        MakeProfile(0);
        const auto run = RunOn(listed, std::string("STRETCH\nC\n") + c.stretch + "WL_SYNC\n" +
                                           At(45.0, 95.0) + "\n[OK@174] 130=\n");
        EXPECT_EQ(Count(run.output, "Синхронизация прошла успешно!"), 1U) << run.output;
        EXPECT_EQ(Read("traces", saved), c.traces);
    }
}

// The path's turn at (100, 0) stretched 20 units back makes the route 8.8 m shorter: the
// consumer at its end goes to the new end, and the copy tells of no ground missing at its old
// station, past the new frame.
TEST_F(ProfileJobScript, CopyingAPlanWhoseRouteShrankTellsOnlyWhatItLays) {
    MakeProfile(0, {"consumer"});
    const auto run = RunOn(listed, "STRETCH\nC\n98,-2\n102,2\n\n100,0\n80,0\nWL_SYNC\n" +
                                       At(45.0, 95.0) + "\n[OK@174] 130=\n");
    EXPECT_EQ(Count(run.output, "Синхронизация прошла успешно!"), 1U) << run.output;
    EXPECT_EQ(Count(run.output, "Отсутствует линия земли"), 0U) << run.output;
    EXPECT_EQ(Read("objects", saved, {"120"}), "120 81.231 97.200\n");
}

// The path turns left at station 50 and right at 90; the plan copied to the profile keeps the
// sides of the unfolded plan's turns.
TEST_F(ProfileJobScript, TheStripsTurnsKeepTheirSidesAfterASync) {
    // The cellar's one part holds the strip.
    SetOptions({"prof-plan-line/plan-line-cellar-head-name=Пикеты"});
    ASSERT_EQ(Python({"write", listed.string(), "0"}).exitCode, 0);
    RunOn(listed, "WL_PROFILE\n\n0,0\n100,0\n100,80\n160,80\n\n500,500\n[OK@115]\n");
    const std::string turns = "turn 50.000 left\nturn 90.000 right\n";
    EXPECT_EQ(Read("turns", saved), turns);
    for (const auto& copy : {listed, made})
        std::filesystem::copy_file(saved, copy, std::filesystem::copy_options::overwrite_existing);
    const auto run = RunOn(listed, "WL_SYNC\n" + At(45.0, 95.0) + "\n[OK@174] 130=\n");
    EXPECT_EQ(Count(run.output, "Синхронизация прошла успешно!"), 1U) << run.output;
    EXPECT_EQ(Read("turns", saved), turns);
}

// The design ground lies 6 to 7 m below the existing one from station 0 to 25, rising into its
// end there: the channelless pipe is buried 0.8 m under the design ground up to its end, not
// lifted towards the existing ground over its last 5 m, and under the existing ground after.
TEST_F(ProfileJobScript, ABuriedPipeStaysUnderADesignGroundEndingBelowTheExisting) {
    ASSERT_EQ(Python({"dug", listed.string()}).exitCode, 0);
    const auto run = RunOn(listed, std::string("WL_PROFILE\n\n") + kPath + "500,500\n[OK@115]\n");
    EXPECT_EQ(Read("traces", saved),
              "trace 0.000 93.200 20.000 92.200\ntrace 20.000 92.200 25.000 93.200\n"
              "trace 25.000 93.200 25.000 99.200\ntrace 25.000 99.200 50.000 99.200\n"
              "trace 50.000 99.200 90.000 99.200\n")
        << run.output;
}

// The crossings' report gives each crossing's clear distance from the pipe on the profile: the
// gas main of 200 mm at station 30, under the pipe, as numpy measures it on the saved profile;
// alike on the profile just drawn and on one read back.
TEST_F(ProfileJobScript, TheCrossingsReportGivesTheClearDistanceOnTheProfile) {
    ASSERT_TRUE(platform::excel::EnsureExcelServer());
    std::filesystem::create_directories(data() / "Отчеты");
    std::filesystem::copy_file(std::filesystem::path(KEST_PLAN_DATA) / "Отчеты" / "Пересечения.xls",
                               data() / "Отчеты" / "Пересечения.xls");
    const auto reported = [&](const std::string& lines) {
        const auto run = RunOn(listed, lines + "ВЛ_ОТЧЕТ\nПересечения\n");
        EXPECT_EQ(Count(run.output, "Не удалось создать отчет!"), 0U) << run.output;
        const std::filesystem::path workbook = project / "Прилагаемое" / "Пересечения.xls";
        const auto cells = kest::testing::RunProgram(
            {"/usr/bin/python3",
             std::string(KEST_TEST_SCRIPTS) + "/../reports/tests/report_cells.py",
             workbook.string()});
        EXPECT_EQ(cells.exitCode, 0) << cells.errors;
        // The next report is made anew, not asked about this one.
        std::filesystem::remove(workbook);
        std::smatch clear;
        const bool found =
            std::regex_search(cells.output, clear, std::regex("\nJ2\\|([0-9.]+)\\|"));
        EXPECT_TRUE(found) << cells.output;
        return found ? std::stod(clear[1]) : -1.0;
    };
    // The horizon under the crossing, so that the profile shows it.
    const std::string frame = " 118=90";
    MakeProfile(0, {"crossing"}, frame);
    std::istringstream measured(Read("clearances", listed));
    std::string word;
    double station = 0.0, mark = 0.0, axis = 0.0;
    ASSERT_TRUE(measured >> word >> station >> mark >> axis) << measured.str();
    EXPECT_NEAR(station, 30.0, 1e-3);
    EXPECT_NEAR(reported(""), axis - 0.1, 1e-4);

    ASSERT_EQ(Python({"write", listed.string(), "0", "crossing"}).exitCode, 0);
    EXPECT_NEAR(
        reported(std::string("WL_PROFILE\n\n") + kPath + "500,500\n[OK@115]" + frame + "\n"),
        axis - 0.1, 1e-4);
}

}  // namespace
