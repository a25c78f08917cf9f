#include <gtest/gtest.h>

#include "converters/start/AnsiText.h"
#include "platform/base/strings/AnsiCodePage.h"

namespace {

// Every character of the basic plane, and some beyond, gives the byte the platform's own
// conversion gives; the line breaks and NUL that the file may not hold become blanks.
TEST(StartAnsiText, EveryCharacterAsThePlatformConvertsIt) {
    std::wstring all;
    for (wchar_t ch = 1; ch < 0x10000; ++ch)
        if (ch != L'\r' && ch != L'\n') all += ch;
    all += L'\U0001F600';
    all += L'\U0010FFFF';
    std::string ours;
    start::AppendAnsiLineText(ours, all);
    ASSERT_EQ(ours.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        ASSERT_EQ(ours.substr(i, 1), platform::WideToAnsi(all.substr(i, 1)))
            << "U+" << std::hex << static_cast<unsigned>(all[i]);
    }
}

// A character other than printable ASCII at every place of a long line, so that it falls at
// every place of the writer's steps over many characters at once.
TEST(StartAnsiText, EveryOffsetOfALongLineIsConverted) {
    const struct {
        wchar_t ch;
        char byte;
    } kinds[] = {
        {L'Ж', '\xC6'}, {L'\n', ' '}, {L'\x1F', '\x1F'}, {L'\x7F', '\x7F'}, {L'\u4e2d', '?'}};
    for (const auto& kind : kinds) {
        for (std::size_t offset = 0; offset < 40; ++offset) {
            std::wstring line(40, L'a');
            line[offset] = kind.ch;
            std::string expected(40, 'a');
            expected[offset] = kind.byte;
            std::string bytes;
            start::AppendAnsiLineText(bytes, line);
            EXPECT_EQ(bytes, expected) << "U+" << std::hex << static_cast<unsigned>(kind.ch)
                                       << " at " << std::dec << offset;
        }
    }
}

// A character gives itself back from its byte exactly when the platform's conversion turns the
// byte back into it, and the file's line breaks, its blanks for them, never do.
TEST(StartAnsiText, ABytesTextGivesBackWhatThePlatformGivesBack) {
    for (wchar_t ch = 1; ch < 0x10000; ++ch) {
        const std::wstring one(1, ch);
        std::string byte;
        start::AppendAnsiLineText(byte, one);
        const bool back = ch != L'\r' && ch != L'\n' && platform::AnsiToWide(byte) == one;
        ASSERT_EQ(start::AnsiGivesBack(one), back) << "U+" << std::hex << static_cast<unsigned>(ch);
        if (back) {
            ASSERT_EQ(start::TextOfAnsi(byte), one);
        }
    }
    EXPECT_FALSE(start::AnsiGivesBack(std::wstring(L"a\0b", 3)));
    EXPECT_TRUE(start::AnsiGivesBack(L"Участок №5 €"));
    EXPECT_FALSE(start::AnsiGivesBack(L"Участок \u4e2d"));
}

TEST(StartAnsiText, AppendsBehindWhatIsThere) {
    const struct {
        std::wstring text;
        std::string bytes;
    } cases[] = {
        {L"", "head"},
        {L"Ключ=1", "head\xCA\xEB\xFE\xF7=1"},
        {std::wstring(L"a\r\nb\0c", 6), "heada  b c"},
        {L"№ €™", "head\xB9 \x88\x99"},
        {L"x\u4e2d", "headx?"},
    };
    for (const auto& c : cases) {
        std::string bytes = "head";
        start::AppendAnsiLineText(bytes, c.text);
        EXPECT_EQ(bytes, c.bytes);
    }
}

}  // namespace
