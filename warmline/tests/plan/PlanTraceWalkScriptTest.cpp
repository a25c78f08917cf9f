// Trace runs of an ezdxf plan (trace_walk_plan.py) walked through the plug-in in cadhost:
// section numbers shared along a run through plain vertices of one laying and drainage, a
// new one after drainage changes or at a node; characteristic points put on the turns and,
// when asked, the ends, each counted once.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/FileBytes.h"
#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanTraceWalkScript : public warmlinetest::PlanScriptSession {
protected:
    PlanTraceWalkScript() : PlanScriptSession("trace_walk_plan.py", "run.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        // The first run writes the options file the next ones are set in.
        Run();
    }

    // The command output and the saved drawing as the script reads it; without a plan the
    // drawing the last run saved.
    std::pair<std::string, std::string> RunOn(const std::string& plan,
                                              const std::string& lines) const {
        if (plan.empty())
            std::filesystem::copy_file(saved, written,
                                       std::filesystem::copy_options::overwrite_existing);
        else
            EXPECT_EQ(Plan(plan, written).exitCode, 0);
        return RunAndRead(lines);
    }
};

TEST_F(PlanTraceWalkScript, SectionsAlongTheWalkShareANumberThroughPlainVerticesOfOneKind) {
    const struct {
        const char* plan;
        const char* segments;
    } rows[] = {
        {"run", R"([["1", 1, 1], ["1", 1, 1], ["1", 1, 1]])"},
        {"drained", R"([["1", 1, 1], ["2", 1, 1], ["3", 1, 1]])"},
        // From the node the longer branch is walked first.
        {"node", R"([["1", 1, 1], ["3", 1, 1], ["2", 1, 1]])"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.plan);
        const auto [output, inspected] = RunOn(row.plan, "WL_SECTIONS\n\n0,0");
        EXPECT_EQ(inspected,
                  std::string(R"({"segments": )") + row.segments + R"(, "points": []})" + "\n");
    }
}

TEST_F(PlanTraceWalkScript, ByHandTheSelectedSegmentsTakeTheNumberInOrderEachItsOwn) {
    // Two segments selected and 7, then the selection asked again and left empty.
    const auto [output, inspected] = RunOn("run", "WL_SECTIONS\nВручную\n15,0\n75,0\n\n7\n\n");
    EXPECT_EQ(inspected, R"({"segments": [["7", 1, 1], ["", 1, 0], ["7", 1, 1]], "points": []})"
                         "\n");
    SetOptions({"trace-section/arrange-mode=0"});
    EXPECT_EQ(RunOn("run", "WL_SECTIONS\n\n0,0").second,
              R"({"segments": [["1", 1, 1], ["2", 1, 1], ["3", 1, 1]], "points": []})"
              "\n");
}

TEST_F(PlanTraceWalkScript, ByContourThePathsSegmentsAreNumberedFromTheNumberGiven) {
    const struct {
        const char* plan;
        const char* lines;
        const char* segments;
    } rows[] = {
        // A first number of 0 is refused and asked again.
        {"run", "90,0\n30,0\n\n0\n3", R"([["", 1, 0], ["3", 1, 1], ["3", 1, 1]])"},
        {"drained", "0,0\n90,0\n\n3", R"([["3", 1, 1], ["4", 1, 1], ["5", 1, 1]])"},
        // Through the node: a new number after it, the third branch untouched.
        {"node", "60,0\n30,40\n\n3", R"([["", 1, 0], ["3", 1, 1], ["4", 1, 1]])"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.plan);
        const auto [output, inspected] =
            RunOn(row.plan, std::string("WL_SECTIONS\nпоКонтуру\n") + row.lines);
        EXPECT_EQ(inspected,
                  std::string(R"({"segments": )") + row.segments + R"(, "points": []})" + "\n")
            << output;
    }
    const auto [output, inspected] = RunOn("run", "WL_SECTIONS\nпоКонтуру\n0,0\n90,0\n\n\x1b");
    EXPECT_NE(output.find("Команда прервана пользователем."), std::string::npos) << output;
    EXPECT_EQ(inspected, R"({"segments": [["", 1, 0], ["", 1, 0], ["", 1, 0]], "points": []})"
                         "\n");
}

TEST_F(PlanTraceWalkScript, AShortSegmentGetsNoMarkAndOneAgainstTheFlowIsTurned) {
    // The second segment runs from (50, 0) towards the network's source at (0, 0).
    EXPECT_EQ(RunOn("short", "WL_SECTIONS\n\n0,0").second,
              R"({"segments": [["1", 1, 0], ["1", 0, 1]], "points": []})"
              "\n");
}

const std::string kTurns = R"([[30.0, 0.0, 1, "УП-1"], [60.0, 0.0, 1, "УП-2"]])";

std::string Points(const std::string& points, int segments = 3) {
    std::string none;
    for (int i = 0; i < segments; ++i) none += std::string(i == 0 ? "" : ", ") + R"(["", 1, 0])";
    return R"({"segments": [)" + none + R"(], "points": )" + points + "}\n";
}

