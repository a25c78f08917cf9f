/*
 * Checks the queries about modules, file dates, the system version and system folders. Expected
 * values come from the test program's own resources, from files made in temporary folders and from
 * environment variables that ScopedEnv sets for a limited scope, so the results don't depend on
 * how the machine is set up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "common/files/ModuleInfo.h"
#include "common/files/SystemPath.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/modules/FileVersion.h"
#include "platform/base/modules/ModuleFile.h"
#include "platform/base/modules/Resources.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/ScopedEnv.h"
#include "platform/testing/TempFolder.h"

// The program's version record is in its resources (KestFunctionTests.rc).

namespace {

using namespace cmnCommonFuncs;
using cmnFileNameSkin::CSystemPath;

CString ProgramFile() {
    return platform::Utf8ToWide(std::filesystem::read_symlink("/proc/self/exe").string());
}

std::string Narrow(const CString& text) { return platform::WideToUtf8(text.str()); }

TEST(ModuleInfo, ModulesNameTheirFilesAndVersions) {
    // A null module stands for the running program, whose path is read from /proc/self/exe.
    EXPECT_EQ(GetModuleFileNameW(nullptr), ProgramFile());
    EXPECT_EQ(GetModuleVersion(ProgramFile()), L"3.14.15.926");

    const HMODULE library = platform::DefineModule("ModuleInfo.library");
    // A module that is defined but not yet bound to a file has an empty name; binding it by the
    // address of a function gives it the library holding that function.
    EXPECT_EQ(GetModuleFileNameW(library), L"");
    ASSERT_TRUE(
        platform::BindModuleFile(library, reinterpret_cast<const void*>(&GetModuleVersion)));
    const CString libraryFile = GetModuleFileNameW(library);
    EXPECT_TRUE(libraryFile.str().ends_with(L"/libKestFunction.so")) << Narrow(libraryFile);
    EXPECT_EQ(GetModuleVersion(libraryFile), L"");

    kest::testing::TempFolder folder;
    std::ofstream(folder.Path() / "notes.txt") << "no version here";
    // A file without a version record and a file that doesn't exist both give an empty version,
    // not an error.
    EXPECT_EQ(GetModuleVersion(folder.Wide("notes.txt").c_str()), L"");
    EXPECT_EQ(GetModuleVersion(folder.Wide("absent.dll").c_str()), L"");
}

TEST(ModuleInfo, CreationDateIsTheUniversalDate) {
    kest::testing::TempFolder folder;
    std::ofstream(folder.Path() / "made.txt") << "x";
    // The creation date is in universal time, so it is compared with GetSystemTime and not with
    // local time. Either reading's date is accepted, in case midnight falls between them.
    SYSTEMTIME before{};
    GetSystemTime(&before);
    const CString date = GetModuleCreationDate(folder.Wide("made.txt", L'\\').c_str());
    SYSTEMTIME after{};
    GetSystemTime(&after);
    EXPECT_TRUE(std::regex_match(Narrow(date), std::regex(R"(\d\d\.\d\d\.\d{4})"))) << Narrow(date);
    CString today;
    today.Format(L"%02d.%02d.%d", before.wDay, before.wMonth, before.wYear);
    CString tomorrow;
    tomorrow.Format(L"%02d.%02d.%d", after.wDay, after.wMonth, after.wYear);
    EXPECT_TRUE(date == today || date == tomorrow) << Narrow(date);
    EXPECT_EQ(GetModuleCreationDate(folder.Wide("absent.txt").c_str()), L"");
}

TEST(ModuleInfo, DateAndTimeAreWrittenDayFirst) {
    // SYSTEMTIME holds the weekday between month and day: in {2024, 3, 2, 5, ...} the 2 is the
    // weekday and 5 the day.
    EXPECT_EQ(DateTimeToStr({2024, 3, 2, 5, 7, 4, 9, 0}), L"05.03.2024 07:04:09");
    // The year is padded to four digits, and 999 milliseconds are dropped without rounding the
    // second up.
    EXPECT_EQ(DateTimeToStr({987, 12, 0, 31, 23, 59, 59, 999}), L"31.12.0987 23:59:59");
    EXPECT_TRUE(std::regex_match(Narrow(CurrentDateTimeToStr()),
                                 std::regex(R"(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d)")));
}

TEST(ModuleInfo, SystemVersionQueries) {
    // 5.2 shares the major number 5 with 5.1 but isn't reported as XP. The major number follows
    // the version up to 11.4; for the higher 11.5 and 12.0 the answer is 5.
    const struct {
        const char* version;
        bool isXp;
        int major;
    } cases[] = {
        {"5.1", true, 5},    {"5.2", false, 5},   {"6.1", false, 6},  {"6.3", false, 6},
        {"10.0", false, 10}, {"11.4", false, 11}, {"11.5", false, 5}, {"12.0", false, 5},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so a version doesn't carry over to the next case.
        const kest::testing::ScopedEnv version("KEST_WINDOWS_VERSION", std::string(c.version));
        EXPECT_EQ(IsWindowsXP(), c.isXp) << c.version;
        EXPECT_EQ(CSystemPath::GetOSVersion(), c.major) << c.version;
    }
}

TEST(ModuleInfo, SystemFoldersComeFromTheEnvironment) {
    // Longer than the 260 characters of MAX_PATH: the folder must come back whole and not cut to a
    // fixed buffer.
    const std::string longFolder = "/data/" + std::string(300, 'x');
    const kest::testing::ScopedEnv appData("APPDATA", longFolder);
    const kest::testing::ScopedEnv common("ALLUSERSPROFILE", std::string("/srv/common"));
    // With WINDIR unset the query falls back to C:\Windows.
    const kest::testing::ScopedEnv windows("WINDIR", std::nullopt);
    const kest::testing::ScopedEnv programs("PROGRAMFILES", std::string("/opt/programs"));
    EXPECT_EQ(Narrow(CSystemPath::GetAppDataFiles()), longFolder);
    EXPECT_EQ(CSystemPath::GetCommonAppDataFolder(), L"/srv/common");
    EXPECT_EQ(CSystemPath::GetProgramsFiles(), L"/opt/programs");
    EXPECT_EQ(CSystemPath::GetWindowsPath(), L"C:\\Windows");
}

}  // namespace
