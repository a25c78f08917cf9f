// WL_PROF_INFO and WL_PROF_MOVE in cadhost on the check module's turned frame: the ordinates,
// marks, distances and slopes told against numpy's inverse of the frame's affine form, and a
// line written by ezdxf moved to each kind of target and read back by ezdxf.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "warmline/profile-commands/query/tests/ProfileCommandScript.h"

namespace {

using proftest::Count;

// The check module's frame, as the oracle takes it.
const std::vector<std::string> kFrame = {"1000", "2000", "30", "0.002", "0.02", "100"};

std::vector<double> OracleNumbers(const std::string& command,
                                  const std::vector<std::string>& values) {
    std::vector<std::string> arguments = {"/usr/bin/python3", KEST_PROFILE_ORACLE, command};
    arguments.insert(arguments.end(), kFrame.begin(), kFrame.end());
    arguments.insert(arguments.end(), values.begin(), values.end());
    const auto run = kest::testing::RunProgram(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::istringstream numbers(run.output);
    std::vector<double> read;
    for (double value = 0.0; numbers >> value;) read.push_back(value);
    return read;
}

// Station and mark of a drawing point typed "x,y".
std::pair<double, double> StationOf(const std::string& typed) {
    const auto comma = typed.find(',');
    const auto values =
        OracleNumbers("stations", {typed.substr(0, comma), typed.substr(comma + 1)});
    EXPECT_EQ(values.size(), 2U);
    return {values.at(0), values.at(1)};
}

std::string Printed(const char* format, double a, double b) {
    char text[128];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

class ProfileQueryScript : public proftest::ProfileCommandScript {};

// Enter takes "Точка"; a point outside every profile is asked again.
TEST_F(ProfileQueryScript, PointsTellTheirOrdinateAndMark) {
    const std::vector<std::string> points = {"1100.5,2080.25", "1150,2150", "1312.25,2230.5"};
    std::string script = "WL_PROF_INFO\n\n-500,-500\n";
    for (const std::string& point : points) script += point + "\n";
    const auto run = RunOn(drawn, script);
    EXPECT_EQ(Count(run.output, "В указанной точке профиль не найден!"), 1U) << run.output;
    for (const std::string& point : points) {
        const auto [station, mark] = StationOf(point);
        EXPECT_EQ(Count(run.output, Printed("\nОрдината = %.2f; Отметка = %.2f", station, mark)),
                  1U)
            << point << "\n"
            << run.output;
    }
}

// The second point lies beyond the profile's end and above its top: the first point's
// profile still measures.
TEST_F(ProfileQueryScript, ADistanceIsMeasuredInTheFirstPointsProfile) {
    const std::string first = frame.At(20.0, 105.0), second = frame.At(400.0, 130.0);
    const auto run = RunOn(drawn, "WL_PROF_INFO\nД\n" + first + "\n" + second + "\n");
    const auto [s1, z1] = StationOf(first);
    const auto [s2, z2] = StationOf(second);
    EXPECT_EQ(Count(run.output, Printed("\nРасстояние: %.2fм", std::hypot(s2 - s1, z2 - z1), 0.0)),
              1U)
        << run.output;
    EXPECT_EQ(Count(run.output, "не найден"), 0U) << run.output;
}

struct SlopeCase {
    int unit;
    std::string shown;
};

class ProfileSlopeScript : public ProfileQueryScript,
                           public ::testing::WithParamInterface<SlopeCase> {};

// A rise of 0.5 m over 100 m, shown in the unit the options name.
TEST_P(ProfileSlopeScript, ASlopeIsShownInTheOptionsUnit) {
    RunOn(drawn, "");
    SetOptions({"profile_opt/profile-incline-unit=" + std::to_string(GetParam().unit)});
    const auto run = RunOn(drawn, "WL_PROF_INFO\nУклон\n" + frame.At(20.0, 105.0) + "\n" +
                                      frame.At(120.0, 105.5) + "\n");
    EXPECT_EQ(Count(run.output, "\nУклон: " + GetParam().shown), 1U) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Units, ProfileSlopeScript,
                         ::testing::Values(SlopeCase{3, "5.0000‰"}, SlopeCase{4, "0.5000%"},
                                           SlopeCase{0, "0.0050\n"}, SlopeCase{2, "0.2865°"},
                                           SlopeCase{7, "0.0000\n"}));

// The line drawn by ezdxf from station 150 to 160 at mark 104, its start the base point.
class ProfileMoveScript : public ProfileQueryScript {
protected:
    void AddLine(bool locked) const {
        const auto start = OracleNumbers("affine", {"150", "104", "160", "104"});
        ASSERT_EQ(start.size(), 4U);
        const auto write = kest::testing::RunProgram(
            {"/usr/bin/python3", kLineScript, "add", drawn.string(), lined.string(),
             std::to_string(start[0]), std::to_string(start[1]), std::to_string(start[2]),
             std::to_string(start[3]), locked ? "1" : "0"});
        ASSERT_EQ(write.exitCode, 0) << write.errors;
    }

    kest::testing::ProgramResult Move(const std::string& mode, const std::string& answers) const {
        return RunOn(lined,
                     "WL_PROF_MOVE\n" + mode + "\n" + frame.At(155.0, 104.0) + "\n\n" +
                         frame.At(150.0, 104.0) + "\n" + answers,
                     {"--echo", "--save", moved.string()});
    }

    // The saved line's ends and whether its layer is locked.
    std::vector<double> SavedLine() const {
        const auto read =
            kest::testing::RunProgram({"/usr/bin/python3", kLineScript, "read", moved.string()});
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        std::istringstream numbers(read.output);
        std::vector<double> values;
        for (double value = 0.0; numbers >> value;) values.push_back(value);
        return values;
    }

    // The line moved so that its start stands at the station and mark.
    void ExpectStartAt(double station, double mark) const {
        const auto expected = OracleNumbers(
            "affine", {std::to_string(station), std::to_string(mark), "150", "104", "160", "104"});
        const auto line = SavedLine();
        ASSERT_EQ(line.size(), 5U);
        EXPECT_NEAR(line[0], expected[0], 1e-6);
        EXPECT_NEAR(line[1], expected[1], 1e-6);
        EXPECT_NEAR(line[2] - line[0], expected[4] - expected[2], 1e-6);
        EXPECT_NEAR(line[3] - line[1], expected[5] - expected[3], 1e-6);
    }

    static constexpr const char* kLineScript = KEST_PROFILE_COMMANDS "/query/tests/moved_line.py";
    std::filesystem::path lined = folder / "lined.dxf";
    std::filesystem::path moved = folder / "moved.dxf";
};

struct MoveCase {
    const char* name;
    const char* mode;
    std::string answers;
    double station, mark;
    const char* prompt;
};

class ProfileMoveTargets : public ProfileMoveScript,
                           public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ProfileMoveTargets, TheBaseLandsOnTheTarget) {
    AddLine(false);
    const auto run = Move(GetParam().mode, GetParam().answers);
    if (GetParam().prompt != nullptr) {
        EXPECT_EQ(Count(run.output, GetParam().prompt), 1U) << run.output;
    }
    EXPECT_EQ(Count(run.output, "Не удалось открыть"), 0U) << run.output;
    EXPECT_EQ(Count(run.output, "Не удалось переместить"), 0U) << run.output;
    ExpectStartAt(GetParam().station, GetParam().mark);
}

// At station 150 the design ground lies at 109.5: the base at 104 is 5.5 deep.
INSTANTIATE_TEST_SUITE_P(
    Modes, ProfileMoveTargets,
    ::testing::Values(
        MoveCase{"APoint", "", proftest::TurnedFrame().At(200.0, 110.0) + "\n", 200.0, 110.0,
                 "Укажите точку вставки или:[Ордината-отметка]"},
        MoveCase{"TheKeywordInLowerCase", "Т", "ордината-отметка\n200\n110\n", 200.0, 110.0,
                 "Укажите ординату точки вставки: <150.00>"},
        MoveCase{"TheKeywordKeepingBothValues", "Точка", "Ордината-отметка\n\n\n", 150.0, 104.0,
                 "Укажите отметку точки вставки: <104.00>"},
        MoveCase{"AMark", "О", "108\n", 150.0, 108.0, "Укажите отметку точки вставки: <104.00>"},
        MoveCase{"EnterAtTheMarkStaysPut", "Отметка", "\n", 150.0, 104.0, nullptr},
        MoveCase{"ADepth", "Г", "2\n", 150.0, 107.5, "Укажите глубину точки вставки: <5.50>"},
        MoveCase{"EnterAtTheDepthStaysPut", "Глубина", "\n", 150.0, 104.0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The layers are unlocked for the move only.
TEST_F(ProfileMoveScript, ALineOnALockedLayerMovesAndTheLayerStaysLocked) {
    AddLine(true);
    Move("О", "108\n");
    ExpectStartAt(150.0, 108.0);
    EXPECT_EQ(SavedLine().at(4), 1.0);
}

// Enter or Escape where the target point is asked, or an empty selection, leave the line.
TEST_F(ProfileMoveScript, AnAnswerThatIsNeitherPointNorKeywordMovesNothing) {
    AddLine(false);
    for (const std::string& answer : {std::string("\n"), std::string("\x1b\n")}) {
        Move("Т", answer);
        ExpectStartAt(150.0, 104.0);
    }
    const auto run = RunOn(lined, "WL_PROF_MOVE\nО\n\n", {"--save", moved.string()});
    EXPECT_EQ(Count(run.output, "Укажите базовую точку"), 0U) << run.output;
    ExpectStartAt(150.0, 104.0);
}

}  // namespace
