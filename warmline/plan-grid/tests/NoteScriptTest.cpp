// Coordinate notes placed, found again and rewritten in cadhost on plans of grid_plan.py,
// their texts against the script's decimal oracle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/RunProgram.h"
#include "warmline/tests/PluginSession.h"

namespace {

// Runs the coordinate note command in scripted sessions and compares the notes it leaves with
// texts computed by grid_plan.py. A test has Grid write the plan, RunOn play command lines on it
// and save the result, and Notes read that result back. A run opens plan and writes saved, so what
// it placed is there for the next run only after KeepSaved copies saved over plan. Exit codes are
// checked with EXPECT, so a failed program is reported with its output and the test still goes on.
class NoteScript : public warmlinetest::PluginSession {
protected:
    std::string Grid(const std::vector<std::string>& arguments) const {
        std::vector<std::string> command{"/usr/bin/python3",
                                         std::string(KEST_PLAN_GRID_TESTS) + "/grid_plan.py"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const kest::testing::ProgramResult result =
            kest::testing::RunProgram(command, std::chrono::seconds(120));
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        return result.output;
    }

    std::string RunOn(const std::string& lines) const {
        Script(lines);
        const kest::testing::ProgramResult run =
            Run(KEST_WARMLINE, {"--open", plan.string(), "--save", saved.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        return run.output;
    }

    void KeepSaved() const {
        std::filesystem::copy_file(saved, plan, std::filesystem::copy_options::overwrite_existing);
    }

    // "contents height distance" of one note as the oracle writes it.
    std::string Note(const std::string& x, const std::string& y, const std::string& height) const {
        std::string text = Grid({"note", x, y});
        // Drops the newline that ends the script's line, so that height and distance stand on the
        // same line as the contents.
        text.pop_back();
        return text + " " + height + " 10.000000\n";
    }

    std::string Notes() const { return Grid({"notes", saved.string()}); }

    std::filesystem::path plan = folder / "plan.dxf";
    std::filesystem::path saved = folder / "saved.dxf";
};

TEST_F(NoteScript, APickedPointGetsOneNoteOfItsCoordinatesEvenWhenPickedTwice) {
    // The picks are the same in both cases and the texts differ by scale: at 500 the coordinates
    // halve, 12345.678 to 6172.839, and the height doubles, 1.25 to 2.5.
    const struct {
        const char* scale;
        const char* height;
        const char* x;
        const char* y;
    } cases[] = {{"1000", "1.250000", "12345.678", "-150.5"},
                 // At 1:500 a drawing unit is half a metre.
                 {"500", "2.500000", "6172.839", "-75.25"}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.scale);
        ASSERT_EQ(Grid({"write", plan.string(), item.scale}), "");
        // One point is picked twice in the first command and once more in the second, so the
        // single note expected covers repeats within a command and against notes already drawn.
        const std::string output = RunOn(
            "WL_COORD_NOTE\n\n12345.678,-150.5\n12345.678,-150.5\n\nWL_COORD_NOTE\nНанести\n"
            "12345.678,-150.5\n");
        EXPECT_EQ(Notes(), Note(item.x, item.y, item.height));
        EXPECT_NE(output.find("Команда прервана пользователем."), std::string::npos) << output;
    }
}

TEST_F(NoteScript, UpdateRewritesEveryNoteAfterTheGridMoved) {
    ASSERT_EQ(Grid({"write", plan.string(), "1000"}), "");
    RunOn("WL_COORD_NOTE\n\n10,20\n40,-30\n");
    KeepSaved();
    // A grid from X 123: the origin 23 m back, the start numbers 100.
    RunOn("WL_COORD\n\n0,0\n200,200\n[OK] 118=1 119=23\nWL_COORD_NOTE\nОбновить");
    // Both X texts grow by 123, 10 to 133 and 40 to 163, while Y stays as it was.
    EXPECT_EQ(Notes(), Note("133", "20", "1.250000") + Note("163", "-30", "1.250000"));
}

TEST_F(NoteScript, UpdateWithoutNotesSaysSo) {
    ASSERT_EQ(Grid({"write", plan.string(), "1000"}), "");
    const std::string output = RunOn("WL_COORD_NOTE\nОбновить");
    EXPECT_NE(output.find("Не удалось обновить выноски!"), std::string::npos) << output;
}

TEST_F(NoteScript, AlongTracesASharedEndGetsOneNoteAndOnlyNewOnesAreCounted) {
    ASSERT_EQ(Grid({"traces", plan.string()}), "");
    std::string output = RunOn("WL_COORD_NOTE\nпоТрассе");
    EXPECT_NE(output.find("Нанесено 3 координатных выносок."), std::string::npos) << output;
    const std::string placed = Notes();
    EXPECT_EQ(placed, Note("0", "0", "1.250000") + Note("30", "0", "1.250000") +
                          Note("30", "40", "1.250000"));
    // Without this copy the second run would open the plan without notes and place three again.
    KeepSaved();
    output = RunOn("WL_COORD_NOTE\nпоТрассе");
    EXPECT_NE(output.find("Нанесено 0 координатных выносок."), std::string::npos) << output;
    // The second run saved its own drawing, so equal texts show that no note was doubled or lost.
    EXPECT_EQ(Notes(), placed);
}

}  // namespace
