/*
 * Pins the English text given for a system error code, passed in or taken from the thread's last
 * error: known codes give a sentence ending in CR LF, zero and an unknown code an empty string.
 */
#include <gtest/gtest.h>

#include "common/system/LastErrorText.h"
#include "platform/base/system/LastError.h"

namespace {

using cmnCommonFuncs::GetLastErrorStr;

TEST(LastErrorText, SystemTextsOfCodes) {
    EXPECT_EQ(GetLastErrorStr(0), L"");
    EXPECT_EQ(GetLastErrorStr(2), L"The system cannot find the file specified.\r\n");
    EXPECT_EQ(GetLastErrorStr(ERROR_ALREADY_EXISTS),
              L"Cannot create a file when that file already exists.\r\n");
    EXPECT_EQ(GetLastErrorStr(0xDEADBEEF), L"");
}

TEST(LastErrorText, TheThreadsLastError) {
    SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_EQ(GetLastErrorStr(), L"Access is denied.\r\n");
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetLastErrorStr(), L"");
}

}  // namespace
