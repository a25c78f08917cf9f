// The profile insertion commands in cadhost on the check module's turned frame: what they add
// is read back by ezdxf in the frame's own terms (profile_inserts.py), the traces the valves
// go on written by ezdxf too.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "warmline/profile-commands/query/tests/ProfileCommandScript.h"

namespace {

using proftest::Count;

constexpr const char* kInserts = KEST_PROFILE_COMMANDS "/insert/tests/profile_inserts.py";

class ProfileInsertScript : public proftest::ProfileCommandScript {
protected:
    // The lines profile_inserts.py reads that begin with the word.
    static std::vector<std::string> Read(const std::filesystem::path& drawing,
                                         const std::string& word) {
        const auto read =
            kest::testing::RunProgram({"/usr/bin/python3", kInserts, "read", drawing.string()});
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        std::vector<std::string> lines;
        std::istringstream text(read.output);
        for (std::string line; std::getline(text, line);)
            if (line.rfind(word + " ", 0) == 0) lines.push_back(line);
        return lines;
    }

    // A chain of traces of the laying through the stations and marks, written by ezdxf.
    void WriteTraces(int laying, const std::vector<std::string>& points) const {
        std::vector<std::string> arguments = {"/usr/bin/python3", kInserts,
                                              "traces",           drawn.string(),
                                              traced.string(),    std::to_string(laying)};
        arguments.insert(arguments.end(), points.begin(), points.end());
        const auto write = kest::testing::RunProgram(arguments);
        ASSERT_EQ(write.exitCode, 0) << write.errors;
    }

