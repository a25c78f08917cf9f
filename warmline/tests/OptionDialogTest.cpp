#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "warmline/tests/PluginSession.h"

namespace {

using Lines = std::vector<std::string>;

// The settings dialog typed in cadhost; what it did is read from the options file, compared
// with the file the start-up wrote.
class OptionDialog : public warmlinetest::PluginSession {
protected:
    void SetUp() override {
        PluginSession::SetUp();
        const auto started = Run();
        ASSERT_EQ(started.exitCode, 0) << started.output << started.errors;
        std::filesystem::copy_file(OptionsFile(), Base());
        std::filesystem::copy_file(OptionsFile(), Written());
    }

    std::filesystem::path OptionsFile() const { return data() / "Настройки.xml"; }
    std::filesystem::path Base() const { return folder / "base.xml"; }
    // The file as the start-up wrote it.
    std::filesystem::path Written() const { return folder / "written.xml"; }

    // The options file and the base of the differences again as the start-up wrote them.
    void Restart() const {
        for (const std::filesystem::path& file : {OptionsFile(), Base()})
            std::filesystem::copy_file(Written(), file,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    static void SetOptions(const std::filesystem::path& file, const Lines& assignments) {
        Lines arguments = {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/options_xml.py",
                           "set", file.string()};
        arguments.insert(arguments.end(), assignments.begin(), assignments.end());
        const auto set = kest::testing::RunProgram(arguments);
        ASSERT_EQ(set.exitCode, 0) << set.errors;
    }

    // The options hold these values before the dialog opens; they are no change of its.
    void Prepare(const Lines& assignments) const {
        SetOptions(OptionsFile(), assignments);
        SetOptions(Base(), assignments);
    }

    // The dialog's answers follow the command, one line each.
    kest::testing::ProgramResult Dialog(const std::string& answers) const {
        Script("ВЛ_ОПЦ\n" + answers);
        return Run();
    }

    // group/key=value of every option the run changed, by name.
    Lines Changes(const std::filesystem::path& file) const {
        const auto diff = kest::testing::RunProgram(
            {"/usr/bin/python3", std::string(KEST_TEST_SCRIPTS) + "/options_xml.py", "diff",
             Base().string(), file.string()});
        EXPECT_EQ(diff.exitCode, 0) << diff.errors;
        Lines lines;
        std::istringstream text(diff.output);
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }
    Lines Changes() const { return Changes(OptionsFile()); }

    // The dialog answered on the options as they stand in the base; what it changed.
    void ExpectChanges(const std::string& answers, Lines expected) const {
        SCOPED_TRACE(answers);
        std::filesystem::copy_file(Base(), OptionsFile(),
                                   std::filesystem::copy_options::overwrite_existing);
        const auto result = Dialog(answers);
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        std::ranges::sort(expected);
        EXPECT_EQ(Changes(), expected);
    }
};

struct PageCase {
    const char* answers;
    Lines changes;
};

// One row per page: what is typed on it, what the options file then holds.
TEST_F(OptionDialog, EachPageWritesExactlyTheOptionsTypedOnIt) {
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

TEST_F(OptionDialog, OkWithNothingTypedChangesNoOption) {
    const auto result = Dialog("[OK@102]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Changes(), Lines{});
}

struct StoredCase {
    Lines stored;
    const char* answers;
    Lines changes;
};

// What a page shows of the stored options, seen through what OK writes back.
TEST_F(OptionDialog, StoredValuesSelectTheirItems) {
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
        Restart();
        Prepare(c.stored);
        ExpectChanges(c.answers, c.changes);
    }
}

TEST_F(OptionDialog, ABadNumberKeepsTheDialogOnItsPageAndWritesNothing) {
    auto result = Dialog("[OK@102] page=План 120=1.5 page=Опоры 285=НО-\n[OK]\n[Cancel@102]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Changes(), Lines{});

    // The page of the bad number is the one shown: 120 is its rounding edit.
    Script("ВЛ_ОПЦ\n[OK@102] page=План 120=1.5 page=Опоры 285=НО-\n[OK]\n[OK@102] 120=0.5\n");
    result = Run(KEST_WARMLINE, {"--echo"});
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Введите значение от 0 до 1"), std::string::npos) << result.output;
    EXPECT_EQ(Changes(), (Lines{"fixed-support-opt/fixed-support-prefix=НО-",
                                "plan-opt/NoteRound=0.500000000000"}));
}

TEST_F(OptionDialog, DigitsOnlyEditsRefuseAPoint) {
    auto result = Dialog("[OK@102] page=\"Тепловой узел\" 120=10\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Changes(), Lines{"thermal-unit-opt/thermal-unit-note-offset=10.000000000000"});

    std::filesystem::copy_file(Base(), OptionsFile(),
                               std::filesystem::copy_options::overwrite_existing);
    result = Dialog("[OK@102] page=\"Тепловой узел\" 120=10.5\n");
    EXPECT_EQ(result.exitCode, 1) << result.output << result.errors;
    EXPECT_EQ(Changes(), Lines{});
}

// The "По умолчанию" question answered No keeps the dialog with its edits; Yes gives every
// option its default and opens the dialog again.
TEST_F(OptionDialog, DefaultsAskFirstAndReopenTheDialog) {
    Prepare({"trace-section/min-length=33.000000000000"});
    auto result = Dialog("[По умолчанию@102] page=План 252=Q\n[No]\n[OK@102]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Changes(), Lines{"plan-opt/Prefix-X=Q"});

    SetOptions(OptionsFile(), {"plan-opt/Prefix-X=Б"});
    result = Dialog("[По умолчанию@102] page=План 253=W\n[Yes]\n[OK@102]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Changes(), Lines{"trace-section/min-length=20.000000000000"});
}

TEST_F(OptionDialog, LoadAsksThenReadsTheChosenFileAndReopens) {
    const std::filesystem::path other = folder / "other.xml";
    std::filesystem::copy_file(Base(), other);
    SetOptions(other, {"plan-opt/Step=100", "plan-opt/Prefix-X=L"});
    struct Case {
        std::string answers;
        Lines changes;
    };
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
    const std::filesystem::path chosen = folder / "Мои настройки.opt";
    const auto result = Dialog("[Сохранить@102] page=План 252=S\n[OK] path=\"" + chosen.string() +
                               "\"\n[Cancel@102]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    const std::filesystem::path& saved = chosen;
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(Changes(saved), Lines{"plan-opt/Prefix-X=S"});
    EXPECT_TRUE(kest::testing::ReadBytes(saved) == kest::testing::ReadBytes(OptionsFile()));
}

TEST_F(OptionDialog, SaveChecksThePagesFirst) {
    const std::filesystem::path chosen = folder / "new.opt";
    const auto result = Dialog("[Сохранить@102] page=План 120=1.5\n[OK] path=" + chosen.string() +
                               "\n[OK]\n[Cancel@102]\n");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_FALSE(std::filesystem::exists(chosen));
    EXPECT_EQ(Changes(), Lines{});
}

// The terrain flag is the running plug-in's only: the options file does not keep it.
TEST_F(OptionDialog, TheExternalReferenceFlagIsNoOption) {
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

struct EditorCase {
    const char* page;
    int button;
    const char* option;
};

// Every "..." button edits the record of its option: the colour given in the editor
// reaches that option alone.
TEST_F(OptionDialog, EachRecordButtonEditsItsOption) {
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
        std::filesystem::copy_file(Base(), OptionsFile(),
                                   std::filesystem::copy_options::overwrite_existing);
        const auto result = Dialog(answers);
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        const Lines changes = Changes();
        ASSERT_EQ(changes.size(), 1u) << ::testing::PrintToString(changes);
        EXPECT_EQ(changes[0].rfind(std::string(c.option) + "=", 0), 0u) << changes[0];
        EXPECT_NE(changes[0].find("<ent-color>5</ent-color>"), std::string::npos) << changes[0];
    }
}

// The sliding-support block stands on "План" and "Опоры": the page it was edited on writes
// it, the other leaves it.
TEST_F(OptionDialog, TheSlidingSupportBlockKeepsTheEditOfEitherPage) {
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
        EXPECT_NE(changes[0].find("<ent-color>5</ent-color>"), std::string::npos) << changes[0];
    }
}

}  // namespace
