/*
 * Runs the real start-up program as a separate process in a fresh installation and judges it by
 * its exit code, its two output streams and the registry values it leaves. The quick-start tests
 * pass /q, with the settings saved beforehand or the configuration removed. The ScriptedStartup
 * tests begin without settings and answer the first-run sheet from a script file. The registry is
 * the channel both ways: the installation writes keys before the run, and the tests read the same
 * store afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "startup/registry/PathList.h"
#include "startup/tests/StartupInstall.h"

namespace {

using startup::testing::kProfile;
using startup::testing::kSettingsKey;
using startup::testing::StartupInstall;
using startup::testing::TestRegistry;

// The program put in its installed folder, beside its files.
std::filesystem::path InstalledProgram(const StartupInstall& install) {
    const std::filesystem::path program = install.program.folder / "Startup";
    // Without an overwrite option copy_file throws when the target exists, so this can be called
    // once for each installation.
    std::filesystem::copy_file(KEST_STARTUP, program);
    return program;
}

TEST(StartupProgramTest, AQuickStartStartsTheCadProgramWithTheModulesLanguageAndProduct) {
    StartupInstall install;
    const std::filesystem::path program = InstalledProgram(install);
    const std::wstring folder = install.program.Folder();
    // param carries the language and module switches but no product; the product in the expected
    // output comes from the default addParams, "/product ACAD".
    install.SaveSettings(
        install.Executable(),
        L" /language \"ru-RU\" /ld \"" + folder + L"Kest2020\\LaunchedModule.arx\"", L"false");

    const kest::testing::ProgramResult run = kest::testing::RunProgram({program.string(), "/q"});
    ASSERT_TRUE(run.ran);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // Only the first line is compared. With no line break in the output, find gives npos and
    // substr takes the whole text.
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')), "language ru-RU product ACAD");
    EXPECT_NE(run.output.find("Launched module loaded"), std::string::npos)
        << run.output << run.errors;

    // The folder is expected in lower case with "...;" after it. It goes in front of what was
    // there: ACAD keeps C:\Support; behind it, while TRUSTEDPATHS was empty and so becomes the
    // entry alone.
    const std::wstring entry = startup::LowerCase(folder.c_str()).str() + L"kest2020\\...;";
    EXPECT_EQ(TestRegistry::Get(HKEY_CURRENT_USER, kProfile + L"\\General", L"ACAD"),
              entry + L"C:\\Support;");
    EXPECT_EQ(TestRegistry::Get(HKEY_CURRENT_USER, kProfile + L"\\Variables", L"TRUSTEDPATHS"),
              entry);
}

// Run without a window, the program tells on standard error what its box would show.
TEST(StartupProgramTest, WithoutItsConfigurationTheProgramSaysWhyAndFails) {
    StartupInstall install;
    const std::filesystem::path program = InstalledProgram(install);
    // Everything else stays installed, so the failure can come only from the absent configuration.
    std::filesystem::remove(install.program.folder / "Startup.dat");

    const kest::testing::ProgramResult run = kest::testing::RunProgram({program.string(), "/q"});
    ASSERT_TRUE(run.ran);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.errors.find("Невозможно загрузить программу! Обратитесь в службу техподдержки."),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(run.output, "");
}

// The installed loader with a second release, 2016, in its own folder of modules and without
// the language switch, and a product of it run at least once.
class ScriptedStartup : public ::testing::Test {
protected:
    // Runs after the member initialisers, so the installation and the copied program already
    // exist; it only adds the second release to them.
    ScriptedStartup() {
        std::string config = kest::testing::ReadBytes(install.program.folder / "Startup.dat");
        // This text must match the end of the 2020 element in StartupInstall letter for letter.
        // The 2016 element is inserted right behind its "/>", still inside cad_params.
        const std::string later = "kest_dir=\"Kest2020\"/>";
        config.insert(config.find(later) + later.size(),
                      "<cad year=\"2016\" year_code=\"R20.1\" write_location=\"false\" "
                      "lang_param=\"false\" kest_dir=\"Kest2016\"/>");
        install.program.Write("Startup.dat", config);
        std::filesystem::create_directories(install.program.folder / "Kest2016");
        // Both releases load the same module file, so its "loaded" message cannot tell them apart;
        // the folder in the saved values does.
        std::filesystem::copy_file(KEST_LaunchedModule,
                                   install.program.folder / "Kest2016/LaunchedModule.arx");
        const std::wstring acad = install.program.Wide("Acad");
        install.registry.Set(HKEY_LOCAL_MACHINE, kOlderKey, L"AcadLocation", acad);
        install.registry.Set(HKEY_LOCAL_MACHINE, kOlderKey, L"ProductName", L"AutoCAD 2016");
        install.registry.Set(HKEY_LOCAL_MACHINE, kOlderKey, L"ProductId", L"F001");
        install.registry.Set(HKEY_LOCAL_MACHINE, kOlderKey, L"Release", L"20.1.49.0");
        install.registry.Set(HKEY_LOCAL_MACHINE, kOlderKey + L"\\InstalledUILanguages", nullptr,
                             L"en-US");
        // The default value names the current profile, and the ACAD list below belongs to that
        // profile. Both must say Kest for the check of the support path to find its entry.
        install.registry.Set(HKEY_CURRENT_USER, kOlderKey + L"\\Profiles", nullptr, L"Kest");
        install.registry.Set(HKEY_CURRENT_USER, kOlderKey + L"\\Profiles\\Kest\\General", L"ACAD",
                             L"C:\\Support;");
    }

    // Writes the script to answers.txt anew for each call, then starts the program with it; the
    // options go behind the script's path. A test can call it repeatedly on one installation, and
    // registry changes of earlier calls stay.
    kest::testing::ProgramResult run(const std::string& script,
                                     const std::vector<std::string>& options = {}) {
        install.program.Write("answers.txt", script);
        std::vector<std::string> arguments{program.string(), "--script",
                                           (install.program.folder / "answers.txt").string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return kest::testing::RunProgram(arguments);
    }

    // R20.1 has to agree with the year_code inserted into the configuration.
    const std::wstring kOlderKey = startup::testing::kAcadPath + L"\\R20.1\\ACAD-F001:409";
    StartupInstall install;
    // Needs install, so it must be declared after it: members are initialised in the order of
    // declaration.
    std::filesystem::path program = InstalledProgram(install);
};

// The first run: the sheet is answered from the script, and the product chosen in its list
// starts with its own modules and switches.
TEST_F(ScriptedStartup, TheChosenProductOfTheFirstRunSheetStartsWithItsModulesAndSwitches) {
    // The older release's key sorts first: its product is the list's first row.
    for (const char* row : {"\"AutoCAD 2016\"", "#1"}) {
        SCOPED_TRACE(row);
        // The first pass saves settings, so they are removed to make the second pass a first run
        // again.
        TestRegistry::DeleteTree(HKEY_CURRENT_USER, kSettingsKey);
        // The row is chosen by its quoted name in one pass and by its number in the other. The
        // line with the semicolon is a remark and takes no answer.
        const auto result =
            run(std::string("; the product list of the first page\n[OK] 1:1001=") + row + "\n");
        ASSERT_TRUE(result.ran);
        EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
        // The 2016 release has lang_param="false", so no language stands before the product,
        // unlike the "language ru-RU product ACAD" of the quick start.
        EXPECT_EQ(result.output.substr(0, result.output.find('\n')), "product ACAD")
            << result.output;
        EXPECT_NE(result.output.find("Launched module loaded"), std::string::npos)
            << result.output << result.errors;
        // The folder as the program itself sees it, from its own path.
        const std::wstring folder = install.program.folder.Wide("");
        EXPECT_EQ(TestRegistry::Get(HKEY_CURRENT_USER, kSettingsKey, L"param"),
                  L" /ld \"" + folder + L"Kest2016\\LaunchedModule.arx\" /product ACAD");
        EXPECT_EQ(TestRegistry::Get(HKEY_CURRENT_USER, kSettingsKey, L"product"),
                  L"R20.1\\ACAD-F001:409");
        // The profile is not reset between the passes, so the second one also shows that a folder
        // already in the list is not added again.
        EXPECT_EQ(
            TestRegistry::Get(HKEY_CURRENT_USER, kOlderKey + L"\\Profiles\\Kest\\General", L"ACAD"),
            startup::LowerCase(folder.c_str()).str() + L"kest2016\\...;C:\\Support;");
    }
}

// As in cadhost, each dialog and box shown is pictured into the folder given.
TEST_F(ScriptedStartup, TheSheetAndTheBoxesShownArePicturedIntoTheFolderGiven) {
    TestRegistry::DeleteTree(HKEY_CURRENT_USER, kSettingsKey);
    const std::filesystem::path pictures = install.program.folder / "pictures";
    const auto result = run("[OK] 1:1001=#1\n", {"--dialog-pictures", pictures.string()});
    ASSERT_TRUE(result.ran);
    EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;
    EXPECT_TRUE(std::filesystem::is_regular_file(pictures / "01-sheet.png"));

    // Neither value can serve as a folder: one is empty, the other lies below a device that is no
    // directory.
    for (const char* folder : {"", "/dev/null/pictures"}) {
        const auto refused = run("[OK] 1:1001=#1\n", {"--dialog-pictures", folder});
        EXPECT_NE(refused.exitCode, 0) << folder;
        // An empty text would be found in any message, so for the empty folder the name of the
        // option is looked for instead.
        EXPECT_NE(refused.errors.find(*folder != 0 ? folder : "--dialog-pictures"),
                  std::string::npos)
            << refused.errors;
    }
}

// What cannot start is told on standard error and fails the run: an answer the sheet's list
// refuses, an answer no dialog takes, a sheet left without an answer, a cancel.
TEST_F(ScriptedStartup, ARunThatStartsNothingSaysWhyAndFails) {
    const struct {
        const char* script;
        const char* told;
    } cases[] = {
        {"[OK] 1:1001=\"AutoCAD 2012\"\n", "script line 1: "},
        {"[Cancel]\n[OK]\n", "script line 2: no dialog took the answer [OK]"},
        {"", "was not answered"},
        {"[Cancel]\n", ""},
        {"MOVE\n", "script line 1: the program takes only dialog answers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const auto result = run(c.script);
        ASSERT_TRUE(result.ran);
        EXPECT_NE(result.exitCode, 0) << result.errors;
        EXPECT_NE(result.errors.find(c.told), std::string::npos) << result.errors;
        EXPECT_EQ(result.output.find("Launched module loaded"), std::string::npos);
        // No cad value may be saved by a failed run. This also keeps each following case a first
        // run without clearing the settings.
        EXPECT_FALSE(TestRegistry::Get(HKEY_CURRENT_USER, kSettingsKey, L"cad"));
    }
}

}  // namespace
