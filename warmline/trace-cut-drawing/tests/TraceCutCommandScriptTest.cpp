// The cross-section commands and the double click in cadhost, on a plan ezdxf writes
// (section_commands.py): the editor answered in the script, the section placed at the point
// given, a picked section changed in place or placed again, and the saved drawing and the
// projects file read by Python.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

namespace {

// Each test works in its own temporary folder, which the host finds through KEST_TRACE_CUT_DATA.
// Run starts a new host process that writes its result to `saved`, and Frames and Projects read
// the results back through Python, so a test sees what was stored and no state of the program.
class TraceCutCommandScript : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder must be there before the host runs, as the projects file is looked for in it.
        std::filesystem::create_directories(folder / "Разрезы трасс");
        ASSERT_EQ(Python({"plan", plan.string()}).exitCode, 0);
    }

    // A failed helper script is reported here, but its result is still returned, so the caller
    // goes on with whatever output there is.
    static kest::testing::ProgramResult Python(const std::vector<std::string>& arguments) {
        std::vector<std::string> command = {
            "/usr/bin/python3", std::string(KEST_TRACE_CUT_DRAWING_TESTS) + "/section_commands.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        auto run = kest::testing::RunProgram(command, std::chrono::seconds(120));
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        return run;
    }

    // The script run on the drawing, saved as `saved`; the run's output.
    std::string Run(const std::filesystem::path& drawing, const std::string& lines) const {
        // The added line end completes the last answer of the script.
        kest::testing::WriteBytes(folder / "run.scr", lines + "\n");
        const auto run = kest::testing::RunProgram(
            {KEST_CADHOST, "--load", KEST_TRACE_CUT_CHECK_MODULE, "--script",
             (folder / "run.scr").string(), "--open", drawing.string(), "--save", saved.string()},
            std::chrono::seconds(120));
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        return run.output;
    }

    // The frames of the saved drawing, a line each, and the points to pick them at.
    std::vector<std::string> Frames(std::map<std::string, std::string>* picks = nullptr) const {
        std::vector<std::string> frames;
        std::istringstream lines(Python({"inspect", saved.string()}).output);
        for (std::string line; std::getline(lines, line);) {
            // The six characters of "FRAME " are cut off, leaving the handle, the corner, the
            // caption and the pipe count. A PICK- line is split at its first space into its name
            // and the point, which goes into a script as it stands.
            if (line.rfind("FRAME ", 0) == 0) frames.push_back(line.substr(6));
            const auto space = line.find(' ');
            if (picks != nullptr && line.rfind("PICK-", 0) == 0)
                (*picks)[line.substr(0, space)] = line.substr(space + 1);
        }
        return frames;
    }

    std::string Projects() const {
        const std::filesystem::path file = folder / "Разрезы трасс" / "Сечения трассы.xml";
        // A missing file has its own answer, so that a test can tell "nothing was saved" from a
        // library without projects.
        if (!std::filesystem::exists(file)) return "no file";
        return Python({"projects", file.string()}).output;
    }

    // The sample placed with its corner on (100, 200), saved as `placed`.
    std::map<std::string, std::string> Placed() {
        Run(plan, "WL_TRACE_CUT\n[OK@175] ?224=\"Разрез 12\"\n100,200");
        // The copy is needed because the next Run writes over `saved`. copy_file throws when its
        // target exists, so a test can call Placed once.
        std::filesystem::copy_file(saved, placed);
        std::map<std::string, std::string> picks;
        const std::vector<std::string> frames = Frames(&picks);
        EXPECT_EQ(frames.size(), 1u);
        // The handle is the first word of the line. Later tests compare it to show that the frame
        // is the same entity and not a new one in its place.
        if (!frames.empty()) frameHandle = frames[0].substr(0, frames[0].find(' '));
        return picks;
    }

    // Declared first because the variable and the paths below are built from it; on the way out
    // the environment is restored before the folder goes.
    kest::testing::TempFolder folder;
    kest::testing::ScopedEnv data{"KEST_TRACE_CUT_DATA", folder.Path().string()};
    std::filesystem::path plan = folder / "plan.dxf";
    std::filesystem::path placed = folder / "placed.dxf";
    std::filesystem::path saved = folder / "saved.dxf";
    std::string frameHandle;
};

// The host's interface language is not Russian.
constexpr const char* kUserAbort = "Command aborted by user.";
// One line per project: the template's name, the project's name, then the markings of its nets.
constexpr const char* kSampleProject = "Канал Разрез 12 Т1 Т2 Опора\n";

