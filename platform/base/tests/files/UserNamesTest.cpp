/*
 * Compares the Windows-style calls for the user's and the computer's name with what the POSIX
 * calls tell, converted to wide text. The size goes in as the buffer's capacity and comes back as
 * a length.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <string>

#include "platform/base/files/UserNames.h"
#include "platform/base/strings/Utf8.h"
#include "platform/base/system/LastError.h"

namespace {

TEST(UserNames, TheUserIsTheOneRunningTheProcessWithItsTerminatorCounted) {
    const std::wstring expected = platform::Utf8ToWide(::getpwuid(::geteuid())->pw_name);
    std::array<wchar_t, 64> name{};
    DWORD size = name.size();
    ASSERT_TRUE(GetUserNameW(name.data(), &size));
    EXPECT_EQ(std::wstring(name.data()), expected);
    // A user name of four letters gives 5 here, while a host name of four letters gives 4 in the
    // next test.
    EXPECT_EQ(size, expected.size() + 1);
}

TEST(UserNames, TheComputerIsTheHostWithoutItsTerminator) {
    std::array<char, 256> host{};
    // One byte is held back, so the zero-filled array stays terminated even when the name fills
    // all the room it is given.
    ASSERT_EQ(::gethostname(host.data(), host.size() - 1), 0);
    std::array<wchar_t, 256> name{};
    DWORD size = name.size();
    ASSERT_TRUE(GetComputerNameW(name.data(), &size));
    EXPECT_EQ(std::wstring(name.data()), platform::Utf8ToWide(host.data()));
    EXPECT_EQ(size, std::wstring(name.data()).size());
}

// A buffer too small is left alone and the size needed comes back.
TEST(UserNames, ASmallBufferGetsTheSizeNeeded) {
    const std::wstring expected = platform::Utf8ToWide(::getpwuid(::geteuid())->pw_name);
    // One element cannot hold even a one-letter name with its terminator, and the mark shows
    // whether the call wrote there.
    wchar_t name[1] = {L'#'};
    DWORD size = 1;
    EXPECT_FALSE(GetUserNameW(name, &size));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(size, expected.size() + 1);
    EXPECT_EQ(name[0], L'#');
    EXPECT_FALSE(GetUserNameW(nullptr, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

}  // namespace
