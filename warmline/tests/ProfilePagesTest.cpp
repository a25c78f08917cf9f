// The options pages of the profile, the profile objects, the unfolded plan, the diagram, the
// sections, the export and the hydraulic calculation, answered in cadhost: what the options
// file holds afterwards, read by a reader of its own, and the grounds file.

#include <filesystem>
#include <regex>
#include <sstream>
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
        std::filesystem::copy_file(Options(), folder / "defaults.xml");
        Start();
    }

    std::filesystem::path Options() const { return data() / "Настройки.xml"; }
    std::filesystem::path Before() const { return folder / "before.xml"; }

    // Puts the defaults back, with options of them given other values ("group/key=value",
    // the text as the file keeps it), and makes that the state the differences are counted
    // from.
    void Start(const std::vector<std::string>& assignments = {}) const {
        std::filesystem::copy_file(folder / "defaults.xml", Options(),
                                   std::filesystem::copy_options::overwrite_existing);
        if (!assignments.empty()) SetOptions(assignments);
        std::filesystem::copy_file(Options(), Before(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::path Grounds() const { return data() / "Грунты.xml"; }

    // The settings dialog with the lines that answer it.
    kest::testing::ProgramResult Dialog(const std::string& answers) {
        Script("ВЛ_ОПЦ\n" + answers);
        return Run(KEST_WARMLINE, {"--echo"});
    }

    // The options that differ from the state Start made, "group/key=value" a line by name.
    std::string Changed() const {
        const auto diff =
            kest::testing::RunProgram({"/usr/bin/python3", KEST_TEST_SCRIPTS "/options_xml.py",
                                       "diff", Before().string(), Options().string()});
        EXPECT_EQ(diff.exitCode, 0) << diff.errors;
        return diff.output;
    }

    // The names alone of the options Changed gives.
    std::vector<std::string> ChangedNames() const {
        std::vector<std::string> names;
        std::istringstream lines(Changed());
        for (std::string line; std::getline(lines, line);)
            names.push_back(line.substr(0, line.find('=')));
        return names;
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
        Start();
        const auto result = Dialog("[OK] " + c.answers);
        ASSERT_EQ(result.exitCode, 0) << c.page << result.output << result.errors;
        EXPECT_EQ(Changed(), c.changed) << c.page;
    }
}

// A value the edit's range refuses keeps the dialog open on its page with the range's
// message; nothing is written.
TEST_F(ProfilePages, RangesRefuseWhatLiesOutside) {
    const struct {
        const char* answers;
        const char* refused;  // the message, or null when the value is taken
        const char* changed;
    } cases[] = {
        {"page=\"Гидравлический расчет\" 347=1.04", "Введите значение от 1.05 до 1.2", ""},
        {"page=\"Гидравлический расчет\" 347=1.05", nullptr, ""},
        {"page=\"Гидравлический расчет\" 348=1.2", nullptr,
         "hydro-calc-opt/kz_obr=1.200000000000\n"},
        {"page=\"Гидравлический расчет\" 347=1.21", "Введите значение от 1.05 до 1.2", ""},
        {"page=\"Гидравлический расчет\" 346=0", nullptr, "hydro-calc-opt/ke_obr=0.000000000000\n"},
        // A text that is no number is put back when the focus leaves the edit.
        {"page=\"Гидравлический расчет\" 343=1..2", nullptr, ""},
        {"page=Профиль 294=10", nullptr,
         "prof-graphics-opt/profile-bottom-offset=10.000000000000\n"},
        {"page=Профиль 293=10.5", "Введите значение от 0 до 10", ""},
    };
    for (const auto& c : cases) {
        Start();
        // A refused value: the box, then the dialog again, left by Cancel.
        const std::string answers =
            "[OK] " + std::string(c.answers) + (c.refused != nullptr ? "\n[OK]\n[Cancel]" : "");
        const auto result = Dialog(answers);
        ASSERT_EQ(result.exitCode, 0) << c.answers << result.output << result.errors;
        if (c.refused != nullptr) {
            EXPECT_NE(result.output.find(c.refused), std::string::npos)
                << c.answers << result.output;
        }
        EXPECT_EQ(Changed(), c.changed) << c.answers;
    }
}

// The OK step reads the pages back in tab order: the bad page is shown however far along
// the user is, and the page shown before has written nothing.
TEST_F(ProfilePages, ABadValueOnThePageOfTheProfileObjectsIsShownFromThePageOfTheTrace) {
    // Beyond the doubles: the edit then shows it as no number.
    const std::string huge = "1" + std::string(400, '0');
    const auto result = Dialog("[OK] page=\"Объекты профиля\" 301=" + huge +
                               " page=Трасса 260=7\n[OK]\n[Cancel] 301=3");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_NE(result.output.find("Введите значение от "), std::string::npos) << result.output;
    EXPECT_EQ(ReadBytes(Options()), ReadBytes(Before()));
}

// An untouched edit shows two decimals of a value that has more; OK keeps the value whole.
TEST_F(ProfilePages, AnUntouchedNumberKeepsTheDecimalsItsEditDoesNotShow) {
    Start({"prof-borehole-opt/borehole-width=10.125000000000"});
    const auto result = Dialog("[OK] page=\"Объекты профиля\" 302=6");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(Changed(), "prof-borehole-opt/mark-down-offset=6.000000000000\n");
}

TEST_F(ProfilePages, CancelWritesNothingFromThePages) {
    const auto result = Dialog(
        "[Cancel] page=Профиль 293=1 page=\"Объекты профиля\" 301=2 page=Схема 324=3 "
        "page=Экспорт 331=X page=\"Гидравлический расчет\" 343=4");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(ReadBytes(Options()), ReadBytes(Before()));
}

// The versions of START as listed in text order without empty pieces; a version the list
// lacks selects nothing and stays.
TEST_F(ProfilePages, TheStartVersionIsChosenFromItsList) {
    Start({"exp-opt/start-exp-ver-list=4.70;;4.60;"});
    {
        const auto result = Dialog("[OK] page=Экспорт 329=4.60");
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        EXPECT_EQ(Changed(), "exp-opt/start-exp-ver=4.60\n");
    }
    Start({"exp-opt/start-exp-ver-list=4.70;;4.60;", "exp-opt/start-exp-ver=3.0"});
    {
        const auto result = Dialog("[OK] page=Экспорт 330=3.1");
        ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
        EXPECT_EQ(Changed(), "exp-opt/pxf-exp-ver=3.1\n") << "an unlisted version is kept";
    }
}

// The grounds list of "Объекты профиля" and the grounds file OK saves, in name order.
TEST_F(ProfilePages, TheGroundsListIsSavedIntoTheGroundsFile) {
    const std::string page = "[OK] page=\"Объекты профиля\" ";
    const struct {
        const char* what;
        std::string answers;
        std::vector<std::string> saved;
    } cases[] = {
        {"untouched", page, {"Глина:CLAY", "Песок:SAND"}},
        {"added",
         page + "239/New= 239/1/1=Торф 239/1/1={Enter}",
         {"Глина:CLAY", "Песок:SAND", "Торф:"}},
        {"added and deleted",
         page + "239/New= 239/1/1=Торф 239/1/1={Enter} 239/Delete=",
         {"Глина:CLAY", "Песок:SAND"}},
        {"deleted", page + "239/1=Песок 239/Delete=", {"Глина:CLAY"}},
        {"renamed",
         page + "239/1=Глина 239/1={F2} 239/1/1=Суглинок 239/1/1={Enter}",
         {"Песок:SAND", "Суглинок:CLAY"}},
        {"renamed like another: the later entry wins",
         page + "239/1=Песок 239/1={F2} 239/1/1=Глина 239/1/1={Enter}",
         {"Глина:SAND"}},
        {"a new entry named like another has no hatch of its own",
         page + "239/New= 239/1/1=Глина 239/1/1={Enter}",
         {"Глина:CLAY", "Песок:SAND"}},
    };
    for (const auto& c : cases) {
        WriteBytes(Grounds(), kGrounds);
        const auto result = Dialog(c.answers);
        ASSERT_EQ(result.exitCode, 0) << c.what << result.output << result.errors;
        EXPECT_EQ(SavedGrounds(), c.saved) << c.what;
    }
}

TEST_F(ProfilePages, CancelLeavesTheGroundsFileAlone) {
    WriteBytes(Grounds(), kGrounds);
    const auto result =
        Dialog("[Cancel] page=\"Объекты профиля\" 239/New= 239/1/1=Торф 239/1/1={Enter}");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(ReadBytes(Grounds()), kGrounds);
}

// The settings say they found no file for a damaged one too; saving would lose its grounds.
TEST_F(ProfilePages, ADamagedGroundsFileIsKeptAndAMissingOneMade) {
    const std::string damaged = std::string(kGrounds).substr(0, 120);
    WriteBytes(Grounds(), damaged);
    const auto kept = Dialog("[OK] page=\"Объекты профиля\" 239/New= 239/1/1=Торф 239/1/1={Enter}");
    ASSERT_EQ(kept.exitCode, 0) << kept.output << kept.errors;
    EXPECT_NE(kept.output.find("Не найден файл настройки грунтов"), std::string::npos);
    EXPECT_EQ(ReadBytes(Grounds()), damaged);

    // A file that cannot be written is told, not taken for saved.
    std::filesystem::remove(Grounds());
    std::filesystem::create_directory(Grounds());
    const auto refused = Dialog("[OK]");
    ASSERT_EQ(refused.exitCode, 0) << refused.output << refused.errors;
    EXPECT_NE(refused.output.find("Не удалось сохранить файл настройки грунтов!"),
              std::string::npos)
        << refused.output;

    std::filesystem::remove(Grounds());
    const auto made = Dialog("[OK] page=\"Объекты профиля\" 239/New= 239/1/1=Торф 239/1/1={Enter}");
    ASSERT_EQ(made.exitCode, 0) << made.output << made.errors;
    EXPECT_EQ(SavedGrounds(), std::vector<std::string>{"Торф:"});
}

// Each "..." button opens the editor of its own record, the one its option's type names: an
// answer names a row only that editor has.
enum Editor { kEntity, kPolyline, kText, kMText, kSection, kDevice };

const char* EditorRows(Editor editor) {
    switch (editor) {
        case kPolyline:
            return "1001:\"Глобальная ширина\"=9";
        case kText:
        case kSection:
            return "1001:\"Высота текста\"=9";
        case kMText:
            return "1001:\"Маскировка фона\"=Да 1001:\"Высота текста\"=9";
        default:
            return "1001:Цвет=33";
    }
}

TEST_F(ProfilePages, EachButtonEditsItsOwnRecord) {
    const struct {
        const char* page;
        int button;
        Editor editor;
        const char* option;
    } cases[] = {
        {"Профиль", 291, kText, "prof-graphics-opt/profile-prof-head-text-opt"},
        {"Профиль", 130, kText, "prof-graphics-opt/profile-head-scale-text-opt"},
        {"Профиль", 131, kText, "prof-graphics-opt/profile-scale-text-opt"},
        {"Профиль", 132, kMText, "prof-graphics-opt/profile-note-text-opt"},
        {"Профиль", 292, kPolyline, "prof-graphics-opt/profile-red-line-opt"},
        {"Профиль", 137, kPolyline, "prof-graphics-opt/profile-black-line-opt"},
        {"Профиль", 138, kPolyline, "prof-graphics-opt/profile-scale-line-opt"},
        {"Профиль", 139, kEntity, "prof-graphics-opt/profile-dim-line"},
        {"Профиль", 140, kPolyline, "prof-graphics-opt/profile-note-line-opt"},
        {"Профиль", 146, kPolyline, "prof-graphics-opt/profile-frozen-depth-opt"},
        {"Профиль", 147, kPolyline, "prof-graphics-opt/profile-water-line-opt"},
        {"Объекты профиля", 296, kEntity, "prof_intersect_opt/prof-intersect-graphics-options"},
        {"Объекты профиля", 130, kEntity,
         "prof_intersect_opt/prof-intersect-case-graphics-options"},
        {"Объекты профиля", 131, kEntity,
         "prof_intersect_opt/prof-intersect-light-graphics-options"},
        {"Объекты профиля", 298, kEntity, "prof-connect-opt/ent-opt"},
        {"Объекты профиля", 300, kPolyline, "prof-borehole-opt/rect-line-opt"},
        {"Объекты профиля", 132, kMText, "prof-borehole-opt/note-opt"},
        {"Объекты профиля", 277, kPolyline, "prof_intersect_opt/ordinate-line-opt"},
        {"Объекты профиля", 278, kMText, "prof_intersect_opt/ordinate-text-opt"},
        {"Объекты профиля", 304, kEntity, "prof-pump-plant/pump-plant-opt"},
        {"Разв. план", 309, kEntity, "prof-plan-line/trace-overground-opt"},
        {"Разв. план", 130, kEntity, "prof-plan-line/trace-underground-opt"},
        {"Разв. план", 131, kEntity, "prof-plan-line/trace-canal-no-pass-opt"},
        {"Разв. план", 132, kEntity, "prof-plan-line/trace-canal-pass-opt"},
        {"Разв. план", 311, kEntity, "prof-plan-line/charPoint-opt"},
        {"Разв. план", 134, kMText, "prof-plan-line/charPoint-note-opt"},
        {"Разв. план", 135, kEntity, "prof-plan-line/termal-unit-opt"},
        {"Разв. план", 136, kMText, "prof-plan-line/termal-unit-note-opt"},
        {"Разв. план", 137, kEntity, "prof-plan-line/slSup-opt"},
        {"Разв. план", 138, kEntity, "prof-plan-line/fixSup-opt"},
        {"Разв. план", 139, kMText, "prof-plan-line/fixSup-note-opt"},
        {"Разв. план", 140, kEntity, "prof-plan-line/pumpPlant-opt"},
        {"Разв. план", 141, kEntity, "prof-plan-line/overfall-opt"},
        {"Разв. план", 142, kEntity, "prof-plan-line/compensator-opt"},
        {"Разв. план", 143, kMText, "prof-plan-line/compensator-note-opt"},
        {"Разв. план", 144, kEntity, "prof-plan-line/canal-opt"},
        {"Разв. план", 145, kEntity, "prof-plan-line/drainage-opt"},
        {"Разв. план", 146, kEntity, "prof-plan-line/intersect-opt"},
        {"Разв. план", 147, kEntity, "prof-plan-line/source-opt"},
        {"Разв. план", 148, kEntity, "prof-plan-line/customer-opt"},
        {"Разв. план", 149, kEntity, "prof-plan-line/connection-opt"},
        {"Разв. план", 150, kEntity, "prof-plan-line/connection-dim-opt"},
        {"Разв. план", 151, kEntity, "prof-plan-line/plan-line-angDim-entity-opt"},
        {"Разв. план", 152, kEntity, "prof-plan-line/plan-line-turn-opt"},
        {"Разв. план", 153, kEntity, "prof-plan-line/plan-line-lineDim-entity-opt"},
        {"Схема", 312, kEntity, "scheme/scheme-net-opt"},
        {"Схема", 313, kEntity, "scheme/scheme-trace-line-opt"},
        {"Схема", 314, kSection, "scheme/traceSection"},
        {"Схема", 315, kPolyline, "scheme/scheme-fix-sup-line-opt"},
        {"Схема", 316, kEntity, "scheme/scheme-fix-sup-block-opt"},
        {"Схема", 317, kMText, "scheme/scheme-fix-sup-note-opt"},
        {"Схема", 142, kEntity, "scheme/scheme-comp-opt"},
        {"Схема", 143, kMText, "scheme/scheme-comp-note-opt"},
        {"Схема", 311, kEntity, "scheme/scheme-cp-opt"},
        {"Схема", 134, kMText, "scheme/scheme-cp-note-opt"},
        {"Схема", 141, kEntity, "scheme/scheme-overfall-opt"},
        {"Схема", 319, kEntity, "scheme/scheme-tUnit-opt"},
        {"Схема", 320, kMText, "scheme/scheme-tUnit-note-opt"},
        {"Схема", 321, kMText, "scheme/scheme-net-mark-opt"},
        {"Схема", 322, kEntity, "scheme/scheme-ang-dim-opt"},
        {"Схема", 323, kEntity, "scheme/scheme-net-note-opt"},
        {"Разрезы", 342, kDevice, "trace-cut-opt/cut-opt"},
        {"Разрезы", 130, kEntity, "trace-cut-opt/cut-opt-dim"},
        {"Разрезы", 131, kMText, "trace-cut-opt/cut-opt-note"},
        {"Разрезы", 132, kEntity, "trace-cut-opt/trace-cut-frame-opt"},
        {"Разрезы", 133, kMText, "trace-cut-opt/trace-cut-note-text-opt"},
    };
    for (const auto& c : cases) {
        Start();
        const auto result =
            Dialog("[OK] page=\"" + std::string(c.page) + "\" " + std::to_string(c.button) +
                   "=\n[OK@KestOptEditor] " + EditorRows(c.editor));
        ASSERT_EQ(result.exitCode, 0) << c.option << result.output << result.errors;
        EXPECT_EQ(ChangedNames(), std::vector<std::string>{c.option});
    }
    Start();
    const auto cancelled = Dialog("[Cancel] page=Разрезы 342=\n[OK@KestOptEditor] 1001:Цвет=33");
    ASSERT_EQ(cancelled.exitCode, 0) << cancelled.output << cancelled.errors;
    EXPECT_EQ(ReadBytes(Options()), ReadBytes(Before()));
}

// "Трасса" and "Профиль" both show the profile record: an edit on either survives the other.
TEST_F(ProfilePages, TheToleranceOfTheTraceAndTheOffsetOfTheProfileBothStay) {
    const auto result = Dialog(
        "[OK] page=Трасса 257=0.7 page=Профиль 293=6 139=\n"
        "[OK@KestOptEditor] 1001:Цвет=33");
    ASSERT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_EQ(ChangedNames(),
              (std::vector<std::string>{"prof-graphics-opt/net-underground-up-offset",
                                        "prof-graphics-opt/profile-dim-line",
                                        "prof-graphics-opt/profile-top-offset"}));
}

}  // namespace
