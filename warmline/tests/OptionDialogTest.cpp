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
    }

    std::filesystem::path OptionsFile() const { return data() / "Настройки.xml"; }
    std::filesystem::path Base() const { return folder / "base.xml"; }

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
    for (const PageCase& page : cases) {
        SCOPED_TRACE(page.answers);
        std::filesystem::copy_file(Base(), OptionsFile(),
                                   std::filesystem::copy_options::overwrite_existing);
        const auto result = Dialog(page.answers);
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        Lines expected = page.changes;
        std::ranges::sort(expected);
        EXPECT_EQ(Changes(), expected);
    }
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
        SCOPED_TRACE(c.stored.back() + " " + c.answers);
        std::filesystem::copy_file(folder / "base.xml", folder / "start.xml",
                                   std::filesystem::copy_options::overwrite_existing);
        Prepare(c.stored);
        const auto result = Dialog(c.answers);
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        EXPECT_EQ(Changes(), c.changes);
        std::filesystem::copy_file(folder / "start.xml", Base(),
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(folder / "start.xml", OptionsFile(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
