// The point kinds placed on traces an ezdxf plan holds (placing_plan.py), in cadhost: each
// kind's object at the point as picked, turned along the trace segment under it (at a
// shared end the segment first in the graph), a point off the traces refused and asked
// again, the dialog's Cancel ending the command with what was made kept.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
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
};

struct KindRow {
    const char* command;
    // Typed before the first point: a keyword entry's choice.
    const char* choice;
    // The dialog's answer for each object.
    const char* answer;
    int code;
    // The second object's block, where it is a copy of its own.
    std::pair<const char*, const char*> blocks;
    std::pair<const char*, const char*> labels;
    // Against the flow of the trace, in degrees.
    const char* turn = "0.0";
};

// The two objects, at (50, 0) and at the shared end (100, 0), as placing_plan.py reads them.
std::string Placed(const KindRow& kind) {
    std::string placed = "[";
    const std::pair<const char*, const char*> xs{"50.0", "100.0"};
    for (const auto& [block, label, x] :
         {std::tuple{kind.blocks.first, kind.labels.first, xs.first},
          std::tuple{kind.blocks.second, kind.labels.second, xs.second}}) {
        if (placed.size() > 1) placed += ", ";
        placed += std::string(R"({"block": ")") + block + R"(", "code": )" +
                  std::to_string(kind.code) + R"(, "label": )" +
                  (label == nullptr ? std::string("null") : std::string("\"") + label + "\"") +
                  R"(, "turn": )" + kind.turn + R"(, "x": )" + x + R"(, "y": 0.0})";
    }
    return placed + "]\n";
}

const KindRow kKinds[] = {
    {"WL_CHAR_POINT", "\n", "[OK] 117=ХТ-1 144=ВЛ_ХТ", 101, {"ВЛ_ХТ", "ВЛ_ХТ"}, {"ХТ-1", "ХТ-1"}},
    {"WL_FIXEDSUPPORT",
     "Создать\n",
     "[OK]",
     111,
     {"ВЛ_НЕПОДВИЖНАЯ_ОПОРА", "ВЛ_НЕПОДВИЖНАЯ_ОПОРА"},
     {"Н-1", "Н-2"}},
    {"WL_PCOMPENSATOR", "", "[OK] 145=2.5 146=4", 113, {"*U1", "*U2"}, {"К-1", "К-2"}},
    {"WL_SCOMPENSATOR", "", "[OK]", 113, {"*U1", "*U2"}, {"К-1", "К-2"}},
    {"WL_THERMAL_UNIT",
     "",
     "[OK] 117=ТК-1",
     114,
     {"ВЛ_КАМЕРА_КРУГЛАЯ", "ВЛ_КАМЕРА_КРУГЛАЯ"},
     {"ТК-1", "ТК-1"}},
    {"WL_SLSUPPORT",
     "",
     "[OK] 144=ВЛ_НИЗКАЯ_ОПОРА",
     115,
     {"ВЛ_НИЗКАЯ_ОПОРА", "ВЛ_НИЗКАЯ_ОПОРА"},
     {nullptr, nullptr}},
    {"WL_PUMP_PLANT",
     "",
     "[OK] 118=НС-1",
     117,
     {"ВЛ_НАСОСНАЯ_СТАНЦИЯ", "ВЛ_НАСОСНАЯ_СТАНЦИЯ"},
     {nullptr, nullptr}},
    // A drop going up follows the trace, one going down is turned against it.
    {"WL_OVERFALL",
     "",
     "[OK] 140=1.5 190=1",
     119,
     {"ВЛ_ПЕРЕПАД", "ВЛ_ПЕРЕПАД"},
     {nullptr, nullptr}},
    {"WL_OVERFALL",
     "",
     "[OK] 140=1.5 191=1",
     119,
     {"ВЛ_ПЕРЕПАД", "ВЛ_ПЕРЕПАД"},
     {nullptr, nullptr},
     "180.0"},
    {"WL_MARK",
     "",
     "[OK] 173=12.5",
     110,
     {"ВЛ_ОТМЕТКА_КРАСНАЯ", "ВЛ_ОТМЕТКА_КРАСНАЯ"},
     {nullptr, nullptr}},
};

TEST_F(PlanPlacingScript, EveryKindIsPlacedAtThePointAlongTheFlowOfTheFirstSegmentUnderIt) {
    for (const KindRow& kind : kKinds) {
        SCOPED_TRACE(kind.command);
        // Off the traces, on one segment, at the shared end.
        const auto [output, inspected] =
            RunAndRead(std::string(kind.command) + "\n" + kind.choice + "50,50\n50,0\n" +
                       kind.answer + "\n100,0\n" + kind.answer + "\n\x1b");
        EXPECT_NE(output.find("Указанная точка не принадлежит трассе!"), std::string::npos)
            << output;
        EXPECT_EQ(inspected, Placed(kind));
    }
}

// Each object is made on the current layer before it goes to its own: the designer's lock of
// the current layer takes none of them.
TEST_F(PlanPlacingScript, EveryKindIsPlacedWhileTheCurrentLayerIsLocked) {
    ASSERT_EQ(Plan("locked", written).exitCode, 0);
    for (const KindRow& kind : kKinds) {
        SCOPED_TRACE(kind.command);
        const auto [output, inspected] =
            RunAndRead(std::string(kind.command) + "\n" + kind.choice + "50,0\n" + kind.answer +
                       "\n100,0\n" + kind.answer + "\n\x1b");
        EXPECT_EQ(inspected, Placed(kind)) << output;
    }
}

// The segment moved takes the objects its kinds' collections hold along: an object the
// collection lost after the redo would stay behind.
TEST_F(PlanPlacingScript, EveryKindUndoneAndRedoneMovesWithItsTrace) {
    constexpr int kSlidingSupport = 115;
    for (const KindRow& kind : kKinds) {
        SCOPED_TRACE(kind.command);
        const std::string placed =
            std::string(kind.command) + "\n" + kind.choice + "50,0\n" + kind.answer + "\n\x1b\n";
        EXPECT_EQ(RunAndInspect(placed + "U"), "[]\n");
        const std::string inspected = RunAndInspect(placed + "U\nREDO\nMOVE\n25,0\n\n0,0\n0,10");
        // A channelless segment has no sliding supports: its update takes the one it held.
        if (kind.code == kSlidingSupport) {
            EXPECT_EQ(inspected, "[]\n");
            continue;
        }
        EXPECT_EQ(inspected.find("\"code\"", inspected.find("\"code\"") + 1), std::string::npos)
            << inspected;
        EXPECT_NE(inspected.find(R"("x": 50.0, "y": 10.0})"), std::string::npos) << inspected;
    }
}

TEST_F(PlanPlacingScript, WithoutTracesEveryPointIsRefusedUntilTheUserStops) {
    ASSERT_EQ(Plan("bare", written).exitCode, 0);
    Script("OSMODE\n37\nWL_THERMAL_UNIT\n10,0\n20,0\n\x1b\nOSMODE\n\n");
    const kest::testing::ProgramResult run =
        Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string(), "--echo"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    std::size_t refused = 0;
    for (std::size_t at = run.output.find("Указанная точка не принадлежит трассе!");
         at != std::string::npos;
         at = run.output.find("Указанная точка не принадлежит трассе!", at + 1))
        ++refused;
    EXPECT_EQ(refused, 2U) << run.output;
    // The user's snaps are back after the Escape.
    EXPECT_NE(run.output.find("Enter new value for OSMODE <37>"), std::string::npos) << run.output;
}

TEST_F(PlanPlacingScript, TheNextSupportsNameFollowsTheGreatestNumberAndCancelKeepsWhatWasMade) {
    // Н-1, Н-2, then Н-7 and Н-1 typed; the fifth is offered Н-8 and cancelled.
    const auto [output, inspected] = RunAndRead(
        "WL_FIXEDSUPPORT\n\n10,0\n[OK]\n20,0\n[OK]\n30,0\n[OK] 117=Н-7\n40,0\n[OK] "
        "117=Н-1\n60,0\n[Cancel] ?117=Н-8");
    EXPECT_NE(output.find("Команда прервана пользователем."), std::string::npos) << output;
    std::string labels;
    for (const char* label : {"Н-1", "Н-2", "Н-7", "Н-1"})
        labels += std::string(R"("label": ")") + label + "\"";
    std::string found;
    for (std::size_t at = inspected.find(R"("label": )"); at != std::string::npos;
         at = inspected.find(R"("label": )", at + 1))
        found += inspected.substr(at, inspected.find(',', at) - at);
    EXPECT_EQ(found, labels) << inspected;
}

TEST_F(PlanPlacingScript, ConnectionsWithoutAProjectAndArrangedSupportsMakeNothing) {
    const auto [output, inspected] =
        RunAndRead("WL_CONSUMER_POINT\n50,0\nWL_SOURCE_POINT\n50,0\nWL_FIXEDSUPPORT\nРасставить");
    EXPECT_NE(output.find("Нет активного проекта! Создайте или выберите проект."),
              std::string::npos)
        << output;
    EXPECT_EQ(inspected, "[]\n");
}

}  // namespace
