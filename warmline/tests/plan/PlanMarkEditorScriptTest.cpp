// The mark editor on a plan written by ezdxf (mark_plan.py editor), answered in cadhost: a
// level typed in place, the texts a level cell refuses, a group given to several rows, rows
// deleted with the Delete key, the question when the table changes its mode, and Python
// reading the marks of the saved drawing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "warmline/tests/PlanScriptSession.h"

namespace {

// The marks as written: group, type, level.
const std::string kWritten =
    "[\"Земля\", 0, 12.34567], [\"Проект\", 1, 20.0], [\"Сад\", 1, 30.0], [\"Сад\", 1, 40.0], "
    "[\"Поле\", 1, 50.0]";

class PlanMarkEditorScript : public warmlinetest::PlanScriptSession {
protected:
    PlanMarkEditorScript() : PlanScriptSession("mark_plan.py", "marks.dxf") {}

    void SetUp() override {
        PluginSession::SetUp();
        ASSERT_EQ(Plan("editor", written).exitCode, 0);
    }

    // The marks of the drawing saved after the script, and what the run printed.
    std::string Levels(const std::string& lines, std::string* output = nullptr) const {
        Script(lines);
        const kest::testing::ProgramResult run =
            Run(KEST_WARMLINE, {"--open", written.string(), "--save", saved.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
        if (output != nullptr) *output = run.output;
        const kest::testing::ProgramResult read = Plan("levels", saved);
        EXPECT_EQ(read.exitCode, 0) << read.errors;
        return read.output;
    }
};

TEST_F(PlanMarkEditorScript, ALevelTypedWithACommaIsStoredOnOk) {
    EXPECT_EQ(Levels("WL_MARK_EDITOR\n"
                     "[OK@200] 203=#2 203={F2} 203/65478=12,5 203/65478={Enter}"),
              "[[\"Земля\", 0, 12.34567], [\"Проект\", 1, 12.5], [\"Сад\", 1, 30.0], "
              "[\"Сад\", 1, 40.0], [\"Поле\", 1, 50.0]]\n");
}

TEST_F(PlanMarkEditorScript, ALevelCellRefusesWhatDoesNotReadWholeAsANumber) {
    for (const char* typed : {"12a", "12-5", "1.2.3", "\"\""}) {
        SCOPED_TRACE(typed);
        std::string output;
        EXPECT_EQ(Levels(std::string("WL_MARK_EDITOR\n"
                                     "[Cancel@200] 203=#2 203={F2} 203/65478=") +
                             typed +
                             " 203/65478={Enter}\n"
                             "[OK]\n"
                             "WL_MARK_EDITOR\n"
                             "[OK@200]",
                         &output),
                  "[" + kWritten + "]\n");
        EXPECT_NE(output.find("Строка должна местить только числовые значения!"), std::string::npos)
            << output;
    }
}

TEST_F(PlanMarkEditorScript, ANewGroupReachesEverySelectedRowAndLeavesTheirLevels) {
    // The first three rows differ in their groups; the dialog shows them as various.
    std::string output;
    EXPECT_EQ(Levels("WL_MARK_EDITOR\n"
                     "[OK@200] 203=#1 203={Shift+Down} 203={Shift+Down} 203={F2}\n"
                     "[OK@129] 174=Общая",
                     &output),
              "[[\"Общая\", 0, 12.34567], [\"Общая\", 1, 20.0], [\"Общая\", 1, 30.0], "
              "[\"Сад\", 1, 40.0], [\"Поле\", 1, 50.0]]\n");
    // Left as various, the group changes nothing.
    EXPECT_EQ(Levels("WL_MARK_EDITOR\n"
                     "[OK@200] 203=#1 203={Shift+Down} 203={F2}\n"
                     "[OK@129]"),
              "[" + kWritten + "]\n");
}

TEST_F(PlanMarkEditorScript, DeletedRowsAreErasedOnlyOnOk) {
    EXPECT_EQ(Levels("WL_MARK_EDITOR\n"
                     "[Cancel@200] 203=#1 203={Delete} 203={Delete}"),
              "[" + kWritten + "]\n");
    EXPECT_EQ(Levels("WL_MARK_EDITOR\n"
                     "[OK@200] 203=#4 203={Delete} 203={Delete}"),
              "[[\"Земля\", 0, 12.34567], [\"Проект\", 1, 20.0], [\"Сад\", 1, 30.0]]\n");
}

TEST_F(PlanMarkEditorScript, TheModeSwitchAsksWhetherPendingEditsAreSaved) {
    const struct {
        const char* answer;
        const char* levels;
    } cases[] = {
        {"[Yes]",
         "[[\"Земля\", 0, 12.34567], [\"Проект\", 1, 7.0], [\"Сад\", 1, 30.0], "
         "[\"Сад\", 1, 40.0], [\"Поле\", 1, 50.0]]\n"},
        {"[No]",
         "[[\"Земля\", 0, 12.34567], [\"Проект\", 1, 20.0], [\"Сад\", 1, 30.0], "
         "[\"Сад\", 1, 40.0], [\"Поле\", 1, 50.0]]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // After the question the user picks the second segment; its marks are the shared end
        // and (10, 6), and the edit of the first of them is written on OK.
        EXPECT_EQ(Levels(std::string("WL_MARK_EDITOR\n"
                                     "[204@200] 203=#2 203={F2} 203/65478=7 203/65478={Enter}\n") +
                         c.answer +
                         "\n10,5\n\n"
                         "[Cancel@200]"),
                  c.levels);
    }
    // Cancel keeps the table and its edit, which OK then writes.
    EXPECT_EQ(Levels("WL_MARK_EDITOR\n"
                     "[204@200] 203=#2 203={F2} 203/65478=7 203/65478={Enter}\n"
                     "[Cancel]\n"
                     "[OK@200]"),
              "[[\"Земля\", 0, 12.34567], [\"Проект\", 1, 7.0], [\"Сад\", 1, 30.0], "
              "[\"Сад\", 1, 40.0], [\"Поле\", 1, 50.0]]\n");
}

TEST_F(PlanMarkEditorScript, TheEditorSaysWhenTheDrawingHasNoMarks) {
    std::filesystem::remove(written);
    Script("WL_MARK_EDITOR");
    const kest::testing::ProgramResult run = Run();
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_NE(run.output.find("На чертеже не удалось найти отметки!"), std::string::npos)
        << run.output;
}

}  // namespace
