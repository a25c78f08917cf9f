// Environment expansion, the reported system version and the system's
// error texts.

#include <gtest/gtest.h>

#include <cwchar>

#include "platform/base/files/Environment.h"
#include "platform/base/system/LastError.h"
#include "platform/base/system/OsVersion.h"
#include "platform/base/system/SystemErrorTexts.h"
#include "platform/base/system/SystemMemory.h"
#include "platform/base/tests/FileTestSupport.h"

namespace {

// Expands into a fixed buffer and checks the returned count on the way: it includes the
// terminating null, so it is one more than the length. A result longer than 511 characters would
// not fit and would fail this check.
std::wstring Expand(const wchar_t* text) {
    wchar_t buffer[512];
    const DWORD needed = ExpandEnvironmentStringsW(text, buffer, 512);
    EXPECT_EQ(needed, std::wcslen(buffer) + 1) << text;
    return buffer;
}

TEST(EnvironmentTest, SetVariablesAreExpandedOthersStay) {
    const filetest::ScopedEnv project("KEST_TEST_PROJECT", "/data/проект");
    const filetest::ScopedEnv unset("KEST_TEST_UNSET", std::nullopt);
    // Names match without regard to case, and unknown names stay with their percent signs. The
    // percent sign that ends an unknown name may also begin the next one: in the fourth case
    // %KEST_TEST_UNSET stays as text and the sign after it opens %KEST_TEST_PROJECT%, which is
    // expanded.
    const struct {
        const wchar_t* text;
        const wchar_t* expanded;
    } cases[] = {
        {L"%KEST_TEST_PROJECT%\\plan.dwg", L"/data/проект\\plan.dwg"},
        {L"%kest_test_project%", L"/data/проект"},
        {L"[%KEST_TEST_UNSET%]", L"[%KEST_TEST_UNSET%]"},
        {L"%KEST_TEST_UNSET%KEST_TEST_PROJECT%", L"%KEST_TEST_UNSET/data/проект"},
        {L"100% sure", L"100% sure"},
        {L"%%", L"%%"},
        {L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(Expand(c.text), c.expanded) << c.text;
}

TEST(EnvironmentTest, WindowsFoldersHaveTheirValuesUnlessSet) {
    // With WINDIR removed the built-in folder must appear, while APPDATA shows that a value set in
    // the environment wins over the built-in one.
    const filetest::ScopedEnv windir("WINDIR", std::nullopt);
    const filetest::ScopedEnv appData("APPDATA", "/home/someone/.config");
    EXPECT_EQ(Expand(L"%WINDIR%"), L"C:\\Windows");
    EXPECT_EQ(Expand(L"%ProgramFiles%"), L"C:\\Program Files");
    EXPECT_EQ(Expand(L"%ALLUSERSPROFILE%"), L"C:\\ProgramData");
    EXPECT_EQ(Expand(L"%APPDATA%"), L"/home/someone/.config");
}

TEST(EnvironmentTest, ShortBufferGetsNothingAndTheSizeNeeded) {
    const filetest::ScopedEnv project("KEST_TEST_PROJECT", "/data/project");
    // Filled beforehand, so that the null expected at its start must have been written by the
    // call.
    wchar_t buffer[8] = L"xxxxxxx";
    // The value /data/project has 13 characters, and the terminating null makes 14, which the 8
    // given here cannot hold.
    EXPECT_EQ(ExpandEnvironmentStringsW(L"%KEST_TEST_PROJECT%", buffer, 8), 14u);
    EXPECT_EQ(buffer[0], 0);
    // A null buffer of size 0 is the way to ask for the size alone.
    EXPECT_EQ(ExpandEnvironmentStringsW(L"%KEST_TEST_PROJECT%", nullptr, 0), 14u);
}

TEST(OsVersionTest, ReportedVersionFollowsTheSetting) {
    // Two or three numeric parts are taken, and a missing build reads as 0. One part, a part that
    // is no number, or four parts count as no setting and give 10.0.19045.
    const struct {
        std::optional<std::string> setting;
        DWORD major;
        DWORD minor;
        DWORD build;
    } cases[] = {
        {std::nullopt, 10, 0, 19045}, {"5.1", 5, 1, 0},      {"6.3.9600", 6, 3, 9600},
        {"6", 10, 0, 19045},          {"6.x", 10, 0, 19045}, {"1.2.3.4", 10, 0, 19045},
    };
    for (const auto& c : cases) {
        const filetest::ScopedEnv version("KEST_WINDOWS_VERSION", c.setting);
        OSVERSIONINFOW info{};
        // The caller must state the structure's size before the call; the zero size of `wrong`
        // below is refused.
        info.dwOSVersionInfoSize = sizeof info;
        ASSERT_TRUE(GetVersionExW(&info));
        EXPECT_EQ(info.dwMajorVersion, c.major) << c.setting.value_or("unset");
        EXPECT_EQ(info.dwMinorVersion, c.minor) << c.setting.value_or("unset");
        EXPECT_EQ(info.dwBuildNumber, c.build) << c.setting.value_or("unset");
        EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_NT);
    }
    OSVERSIONINFOW wrong{};
    EXPECT_FALSE(GetVersionExW(&wrong));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST(SystemErrorTextsTest, SystemTextsComeInTheBufferOrAllocated) {
    constexpr DWORD kFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    const DWORD language = MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT);
    wchar_t* allocated = nullptr;
    const DWORD length =
        FormatMessageW(kFlags | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr, ERROR_SHARING_VIOLATION,
                       language, reinterpret_cast<LPWSTR>(&allocated), 0, nullptr);
    ASSERT_NE(allocated, nullptr);
    EXPECT_EQ(std::wstring(allocated, length),
              L"The process cannot access the file because it is being used by another "
              L"process.\r\n");
    // The text belongs to the caller and is released with LocalFree, which returns null on
    // success.
    EXPECT_EQ(LocalFree(allocated), nullptr);

    wchar_t buffer[64];
    // The count leaves out the terminating null, unlike that of the environment expansion: 42
    // characters of text and the line end make 44.
    EXPECT_EQ(FormatMessageW(kFlags, nullptr, 2, 0x0409, buffer, 64, nullptr), 44u);
    EXPECT_EQ(std::wstring(buffer), L"The system cannot find the file specified.\r\n");
    // A result code of the Win32 facility reads as its error.
    EXPECT_EQ(FormatMessageW(kFlags, nullptr, 0x80070005, 0, buffer, 64, nullptr), 19u);
    // 0x80070005 holds facility 7 and, in its low 16 bits, error 5. Its text has 17 characters, 19
    // with the line end.
    EXPECT_EQ(std::wstring(buffer), L"Access is denied.\r\n");

    // One failure per row: an unknown code, a language without texts, and a buffer of 10 for a
    // text of 44 characters. Each returns 0 and leaves its own error code.
    const struct {
        DWORD code;
        DWORD language;
        DWORD size;
        DWORD error;
    } failures[] = {
        {999999, language, 64, ERROR_MR_MID_NOT_FOUND},
        {2, MAKELANGID(0x19, SUBLANG_DEFAULT), 64, ERROR_RESOURCE_LANG_NOT_FOUND},
        {2, language, 10, ERROR_INSUFFICIENT_BUFFER},
    };
    for (const auto& f : failures) {
        EXPECT_EQ(FormatMessageW(kFlags, nullptr, f.code, f.language, buffer, f.size, nullptr), 0u);
        EXPECT_EQ(GetLastError(), f.error) << f.code;
    }
}

}  // namespace
