// The options pages of the profile, the profile objects, the unfolded plan, the diagram, the
// sections, the export and the hydraulic calculation, answered in cadhost: what the options
// file holds afterwards, read by a reader of its own, and the grounds file.

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "warmline/tests/PluginSession.h"

namespace {

using kest::testing::ReadBytes;
using kest::testing::WriteBytes;

constexpr const char* kGrounds =
    "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<options>"
    "<ground name=\"Песок\">&lt;ent-layer&gt;ВЛ_ГРУНТЫ&lt;/ent-layer&gt;"
    "&lt;pattern-name&gt;SAND&lt;/pattern-name&gt;</ground>"
    "<ground name=\"Глина\">&lt;ent-layer&gt;ВЛ_ГРУНТЫ&lt;/ent-layer&gt;"
    "&lt;pattern-name&gt;CLAY&lt;/pattern-name&gt;</ground></options>";

class ProfilePages : public warmlinetest::PluginSession {
protected:
    void SetUp() override {
        PluginSession::SetUp();
        // The first start-up writes the defaults, which every run then starts from.
        const auto first = Run();
        ASSERT_EQ(first.exitCode, 0) << first.output << first.errors;
        std::filesystem::copy_file(Options(), folder / "before.xml");
    }

    std::filesystem::path Options() const { return data() / "Настройки.xml"; }
    std::filesystem::path Grounds() const { return data() / "Грунты.xml"; }

    // The settings dialog with the lines that answer it.
    kest::testing::ProgramResult Dialog(const std::string& answers) {
        Script("ВЛ_ОПЦ\n" + answers);
        return Run(KEST_WARMLINE, {"--echo"});
    }

    // The options that differ from the defaults, "group/key=value" a line.
    std::string Changed() const {
        const auto diff =
            kest::testing::RunProgram({"/usr/bin/python3", KEST_TEST_SCRIPTS "/options_diff.py",
                                       (folder / "before.xml").string(), Options().string()});
        EXPECT_EQ(diff.exitCode, 0) << diff.errors;
        return diff.output;
    }

    // The grounds file's grounds in file order, "name:pattern" each.
    std::vector<std::string> SavedGrounds() const {
        const std::string text = ReadBytes(Grounds());
        const std::regex ground(
            "<ground name=\"([^\"]*)\">.*?(?:&lt;pattern-name&gt;([^&]*)&lt;|</ground>)");
        std::vector<std::string> grounds;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), ground);
             it != std::sregex_iterator(); ++it)
            grounds.push_back((*it)[1].str() + ":" + (*it)[2].str());
        return grounds;
    }
};

TEST_F(ProfilePages, EachPageWritesOnlyTheOptionsTyped) {
    const struct {
        const char* page;
        std::string answers;
        std::string changed;
    } cases[] = {
        {"Профиль", "page=Профиль 293=7.5 295=ПКТ",
         "prof-graphics-opt/profile-top-offset=7.500000000000"
         "\nprofile_opt/picket-prefix=ПКТ\n"},
        {"Объекты профиля", "page=\"Объекты профиля\" 301=12.5 297=0",
         "prof-borehole-opt/borehole-width=12.500000000000"
         "\nprof_intersect_opt/prof-intersect-mark-note-show=false\n"},
        {"Разв. план", "page=\"Разв. план\" 310=4 307=0",
         "prof-plan-line/plan-line-angLine-offset=4.000000000000"
         "\nprof-plan-line/plan-line-draw-lineDim=false\n"},
        {"Схема", "page=Схема 324=-2 341=[pipe_id]",
         "scheme/scheme-net-disp=-2.000000000000"
         "\nscheme/scheme-net-note-format=[pipe_id]\n"},
        {"Экспорт", "page=Экспорт 331=Драйвер 334=C:\\БД\\grounds.mdb 330=4.0",
         "exp-opt/pxf-exp-ver=4.0\nexp-opt/start-gdb-driver=Драйвер\n"
         "exp-opt/start-gdb-path=C:\\БД\\grounds.mdb\n"},
        {"Гидравлический расчет", "page=\"Гидравлический расчет\" 347=1.1 345=0",
         "hydro-calc-opt/ke_pod=0.000000000000\nhydro-calc-opt/kz_pod=1.100000000000\n"},
    };
    for (const auto& c : cases) {
        std::filesystem::copy_file(folder / "before.xml", Options(),
                                   std::filesystem::copy_options::overwrite_existing);
        const auto result = Dialog("[OK] " + c.answers);
        ASSERT_EQ(result.exitCode, 0) << c.page << result.output << result.errors;
        EXPECT_EQ(Changed(), c.changed) << c.page;
    }
}

}  // namespace
