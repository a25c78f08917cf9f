// The cross-section commands in the plug-in itself, over the tests' data folder: the editor
// comes from the plug-in's resources, opens on the library's first project, and its Cancel
// writes the project it made into the data folder's projects file, which ElementTree reads.
// A drawn section is double-clicked on a plan ezdxf wrote and read back by ezdxf.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "warmline/tests/DrawableSectionLibrary.h"
#include "warmline/tests/PluginSession.h"

namespace {

class TraceCutPluginScript : public warmlinetest::PluginSession {
protected:
    // A channel template whose pipe has a view to draw, and a project "Разрез 12" of it.
    void WriteDrawableLibrary() const { warmlinetest::WriteDrawableSectionLibrary(data()); }

    // The frames of a saved drawing, a line each, and the points to pick them at.
    static std::vector<std::string> Frames(const std::filesystem::path& drawing,
                                           std::map<std::string, std::string>* picks = nullptr) {
        std::vector<std::string> frames;
        std::istringstream lines(Sections({"inspect", drawing.string()}).output);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("FRAME ", 0) == 0) frames.push_back(line.substr(6));
            const auto space = line.find(' ');
            if (picks != nullptr && line.rfind("PICK-", 0) == 0)
                (*picks)[line.substr(0, space)] = line.substr(space + 1);
        }
        return frames;
    }

    static kest::testing::ProgramResult Sections(const std::vector<std::string>& arguments) {
        std::vector<std::string> command = {
            "/usr/bin/python3",
            std::string(KEST_TEST_SCRIPTS) + "/../trace-cut-drawing/tests/section_commands.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        auto run = kest::testing::RunProgram(command, std::chrono::seconds(120));
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        return run;
    }

    void SetUp() override {
        PluginSession::SetUp();
        std::filesystem::copy(std::string(KEST_TEST_SCRIPTS) + "/data", data(),
                              std::filesystem::copy_options::recursive);
    }
};

TEST_F(TraceCutPluginScript, TheEditorsCancelWritesTheProjectItMadeForTheTemplate) {
    Script(
        "WL_TRACE_CUT\n[139@175] ?216=\"Непроходной канал\" ?224=\"Разрез 1\"\n"
        "[Cancel@175] ?224=Новый_1");
    const auto run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const auto read =
        Sections({"projects", (data() / "Разрезы трасс" / "Сечения трассы.xml").string()});
    ASSERT_EQ(read.exitCode, 0) << read.errors;
    // The new project's first net is not marked yet, so only its support is written.
    EXPECT_EQ(read.output,
              "Непроходной канал Разрез 1 Т1\n"
              "Непроходной канал Новый_1  Опора\n");
}

// A library cut short may hold more projects than were read: it is kept beside at start-up
// before the editor writes the list over it, and left as it is when it cannot be kept.
TEST_F(TraceCutPluginScript, ALibraryNotReadWholeIsKeptBesideBeforeItIsWrittenOver) {
    const std::filesystem::path library = data() / "Разрезы трасс" / "Сечения трассы.xml";
    const std::filesystem::path kept = data() / "Разрезы трасс" / "Сечения трассы.xml.bak";
    const std::string whole = kest::testing::ReadBytes(library);
    const std::string cut = whole.substr(0, whole.size() / 2);
    Script("WL_TRACE_CUT\n[Cancel@175]");
    for (const bool keepable : {true, false}) {
        SCOPED_TRACE(keepable ? "kept" : "not kept");
        kest::testing::WriteBytes(library, cut);
        std::filesystem::remove_all(kept);
        if (!keepable) std::filesystem::create_directories(kept);
        const auto run = Run();
        ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
        if (keepable) {
            EXPECT_NE(run.output.find("Сечения трассы.xml\": он сохранен как \""),
                      std::string::npos)
                << run.output;
            EXPECT_EQ(kest::testing::ReadBytes(kept), cut);
            EXPECT_NE(kest::testing::ReadBytes(library), cut);
        } else {
            EXPECT_NE(run.output.find("он оставлен как есть"), std::string::npos) << run.output;
            EXPECT_EQ(kest::testing::ReadBytes(library), cut);
        }
    }
}

