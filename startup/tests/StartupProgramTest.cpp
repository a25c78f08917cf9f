#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/RunProgram.h"
#include "startup/registry/PathList.h"
#include "startup/tests/StartupInstall.h"

namespace {

using startup::testing::kProfile;
using startup::testing::StartupInstall;
using startup::testing::TestRegistry;

// The program put in its installed folder, beside its files.
std::filesystem::path InstalledProgram(const StartupInstall& install) {
    const std::filesystem::path program = install.program.folder / "Startup";
    std::filesystem::copy_file(KEST_STARTUP, program);
    return program;
}

TEST(StartupProgramTest, AQuickStartStartsTheCadProgramWithTheModulesLanguageAndProduct) {
    StartupInstall install;
    const std::filesystem::path program = InstalledProgram(install);
    const std::wstring folder = install.program.Folder();
    install.SaveSettings(
        install.Executable(),
        L" /language \"ru-RU\" /ld \"" + folder + L"Kest2020\\LaunchedModule.arx\"", L"false");

    const kest::testing::ProgramResult run = kest::testing::RunProgram({program.string(), "/q"});
    ASSERT_TRUE(run.ran);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')), "language ru-RU product ACAD");
    EXPECT_NE(run.output.find("Launched module loaded"), std::string::npos)
        << run.output << run.errors;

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
    std::filesystem::remove(install.program.folder / "Startup.dat");

    const kest::testing::ProgramResult run = kest::testing::RunProgram({program.string(), "/q"});
    ASSERT_TRUE(run.ran);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.errors.find("Невозможно загрузить программу! Обратитесь в службу техподдержки."),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(run.output, "");
}

}  // namespace
