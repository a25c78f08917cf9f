#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "warmline/tests/CommandGolden.h"
#include "warmline/tests/PluginSession.h"

namespace {

using CommandScript = warmlinetest::PluginSession;
using warmlinetest::Joined;

const std::string kSeparator = "---------------------------------------------------#########-----";

// The entries the commands wrote: those between the start-up's and the unload's separators
// and the processor count.
std::vector<std::string> CommandEntries(const std::vector<std::string>& log) {
    const auto first = std::find(log.begin(), log.end(), kSeparator);
    if (first == log.end() || first + 2 > log.end()) return {};
    const auto last = std::find(first + 2, log.end(), kSeparator);
    return {first + 2, last};
}

// The commands that ask first, with answers that change nothing: a dialog closed as it
// opens, a walk from a vertex the drawing lacks, a test's letter that runs no test, a pick
// given up, a start vertex not given, a keyword prompt escaped, a project file not chosen.
const std::vector<std::pair<std::string, std::string>> kAnswers = {
    {"WL_LAYER_OPT", "[Cancel]"},
    {"WL_OPT_FULL", "[Cancel]"},
    {"WL", "[Cancel]"},
    {"WL_OPT", "[Cancel]"},
    {"WL_TEST_GRAPH", "вершиныШирину\n999"},
    {"WL_TEST_CMDS", "С"},
    {"WL_PROP_OBJ", "\x1b"},
    {"WL_DEVICE", "\x1b"},
    {"WL_INTERSECTION", "\x1b"},
    {"WL_SLSUPPORT_ARRANGE", ""},
    {"WL_TRACE", "\x1b"},
    {"WL_PROJ_PROP", "[Cancel]"},
    {"WL_REPORT", "\x1b"},
    {"WL_DTM_CREATE", "\x1b"},
    {"WL_DTM_CONFIG", "[Cancel]"},
    {"WL_DTM_COLLECT", "[Cancel]"},
    {"WL_DTM_Z", "[Cancel]"},
    {"WL_MARK", "\x1b"},
    {"WL_INS_MARK", "\x1b"},
    {"WL_CHAR_POINT", "\x1b"},
    {"WL_FIXEDSUPPORT", "\x1b"},
    {"WL_PCOMPENSATOR", "\x1b"},
    {"WL_SCOMPENSATOR", "\x1b"},
    {"WL_THERMAL_UNIT", "\x1b"},
    {"WL_SLSUPPORT", "\x1b"},
    {"WL_CONSUMER_POINT", "\x1b"},
    {"WL_SOURCE_POINT", "\x1b"},
    {"WL_PUMP_PLANT", "\x1b"},
    {"WL_OVERFALL", "\x1b"},
    {"WL_SECTIONS", "\x1b"},
    {"WL_THERMAL_UNIT_NUM", "\x1b"},
    {"WL_COMP_NUM", "\x1b"},
    {"WL_FIXSUP_NUM", "\x1b"},
    {"WL_SCALE", "[Cancel]"},
    {"WL_COORD", "\x1b"},
    {"WL_COORD_NOTE", "\x1b"},
    {"WL_TRACE_CUT", "[Cancel]"},
    {"WL_LOAD_TRACE_CUT", "\x1b"},
    {"WL_COLLISION", "[OK]"},
    {"WL_PROFILE", "\x1b"},
    {"WL_DEZUDI_UPDATE", "\x1b"},
    // The templates file is not read here: the dialog first says it has no templates.
    {"WL_DEZUDI_TEMPLATE", "[OK]\n[Cancel]"},
    {"WL_DEZUDI_EDIT", "\x1b"},
    {"WL_SCHEME", "\x1b"},
    {"WL_BASE_MODEL_FILES", "[Cancel]"},
    {"WL_PIEZO_GRAFIC", "\x1b"},
    {"WL_PROF_INFO", "\x1b"},
    {"WL_PROF_MOVE", "\x1b"},
    {"WL_PROF_INSERT", "\x1b"},
    {"WL_PROF_VALVE", "\x1b"},
    {"WL_PROF_BOREHOLE", "\x1b"},
    {"WL_GROUND_HATCH_CFG", "[Отмена]"},
    {"WL_PROF_TRACE", "\x1b"},
    {"WL_PROF_TRACE_MOVE", "\x1b"},
    {"WL_PROF_ALIGN", "\x1b"},
    {"WL_SYNC", "\x1b"}};

TEST_F(CommandScript, EveryLocalNameRunsLogsExactlyTheRunnersCommandsAndChangesNothing) {
    std::string script;
    std::vector<std::string> runnerCommands;
    for (const warmlinetest::GoldenCommand& command : warmlinetest::GoldenCommands()) {
        script += command.localName + "\n";
        for (const auto& [asking, answer] : kAnswers)
            if (asking == command.globalName) script += answer + "\n";
        if (command.UsesRunner()) runnerCommands.push_back(command.globalName);
    }
    ASSERT_EQ(runnerCommands.size(), 67u);
    // The drawing's session, loaded at the first command's end, gives the drawing its
    // document dictionary: the drawing to compare with has its session too. The defaults of
    // the coordinate system, which the session holds from the start, are written by
    // WL_COORD_DEFAULT: that drawing has them written too.
    Script("WL_REACT_APPLY\nWL_COORD_DEFAULT");
    const std::string without = (folder / "without.dxf").string();
    auto result = Run(KEST_WARMLINE, {"--save", without});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;

    Script(script);
    const std::string with = (folder / "with.dxf").string();
    result = Run(KEST_WARMLINE, {"--save", with});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(CommandEntries(Log()), runnerCommands) << Joined(Log());
    // Every command has a body.
    EXPECT_EQ(result.output.find("ещё не реализована"), std::string::npos) << result.output;
    EXPECT_TRUE(kest::testing::ReadBytes(with) == kest::testing::ReadBytes(without));
    // The unnamed drawing's listing lies beside it, in the session's folder.
    EXPECT_TRUE(std::filesystem::exists(folder / "drawing1.dxf.txt"));
}

// The lines of marked_lines.py lie along y = 0 ("KEST_WL"), 10 ("KEST_TEV"), 20 (both) and
// 30 (none).
TEST_F(CommandScript, CheckObjectNamesTheProductOfTheOnePickedObject) {
    const std::string drawing = (folder / "marked.dxf").string();
    const auto made = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/marked_lines.py", drawing});
    ASSERT_EQ(made.exitCode, 0) << made.errors;
    struct Case {
        const char* picks;
        const char* result;
    };
    const Case cases[] = {
        {"PICK 50,0", "\n(2)"},
        {"PICK 50,10", "\n(1)"},
        {"PICK 50,20", "\n(1)"},
        {"PICK 50,30", "\nnil"},
        {"PICK 50,0\nPICK 50,10", "\nnil"},
        {"", "\nnil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picks);
        Script(std::string(c.picks) + "\n(CHECK_OBJ)");
        const auto result = Run(KEST_WARMLINE, {"--open", drawing});
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        EXPECT_NE(result.output.find(std::string(c.result) + "\n"), std::string::npos)
            << result.output;
    }
}

TEST_F(CommandScript, ThePartialMenuIsLoadedFromTheMenuFolder) {
    warmlinetest::BreakMenu(data());
    auto result = Run();
    EXPECT_NE(result.output.find("Не удалось загрузить главное меню программы!"), std::string::npos)
        << result.output;
    kest::testing::WriteBytes(data() / "Меню" / "WL(AutoCAD 2014).cuix",
                              "<PartialMenu Group=\"КАЛОРИС\"><PopupMenu Name=\"Калорис\"/>"
                              "</PartialMenu>");
    result = Run();
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(result.output.find("Не удалось загрузить главное меню программы!"), std::string::npos)
        << result.output;
}

}  // namespace
