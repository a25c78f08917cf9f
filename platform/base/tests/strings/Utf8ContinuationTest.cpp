/*
 * Checks the test for UTF-8 continuation bytes, on encoded texts and on each of the 256 byte
 * values.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/Utf8.h"

namespace {

// Every encoded character has exactly one byte that is no continuation: its lead.
TEST(Utf8Continuation, EachEncodedCharacterHasOneLeadByte) {
    for (const wchar_t* text : {L"", L"plain", L"Ж €", L"Трубопровод Ø5", L"\U0001F600x"}) {
        const std::string utf8 = platform::WideToUtf8(text);
        std::size_t leads = 0;
        for (const char byte : utf8) leads += !platform::IsUtf8Continuation(byte);
        // A wchar_t here holds a whole code point, so the length of the wide text is its number of
        // characters, U+1F600 included.
        EXPECT_EQ(leads, std::wstring(text).size()) << utf8;
    }
}

TEST(Utf8Continuation, OnlyBytesFrom80ToBFGoOnASequence) {
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(platform::IsUtf8Continuation(static_cast<unsigned char>(byte)),
                  byte >= 0x80 && byte <= 0xBF)
            << byte;
}

}  // namespace