    std::filesystem::path traced = folder / "traced.dxf";
    std::filesystem::path saved = folder / "saved.dxf";
};

// Enter takes "Значение": the point stands at the picked ordinate, whatever its mark; the
// check module's own point stays.
TEST_F(ProfileInsertScript, EnterInsertsACharacteristicPointAtThePickedOrdinate) {
    RunOn(drawn, "WL_PROF_INSERT\n\n" + frame.At(150.0, 104.0) + "\n[OK] 117=ХТ-2 144=ВЛ_ХТ\n",
          {"--save", saved.string()});
    const auto points = Read(saved, "charpoint");
    ASSERT_EQ(points.size(), 2U);
    EXPECT_EQ(points[0].rfind("charpoint ХТ-1 50.000000 ", 0), 0U) << points[0];
    EXPECT_EQ(points[1].rfind("charpoint ХТ-2 150.000000 ", 0), 0U) << points[1];
}

TEST_F(ProfileInsertScript, ACancelledPointDialogInsertsNothing) {
    RunOn(drawn, "WL_PROF_INSERT\nЗначение\n" + frame.At(150.0, 104.0) + "\n[Отмена]\n",
          {"--save", saved.string()});
    EXPECT_EQ(Read(saved, "charpoint").size(), 1U);
}

// The note's line starts at the picked point and its note shows the point's mark; the frame's
// and the building's notes stay.
TEST_F(ProfileInsertScript, AMarkNoteShowsThePointsMark) {
    RunOn(drawn, "WL_PROF_INSERT\nО\n" + frame.At(150.0, 104.57) + "\n",
          {"--save", saved.string()});
    auto expected = Read(drawn, "mark");
    expected.push_back("mark 150.000000 104.570000 104,57");
    EXPECT_EQ(Read(saved, "mark"), expected);
}

// At 25 m the check module's pipe runs at 105.5 under the ground at 106.25; at 200 m there is
// no pipe, and no note.
TEST_F(ProfileInsertScript, ADepthNoteRunsFromThePipeUpToTheGround) {
    RunOn(drawn,
          "WL_PROF_INSERT\nГлубина\n" + frame.At(25.0, 104.0) + "\nWL_PROF_INSERT\nГ\n" +
              frame.At(200.0, 104.0) + "\n",
          {"--save", saved.string()});
    EXPECT_EQ(Read(saved, "depth"),
              std::vector<std::string>{"depth 25.000000 105.500000 25.000000 106.250000 0,75"});
}

struct ValveCase {
    const char* name;
    int laying;
    std::vector<std::string> points;
    std::vector<std::string> valves;
};

class ProfileValveScript : public ProfileInsertScript,
                           public ::testing::WithParamInterface<ValveCase> {};

// Each joint of two overhead segments gets one valve at the first one's end, an air valve
// above the pipe where the pipe rises and then falls, a drain below it elsewhere; a second
// run adds none.
TEST_P(ProfileValveScript, EachJointOfOverheadSegmentsGetsOneValve) {
    WriteTraces(GetParam().laying, GetParam().points);
    const std::string pick = "WL_PROF_VALVE\n" + frame.At(150.0, 104.0) + "\n";
    const auto run = RunOn(traced, pick + pick, {"--save", saved.string()});
    EXPECT_EQ(Count(run.output, "Не удалось"),
              Count(run.output, "Не удалось загрузить") + Count(run.output, "Не удалось выгрузить"))
        << run.output;
    EXPECT_EQ(Read(saved, "valve"), GetParam().valves);
}

INSTANTIATE_TEST_SUITE_P(
    Joints, ProfileValveScript,
    ::testing::Values(
        // −0.002, +0.003, −0.002: a low point at 150 m, a high point at 200 m.
        ValveCase{"ThreeOverheadSegments",
                  6,
                  {"100", "110", "150", "109.9", "200", "110.05", "250", "109.95"},
                  {"valve 0 150.000000 109.650000", "valve 1 200.000000 110.300000"}},
        ValveCase{"ASteadySlope",
                  3,
                  {"100", "110", "150", "110.05", "200", "110.1"},
                  {"valve 0 150.000000 109.800000"}},
        ValveCase{"Channelless", 0, {"100", "110", "150", "109.9", "200", "110.05"}, {}},
        ValveCase{"InAChannel", 2, {"100", "110", "150", "109.9", "200", "110.05"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The grounds file the settings write, as ElementTree reads it.
std::string GroundNames(const std::filesystem::path& file) {
    const auto read = kest::testing::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys, xml.etree.ElementTree as t; "
         "print(*sorted(e.get('name') or e.text or '' for e in t.parse(sys.argv[1]).iter() "
         "if e.tag == 'ground'))",
         file.string()});
    EXPECT_EQ(read.exitCode, 0) << read.errors;
    return read.output;
}

class ProfileBoreholeScript : public ProfileInsertScript {
protected:
    // A ground "Глина" made in the hatch settings, which the borehole dialog offers.
    void MakeGround() const {
        RunOn(drawn, "WL_GROUND_HATCH_CFG\n[OK] 200/102=\n[OK] 240=Глина\n");
        ASSERT_EQ(GroundNames(data() / "Грунты.xml"), "Глина\n");
    }

    kest::testing::ProgramResult Bore(const std::string& answers) const {
        return RunOn(drawn, "WL_PROF_BOREHOLE\n" + frame.At(150.0, 104.0) + "\n" + answers,
                     {"--save", saved.string()});
    }
};

TEST_F(ProfileBoreholeScript, TheHatchSettingsKeepAGroundOnlyOnOk) {
    RunOn(drawn, "WL_GROUND_HATCH_CFG\n[Отмена] 200/102=\n[OK] 240=Торф\n");
    EXPECT_FALSE(std::filesystem::exists(data() / "Грунты.xml") &&
                 GroundNames(data() / "Грунты.xml") == "Торф\n");
    MakeGround();
}

// The borehole stands at the picked ordinate on the ground line with the layer entered.
TEST_F(ProfileBoreholeScript, ABoreholeIsDrawnWithItsLayers) {
    MakeGround();
    Bore("[OK] 236=СКВ-2 235/New=\n[OK] 237=Глина 238=2\n");
    const auto boreholes = Read(saved, "borehole");
    ASSERT_EQ(boreholes.size(), 1U);
    const auto read = kest::testing::RunProgram(
        {"/usr/bin/python3", KEST_PROFILE_COMMANDS "/../profile-boreholes/tests/borehole_read.py",
         saved.string(), boreholes[0].substr(9), "1000", "2000", "0.002", "0.02", "100", "30"});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    EXPECT_EQ(read.output.rfind("code 142\nground Глина 2,000000\n", 0), 0U) << read.output;
}

TEST_F(ProfileBoreholeScript, ACancelledDialogSaysSoAndDrawsNothing) {
    MakeGround();
    const auto run = Bore("[Отмена] 236=СКВ-2\n");
    EXPECT_EQ(Count(run.output, "Команда прервана пользователем."), 1U) << run.output;
    EXPECT_TRUE(Read(saved, "borehole").empty());
}

// Sides wider than the ground line reaches cannot be drawn.
TEST_F(ProfileBoreholeScript, ABoreholeTooWideForTheProfileIsRefusedWithTheWidthNamed) {
    MakeGround();
    SetOptions({"prof-borehole-opt/borehole-width=100000"});
    const auto run = Bore("[OK] 236=СКВ-2 235/New=\n[OK] 237=Глина 238=2\n");
    EXPECT_EQ(Count(run.output,
                    "\nНе удалось нанести скважину. Возможно, необходимо изменить ширину скважины "
                    "в настройках программы."),
              1U)
        << run.output;
    EXPECT_TRUE(Read(saved, "borehole").empty());
}

}  // namespace