TEST_F(TraceCutCommandScript, TheEditorsProjectIsPlacedAtThePointAndTheLibrarySaved) {
    Placed();
    const std::vector<std::string> frames = Frames();
    ASSERT_EQ(frames.size(), 1u);
    // The handle is cut off because its value is not known beforehand.
    EXPECT_EQ(frames[0].substr(frames[0].find(' ') + 1), "100.000 200.000 12 - 12 pipes=2");
    EXPECT_EQ(Projects(), kSampleProject);
}

// The editor is closed with OK and the point prompt is escaped. That counts as the user's abort,
// not as a failed creation, so the failure message must not appear, and the library stays
// unwritten although the editor was accepted.
TEST_F(TraceCutCommandScript, AGivenUpPointPlacesNothingAndSavesNothing) {
    const std::string output = Run(plan, "WL_TRACE_CUT\n[OK@175]\n\x1b");
    EXPECT_NE(output.find(kUserAbort), std::string::npos) << output;
    EXPECT_EQ(output.find("Разрез трассы не создан!"), std::string::npos) << output;
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(Projects(), "no file");
}

TEST_F(TraceCutCommandScript, CancelInTheEditorSavesTheLibraryItMayHaveChanged) {
    Run(plan, "WL_TRACE_CUT\n[139@175]\n[Cancel@175]");
    EXPECT_TRUE(Frames().empty());
    // The new project has no nets, so its line ends right after the space that follows its name.
    EXPECT_EQ(Projects(), std::string(kSampleProject) + "Канал Новый_1 \n");
}

TEST_F(TraceCutCommandScript, ALoadRefusesAPipeTakesTheFrameAndChangesItInPlace) {
    std::map<std::string, std::string> picks = Placed();
    // Both picks must be there: operator[] would otherwise put an empty answer into the script
    // without a word.
    ASSERT_EQ(picks.size(), 2u);
    // The pipe is refused and the command asks again, so the second pick, on the frame, is the one
    // taken. The answer 219=7 turns the caption into "7 - 7", while the handle and the corner stay
    // as they were.
    const std::string output =
        Run(placed, "WL_LOAD_TRACE_CUT\n" + picks["PICK-PIPE"] + "\n" + picks["PICK-FRAME"] +
                        "\n[OK@175] ?224=\"Разрез 12\" 219=7\n[Изменить]");
    EXPECT_NE(output.find("Указанный объект не является разрезом трассы!"), std::string::npos)
        << output;
    EXPECT_EQ(Frames(), (std::vector<std::string>{frameHandle + " 100.000 200.000 7 - 7 pipes=2"}));
}

TEST_F(TraceCutCommandScript, ALoadAnsweredCreatePlacesASecondSectionAndKeepsThePicked) {
    std::map<std::string, std::string> picks = Placed();
    // The same load answered with the other button: the picked frame keeps its handle and place,
    // and a second one is drawn at the point asked for afterwards.
    Run(placed, "WL_LOAD_TRACE_CUT\n" + picks["PICK-FRAME"] + "\n[OK@175]\n[Создать]\n300,200");
    const std::vector<std::string> frames = Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], frameHandle + " 100.000 200.000 12 - 12 pipes=2");
    EXPECT_EQ(frames[1].substr(frames[1].find(' ')), " 300.000 200.000 12 - 12 pipes=2");
}

TEST_F(TraceCutCommandScript, ALoadEscapedEndsWithTheUserAbort) {
    const std::string output = Run(plan, "WL_LOAD_TRACE_CUT\n\x1b");
    EXPECT_NE(output.find(kUserAbort), std::string::npos) << output;
    EXPECT_EQ(Projects(), "no file");
}

TEST_F(TraceCutCommandScript, ADoubleClickOnAPipeEditsItsSectionInPlace) {
    std::map<std::string, std::string> picks = Placed();
    // Unlike the load command, the double click accepts a pipe and finds the section it belongs
    // to.
    const std::string output = Run(placed, "DBLCLICK " + picks["PICK-PIPE"] +
                                               "\nCUTDBLCLICK\n[OK@175] ?224=\"Разрез 12\" 219=9");
    EXPECT_NE(output.find("Edited: 1"), std::string::npos) << output;
    EXPECT_EQ(Frames(), (std::vector<std::string>{frameHandle + " 100.000 200.000 9 - 9 pipes=2"}));
}

