#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/RunProgram.h"
#include "startup/registry/PathList.h"
#include "startup/tests/StartupInstall.h"

namespace {

using startup::testing::kProfile;
using startup::testing::StartupInstall;
using startup::testing::TestRegistry;

TEST(StartupProgramTest, AQuickStartStartsTheCadProgramWithTheModulesLanguageAndProduct) {
    StartupInstall install;
    const std::filesystem::path program = install.program.folder / "Startup";
    std::filesystem::copy_file(KEST_STARTUP, program);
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

}  // namespace
