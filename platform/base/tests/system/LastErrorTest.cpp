/*
 * Checks that the last error code is kept per thread and that C library error numbers become Win32
 * codes, both by plain conversion and by the call that also stores its result.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

#include "platform/base/system/LastError.h"

namespace {

TEST(LastErrorTest, EachThreadHasItsOwnCode) {
    SetLastError(ERROR_ACCESS_DENIED);
    // Starts nonzero, so the ERROR_SUCCESS expected below has to come from the other thread's own,
    // still untouched code.
    DWORD seenByOther = 1;
    std::thread other([&] {
        seenByOther = GetLastError();
        SetLastError(ERROR_SHARING_VIOLATION);
    });
    other.join();
    EXPECT_EQ(seenByOther, ERROR_SUCCESS);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST(LastErrorTest, CLibraryErrorsBecomeWin32Codes) {
    const struct {
        int error;
        DWORD expected;
    } cases[] = {
        {0, 0},       {ENOENT, 2},  {ENOTDIR, 3}, {EACCES, 5},        {EISDIR, 5},
        {EEXIST, 80}, {EMFILE, 4},  {EBADF, 6},   {ENOSPC, 112},      {EBUSY, 32},
        {EAGAIN, 33}, {EINVAL, 87}, {EIO, 1117},  {EHOSTUNREACH, 31},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::Win32ErrorFromErrno(c.error), c.expected) << c.error;
    }
    EXPECT_EQ(platform::SetLastErrorFromErrno(ENOENT), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

}  // namespace
