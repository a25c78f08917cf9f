/*
 * Handles are turned into upper-case hexadecimal text without leading zeros, and a buffer that
 * cannot take the whole text is refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/db/ids/Handle.h"

namespace {

TEST(HandleText, FillsABufferWithTheDigitsAndRefusesOneTooShort) {
    const struct {
        Adesk::UInt64 value;
        std::wstring text;
    } cases[] = {{0, L"0"}, {0x1A2B, L"1A2B"}, {0xFFFFFFFFFFFFFFFFULL, L"FFFFFFFFFFFFFFFF"}};
    for (const auto& c : cases) {
        const AcDbHandle handle(c.value);
        EXPECT_EQ(platform::db::HandleText(handle), c.text);
        // A 64-bit value has at most 16 hexadecimal digits, and the terminator makes 17.
        ACHAR buffer[17];
        ASSERT_TRUE(handle.getIntoAsciiBuffer(buffer)) << c.text;
        EXPECT_EQ(std::wstring(buffer), c.text);
        // Room for the digits but not for the end of the text.
        ACHAR shorter[17] = L"untouched";
        // For 1A2B the length given is 4 where 5 are needed; the call must fail before it writes
        // anything.
        EXPECT_FALSE(handle.getIntoAsciiBuffer(shorter, c.text.size())) << c.text;
        EXPECT_EQ(std::wstring(shorter), L"untouched");
    }
    ACHAR buffer[17];
    EXPECT_FALSE(AcDbHandle(1).getIntoAsciiBuffer(nullptr));
    EXPECT_FALSE(AcDbHandle(1).getIntoAsciiBuffer(buffer, 0));
}

}  // namespace
