/*
 * Checks conversion between bytes in a named encoding and wide text. A table of pairs is run in
 * both directions, and separate tests cover error messages, surrogate pairs and long input.
 * Results carry a value and an error text, with ok() telling which one counts.
 */
#include <gtest/gtest.h>

#include "platform/base/strings/TextEncoding.h"

namespace {

using platform::DecodeText;
using platform::EncodeText;

struct EncodingCase {
    const char* name;
    const char* encoding;
    std::string bytes;
    std::wstring text;
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes.
void PrintTo(const EncodingCase& c, std::ostream* out) { *out << c.name; }

// The UTF-16 rows give their length because they hold zero bytes, at which a plain literal would
// be cut off.
const EncodingCase kCases[] = {
    {"Windows1251", "windows-1251", "\xCF\xF0\xE8\xE2\xE5\xF2, \xB9 1", L"Привет, № 1"},
    {"Cp1251Alias", "CP1251", "\xC6", L"Ж"},
    {"Utf8", "utf-8", "\xD0\x96 \xE2\x82\xAC", L"Ж €"},
    {"Utf16Le", "UTF-16LE", std::string("\x16\x04<\0", 4), L"Ж<"},
    {"Utf16Be", "UTF-16BE", std::string("\x04\x16\0<", 4), L"Ж<"},
    {"Empty", "windows-1251", "", L""},
};

class Conversion : public testing::TestWithParam<EncodingCase> {};

TEST_P(Conversion, GoesBothWays) {
    const EncodingCase& c = GetParam();
    const auto decoded = DecodeText(c.bytes, c.encoding);
    ASSERT_TRUE(decoded.ok()) << std::string(decoded.error.begin(), decoded.error.end());
    EXPECT_EQ(decoded.value, c.text);
    const auto encoded = EncodeText(c.text, c.encoding);
    ASSERT_TRUE(encoded.ok());
    // The bytes must match exactly, so the UTF-16 encoders may not add a byte order mark.
    EXPECT_EQ(encoded.value, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(TextEncoding, Conversion, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EncodingCase>& info) {
                             return info.param.name;
                         });

TEST(TextEncoding, FailuresSayWhy) {
    EXPECT_EQ(DecodeText("x", "no-such-encoding").error, L"unknown encoding 'no-such-encoding'");
    EXPECT_EQ(EncodeText(L"x", "no-such-encoding").error, L"unknown encoding 'no-such-encoding'");
    // Positions count from 0. In the UTF-8 row below, 0xC3 needs a continuation byte and 0x28 is
    // none, so the error names the lead at 1. A lead with nothing after it gets a message of its
    // own.
    EXPECT_EQ(DecodeText("ab\x98", "windows-1251").error, L"byte 2 is not valid windows-1251");
    EXPECT_EQ(DecodeText("a\xC3\x28", "UTF-8").error, L"byte 1 is not valid UTF-8");
    EXPECT_EQ(DecodeText("a\xD0", "UTF-8").error, L"the text ends inside a UTF-8 character");
    EXPECT_EQ(EncodeText(L"ab中", "windows-1251").error,
              L"character U+4E2D at position 2 cannot be written in windows-1251");
    EXPECT_TRUE(platform::IsKnownEncoding("koi8-r"));
    EXPECT_FALSE(platform::IsKnownEncoding("no-such-encoding"));
}

TEST(TextEncoding, SurrogatePairsAreWrittenAsOneCharacter) {
    // D83D and DE00 combine to 0x10000 + (0x3D << 10) + 0x200 = U+1F600, four bytes in UTF-8. The
    // literal is split because b would otherwise be read as part of the hex escape.
    EXPECT_EQ(EncodeText(L"a\xD83D\xDE00"
                         L"b",
                         "UTF-8")
                  .value,
              "a\xF0\x9F\x98\x80"
              "b");
    EXPECT_EQ(EncodeText(L"a\xD83D\xDE00"
                         L"b",
                         "UTF-16LE")
                  .value,
              std::string("a\0\x3D\xD8\x00\xDE"
                          "b\0",
                          8));
    EXPECT_FALSE(EncodeText(L"a\xD83D", "UTF-8").ok());
}

TEST(TextEncoding, LongTextsConvertWhole) {
    const std::wstring text(100000, L'Ж');
    const auto encoded = EncodeText(text, "UTF-8");
    ASSERT_TRUE(encoded.ok());
    // The letter takes two bytes in UTF-8, so a converter that works in pieces must join them
    // without loss to reach 200000.
    EXPECT_EQ(encoded.value.size(), 200000u);
    EXPECT_EQ(DecodeText(encoded.value, "UTF-8").value, text);
}

}  // namespace
