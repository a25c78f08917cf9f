/*
 * Packing a text map into "[key][value]" text and reading it back are checked in both directions.
 * Fixed cases pin the written form and the looser rules for reading, where the tokens between
 * brackets are taken two at a time. The last test builds random maps, sends the same pairs to a
 * Python program and compares the two packed texts line by line before reading each one back.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/tests/ProgramRunner.h"
#include "common/text/PackedTextMap.h"
#include "platform/base/strings/Utf8.h"

namespace {

using wl::plan::PackTextMap;
using wl::plan::TextMap;
using wl::plan::UnpackTextMap;

TEST(PackedTextMap, PacksInAscendingKeysWithABlankForEmptyText) {
    const struct {
        TextMap map;
        const wchar_t* packed;
    } cases[] = {
        {{}, L""},
        {{{L"", L"X"}}, L"[ ][X]"},
        {{{L"T1", L""}}, L"[T1][ ]"},
        {{{L"T2", L"K2"}, {L"T1", L"K1"}}, L"[T1][K1][T2][K2]"},
        {{{L"Подающий", L"ТС-666.00.00 СБ"}}, L"[Подающий][ТС-666.00.00 СБ]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.packed));
        EXPECT_EQ(PackTextMap(c.map), c.packed);
        // The pair already in the target must disappear: for the empty text the expected result is
        // an empty map, so unpacking replaces the content and does not add to it.
        TextMap read{{L"old", L"pair"}};
        UnpackTextMap(c.packed, read);
        EXPECT_EQ(read, c.map);
    }
}

// A run of brackets of either kind is one separator, so "[[a]]][b]" holds just the tokens a and b,
// and "[]" holds none. With an odd count the last token becomes a key with empty text, as c does
// in "[a][b][c]". A repeated key keeps its last value.
TEST(PackedTextMap, ReadsTokensBetweenRunsOfBracketsTwoAtATime) {
    const struct {
        const wchar_t* text;
        TextMap map;
    } cases[] = {
        {L"[a][b][c]", {{L"a", L"b"}, {L"c", L""}}},
        {L"[[a]]][b]", {{L"a", L"b"}}},
        {L"a][b", {{L"a", L"b"}}},
        {L"[ ][ ]", {{L"", L""}}},
        {L"[]", {}},
        {L"[a][1][a][2]", {{L"a", L"2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::WideToUtf8(c.text));
        TextMap read;
        UnpackTextMap(c.text, read);
        EXPECT_EQ(read, c.map);
    }
}

// Bracket-free texts, never a lone blank, which reads back as empty text.
std::wstring RandomText(std::mt19937& random) {
    // Tab and newline must stay out of this set along with the brackets, because they separate the
    // fields and lines sent to Python.
    static const std::wstring letters = L"aZ09 -_.,;:/\\\"'ТсОпора№";
    std::uniform_int_distribution<std::size_t> length(0, 6);
    std::uniform_int_distribution<std::size_t> letter(0, letters.size() - 1);
    std::wstring text;
    do {
        text.clear();
        for (std::size_t n = length(random); n > 0; --n) text += letters[letter(random)];
    } while (text == L" ");
    return text;
}

TEST(PackedTextMap, RandomMapsPackAsPythonPacksThemAndReadBack) {
    std::mt19937 random(106);
    std::uniform_int_distribution<int> pairs(1, 6);
    std::vector<TextMap> maps(200);
    std::string input;
    for (std::size_t i = 0; i < maps.size(); ++i) {
        // At least one pair per map is needed: a map without pairs would send no line, Python
        // would print no answer for it, and the later answers would be compared with the wrong
        // maps.
        for (int n = pairs(random); n > 0; --n) {
            const std::wstring key = RandomText(random);
            const std::wstring value = RandomText(random);
            maps[i][key] = value;
            input += std::to_string(i) + "\t" + platform::WideToUtf8(key) + "\t" +
                     platform::WideToUtf8(value) + "\n";
        }
    }
    // Later pairs of a key replace earlier ones, as the map's assignment does.
    const auto python = systest::RunProgram(
        {"/usr/bin/python3", "-c",
         "import sys\n"
         "maps = {}\n"
         "for line in sys.stdin.buffer.read().decode('utf-8').split('\\n'):\n"
         "    if line:\n"
         "        i, k, v = line.split('\\t')\n"
         "        maps.setdefault(int(i), {})[k] = v\n"
         "out = [''.join(f'[{k or \" \"}][{v or \" \"}]' for k, v in sorted(m.items()))\n"
         "       for _, m in sorted(maps.items())]\n"
         "sys.stdout.buffer.write(('\\n'.join(out) + '\\n').encode('utf-8'))\n"},
        std::chrono::seconds(30), input);
    ASSERT_TRUE(python.ran && python.exitCode == 0) << python.output << python.errors;
    std::istringstream answers(python.output);
    // Python sorts by the numeric map index, so its answer lines come in the order of this vector.
    for (const TextMap& map : maps) {
        std::string expected;
        ASSERT_TRUE(std::getline(answers, expected));
        const CString packed = PackTextMap(map);
        EXPECT_EQ(platform::WideToUtf8(packed.str()), expected);
        TextMap read;
        UnpackTextMap(packed, read);
        EXPECT_EQ(read, map);
    }
}

}  // namespace