TEST_F(TraceCutCommandScript, ADoubleClickCancelledLeavesTheSectionAndSavesTheLibrary) {
    std::map<std::string, std::string> picks = Placed();
    // Placing the sample has already written the library. With the file removed, its presence at
    // the end proves that the cancelled edit saved it.
    std::filesystem::remove(folder / "Разрезы трасс" / "Сечения трассы.xml");
    const std::string output =
        Run(placed, "DBLCLICK " + picks["PICK-FRAME"] + "\nCUTDBLCLICK\n[Cancel@175]");
    EXPECT_NE(output.find("Edited: 1"), std::string::npos) << output;
    EXPECT_EQ(Frames(),
              (std::vector<std::string>{frameHandle + " 100.000 200.000 12 - 12 pipes=2"}));
    EXPECT_EQ(Projects(), kSampleProject);
}

TEST_F(TraceCutCommandScript, TheNumberIsCopiedFromAPickedTextAndTheDrawingViewComesBack) {
    // The number comes from the text picked at 12,12, and the caption of the placed section reads
    // "27 - 27". The point asked for at the end still lands on (100, 200), after both trips from
    // the editor to the drawing.
    Run(plan, "WL_TRACE_CUT\n[135@175]\n12,12\n[218@175]\n5,5\n[OK@175] ?219=27\n100,200");
    const std::vector<std::string> frames = Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].substr(frames[0].find(' ')), " 100.000 200.000 27 - 27 pipes=2");
}

TEST_F(TraceCutCommandScript, APickThatIsNoTextLeavesTheNumber) {
    // Nothing to copy at 200,0: the editor comes back with 12, and the section can still be
    // placed.
    Run(plan, "WL_TRACE_CUT\n[135@175]\n200,0\n[OK@175] ?219=12\n100,200");
    EXPECT_EQ(Frames().size(), 1u);
}

TEST_F(TraceCutCommandScript, ANewProjectTakesTheNetsOfAPickedSection) {
    std::map<std::string, std::string> picks = Placed();
    // The pipe is refused here too, and the frame picked next supplies the nets. The picked
    // section stays in the drawing, so two frames are expected, the new one at (300, 200) with the
    // two copied pipes.
    const std::string output =
        Run(placed, "WL_TRACE_CUT\n[139@175]\n[140@175] ?224=Новый_1\n" + picks["PICK-PIPE"] +
                        "\n" + picks["PICK-FRAME"] + "\n[OK@175] ?224=Новый_1\n300,200");
    EXPECT_NE(output.find("Указанный объект не является разрезом трассы!"), std::string::npos)
        << output;
    const std::vector<std::string> frames = Frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_NE(frames[1].find(" 300.000 200.000 "), std::string::npos) << frames[1];
    EXPECT_NE(frames[1].find(" pipes=2"), std::string::npos) << frames[1];
    // The new project has no support, so the copied one is dropped.
    EXPECT_EQ(Projects(), std::string(kSampleProject) + "Канал Новый_1 Т1 Т2\n");
}

TEST_F(TraceCutCommandScript, LookupsOfADrawingWithoutSectionsSaySoAndFindNone) {
    const std::string output = Run(plan, "CUTSELECT\nCUTFIND\n12");
    // The next command follows the message directly, so CUTSELECT ended without asking for a pick.
    EXPECT_NE(output.find("На чертеже нет разрезов трассы.\nCommand: CUTFIND"), std::string::npos)
        << output;
    EXPECT_NE(output.find("На чертеже нет разрезов трассы.\nFound: 0"), std::string::npos)
        << output;
}

TEST_F(TraceCutCommandScript, ASectionIsSelectedByItsFrameAndFoundByItsNumber) {
    std::map<std::string, std::string> picks = Placed();
    // The refused pipe does not end the selection; the frame picked after it does. Number 12 is
    // then found, and 5, which no section has, is not.
    const std::string output = Run(placed, "CUTSELECT\n" + picks["PICK-PIPE"] + "\n" +
                                               picks["PICK-FRAME"] + "\nCUTFIND\n12\nCUTFIND\n5");
    EXPECT_NE(output.find("Указанный объект не является разрезом трассы!"), std::string::npos)
        << output;
    EXPECT_NE(output.find("Selected: 12"), std::string::npos) << output;
    EXPECT_NE(output.find("Found: 1"), std::string::npos) << output;
    EXPECT_NE(output.find("Found: 0"), std::string::npos) << output;
}

}  // namespace