// The section is placed by one run and double-clicked in the next, on its pipe (a block
// reference) and on its frame (a polyline).
TEST_F(TraceCutPluginScript, ADoubleClickOnADrawnSectionEditsItInPlace) {
    WriteDrawableLibrary();
    const std::filesystem::path plan = folder / "plan.dxf";
    const std::filesystem::path placed = folder / "placed.dxf";
    const std::filesystem::path saved = folder / "saved.dxf";
    ASSERT_EQ(Sections({"plan", plan.string()}).exitCode, 0);
    Script("WL_TRACE_CUT\n[OK@175] ?224=\"Разрез 12\" 219=12\n100,200");
    auto run = Run(KEST_WARMLINE, {"--open", plan.string(), "--save", placed.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    std::map<std::string, std::string> picks;
    const std::vector<std::string> frames = Frames(placed, &picks);
    ASSERT_EQ(frames.size(), 1u);
    const std::string handle = frames[0].substr(0, frames[0].find(' '));
    EXPECT_EQ(frames[0], handle + " 100.000 200.000 12 - 12 pipes=2");

    const struct {
        const char* pick;
        const char* command;
        const char* number;
    } clicks[] = {{"PICK-PIPE", "WL_BLKREF_DBL_CLICK", "9"},
                  {"PICK-FRAME", "WL_POLY_DBL_CLICK", "4"}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.command);
        Script("DBLCLICK " + picks[click.pick] + "\n" + click.command +
               "\n[OK@175] ?224=\"Разрез 12\" 219=" + click.number);
        run = Run(KEST_WARMLINE, {"--open", placed.string(), "--save", saved.string()});
        ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
        const std::string number = click.number;
        EXPECT_EQ(Frames(saved), (std::vector<std::string>{handle + " 100.000 200.000 " + number +
                                                           " - " + number + " pipes=2"}));
    }
}

// A section drawn at 1:20 is double-clicked where the scale list lacks 1:20: the editor
// shows no scale, and OK redraws the section at its own size.
TEST_F(TraceCutPluginScript, ADoubleClickKeepsAScaleTheListLacks) {
    WriteDrawableLibrary();
    const std::filesystem::path plan = folder / "plan.dxf";
    const std::filesystem::path placed = folder / "placed.dxf";
    const std::filesystem::path saved = folder / "saved.dxf";
    ASSERT_EQ(Sections({"plan", plan.string()}).exitCode, 0);
    Script("WL_TRACE_CUT\n[OK@175] ?224=\"Разрез 12\" ?217=20 219=12\n100,200");
    auto run = Run(KEST_WARMLINE, {"--open", plan.string(), "--save", placed.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    std::map<std::string, std::string> before;
    ASSERT_EQ(Frames(placed, &before).size(), 1u);

    SetOptions({"dev-opt/scale-list=1;0.1"});
    Script("DBLCLICK " + before["PICK-FRAME"] + "\nWL_POLY_DBL_CLICK\n[OK@175] ?217=\"\" 219=3");
    run = Run(KEST_WARMLINE, {"--open", placed.string(), "--save", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    std::map<std::string, std::string> after;
    const std::vector<std::string> frames = Frames(saved, &after);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].substr(frames[0].find(' ')), " 100.000 200.000 3 - 3 pipes=2");
    EXPECT_EQ(after, before);
}

// A trace segment numbered "2" gets its section mark when moved (its number stands at 55,23.5,
// five units high); the editor's number button takes the number from that mark.
TEST_F(TraceCutPluginScript, TheEditorsNumberIsCopiedFromASectionMark) {
    WriteDrawableLibrary();
    const std::filesystem::path plan = folder / "traces.dxf";
    const std::filesystem::path saved = folder / "saved.dxf";
    const auto written = kest::testing::RunProgram(
        {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/trace_plan.py", "write",
         plan.string()});
    ASSERT_EQ(written.exitCode, 0) << written.errors;
    Script(
        "WL_REACT_APPLY\nMOVE\n55,0\n\n0,0\n0,1\n"
        "WL_TRACE_CUT\n[135@175] ?219=0\n56,25\n[OK@175] ?219=2\n100,200");
    const auto run = Run(KEST_WARMLINE, {"--open", plan.string(), "--save", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    const std::vector<std::string> frames = Frames(saved);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].substr(frames[0].find(' ')), " 100.000 200.000 2 - 2 pipes=2");
}

TEST_F(TraceCutPluginScript, TheLoadOfADrawingWithoutSectionsIsEscaped) {
    Script("WL_LOAD_TRACE_CUT\n100,100\n\x1b");
    const auto run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("Команда прервана пользователем."), std::string::npos) << run.output;
}

}  // namespace
