// Thermal units, compensators and fixed supports of seeded plans (numbering_plan.py) numbered
// through the plug-in in cadhost along the depth-first and the breadth-first walk, against
// the numbers a Python oracle gives them along the same walks (networkx for the near ends);
// the other modes on one segment; by contour along a path of typed vertices.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanNumberingScript : public warmlinetest::PlanScriptSession {
protected:
    PlanNumberingScript() : PlanScriptSession("numbering_plan.py", "network.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        // The first run writes the options file the next ones are set in.
        Run();
    }

    std::string Oracle(const std::vector<std::string>& arguments) const {
        std::vector<std::string> command{"/usr/bin/python3",
                                         std::string(KEST_TEST_SCRIPTS) + "/numbering_plan.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const kest::testing::ProgramResult result =
            kest::testing::RunProgram(command, std::chrono::seconds(120));
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    // The command output; the saved drawing is inspected apart.
    std::string RunOn(const std::string& lines) const {
        Script(lines);
        const kest::testing::ProgramResult run =
            Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        return run.output;
    }

    std::string Names() const { return Oracle({"inspect", saved.string()}); }
};

// All three kinds from the first tree's root, Enter taking every default.
const char* const kNumberAll =
    "WL_THERMAL_UNIT_NUM\n\n0,0\nWL_COMP_NUM\n\n\n0,0\nWL_FIXSUP_NUM\n\n0,0";

TEST_F(PlanNumberingScript, AlongBothWalksTheKindsTakeTheOraclesNumbers) {
    const struct {
        const char* walk;
        const char* mode;
    } walks[] = {{"dfs", "1"}, {"wfs", "2"}};
    for (const auto& walk : walks) {
        SetOptions({std::string("thermal-unit-opt/graph-mode=") + walk.mode,
                    std::string("p-compensator-opt/graph-mode=") + walk.mode,
                    std::string("fixed-support-opt/graph-mode=") + walk.mode});
        for (const char* seed : {"1", "2", "3"}) {
            SCOPED_TRACE(std::string(walk.walk) + " seed " + seed);
            ASSERT_EQ(Oracle({"write", written.string(), seed}), "");
            const std::string output = RunOn(kNumberAll);
            // The second tree is not reached: its objects keep no number.
            EXPECT_EQ(Names(), Oracle({"expect", written.string(), "0", "0", walk.walk}));
            EXPECT_NE(output.find("Пронумеровано"), std::string::npos) << output;
        }
    }
}

TEST_F(PlanNumberingScript, ByContourOverTypedVerticesThermalUnitsTakeTheOraclesNumbers) {
    for (const char* seed : {"1", "2", "3"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        ASSERT_EQ(Oracle({"write", written.string(), seed}), "");
        const std::string picks = Oracle({"picks", written.string(), seed});
        const std::string output = RunOn("WL_THERMAL_UNIT_NUM\nпоКонтуру\n" + picks + "\n");
        EXPECT_EQ(Names(), Oracle({"along", written.string(), seed}));
        EXPECT_NE(output.find("Пронумеровано"), std::string::npos) << output;
    }
    // Escape at the path's first vertex numbers nothing.
    const std::string output = RunOn("WL_THERMAL_UNIT_NUM\nпоКонтуру\n\x1b");
    EXPECT_NE(output.find("Команда прервана пользователем."), std::string::npos) << output;
    EXPECT_EQ(output.find("Пронумеровано"), std::string::npos) << output;
    EXPECT_EQ(Names(), "{}\n");
}

// The single segment's objects: fixed supports at x 30 and 10, compensators at 40, 5, 20.
std::string Single(const char* support30, const char* support10, const char* compensator40,
                   const char* compensator5, const char* compensator20) {
    return std::string("111 30.0 ") + support30 + "\n111 10.0 " + support10 + "\n113 40.0 " +
           compensator40 + "\n113 5.0 " + compensator5 + "\n113 20.0 " + compensator20 + "\n";
}

TEST_F(PlanNumberingScript, OnOneEdgeSupportsAreNumberedFromTheNearEndCompensatorsInOrder) {
    SetOptions({"p-compensator-opt/graph-mode=0", "p-compensator-opt/def-prefix=Х-",
                "fixed-support-opt/fixed-support-prefix=ОП-"});
    ASSERT_EQ(Oracle({"single", written.string()}), "");
    const std::string output = RunOn("WL_COMP_NUM\n\n5\n0,0\nWL_FIXSUP_NUM\n\n0,0");
    EXPECT_NE(output.find("Пронумеровано 3 компенсаторов."), std::string::npos) << output;
    EXPECT_NE(output.find("Пронумеровано 2 неподвижных опор."), std::string::npos) << output;
    EXPECT_EQ(Oracle({"places", saved.string()}), Single("ОП-2", "ОП-1", "К-5", "К-6", "К-7"));
}

// The designer locked the supports' layer: each refused support is told, and the result counts
// only those numbered, automatically and by hand alike.
TEST_F(PlanNumberingScript, SupportsOnALockedLayerAreToldRefusedAndNotCounted) {
    ASSERT_EQ(Oracle({"single-locked", written.string()}), "");
    const std::string output = RunOn("WL_FIXSUP_NUM\n\n0,0\nWL_FIXSUP_NUM\nВручную\n30,0\n\n");
    EXPECT_NE(output.find("Не удалось задать номер опоры!\nНе удалось задать номер опоры!\n"
                          "Пронумеровано 0 неподвижных опор.\nCommand: WL_FIXSUP_NUM\n"
                          "Нумерация неподвижных опор: \nНе удалось задать номер опоры!\n"
                          "Команда прервана пользователем."),
              std::string::npos)
        << output;
}

TEST_F(PlanNumberingScript, AnUnknownWalkAndAnEmptyHandNumberingSayOnlyWhatTheyMust) {
    SetOptions({"thermal-unit-opt/graph-mode=3"});
    ASSERT_EQ(Oracle({"single", written.string()}), "");
    const std::string output =
        RunOn("WL_THERMAL_UNIT_NUM\n\n0,0\nWL_THERMAL_UNIT_NUM\nВручную\n\n");
    EXPECT_NE(output.find("Ошибка в настройках команды\nПри нумерации тепловых узлов возникли "
                          "ошибки!"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("Нумерация тепловых узлов: \nКоманда прервана пользователем."),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("Пронумеровано"), std::string::npos) << output;
}

}  // namespace
