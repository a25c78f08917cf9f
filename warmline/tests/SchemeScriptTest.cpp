// WL_SCHEME in the plug-in on a project plan ezdxf wrote (scheme_plan.py): the section "1"
// drawn there first with WL_TRACE_CUT, then the diagram built at the picked point, saved and
// read back by ezdxf, with shapely's intersections and networkx's parts as the oracle.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/RunProgram.h"
#include "warmline/tests/DrawableSectionLibrary.h"
#include "warmline/tests/ProjectSession.h"

namespace {

// The library's project "Разрез 12" placed as section "1", far from the plan.
constexpr const char* kSection = "WL_TRACE_CUT\n[OK@175] ?224=\"Разрез 12\" 219=1\n500,-500\n";

class SchemeScript : public warmlinetest::ProjectSession {
protected:
    void SetUp() override {
        ProjectSession::SetUp();
        std::filesystem::copy(std::string(KEST_TEST_SCRIPTS) + "/data", data(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::skip_existing);
        warmlinetest::WriteDrawableSectionLibrary(data());
        WritePlan("objects");
    }

    void WritePlan(const char* name) const {
        ASSERT_EQ(Plan({"write", name, listed.string()}).exitCode, 0);
    }

    static kest::testing::ProgramResult Plan(const std::vector<std::string>& arguments) {
        std::vector<std::string> command = {
            "/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/../scheme/tests/scheme_plan.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        auto run = kest::testing::RunProgram(command, std::chrono::seconds(120));
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        return run;
    }

    // The saved diagram as the script reads it; the run's output in `printed`.
    std::string Diagram(const std::string& lines) {
        Script(lines);
        const auto run = Run(KEST_WARMLINE, {"--open", listed.string(), "--save", saved.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        printed = run.output;
        return Plan({"diagram", saved.string()}).output;
    }

    static std::string Line(const std::string& read, const std::string& start) {
        const auto at = read.find(start);
        return at == std::string::npos ? "" : read.substr(at, read.find('\n', at) - at);
    }

    std::filesystem::path saved = folder / "saved.dxf";
    std::string printed;
};

// The editor lays the library's nets out from its support's left, so both pipe lines run left
// of the axis, 1.5 and 4.5 away. The fragment along +x takes 2 × 3 + 30 and a support, a loop
// and a point (5 + 9 + 2 × 4.5 + 2): 61; the one along +y a bellows: 45. The part's lower-left
// corner is the picked point, the pipe lines of each net meet in a corner, and the point's
// circle, after the room at the start (6 + 15) and the support at 21 + 5 + 14 / 2, holds both
// pipe lines.
TEST_F(SchemeScript, TheDiagramOfAPlanReadsBackInEzdxf) {
    const std::string read = Diagram(std::string(kSection) + "WL_SCHEME\n1000,2000\n");
    EXPECT_EQ(printed.find("Возникла ошибка"), std::string::npos) << printed;
    EXPECT_EQ(Line(read, "nets"), "nets 2, pipes 4, marks 4, sections 2, notes 2, angles 0")
        << read;
    EXPECT_NE(read.find("axis 1000.00 2000.00 1061.00 2000.00\n"
                        "axis 1061.00 2000.00 1061.00 2045.00\n"
                        "pipe Т1 1000.00 2004.50 1056.50 2004.50\n"
                        "pipe Т1 1056.50 2004.50 1056.50 2045.00\n"
                        "pipe Т2 1000.00 2001.50 1059.50 2001.50\n"
                        "pipe Т2 1059.50 2001.50 1059.50 2045.00\n"
                        "parallel yes\n"
                        "joined 2\n"
                        "components 1\n"),
              std::string::npos)
        << read;
    EXPECT_EQ(Line(read, "circle"), "circle 1033.00 2000.00 6.00") << read;
    // One support with its cross line and a symbol on each pipe line; the loop's block and the
    // bellows' symbols.
    EXPECT_NE(read.find("layer ВЛ_СХЕМА_НЕПОДВИЖНАЯ_ОПОРА INSERT 2\n"
                        "layer ВЛ_СХЕМА_НЕПОДВИЖНАЯ_ОПОРА LWPOLYLINE 1\n"),
              std::string::npos)
        << read;
    EXPECT_NE(read.find("layer ВЛ_СХЕМА_КОМПЕНСАТОР INSERT 3\n"), std::string::npos) << read;
}

// The designer locked the current layer, on which the section's frame and each part of the
// diagram are made before they are written to: both are made whole all the same.
TEST_F(SchemeScript, ALockedCurrentLayerTakesTheWholeDiagram) {
    ASSERT_EQ(Plan({"lock-current", listed.string()}).exitCode, 0);
    const std::string read = Diagram(std::string(kSection) + "WL_SCHEME\n1000,2000\n");
    EXPECT_EQ(printed.find("Возникла ошибка"), std::string::npos) << printed;
    EXPECT_EQ(Line(read, "nets"), "nets 2, pipes 4, marks 4, sections 2, notes 2, angles 0")
        << read << printed;
}

// An undo brings the net's axis back with the pipe lines it drew: they stand where they stood,
// neither drawn again nor laid off the axis by the move undone; the redo gives the move's. The
// axis is picked clear of the net's note, whose leader crosses it at 1010.
TEST_F(SchemeScript, AMoveOfANetUndoneLeavesItsPipeLinesAsTheyStood) {
    const std::string built = std::string(kSection) + "WL_SCHEME\n1000,2000\n";
    const std::string move = "MOVE\n1015,2000\n\n0,0\n5,3\n";
    const std::string drawn = Diagram(built);
    const std::string moved = Diagram(built + move);
    ASSERT_NE(moved, drawn) << printed;
    EXPECT_EQ(Diagram(built + move + "U\n"), drawn);
    EXPECT_EQ(Diagram(built + move + "U\nREDO\n"), moved);
}

// A copy of a net's axis reads the pipe lines its original drew: they stay the original's, so
// that erasing the copy, or undoing it, leaves them standing.
TEST_F(SchemeScript, ACopiedNetTakesNothingOfWhatItsOriginalDrew) {
    const std::string built = std::string(kSection) + "WL_SCHEME\n1000,2000\n";
    const std::string copy = "COPY\n1015,2000\n\n0,0\n0,100\n";
    const std::string drawn = Diagram(built);
    EXPECT_EQ(Diagram(built + copy + "ERASE\n1015,2100\n\n"), drawn);
    EXPECT_EQ(Diagram(built + copy + "U\n"), drawn);
}

// Three fragments meet in one diagram point; at it each net's three pipe lines end where
// shapely finds their crossings, the straight continuation's pair included.
TEST_F(SchemeScript, ATeeMeetsInOnePointWithEachNetsLinesJoined) {
    WritePlan("tee");
    const std::string read = Diagram(std::string(kSection) + "WL_SCHEME\n1000,2000\n");
    EXPECT_EQ(Line(read, "nets"), "nets 3, pipes 6, marks 6, sections 3, notes 3, angles 0")
        << read;
    EXPECT_NE(read.find("axis 1000.00 2000.00 1036.00 2000.00\n"
                        "axis 1036.00 2000.00 1036.00 2036.00\n"
                        "axis 1036.00 2000.00 1072.00 2000.00\n"),
              std::string::npos)
        << read;
    EXPECT_EQ(Line(read, "parallel"), "parallel yes");
    EXPECT_EQ(Line(read, "joined"), "joined 6") << read;
    EXPECT_EQ(Line(read, "components"), "components 1");
}

TEST_F(SchemeScript, ASecondRunDrawsASecondDiagramAndTheNotesOnce) {
    const std::string read =
        Diagram(std::string(kSection) + "WL_SCHEME\n1000,2000\nWL_SCHEME\n1000,3000\n");
    EXPECT_EQ(Line(read, "nets"), "nets 4, pipes 8, marks 8, sections 4, notes 4, angles 0")
        << read;
    EXPECT_EQ(Line(read, "components"), "components 2");
}

// Anything but a point at the prompt ends the command and draws nothing.
TEST_F(SchemeScript, EscapeOrAnEmptyAnswerAtThePointDrawsNothing) {
    for (const char* answer : {"\x1b", ""}) {
        SCOPED_TRACE(answer);
        const std::string read = Diagram(std::string(kSection) + "WL_SCHEME\n" + answer + "\n");
        EXPECT_NE(printed.find("Команда прервана пользователем."), std::string::npos) << printed;
        EXPECT_EQ(Line(read, "nets"), "nets 0, pipes 0, marks 0, sections 0, notes 0, angles 0");
    }
}

TEST_F(SchemeScript, WithoutASectionInTheProjectTheModelIsNotCollected) {
    Diagram("WL_SCHEME\n1000,2000\n");
    EXPECT_NE(printed.find("Не удалось собрать модель проекта с сечениями!"), std::string::npos)
        << printed;
}

}  // namespace
