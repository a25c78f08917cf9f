/*
 * Checks the fast UTF-16 encoder against a plain one that handles a single character at a time.
 * Each text is encoded from each possible start offset into a marked buffer, which shows both
 * wrong units and writes outside the result. The same texts then go through the string-returning
 * conversions there and back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/strings/Utf16Units.h"
#include "platform/base/strings/Utf8.h"

namespace {

// The rule written a character at a time: what the fast steps must give.
std::u16string Plain(std::wstring_view wide) {
    std::u16string out;
    for (const wchar_t ch : wide) {
        auto cp = static_cast<char32_t>(ch);
        // The cast to unsigned comes first, so a wchar_t of -1 becomes 0xFFFFFFFF and is replaced
        // like other values past the last code point. Lone surrogates are replaced too.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        if (cp >= 0x10000) {
            // U+1F525 less 0x10000 is 0xF525. Its upper bits, 0x3D, give D83D and its lower ten,
            // 0x125, give DD25.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

struct TextCase {
    const char* name;
    std::wstring text;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

const std::wstring kLong = L"Участок трубопровода 2Ду150, канальная прокладка";

// 0x7FFF and 0x8000, the two sides of the signed 16-bit limit, stand at index 15, the last of
// sixteen characters. The row with an embedded null gives its length, or the text would end after
// ab.
const TextCase kTexts[] = {
    {"Empty", L""},
    {"ShortAscii", L"DIM"},
    {"LongCyrillic", kLong + kLong},
    {"LastBelowTheStep", std::wstring(15, L'a') + wchar_t(0x7FFF)},
    {"FirstPastTheStep", std::wstring(15, L'a') + wchar_t(0x8000) + L"bc"},
    {"PastTheStepInTheFirstHalf", L"ab" + std::wstring(1, wchar_t(0xFFFF)) + kLong},
    {"PastTheStepInTheSecondHalf", L"abcdef" + std::wstring(1, wchar_t(0x20AC)) + kLong},
    {"OutsideThePlane", kLong + L"\U0001F525" + kLong + L"\U0010FFFF"},
    {"LoneSurrogates", std::wstring(9, L'x') + wchar_t(0xD800) + L"y" + wchar_t(0xDFFF)},
    {"PastTheLastCodePoint", std::wstring(8, L'z') + wchar_t(0x110000) + L"q"},
    {"NegativeAsSigned", std::wstring(1, static_cast<wchar_t>(-1)) + std::wstring(12, L'й')},
    {"EmbeddedNull", std::wstring(L"ab\0cdefghij", 11)},
};

class EncodeUtf16Test : public ::testing::TestWithParam<TextCase> {};

TEST_P(EncodeUtf16Test, GivesTheUnitsOfTheRuleAndTouchesNothingPastThem) {
    const std::wstring& text = GetParam().text;
    const std::u16string expected = Plain(text);
    // Every start offset, so that the steps meet the case's characters at every alignment.
    for (std::size_t from = 0; from <= text.size(); ++from) {
        const std::wstring_view piece = std::wstring_view(text).substr(from);
        const std::u16string want = Plain(piece);
        constexpr unsigned char kUntouched = 0xA5;
        // A character takes at most two units, four bytes. The extra eight leave one marked byte
        // in front and at least seven behind.
        std::vector<unsigned char> out(4 * piece.size() + 8, kUntouched);
        // Starting at byte 1 makes the output address odd for 16-bit units, so the result is read
        // back with memcpy and not through a char16_t pointer.
        const std::size_t units = platform::EncodeUtf16(piece, out.data() + 1);
        ASSERT_EQ(units, want.size()) << "from " << from;
        std::u16string got(units, u'\0');
        std::memcpy(got.data(), out.data() + 1, 2 * units);
        EXPECT_EQ(got, want) << "from " << from;
        EXPECT_EQ(out[0], kUntouched);
        for (std::size_t i = 1 + 2 * units; i < out.size(); ++i)
            ASSERT_EQ(out[i], kUntouched) << "byte " << i << " from " << from;
    }
    EXPECT_EQ(platform::WideToUtf16(text), expected);
    // Only the size is compared, since replaced characters do not come back. A pair becomes one
    // wide character again, so the count is kept.
    EXPECT_EQ(platform::Utf16ToWide(expected).size(), text.size());
}

INSTANTIATE_TEST_SUITE_P(Texts, EncodeUtf16Test, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
