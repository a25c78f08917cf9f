/*
 * Runs the CAD host as a separate process with chosen modules and a command script, and judges it
 * by its exit code, its printed text and the drawing it saves. Every run saves to the same file in
 * the test's temporary folder, and the oracle script then reads that file, so it has to come after
 * a run. The tests differ in which modules are loaded, in what order, and in what the script
 * types.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"

namespace {

class NoteMenuScript : public ::testing::Test {
protected:
    kest::testing::ProgramResult Run(const std::vector<std::string>& modules,
                                     const std::string& script) {
        // Each module gets its own --load, in the order given, ahead of the script. The order
        // matters to the test that loads the notes module before the menu.
        std::vector<std::string> arguments{KEST_CADHOST};
        for (const std::string& module : modules) {
            arguments.push_back("--load");
            arguments.push_back(module);
        }
        arguments.insert(arguments.end(), {"--script", script, "--save", Saved()});
        return kest::testing::RunProgram(arguments);
    }

    kest::testing::ProgramResult RunLines(const std::string& lines) {
        kest::testing::WriteBytes(folder / "run.scr", lines);
        return Run({KEST_NOTES_MENU}, (folder / "run.scr").string());
    }

    // Run and Oracle both take the path from here, so the file checked is the one just saved.
    std::string Saved() const { return (folder / "out.dxf").string(); }

    kest::testing::ProgramResult Oracle(const std::string& notes, const std::string& style) {
        return kest::testing::RunProgram({"/usr/bin/python3",
                                          KEST_TEST_SCRIPTS "/note_drawing_oracle.py", Saved(),
                                          notes, style});
    }

    // Passing an earlier hit as `from` turns a chain of searches into a check of order: a later
    // text must not stand before the earlier one.
    static size_t Find(const std::string& text, const std::string& part, size_t from = 0) {
        return text.find(part, from);
    }

    kest::testing::TempFolder folder;
};

TEST_F(NoteMenuScript, TheContextMenuShowsTheMarksAndSwitchesTheNote) {
    const auto result = Run({KEST_NOTES_MENU}, KEST_TEST_SCRIPTS "/note_menu.scr");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    const std::string& out = result.output;
    const size_t created = Find(out, "Выноска создана!");
    ASSERT_NE(created, std::string::npos) << out;
    const size_t first = Find(out,
                              "  [x] Рамка таблицы\n  [ ] Стрелка\n  [x] Скрытие заднего плана"
                              "\n  [x] Выравнивание полки\n  [ ] Одна полка"
                              "\n  [ ] Дополнительная точка",
                              created);
    ASSERT_NE(first, std::string::npos) << out;
    // The search starts on the first menu itself, which cannot match again: its arrow line is
    // unmarked and this text wants it marked.
    const size_t second = Find(out, "  [x] Рамка таблицы\n  [x] Стрелка", first);
    ASSERT_NE(second, std::string::npos) << out;
    // The third menu differs from the second in the border alone, so the arrow switched on before
    // has to be still on.
    EXPECT_NE(Find(out, "  [ ] Рамка таблицы\n  [x] Стрелка", second), std::string::npos) << out;
    // The commands the menu sends are not echoed.
    EXPECT_EQ(Find(out, "TNOTE_SET"), std::string::npos) << out;
    const auto oracle = Oracle("1", "style");
    EXPECT_EQ(oracle.exitCode, 0) << oracle.output << oracle.errors;
}

TEST_F(NoteMenuScript, ACancelledNoteLeavesTheDrawingWithoutNoteOrStyle) {
    // The escape character comes where a point is typed in the other script. TNOTE_RECALC then
    // runs in a drawing that has no note.
    const auto result = RunLines("TNOTE\n\x1b\nTNOTE_RECALC\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // This word also begins the message printed when a note is created, so its absence shows that
    // none was reported.
    EXPECT_EQ(Find(result.output, "Выноска"), std::string::npos) << result.output;
    const auto oracle = Oracle("0", "none");
    EXPECT_EQ(oracle.exitCode, 0) << oracle.output << oracle.errors;
}

TEST_F(NoteMenuScript, KestNotesLoadedFirstServesTheMenuToo) {
    // The script is written here and not through RunLines, because that one loads the menu alone.
    kest::testing::WriteBytes(folder / "run.scr", "TNOTE\n1,1\nTNOTE_RECALC\n");
    const auto result = Run({"KestNotes.dbx", KEST_NOTES_MENU}, (folder / "run.scr").string());
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(Find(result.output, "Выноска создана!"), std::string::npos) << result.output;
    const auto oracle = Oracle("1", "style");
    EXPECT_EQ(oracle.exitCode, 0) << oracle.output << oracle.errors;
}

TEST_F(NoteMenuScript, WithoutKestNotesBesideItTheMenuRefusesToLoad) {
    // The menu is copied by itself into a new folder, so the notes module does not lie next to it
    // there.
    const std::filesystem::path alone = folder / "alone";
    std::filesystem::create_directories(alone);
    std::filesystem::copy_file(KEST_NOTES_MENU, alone / "KestNotesMenu.arx");
    kest::testing::WriteBytes(folder / "run.scr", "TNOTE\n");
    const auto result =
        Run({(alone / "KestNotesMenu.arx").string()}, (folder / "run.scr").string());
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(Find(result.errors, "refused to initialise"), std::string::npos) << result.errors;
    // The script holds TNOTE, so its absence from the output shows that the command left no trace
    // after the failed load.
    EXPECT_EQ(Find(result.output, "TNOTE"), std::string::npos) << result.output;
}

}  // namespace