TEST_F(PlanTraceWalkScript, TheTurnsOfAStraightRunGetPointsOnceAndTheEndsWhenAsked) {
    const auto [output, inspected] =
        RunOn("run", "WL_CHAR_POINT\nРасставить\n0,0\nWL_CHAR_POINT\nРасставить\n0,0");
    EXPECT_NE(output.find("Расставлено 2 характерных точек."), std::string::npos) << output;
    EXPECT_NE(output.find("Расставлено 0 характерных точек."), std::string::npos) << output;
    EXPECT_EQ(inspected, Points(kTurns));
    SetOptions({"char-point-opt/miss-end-point=false"});
    EXPECT_EQ(RunOn("run", "WL_CHAR_POINT\nРасставить\n0,0").second,
              Points(R"([[0.0, 0.0, 0, "1"], [30.0, 0.0, 1, "УП-1"], [60.0, 0.0, 1, "УП-2"], )"
                     R"([90.0, 0.0, 0, "2"]])"));
}

TEST_F(PlanTraceWalkScript, NumberingSkipsFreeVerticesAndByHandAGraphEndIsAnEndPoint) {
    // A point made by hand at the far end, then the turns.
    RunOn("run",
          "WL_CHAR_POINT\n\n90,0\n[OK] 117=ХТ 144=ВЛ_ХТ\n\x1b\nWL_CHAR_POINT\nРасставить\n0,0");
    SetOptions({"char-point-opt/miss-end-point=false"});
    const auto [output, inspected] = RunOn("", "WL_CHAR_POINT\nНумеровать\n\n0,0");
    EXPECT_NE(output.find("Пронумеровано 3 характерных точек."), std::string::npos) << output;
    EXPECT_EQ(inspected, Points(R"([[90.0, 0.0, 0, "1"], [30.0, 0.0, 1, "УП-1"], )"
                                R"([60.0, 0.0, 1, "УП-2"]])"));
    SetOptions({"char-point-opt/miss-end-point=true"});
    // Each point picked on its block's upright, clear of the trace.
    const auto [byHand, numbered] =
        RunOn("", "WL_CHAR_POINT\nНумеровать\nВручную\n[OK] 233=5\n60,-0.5\n90,-0.5\n\x1b");
    EXPECT_EQ(numbered,
              Points(R"([[90.0, 0.0, 0, "5"], [30.0, 0.0, 1, "УП-1"], [60.0, 0.0, 1, "УП-1"]])"))
        << byHand;
}

// The designer locked the points' layer after they were made: none takes its number, and none
// is counted.
TEST_F(PlanTraceWalkScript, PointsOnALockedLayerAreNeitherNumberedNorCounted) {
    RunOn("run", "WL_CHAR_POINT\nРасставить\n0,0");
    ASSERT_EQ(Plan("lock-points", saved).exitCode, 0);
    const auto [output, inspected] = RunOn("", "WL_CHAR_POINT\nНумеровать\n\n0,0");
    EXPECT_NE(output.find("Пронумеровано 0 характерных точек."), std::string::npos) << output;
    EXPECT_EQ(inspected, Points(R"([[30.0, 0.0, 1, "УП-1"], [60.0, 0.0, 1, "УП-2"]])"));
}

TEST_F(PlanTraceWalkScript, WithoutTheTemplateDrawingNoPointIsMadeOrCounted) {
    SetOptions({"char-point-opt/CharPointTemplatePath=Нет такого.dwg"});
    const auto [output, inspected] = RunOn("run", "WL_CHAR_POINT\nРасставить\n0,0");
    EXPECT_NE(output.find("Расставлено 0 характерных точек."), std::string::npos) << output;
    EXPECT_NE(output.find("Нет такого.dwg"), std::string::npos) << output;
    EXPECT_EQ(inspected, Points("[]"));
}

TEST_F(PlanTraceWalkScript, AVertexWithAFixedSupportOrAThermalUnitGetsNoPoint) {
    const auto [output, inspected] = RunOn("taken", "WL_CHAR_POINT\nРасставить\n0,0");
    EXPECT_NE(output.find("Расставлено 0 характерных точек."), std::string::npos) << output;
    EXPECT_EQ(inspected, Points("[]"));
}

TEST_F(PlanTraceWalkScript, AWalkTheOptionsDoNotNameSaysSoTwice) {
    SetOptions({"char-point-opt/arr-mode=2"});
    const auto [output, inspected] = RunOn("run", "WL_CHAR_POINT\nРасставить\n0,0");
    EXPECT_NE(output.find("Ошибка в настройках команды!"), std::string::npos) << output;
    EXPECT_NE(output.find("При расстановке ХТ возникли ошибки!"), std::string::npos) << output;
    EXPECT_EQ(inspected, Points("[]"));
}

TEST_F(PlanTraceWalkScript, TheNumberingDialogSetsTheOptionsAndRefusesAFirstNumberOutOfRange) {
    SetOptions({"char-point-opt/show-num-dlg=true", "char-point-opt/miss-end-point=false"});
    // A first number of 0 is refused with a box; the end points' box cleared, a new prefix.
    const auto [output, inspected] = RunOn("run",
                                           "WL_CHAR_POINT\nРасставить\n0,0\n[OK] 121=0\n[OK]\n"
                                           "[OK@185] 121=1 229=0 120=ПП- 124=3");
    EXPECT_EQ(inspected, Points(R"([[30.0, 0.0, 1, "ПП-1"], [60.0, 0.0, 1, "ПП-2"]])"));
    const std::string options = kest::testing::ReadBytes(data() / "Настройки.xml");
    EXPECT_NE(options.find(">ПП-</turn-prefix>"), std::string::npos) << options;
    EXPECT_NE(options.find(">true</miss-end-point>"), std::string::npos);
}

}  // namespace
