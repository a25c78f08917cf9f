/*
 * Drives the plug-in's options dialog with scripted answers and checks which stored options
 * change, then checks the dialog templates the plug-in carries. A first run during set-up writes
 * the options file, and two copies of it are kept: one is the base that results are compared with,
 * the other restores both. A dialog test writes a script, runs the host again and compares the
 * file with the base, so an option counts as changed when its value differs, not when it was
 * typed. A run starts from the file the last one left, so tests with several runs restore it where
 * the last run changed it. The template tests use a second fixture without a session: it has a
 * script print the embedded resources as text and parses that into a map keyed by dialog id, the
 * same ids the scripted answers name, such as 102.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/modules/ModuleResources.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "warmline/tests/PluginSession.h"

namespace {

using Lines = std::vector<std::string>;

// The settings dialog typed in cadhost; what it did is read from the options file, compared
// with the file the start-up wrote.
class OptionDialog : public warmlinetest::PluginSession {
protected:
    // The test framework calls just this override, so the base class has to be set up by hand
    // before the first run. If that run fails, the assertion leaves before the copies are made,
    // and the framework skips the test body.
    void SetUp() override {
        PluginSession::SetUp();
        const auto started = Run();
        ASSERT_EQ(started.exitCode, 0) << started.output << started.errors;
        // Both copies are taken before a test edits anything. Prepare may later change the base,
        // while the written copy stays untouched, so Restart can go back to it.
        std::filesystem::copy_file(OptionsFile(), Base());
        std::filesystem::copy_file(OptionsFile(), Written());
    }

    std::filesystem::path OptionsFile() const { return data() / "Настройки.xml"; }
    std::filesystem::path Base() const { return folder / "base.xml"; }
    // The file as the start-up wrote it.
    std::filesystem::path Written() const { return folder / "written.xml"; }

    // The options file and the base of the differences again as the start-up wrote them.
    void Restart() const {
        // Both files are restored together. Restoring one alone would make values left in the
        // other by an earlier Prepare show up as changes.
        for (const std::filesystem::path& file : {OptionsFile(), Base()})
            std::filesystem::copy_file(Written(), file,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    // The options hold these values before the dialog opens; they are no change of its.
    void Prepare(const Lines& assignments) const {
        // The same assignments go into both files, so they cancel out in the comparison. With
        // min-length=33 in both, a run that leaves it alone reports nothing, and a run that sets
        // it to 20 reports min-length=20.
        SetOptionsIn(OptionsFile(), assignments);
        SetOptionsIn(Base(), assignments);
    }

    // The dialog's answers follow the command, one line each.
    kest::testing::ProgramResult Dialog(const std::string& answers) const {
        // The command opens the dialog and the lines after it answer whatever opens, in turn. The
        // bracketed button stands first on its line but is pressed last, after the page changes
        // and values that follow it.
        Script("ВЛ_ОПЦ\n" + answers);
        return Run();
    }

    // group/key=value of every option the run changed, by name.
    Lines Changes(const std::filesystem::path& file) const {
        // The base comes first and the examined file second, so the lines printed carry the new
        // values. A value typed equal to the base does not appear, which is why the tables type
        // values that differ from it.
        const auto diff = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/options_xml.py", "diff",
             Base().string(), file.string()});
        // This check does not stop the function, because a function that returns a value cannot
        // use the fatal assertions. A failed comparison still returns whatever lines were printed.
        EXPECT_EQ(diff.exitCode, 0) << diff.errors;
        Lines lines;
        std::istringstream text(diff.output);
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }
    // The usual case looks at the live options file; the overload with a path is for a file saved
    // elsewhere.
    Lines Changes() const { return Changes(OptionsFile()); }

    // The dialog answered on the options as they stand in the base; what it changed.
    void ExpectChanges(const std::string& answers, Lines expected) const {
        // The answers are attached to every failure below, which tells the rows of a table apart.
        SCOPED_TRACE(answers);
        // The file is put back from the base, not from the start-up copy, so values set by Prepare
        // survive while the changes of the previous row are dropped.
        std::filesystem::copy_file(Base(), OptionsFile(),
                                   std::filesystem::copy_options::overwrite_existing);
        const auto result = Dialog(answers);
        // A fatal failure here leaves this helper, not the calling test, so a loop over a table
        // goes on with its next row.
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        // The differences come sorted by name, so the expected rows are sorted too and a table may
        // list them in any order. For example, mark-opt/name-by-surface is written after the
        // plan-opt rows but compares before them. Tests that call Changes directly must list their
        // lines already sorted.
        std::ranges::sort(expected);
        EXPECT_EQ(Changes(), expected);
    }
};

// The answers may hold several lines: a button on the page that opens another dialog needs a
// further line for it, as the colour choice behind 364 does.
struct PageCase {
    const char* answers;
    Lines changes;
};

// One row per page: what is typed on it, what the options file then holds.
TEST_F(OptionDialog, EachPageWritesExactlyTheOptionsTypedOnIt) {
    // Each row must name every option that changes, since the whole list is compared. On the plan
    // page 247=0.000 selects the item with three decimals and gives NotePrecision=3, and 120=0.25
    // gives NoteRound=0.250000000000. Control 120 means something else on other pages, so the page
    // has to be named before it.
    const PageCase cases[] = {
        {"[OK@102] page=Проект 106=1 105=*.dwg\n",
         {"project-opt/file-filter=*.dwg", "project-opt/file-hide=true"}},
        {"[OK@102] page=План 252=X 253=Y 254=12.5 246=100 247=0.000 248=2000 120=0.25 249=0 "
         "251=0\n",
         {"plan-opt/Prefix-X=X", "plan-opt/Prefix-Y=Y", "plan-opt/Step=100", "plan-opt/Scale=2000",
          "plan-opt/NoteLength=12.500000000000", "plan-opt/NotePrecision=3",
          "plan-opt/NoteRound=0.250000000000", "mark-opt/name-by-surface=false",
          "mark-opt/use-dynamic-DTM=false"}},
        {"[OK@102] page=Трасса 255=0 260=15 256=Градусы 258=1 259=4 257=2 120=0.5 121=0.25 "
         "122=3\n",
         {"trace-section/min-length=15.000000000000", "trace-opt/update-mode=false",
          "profile_opt/profile-incline-unit=2",
          "prof-graphics-opt/net-underground-up-offset=2.000000000000",
          "prof-graphics-opt/net-underground-down-offset=0.500000000000",
          "prof-graphics-opt/net-overground-up-offset=0.250000000000",
          "prof-graphics-opt/net-overground-down-offset=3.000000000000",
          "pipe-layout/min-depth=1.000000000000", "pipe-layout/max-depth=4.000000000000"}},
        {"[OK@102] page=\"Тепловой узел\" 120=5 260=0 261=0 364=\n[OK] color=3\n",
         {"thermal-unit-opt/thermal-unit-note-offset=5.000000000000",
          "thermal-unit-opt/black-well-color=3", "prof-camera-opt/ordinate-text=false",
          "prof-camera-opt/mark-note=false"}},
        {"[OK@102] page=Компенсатор 305=12 306=КК-\n",
         {"p-compensator-opt/p-compensator-note-length=12.000000000000",
          "p-compensator-opt/def-prefix=КК-"}},
        {"[OK@102] page=ХТ 120=7 265=0 266=1 267=0 273=Н- 274=конец 147=\"\" 148=\"\" 149=П- "
         "150=узел\n",
         {"char-point-opt/char-point-note-length=7.000000000000",
          "char-point-opt/miss-end-point=false", "char-point-opt/show-num-dlg=true",
          "char-point-opt/end-prefix=Н-", "char-point-opt/end-ord=конец",
          "char-point-opt/turn-prefix=", "char-point-opt/turn-ord=",
          "char-point-opt/node-prefix=П-", "char-point-opt/node-ord=узел",
          "char-point-opt/auto-ord-update=false"}},
        {"[OK@102] page=Опоры 284=15 285=НО- 289=12 290=1\n",
         {"fixed-support-opt/fixed-support-note-length=15.000000000000",
          "fixed-support-opt/fixed-support-prefix=НО-",
          "prof-support-opt/show-support-marking=true",
          "prof-support-opt/default-step=12.000000000000"}},
    };
    for (const PageCase& page : cases) ExpectChanges(page.answers, page.changes);
}

// Guards against pages that write back what they display: opening the dialog and pressing OK must
// leave the stored options equal to those of the start-up.
TEST_F(OptionDialog, OkWithNothingTypedChangesNoOption) {
    const auto result = Dialog("[OK@102]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Changes(), Lines{});
}

// The stored values are set in the base as well, so the changes list holds what the dialog made of
// them and not the values themselves.
struct StoredCase {
    Lines stored;
    const char* answers;
    Lines changes;
};

// What a page shows of the stored options, seen through what OK writes back.
TEST_F(OptionDialog, StoredValuesSelectTheirItems) {
    // An empty list of changes means the stored value survived OK. With scale 750 and the list
    // 5000;500, no item matches, the items sort by text as 500, 5000, and the first is written.
    // With masses of separators such as ;;200; one item is left and 200 is written.
    const StoredCase cases[] = {
        // A step other than 100 shows as 50.
        {{"plan-opt/Step=100"}, "[OK@102]\n", {}},
        {{"plan-opt/Step=25"}, "[OK@102]\n", {"plan-opt/Step=50"}},
        // The combo is sorted: with no scale stored, the first item by text is 1000.
        {{"plan-opt/Scale=2000"}, "[OK@102]\n", {}},
        {{"plan-opt/Scale=750"}, "[OK@102]\n", {"plan-opt/Scale=1000"}},
        {{"plan-opt/Scale=750", "plan-opt/scale-list=5000;500"},
         "[OK@102]\n",
         {"plan-opt/Scale=500"}},
        // Empty pieces are dropped, and a list without any leaves the scale alone.
        {{"plan-opt/Scale=750", "plan-opt/scale-list=;;"}, "[OK@102]\n", {}},
        {{"plan-opt/Scale=750", "plan-opt/scale-list=;;200;"},
         "[OK@102]\n",
         {"plan-opt/Scale=200"}},
        // A piece that is no number lists as 0, which must not become the divisor.
        {{"plan-opt/Scale=750", "plan-opt/scale-list=масштаб;500"},
         "[OK@102] page=План 248=масштаб\n",
         {}},
        {{"plan-opt/Scale=750", "plan-opt/scale-list=масштаб;500"},
         "[OK@102]\n",
         {"plan-opt/Scale=500"}},
        // The precision's index is its number of decimals.
        {{"plan-opt/NotePrecision=3"}, "[OK@102]\n", {}},
        {{"plan-opt/NotePrecision=3"},
         "[OK@102] page=План 247=0.00000000\n",
         {"plan-opt/NotePrecision=8"}},
        {{"plan-opt/NotePrecision=9"}, "[OK@102] page=План 247=0\n", {"plan-opt/NotePrecision=0"}},
        {{"plan-opt/NotePrecision=9"}, "[OK@102]\n", {}},
        // A tolerance shows two decimals; untouched, it keeps all of its own.
        {{"prof-graphics-opt/net-underground-up-offset=0.125000000000"}, "[OK@102]\n", {}},
        {{"prof-graphics-opt/net-underground-up-offset=0.125000000000"},
         "[OK@102] page=Трасса 257=0.5\n",
         {"prof-graphics-opt/net-underground-up-offset=0.500000000000"}},
        // Every number edit shows two decimals; untouched, a value keeps all of its own.
        {{"plan-opt/NoteLength=12.345000000000", "trace-section/min-length=1.125000000000",
          "pipe-layout/min-depth=0.705000000000", "pipe-layout/max-depth=3.335000000000",
          "thermal-unit-opt/thermal-unit-note-offset=2.125000000000",
          "p-compensator-opt/p-compensator-note-length=7.375000000000",
          "char-point-opt/char-point-note-length=4.125000000000",
          "fixed-support-opt/fixed-support-note-length=5.625000000000",
          "prof-support-opt/default-step=6.875000000000"},
         "[OK@102]\n",
         {}},
        {{"plan-opt/NoteLength=12.345000000000"},
         "[OK@102] page=План 254=12.5\n",
         {"plan-opt/NoteLength=12.500000000000"}},
        // Slope units by index; an index no unit has shows the first.
        {{"profile_opt/profile-incline-unit=3"}, "[OK@102]\n", {}},
        {{"profile_opt/profile-incline-unit=3"},
         "[OK@102] page=Трасса 256=Проценты\n",
         {"profile_opt/profile-incline-unit=4"}},
        {{"profile_opt/profile-incline-unit=7"},
         "[OK@102]\n",
         {"profile_opt/profile-incline-unit=0"}},
    };
    for (const StoredCase& c : cases) {
        // The base must be restored before new values go in. Otherwise the scale list of one row
        // would still be stored when the next row runs.
        Restart();
        Prepare(c.stored);
        ExpectChanges(c.answers, c.changes);
    }
}

// Two runs check both ways out of a refused number: cancelling writes nothing, not even the valid
// prefix typed on another page, and correcting the number writes both.
TEST_F(OptionDialog, ABadNumberKeepsTheDialogOnItsPageAndWritesNothing) {
    // The first OK is refused because 1.5 lies outside 0 to 1. The second line answers the message
    // box, and the third closes the dialog, which is still open. No restore is needed before the
    // next run, since the check below shows the file equals the base.
    auto result = Dialog("[OK@102] page=План 120=1.5 page=Опоры 285=НО-\n[OK]\n[Cancel@102]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Changes(), Lines{});

    // The page of the bad number is the one shown: 120 is its rounding edit.
    Script("ВЛ_ОПЦ\n[OK@102] page=План 120=1.5 page=Опоры 285=НО-\n[OK]\n[OK@102] 120=0.5\n");
    // The echo option makes the host print the text of the message, which the search below relies
    // on.
    result = Run(KEST_WARMLINE, {"--echo"});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Введите значение от 0 до 1"), std::string::npos) << result.output;
    // The prefix was typed before the refused OK and is not typed again, so its presence shows
    // that the open dialog kept the edits of its other pages.
    EXPECT_EQ(Changes(), (Lines{"fixed-support-opt/fixed-support-prefix=НО-",
                                "plan-opt/NoteRound=0.500000000000"}));
}

// The same edit takes 10 and refuses 10.5. The accepted value comes first to show that the control
// and page are addressed correctly, so the later failure is down to the point.
TEST_F(OptionDialog, DigitsOnlyEditsRefuseAPoint) {
    auto result = Dialog("[OK@102] page=\"Тепловой узел\" 120=10\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Changes(), Lines{"thermal-unit-opt/thermal-unit-note-offset=10.000000000000"});

    // The first run stored 10, which would otherwise still differ from the base after the refused
    // run.
    std::filesystem::copy_file(Base(), OptionsFile(),
                               std::filesystem::copy_options::overwrite_existing);
    result = Dialog("[OK@102] page=\"Тепловой узел\" 120=10.5\n");
    // A value the edit does not take ends the run with exit code 1. The options file must then be
    // as it was before the dialog opened.
    EXPECT_EQ(result.exitCode, 1) << result.output << result.errors;
    EXPECT_EQ(Changes(), Lines{});
}

// The "По умолчанию" question answered No keeps the dialog with its edits; Yes gives every
// option its default and opens the dialog again.
TEST_F(OptionDialog, DefaultsAskFirstAndReopenTheDialog) {
    // A value other than the default is put in the base, so that restoring the defaults shows up
    // as a change. The first run answers No and must leave it at 33.
    Prepare({"trace-section/min-length=33.000000000000"});
    auto result = Dialog("[По умолчанию@102] page=План 252=Q\n[No]\n[OK@102]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Changes(), Lines{"plan-opt/Prefix-X=Q"});

    // This goes into the options file alone. If the defaults failed to replace it, the prefix
    // would be reported as a change.
    SetOptionsIn(OptionsFile(), {"plan-opt/Prefix-X=Б"});
    result = Dialog("[По умолчанию@102] page=План 253=W\n[Yes]\n[OK@102]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    // One line proves three things: min-length went from 33 to its default of 20, the stored
    // prefix went back to the base value, and the W typed before the question was thrown away.
    EXPECT_EQ(Changes(), Lines{"trace-section/min-length=20.000000000000"});
}

TEST_F(OptionDialog, LoadAsksThenReadsTheChosenFileAndReopens) {
    const std::filesystem::path other = folder / "other.xml";
    std::filesystem::copy_file(Base(), other);
    // The chosen file differs from the base in two options, so exactly these two must appear after
    // a load.
    SetOptionsIn(other, {"plan-opt/Step=100", "plan-opt/Prefix-X=L"});
    struct Case {
        // An owning string is needed here, unlike in the other tables, because one row is put
        // together at run time from the path of the temporary folder.
        std::string answers;
        Lines changes;
    };
    // The first two rows stop at the question and at the file choice, and both must keep the typed
    // Q. In the third the file is read: its two values arrive, and the W typed before it is lost
    // because the pages are filled anew.
    const Case cases[] = {
        {"[Загрузить@102] page=План 252=Q\n[No]\n[OK@102]\n", {"plan-opt/Prefix-X=Q"}},
        {"[Загрузить@102] page=План 252=Q\n[Yes]\n[Cancel]\n[OK@102]\n", {"plan-opt/Prefix-X=Q"}},
        {"[Загрузить@102] page=План 253=W\n[Yes]\n[OK] path=" + other.string() + "\n[OK@102]\n",
         {"plan-opt/Prefix-X=L", "plan-opt/Step=100"}},
    };
    for (const Case& c : cases) ExpectChanges(c.answers, c.changes);
}

// A file of a new name can be chosen; the pages write first, then the options are saved
// there as the options file is, and the dialog opens again.
TEST_F(OptionDialog, SaveWritesTheEditedOptionsToANewFileAndReopens) {
    // The name holds a blank, so the path is quoted in the answer.
    const std::filesystem::path chosen = folder / "Мои настройки.opt";
    const auto result = Dialog("[Сохранить@102] page=План 252=S\n[OK] path=\"" + chosen.string() +
                               "\"\n[Cancel@102]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    const std::filesystem::path& saved = chosen;
    ASSERT_TRUE(std::filesystem::exists(saved));
    // The saved file is compared with the base, so S here shows that the edit typed just before
    // saving reached the new file.
    EXPECT_EQ(Changes(saved), Lines{"plan-opt/Prefix-X=S"});
    // The reopened dialog is cancelled, yet the options file matches the saved one byte for byte.
    // Saving therefore also stores the edits in the options file, and Cancel does not take them
    // back.
    EXPECT_TRUE(kest::testing::ReadBytes(saved) == kest::testing::ReadBytes(OptionsFile()));
}

// A file that cannot be written is told; the options file is saved as after OK.
TEST_F(OptionDialog, ASaveThatFailsSaysSo) {
    // The parent folder is never created, so the file cannot be opened for writing whatever rights
    // the test runs with.
    const std::filesystem::path chosen = folder / "нет такой папки" / "new.opt";
    const auto result = Dialog("[Сохранить@102] page=План 252=S\n[OK] path=\"" + chosen.string() +
                               "\"\n[Cancel@102]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Не удалось сохранить настройки в " + chosen.string() + "!"),
              std::string::npos)
        << result.output;
    EXPECT_FALSE(std::filesystem::exists(chosen));
    // The typed prefix is kept in the options file although the export failed and the dialog was
    // then cancelled.
    EXPECT_EQ(Changes(), Lines{"plan-opt/Prefix-X=S"});
}

TEST_F(OptionDialog, SaveChecksThePagesFirst) {
    const std::filesystem::path chosen = folder / "new.opt";
    // The answers show the order: the file is chosen, the refused 1.5 brings up a message that the
    // second OK closes, and the dialog stays open until Cancel. Nothing may be written between the
    // choice and the message.
    const auto result = Dialog("[Сохранить@102] page=План 120=1.5\n[OK] path=" + chosen.string() +
                               "\n[OK]\n[Cancel@102]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_FALSE(std::filesystem::exists(chosen));
    EXPECT_EQ(Changes(), Lines{});
}

// The terrain flag is the running plug-in's only: the options file does not keep it.
TEST_F(OptionDialog, TheExternalReferenceFlagIsNoOption) {
    // The run must succeed with the flag cleared: an unknown control would not prove anything
    // about storage, a clean exit with no difference does.
    const auto result = Dialog("[OK@102] page=План 250=0\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Changes(), Lines{});
}

// The catalogue dialog stores its paths on its own OK, whatever the options dialog does: an
// options dialog opened next shows and writes them.
TEST_F(OptionDialog, CataloguePathsAreStoredByTheirOwnDialog) {
    struct Case {
        const char* answers;
        Lines changes;
    };
    // The button 286 opens the nested dialog 221, whose answer stands on the next line although
    // the outer button is named first. Row one cancels the outer dialog and runs the command
    // again, and the paths must still be there. Row two accepts the outer dialog and cancels the
    // nested one, so nothing changes. Row three finds its edit by the label text instead of the
    // id.
    const Case cases[] = {
        {"[Cancel@102] page=Опоры 286=\n[OK@221] 344=C:\\Опоры\\Б.xls 292=\"\"\nВЛ_ОПЦ\n[OK@102]\n",
         {"fixed-support-opt/no-canal-catalog=C:\\Опоры\\Б.xls",
          "fixed-support-opt/trestle-catalog="}},
        {"[OK@102] page=Опоры 286=\n[Cancel@221] 344=C:\\Опоры\\Б.xls\n", {}},
        {"[OK@102] page=Опоры 286=\n[OK@221] \"Каталог для прокладки по стене\"=W.xls\n",
         {"fixed-support-opt/wall-sups-catalog=W.xls"}},
    };
    for (const Case& c : cases) ExpectChanges(c.answers, c.changes);
}

// The page is spelled as the script needs it, with quotes around a name that holds a blank. The
// button alone is not enough to find a control: 129 stands on three pages of the table and edits a
// different option on each.
struct EditorCase {
    const char* page;
    int button;
    const char* option;
};

// Every "..." button edits the record of its option: the colour given in the editor
// reaches that option alone.
TEST_F(OptionDialog, EachRecordButtonEditsItsOption) {
    // The sliding-support option appears twice, under 134 on one page and 279 on another, because
    // both buttons edit the same record. A new record button needs a row here, as the table is not
    // derived from the templates.
    const EditorCase cases[] = {
        {"Проект", 108, "project-opt/StampEntOpt"},
        {"Проект", 109, "project-opt/VedomEntOpt"},
        {"План", 129, "plan-opt/PolyOpt"},
        {"План", 130, "plan-opt/TextOpt"},
        {"План", 131, "plan-opt/NoteOpt"},
        {"План", 132, "mark-opt/red-mark-ent-opt"},
        {"План", 133, "mark-opt/black-mark-ent-opt"},
        {"План", 134, "slsupport-opt/slsupport-entity-opt"},
        {"Трасса", 135, "trace-section/traceSection"},
        {"Трасса", 129, "trace-opt/overground-opt"},
        {"Трасса", 130, "trace-opt/underground-opt"},
        {"Трасса", 131, "trace-opt/canal-pass-opt"},
        {"Трасса", 132, "trace-opt/canal-no-pass-opt"},
        {"Трасса", 133, "prof-trace-opt/net-line-opt"},
        {"Трасса", 134, "prof-trace-opt/canal-line-opt"},
        {"Трасса", 348, "prof-trace-opt/ordinate-line-opt"},
        {"Трасса", 349, "prof-trace-opt/ordinate-text-opt"},
        {"\"Тепловой узел\"", 129, "thermal-unit-opt/thermal-unit-entity-opt"},
        {"\"Тепловой узел\"", 130, "thermal-unit-opt/thermal-unit-note-text-opt"},
        {"\"Тепловой узел\"", 131, "prof-camera-opt/camera-opt"},
        {"\"Тепловой узел\"", 348, "prof-camera-opt/ordinate-line-opt"},
        {"\"Тепловой узел\"", 349, "prof-camera-opt/ordinate-text-opt"},
        {"Компенсатор", 304, "p-compensator-opt/p-compensator-entity-opt"},
        {"Компенсатор", 130, "p-compensator-opt/p-compensator-note-text-opt"},
        {"Компенсатор", 307, "prof-jack-opt/jack-ent-opt"},
        {"ХТ", 271, "char-point-opt/char-point-entity-opt"},
        {"ХТ", 272, "char-point-opt/char-point-note-text-opt"},
        {"ХТ", 275, "prof-char-pnt-opt/ordinate-line-opt"},
        {"ХТ", 276, "prof-char-pnt-opt/ordinate-text-opt"},
        {"ХТ", 131, "intersect-opt/intersect-entity-opt"},
        {"ХТ", 304, "pumpplant-opt/pumpplant-entity-opt"},
        {"Опоры", 279, "slsupport-opt/slsupport-entity-opt"},
        {"Опоры", 282, "fixed-support-opt/fixed-support-entity-opt"},
        {"Опоры", 283, "fixed-support-opt/fixed-support-note-text-opt"},
        {"Опоры", 288, "prof-support-opt/support-opt"},
        {"Опоры", 346, "prof-support-opt/ordinate-line-opt"},
        {"Опоры", 347, "prof-support-opt/ordinate-text-opt"},
        {"Опоры", 291, "prof-fix-support-opt/opt"},
        {"Опоры", 287, "prof-fix-support-opt/ordinate-line-opt"},
        {"Опоры", 292, "prof-fix-support-opt/ordinate-text-opt"},
    };
    for (const EditorCase& c : cases) {
        const std::string answers = "[OK@102] page=" + std::string(c.page) + " " +
                                    std::to_string(c.button) +
                                    "=\n[OK@KestOptEditor] 1001:Цвет=5\n";
        SCOPED_TRACE(answers);
        // Each row starts from the base again, or the colours set by earlier rows would add to the
        // list and break the check for a single change.
        std::filesystem::copy_file(Base(), OptionsFile(),
                                   std::filesystem::copy_options::overwrite_existing);
        const auto result = Dialog(answers);
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        const Lines changes = Changes();
        // Fatal, because the next lines index the first element. It stands in the test body, so
        // one failing row ends the whole table.
        ASSERT_EQ(changes.size(), 1u) << ::testing::PrintToString(changes);
        // Searching backwards from position 0 can match at the start alone, so this tests for a
        // prefix. The equals sign is included so that a longer key beginning with the same text
        // does not pass.
        EXPECT_EQ(changes[0].rfind(std::string(c.option) + "=", 0), 0u) << changes[0];
        EXPECT_NE(changes[0].find("<ent-color>5</ent-color>"), std::string::npos) << changes[0];
    }
}

// The sliding-support block stands on "План" and "Опоры": the page it was edited on writes
// it, the other leaves it.
TEST_F(OptionDialog, TheSlidingSupportBlockKeepsTheEditOfEitherPage) {
    // The last two rows show the other page after the edit, so both pages have been opened when OK
    // is pressed. If the page that was not edited wrote its own copy of the record, the colour
    // could be lost.
    for (const char* answers :
         {"[OK@102] page=План 134=\n[OK@KestOptEditor] 1001:Цвет=5\n",
          "[OK@102] page=План 134= page=Опоры\n[OK@KestOptEditor] 1001:Цвет=5\n",
          "[OK@102] page=Опоры 279= page=План\n[OK@KestOptEditor] 1001:Цвет=5\n"}) {
        SCOPED_TRACE(answers);
        std::filesystem::copy_file(Base(), OptionsFile(),
                                   std::filesystem::copy_options::overwrite_existing);
        const auto result = Dialog(answers);
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        const Lines changes = Changes();
        ASSERT_EQ(changes.size(), 1u) << ::testing::PrintToString(changes);
        // The colour must be the new one. A single changed line could otherwise come from any
        // other part of the record.
        EXPECT_NE(changes[0].find("<ent-color>5</ent-color>"), std::string::npos) << changes[0];
    }
}

// Both questions are asked, and the dialog that opens again is asked for silently.
TEST_F(OptionDialog, DefaultsAndLoadAskTheirQuestionsAndTheReopeningIsNotEchoed) {
    // After No the first dialog is still open and takes the next button from the script. After Yes
    // it opens again, and the last line closes that one.
    Script("ВЛ_ОПЦ\n[Загрузить@102]\n[No]\n[По умолчанию@102]\n[Yes]\n[Cancel@102]\n");
    const auto result = Run(KEST_WARMLINE, {"--echo"});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Загрузка новых настроек приведет к потере текущих.\n "
                                 "Продолжить?: [No]\n"),
              std::string::npos)
        << result.output;
    // The text is matched as one piece across the line break, so nothing may be printed between
    // the answer Yes and the answer to the reopened dialog.
    EXPECT_NE(result.output.find("Загрузка настроек по умолчанию приведет к потере текущих.\n "
                                 "Продолжить?: [Yes]\ndialog 102: [Cancel@102]"),
              std::string::npos)
        << result.output;
    EXPECT_EQ(result.output.find("WL_OPT"), std::string::npos) << result.output;
}

// The templates as the plug-in carries them, read by the independent reader of resource files.
class OptionTemplates : public ::testing::Test {
protected:
    // The id and text stay as the reader printed them, while the style is parsed because single
    // bits of it are tested.
    struct Item {
        std::string id;
        std::string kind;
        unsigned long style = 0;
        std::string text;
    };
    struct Template {
        std::string header;
        std::vector<Item> items;
    };

    // Takes the resources out of the built plug-in, lets the script turn them into lines, and
    // parses these with one pointer to the template being filled. A fatal failure keeps the test
    // from running on an empty map.
    void SetUp() override {
        const auto bytes = platform::ReadEmbeddedResources(platform::Utf8ToWide(KEST_WARMLINE));
        ASSERT_TRUE(bytes);
        kest::testing::WriteBytes(folder / "Warmline.res", *bytes);
        const auto read = kest::testing::RunProgram(
            {"/usr/bin/python3",
             std::string(KEST_TEST_SCRIPTS) + "/../../platform/base/tests/data/read_res.py",
             (folder / "Warmline.res").string()});
        ASSERT_EQ(read.exitCode, 0) << read.errors;
        std::istringstream lines(read.output);
        // The pointer stays valid while further templates are added, since a map does not move its
        // elements on insertion.
        Template* current = nullptr;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("entry 5 ", 0) == 0) {
                // The id runs from position 8 to the next blank: in a line starting "entry 5 102 "
                // that blank is at 11, so three characters are taken. This test must come before
                // the general one for entries below, which would match the same line.
                current = &templates[line.substr(8, line.find(' ', 8) - 8)];
            } else if (current != nullptr && line.rfind("dialog ", 0) == 0) {
                current->header = line;
            } else if (current != nullptr && line.rfind("item ", 0) == 0) {
                std::istringstream words(line.substr(5));
                Item item;
                std::string word, style;
                // The single word variable is read over twice to step past the field names between
                // the values.
                words >> item.id >> word >> item.kind >> word >> style;
                item.style = std::stoul(style, nullptr, 16);
                // The caption is cut from the line instead of being read word by word, so blanks
                // inside it and at either end survive. The label texts below depend on that.
                item.text = line.substr(line.find(" text ") + 6);
                current->items.push_back(item);
            } else if (line.rfind("entry ", 0) == 0) {
                // An entry of another type ends the current template, so lines that follow it
                // cannot be added to the dialog before it.
                current = nullptr;
            }
        }
    }

    // The id is -1 seen as an unsigned 32-bit number, the usual id of Win32 controls that no code
    // addresses.
    static bool IsStatic(const Item& item) { return item.id == "4294967295"; }
    // The low four bits of a button's style hold its type, and 7 is the group box: a style of
    // 0x50000007 gives 7 under the mask.
    static bool IsGroup(const Item& item) { return IsStatic(item) && (item.style & 0xF) == 7; }

    // The controls a user reaches, in tab order: id, and the caption after a blank.
    Lines Controls(const std::string& id) {
        Lines controls;
        for (const Item& item : templates[id].items) {
            // The bit is the Win32 disabled style. Labels, group boxes and disabled controls are
            // left out because the user cannot tab to them.
            if (IsStatic(item) || (item.style & 0x08000000) != 0) continue;
            // The items keep the order of the template, which is the tab order. An edit without a
            // caption gives just "252", a button gives "129 ...".
            controls.push_back(item.text.empty() ? item.id : item.id + " " + item.text);
        }
        return controls;
    }
    Lines Texts(const std::string& id, bool groups) {
        Lines texts;
        // Looking up an id that is not there adds an empty template, so a missing dialog shows as
        // an empty list that fails the comparison. This is also why these helpers are not const.
        for (const Item& item : templates[id].items)
            if (IsStatic(item) && IsGroup(item) == groups) texts.push_back(item.text);
        return texts;
    }

    kest::testing::TempFolder folder;
    std::map<std::string, Template> templates;
};

TEST_F(OptionTemplates, ThePagesAreChildDialogsOfOneSize) {
    // The pages share one size, and the frame dialog 102 is larger in both directions, 423 by 310
    // against 408 by 268.
    for (const char* page : {"103", "205", "208", "209", "210", "211", "214"}) {
        SCOPED_TRACE(page);
        // The blanks around the size are part of the match, so a longer number such as 2680 would
        // not pass.
        EXPECT_NE(templates[page].header.find(" size 408,268 "), std::string::npos)
            << templates[page].header;
        EXPECT_NE(templates[page].header.find(" font 8 0 0 1 MS Shell Dlg"), std::string::npos)
            << templates[page].header;
    }
    EXPECT_NE(templates["102"].header.find(" size 423,310 "), std::string::npos);
    EXPECT_NE(templates["221"].header.find(" size 309,223 "), std::string::npos);
    EXPECT_NE(templates["221"].header.find(" caption Каталоги неподвижных опор font "),
              std::string::npos)
        << templates["221"].header;
}

TEST_F(OptionTemplates, ControlsStandInTabOrderWithTheirCaptions) {
    // Moving a control changes the tab order and fails here even if its id and caption stay. The
    // ids are the ones the scripted answers above type into, so a renumbered control has to be
    // changed in both places.
    const std::map<std::string, Lines> expected = {
        {"102", {"1 OK", "2 Отмена", "100", "101 По умолчанию", "104 Загрузить", "105 Сохранить"}},
        {"103",
         {"106 Показывать скрытые файлы", "110 Показывать системные файлы", "108 ...", "109 ...",
          "105"}},
        {"205",
         {"252", "253", "254", "246", "247", "248", "120", "129 ...", "130 ...", "131 ...",
          "132 ...", "133 ...", "249 Добавлять название поверхности к названию слоя отметок",
          "250 Использовать при сборе по ЦМР внешние ссылки", "251 Динамический сбор ЦМР",
          "134 ..."}},
        {"208",
         {"255 Автоматическое обновление объектов", "260", "135 ...", "129 ...", "130 ...",
          "131 ...", "132 ...", "256", "133 ...", "134 ...", "348 ...", "349 ...", "258", "259",
          "257", "120", "121", "122"}},
        {"209",
         {"120", "129 ...", "130 ...", "260 Наносить надписи на ординатах",
          "261 Наносить выноску с отметкой дна колодца", "131 ...", "348 ...", "349 ...", "363",
          "364"}},
        {"214", {"304 ...", "130 ...", "305", "306", "307 ..."}},
        {"210",
         {"271 ...", "272 ...", "275 ...", "276 ...", "120",
          "265 Пропускать конточки при расстановке и нумерации ХТ",
          "266 Вывести окно настройки нумерации ХТ",
          "267 Автоматическое обновление текста ординаты при нумерации вручную", "273", "274",
          "147", "148", "149", "150", "131 ...", "304 ..."}},
        {"211",
         {"279 ...", "282 ...", "283 ...", "284", "285", "286 ...", "288 ...", "346 ...", "347 ...",
          "289", "290 Выводить маркировку на ординатах", "291 ...", "287 ...", "292 ..."}},
        {"221", {"344", "345", "288", "289", "290", "291", "292", "1 OK", "2 Отмена"}},
    };
    for (const auto& [id, controls] : expected) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Controls(id), controls);
    }
}

TEST_F(OptionTemplates, GroupsAndLabelsKeepTheirTexts) {
    // Dialog 221 has one group box without a caption, which gives a list with one empty text. That
    // differs from the empty list a dialog without group boxes would give.
    const std::map<std::string, Lines> groups = {
        {"103", {"Блокнот проекта"}},
        {"205", {"Координатная сетка", "Отметки", "Опора"}},
        {"208", {"План", "Профиль", "Прокладка сети", "Сглаживание"}},
        {"209", {"План", "Профиль"}},
        {"214", {"План", "Профиль"}},
        {"210", {"ХТ", "Пересечение", "Насосная станция"}},
        {"211", {"План", "Профиль"}},
        {"221", {""}},
    };
    for (const auto& [id, texts] : groups) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Texts(id, true), texts);
    }
    // Captions are compared exactly, including the blanks at the end of two of these labels.
    EXPECT_EQ(Texts("209", false),
              (Lines{"Отступ текста маркировки:", "Графические настройки блока",
                     "Графические настройки выноски", "Графические настройки ",
                     "Графические настройки ординаты", "Настройки текста ординаты",
                     "Цвет проектируемого ", "Цвет существующего"}));
    // The grid's heads are disabled buttons.
    Lines heads;
    // These are the controls that Controls skips, so they are checked here by the same style bit.
    // The double blank in "134  Конточка" is the joining blank followed by one that belongs to the
    // caption.
    for (const Item& item : templates["210"].items)
        if ((item.style & 0x08000000) != 0) heads.push_back(item.id + " " + item.text);
    EXPECT_EQ(heads, (Lines{"129 Тип точки", "132 Префикс", "133 Ордината", "134  Конточка",
                            "135  Угол поворота", "136  Подключение"}));
    // The labels come in template order, so a swapped pair would fail even though all the texts
    // are present.
    EXPECT_EQ(Texts("221", false),
              (Lines{"Каталог для бесканальной прокладки:", "Каталог для проходного канала:",
                     "Каталог для непроходного канала:", "Каталог для прокладки на низких опорах:",
                     "Каталог для прокладки на высоких опорах:", "Каталог для прокладки по стене:",
                     "Каталог для прокладки по эстакадах:"}));
}

}  // namespace
