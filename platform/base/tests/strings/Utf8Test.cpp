#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/Utf8.h"

namespace {

using platform::Utf8Verdict;

// Bytes with what each check makes of them.
struct BytesCase {
    const char* name;
    std::string bytes;
    Utf8Verdict verdict;
    std::size_t validPrefix;
    bool invalidAfterPrefix;
};

void PrintTo(const BytesCase& c, std::ostream* out) { *out << c.name; }

// Long enough texts that the checks' wide steps are taken before the case's bytes.
const std::string kAscii(40, 'a');
const std::string kCyrillic = "Участок трубопровода, сталь 20, канальная прокладка";

const BytesCase kBytes[] = {
    {"Empty", "", Utf8Verdict::Clean, 0, false},
    {"Ascii", kAscii, Utf8Verdict::Clean, 40, false},
    {"TwoThreeFourBytes", "Ж€😀", Utf8Verdict::Clean, 9, false},
    {"LongCyrillic", kCyrillic + kCyrillic, Utf8Verdict::Clean, 2 * kCyrillic.size(), false},
    {"TabsAndLineBreaks", kAscii + "\t\r\n", Utf8Verdict::Clean, 43, false},
    {"ControlCharacter", kAscii + "\x01", Utf8Verdict::Disallowed, 41, false},
    {"NonCharacterFFFE", kCyrillic + "\xEF\xBF\xBE", Utf8Verdict::Disallowed, kCyrillic.size() + 3,
     false},
    {"LoneContinuation", kAscii + "\x80z", Utf8Verdict::Malformed, 40, true},
    {"OverlongTwoBytes", "\xC0\xAF", Utf8Verdict::Malformed, 0, true},
    {"OverlongThreeBytes", "\xE0\x80\xAF", Utf8Verdict::Malformed, 0, true},
    {"Surrogate", kCyrillic + "\xED\xA0\x80", Utf8Verdict::Malformed, kCyrillic.size(), true},
    {"PastLastCodePoint", "\xF4\x90\x80\x80", Utf8Verdict::Malformed, 0, true},
    {"CutShortAtTheEnd", kCyrillic + "\xE2\x82", Utf8Verdict::Malformed, kCyrillic.size(), false},
    {"LeadBeforeAscii", kCyrillic + "\xD0z", Utf8Verdict::Malformed, kCyrillic.size(), true},
};

class Utf8Bytes : public testing::TestWithParam<BytesCase> {};

TEST_P(Utf8Bytes, AreCheckedAlikeByEveryCheck) {
    const BytesCase& c = GetParam();
    EXPECT_EQ(platform::CheckUtf8Text(c.bytes), c.verdict);
    EXPECT_EQ(platform::IsValidUtf8(c.bytes), c.verdict != Utf8Verdict::Malformed);
    bool invalid = false;
    EXPECT_EQ(platform::ValidUtf8Prefix(c.bytes, invalid), c.validPrefix);
    EXPECT_EQ(invalid, c.invalidAfterPrefix);
}

INSTANTIATE_TEST_SUITE_P(Utf8, Utf8Bytes, testing::ValuesIn(kBytes),
                         [](const testing::TestParamInfo<BytesCase>& info) {
                             return info.param.name;
                         });

// A character or a fault at every offset around the ends of the checks' wide steps, after
// ASCII and after two-byte characters, with more of the same after it or nothing.
TEST(Utf8, CharactersAndFaultsAreToldAtEveryOffset) {
    const struct {
        const char* name;
        std::string bytes;
        Utf8Verdict verdict;
    } kinds[] = {
        {"two bytes", "Ж", Utf8Verdict::Clean},
        {"three bytes", "€", Utf8Verdict::Clean},
        {"lead before ASCII", "\xD0z", Utf8Verdict::Malformed},
        {"lead before a lead", "\xD0\xD0\x96", Utf8Verdict::Malformed},
        {"lone continuation", "\x80", Utf8Verdict::Malformed},
        {"control character", "\x01", Utf8Verdict::Disallowed},
    };
    for (const auto& kind : kinds) {
        for (std::size_t offset = 0; offset < 80; ++offset) {
            for (const char* fill : {"a", "Ж"}) {
                std::string before = offset % 2 != 0 && fill[1] != 0 ? "a" : "";
                while (before.size() < offset) before += fill;
                for (const std::string& after : {std::string(), std::string(64, 'b'), kCyrillic}) {
                    const std::string bytes = before + kind.bytes + after;
                    EXPECT_EQ(platform::CheckUtf8Text(bytes), kind.verdict)
                        << kind.name << " at " << offset << " after " << fill << ", "
                        << after.size() << " bytes after it";
                    const bool malformed = kind.verdict == Utf8Verdict::Malformed;
                    bool invalid = false;
                    EXPECT_EQ(platform::ValidUtf8Prefix(bytes, invalid),
                              malformed ? before.size() : bytes.size())
                        << kind.name << " at " << offset << " after " << fill;
                    EXPECT_EQ(invalid, malformed);
                }
                // A character the end cuts short is no fault of what was read so far.
                bool invalid = true;
                EXPECT_EQ(platform::ValidUtf8Prefix(before + "\xD0", invalid), before.size())
                    << offset << " after " << fill;
                EXPECT_FALSE(invalid);
            }
        }
    }
}

TEST(Utf8, EveryCodePointGoesThereAndBack) {
    for (const char32_t cp : {0x0u, 0x41u, 0x7Fu, 0x80u, 0x416u, 0x7FFu, 0x800u, 0x20ACu, 0xFFFDu,
                              0xFFFFu, 0x10000u, 0x1F600u, 0x10FFFFu}) {
        std::string bytes;
        platform::AppendCodePoint(cp, bytes);
        std::size_t i = 0;
        EXPECT_EQ(platform::NextCodePoint(bytes, i), cp);
        EXPECT_EQ(i, bytes.size());
        EXPECT_EQ(platform::CountCodePoints(bytes), 1u);
        EXPECT_EQ(platform::Utf8ToWide(bytes), std::wstring(1, static_cast<wchar_t>(cp)));
        EXPECT_EQ(platform::WideToUtf8(std::wstring(1, static_cast<wchar_t>(cp))), bytes);
    }
}

TEST(Utf8, SizeCountsTheBytesTheEncoderWrites) {
    // A surrogate and a value past U+10FFFF are written as U+FFFD, three bytes.
    const std::wstring text{L'A',
                            static_cast<wchar_t>(0x416),
                            static_cast<wchar_t>(0x20AC),
                            static_cast<wchar_t>(0x1F600),
                            static_cast<wchar_t>(0xD800),
                            static_cast<wchar_t>(0x110000)};
    for (std::size_t length = 0; length <= text.size(); ++length)
        EXPECT_EQ(platform::Utf8Size(text.substr(0, length)),
                  platform::WideToUtf8(text.substr(0, length)).size());
    EXPECT_EQ(platform::Utf8Size(text), 1u + 2u + 3u + 4u + 3u + 3u);
}

// Long texts of every width, the odd characters at each place of the four-character steps.
TEST(Utf8, SizeCountsTheBytesOfLongTextsAtEveryOffset) {
    const std::wstring cyrillic = L"Участок трубопровода 2Ду150, канальная прокладка";
    std::wstring mixed = cyrillic + L"€ 12,50 м \U0001F525" + cyrillic;
    mixed += static_cast<wchar_t>(0xD800);
    mixed += L"abc";
    mixed += static_cast<wchar_t>(-1);
    mixed += static_cast<wchar_t>(0x7FF);
    mixed += static_cast<wchar_t>(0x800);
    mixed += static_cast<wchar_t>(0xD7FF);
    mixed += static_cast<wchar_t>(0xE000);
    mixed += static_cast<wchar_t>(0x110000);
    mixed += std::wstring(9, L'z');
    for (const std::wstring& text : {std::wstring(37, L'a'), cyrillic, mixed}) {
        for (std::size_t from = 0; from <= text.size(); ++from) {
            const std::wstring_view piece = std::wstring_view(text).substr(from);
            ASSERT_EQ(platform::Utf8Size(piece), platform::WideToUtf8(piece).size()) << from;
        }
    }
}

TEST(Utf8, StrictDecoderRefusesWhatIsNoSequenceAndMovesOneByte) {
    for (const std::string bytes : {"\x80", "\xC0\xAF", "\xE2\x82", "\xF4\x90\x80\x80", "\xFF"}) {
        std::size_t i = 0;
        EXPECT_EQ(platform::NextCodePoint(bytes, i), platform::kNotUtf8);
        EXPECT_EQ(i, 1u);
    }
    // A surrogate is decoded as written; the caller's rules say whether it may stand.
    std::size_t i = 0;
    EXPECT_EQ(platform::NextCodePoint("\xED\xA0\x80", i), 0xD800u);
}

TEST(Utf8, LenientDecoderReplacesWhatIsMalformed) {
    // One replacement for a well-formed sequence of a code point that may not stand, one for
    // each byte that is no sequence.
    EXPECT_EQ(platform::Utf8ToWide("a\xED\xA0\x80"
                                   "b"),
              L"a\xFFFD"
              L"b");
    EXPECT_EQ(platform::Utf8ToWide("a\x80\x80"
                                   "b"),
              L"a\xFFFD\xFFFD"
              L"b");
    EXPECT_EQ(platform::Utf8ToWide("\xD0"), L"\xFFFD");
    EXPECT_EQ(platform::Utf8ToWide(kCyrillic + "abcdefghij"),
              L"Участок трубопровода, сталь 20, канальная прокладкаabcdefghij");
}

TEST(Utf8, DecodesIntoRoomOfTheByteCount) {
    const std::string bytes = kAscii + "Ж" + kAscii;
    std::wstring room(bytes.size(), L'#');
    const std::size_t written = platform::DecodeUtf8(bytes, room.data());
    EXPECT_EQ(room.substr(0, written), platform::Utf8ToWide(bytes));
    EXPECT_EQ(written, 81u);
}

// Two-byte characters are decoded many a step: runs that end inside and at the edge of a step,
// beside ASCII, longer characters, bytes that are no sequence and overlong leads.
TEST(Utf8, DecodesRunsOfTwoByteCharactersAsOneAtATime) {
    const std::string eight = "абвгдежз";
    const struct {
        std::string bytes;
        std::wstring decoded;
    } cases[] = {
        {eight, L"абвгдежз"},
        {eight + eight + "и", L"абвгдежзабвгдежзи"},
        {"Участок " + eight + " канальная", L"Участок абвгдежз канальная"},
        {eight.substr(0, 10) + "€" + eight, L"абвгд€абвгдежз"},
        {eight.substr(0, 6) + "\xD0" + eight, L"абв\xFFFDабвгдежз"},
        {eight.substr(0, 6) + "\xC1\xBF" + eight, L"абв\xFFFDабвгдежз"},
        {eight.substr(0, 6) + "\xC2\x80\xDF\xBF" + eight, L"абв\x80\x7FFабвгдежз"},
        {eight + "\x80" + eight, L"абвгдежз\xFFFDабвгдежз"},
        {eight.substr(0, 14) + "\xD0", L"абвгдеж\xFFFD"},
    };
    for (const auto& c : cases) {
        std::wstring room(c.bytes.size(), L'#');
        const std::size_t written = platform::DecodeUtf8(c.bytes, room.data());
        EXPECT_EQ(room.substr(0, written), c.decoded) << c.bytes;
    }
}

// A character of each length at every place of a long ASCII line, so that it falls at every
// place of the encoder's steps over many characters at once, and a text longer than its pieces.
TEST(Utf8, EveryOffsetOfALongLineIsEncoded) {
    const std::pair<wchar_t, std::string> kinds[] = {
        {L'\x7F', "\x7F"},           {L'Ж', "\xD0\x96"},
        {L'€', "\xE2\x82\xAC"},      {L'\U0001F600', "\xF0\x9F\x98\x80"},
        {L'\xDC00', "\xEF\xBF\xBD"}, {L'\0', std::string(1, '\0')}};
    for (const auto& [ch, bytes] : kinds) {
        for (std::size_t offset = 0; offset < 40; ++offset) {
            std::wstring line(40, L'a');
            line[offset] = ch;
            const std::string expected =
                std::string(offset, 'a') + bytes + std::string(39 - offset, 'a');
            EXPECT_EQ(platform::WideToUtf8(line), expected) << offset;
        }
    }
    std::wstring longText;
    std::string expected;
    for (int i = 0; i < 5000; ++i) {
        longText += L"abcЖ";
        expected += "abc\xD0\x96";
    }
    EXPECT_EQ(platform::WideToUtf8(longText), expected);
    // Words beyond ASCII, one across the end of each piece, with no ASCII between them.
    std::wstring words;
    std::string wordBytes;
    for (int i = 0; i < 3000; ++i) {
        words += L"Сеть€\U0001F600";
        wordBytes += "\xD0\xA1\xD0\xB5\xD1\x82\xD1\x8C\xE2\x82\xAC\xF0\x9F\x98\x80";
    }
    EXPECT_EQ(platform::WideToUtf8(words + L"_1"), wordBytes + "_1");
}

TEST(Utf8, AppendsAfterWhatTheStringHolds) {
    std::wstring wide = L"x";
    platform::AppendUtf8ToWide("Ж1", wide);
    EXPECT_EQ(wide, L"xЖ1");
    std::string narrow = "y";
    platform::AppendWideToUtf8(L"Ж\xD800", narrow);
    EXPECT_EQ(narrow, "yЖ\xEF\xBF\xBD");
}

}  // namespace
