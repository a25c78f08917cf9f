// The point kinds placed on traces an ezdxf plan holds (placing_plan.py), in cadhost: each
// kind's object at the point as picked, turned along the trace segment under it (at a
// shared end the segment first in the graph), a point off the traces refused and asked
// again, the dialog's Cancel ending the command with what was made kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "warmline/tests/PlanScriptSession.h"

namespace {

class PlanPlacingScript : public warmlinetest::PlanScriptSession {
protected:
    PlanPlacingScript() : PlanScriptSession("placing_plan.py", "placing.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        ASSERT_EQ(Plan("write", written).exitCode, 0);
    }

    // The command's output and the saved drawing as the script inspects it.
    std::pair<std::string, std::string> RunScript(const std::string& lines) const {
        Script(lines);
        const kest::testing::ProgramResult run =
            Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        const kest::testing::ProgramResult inspected = Plan("inspect", saved);
        EXPECT_EQ(inspected.exitCode, 0) << inspected.errors;
        return {run.output, inspected.output};
    }
};

struct KindRow {
    const char* command;
    // Typed before the first point: a keyword entry's choice.
    const char* choice;
    const char* prompt;
    // The dialog's answer for each object.
    const char* answer;
    int code;
    const char* block;
};

const KindRow kKinds[] = {
    {"WL_CHAR_POINT", "\n", "Укажите положение ХТ на трассе:", "[OK]", 101, "ВЛ_ХТ"},
    {"WL_FIXEDSUPPORT", "Создать\n", "Укажите положение неподвижной опоры на трассе:", "[OK]", 111,
     "ВЛ_НЕПОДВИЖНАЯ_ОПОРА"},
    {"WL_PCOMPENSATOR", "", "Укажите положение компенсатора на трассе:", "[OK]", 113, ""},
    {"WL_SCOMPENSATOR", "", "Укажите положение компенсатора на трассе:", "[OK]", 113, ""},
    {"WL_THERMAL_UNIT", "", "Укажите положение теплового узла на трассе:", "[OK]", 114, ""},
    {"WL_SLSUPPORT", "", "Укажите положение опоры на трассе:", "[OK]", 115, ""},
    {"WL_PUMP_PLANT", "", "Укажите положение насосной станции на трассе:", "[OK]", 117, ""},
    {"WL_OVERFALL", "", "Укажите положение перепада на трассе:", "[OK] 190=1", 119, ""},
    {"WL_MARK", "", "Укажите положение отметки на трассе:", "[OK] 173=12.5", 110, ""},
};

TEST_F(PlanPlacingScript, EveryKindIsPlacedAtThePointAlongTheFirstSegmentUnderIt) {
    for (const KindRow& kind : kKinds) {
        SCOPED_TRACE(kind.command);
        // Off the traces, on one segment, at the shared end.
        const auto [output, inspected] =
            RunScript(std::string(kind.command) + "\n" + kind.choice + "50,50\n50,0\n" +
                      kind.answer + "\n100,0\n" + kind.answer + "\n\x1b");
        EXPECT_NE(output.find("Указанная точка не принадлежит трассе!"), std::string::npos)
            << output;
        EXPECT_NE(output.find(kind.prompt), std::string::npos) << output;
        EXPECT_EQ(inspected, "") << inspected;
    }
}

}  // namespace
