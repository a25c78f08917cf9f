/*
 * Checks the rules for names, SQL filter texts and number-like sorting, mostly through tables of
 * cases fed to parameterised tests. A sweep over a wide range of characters then holds the
 * forbidden-character test, both name checks and the layer name repair to one and the same list.
 * Messages are collected by the shared Interaction instance, so tests that count them reset it
 * first.
 */
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "plinth/common/NameChecks.h"

namespace {

using namespace cmnCommonFuncs;

// Used by both the ValidName and the NetName suites, whose rules differ: the empty name is invalid
// in the first and valid in the second.
struct NameCase {
    const wchar_t* name;
    bool valid;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of NameCase.
// Converting to UTF-8 keeps Cyrillic names readable in failure output.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << '"' << platform::WideToUtf8(c.name) << '"';
}

class ValidName : public testing::TestWithParam<NameCase> {};

TEST_P(ValidName, Checks) {
    const CString name(GetParam().name);
    EXPECT_EQ(isValidName(name), GetParam().valid);
    EXPECT_STREQ(name.GetString(), GetParam().name);
}

// Spaces at either end are refused, while a tab there is accepted as long as something else is in
// the name; a lone tab is refused.
INSTANTIATE_TEST_SUITE_P(Names, ValidName,
                         testing::Values(NameCase{L"abc", true}, NameCase{L"", false},
                                         NameCase{L" abc", false}, NameCase{L"abc ", false},
                                         NameCase{L"\tabc", true}, NameCase{L"a\tb", true},
                                         NameCase{L"\t", false}, NameCase{L"a*b", false},
                                         NameCase{L"a`", false}));

struct RepairCase {
    const wchar_t* name;
    const wchar_t* repaired;
};

void PrintTo(const RepairCase& c, std::ostream* out) {
    *out << '"' << platform::WideToUtf8(c.name) << '"';
}

class ValidLayerName : public testing::TestWithParam<RepairCase> {};

TEST_P(ValidLayerName, Repairs) {
    CString name(GetParam().name);
    getValidLayerName(name);
    EXPECT_STREQ(name.GetString(), GetParam().repaired);
}

// Spaces at the ends are trimmed and each forbidden character becomes its own underscore, so ten
// in a row give ten. In " * " trimming leaves "*", which becomes "_". An empty name also becomes
// "_", while inner spaces and tabs are kept.
INSTANTIATE_TEST_SUITE_P(Layers, ValidLayerName,
                         testing::Values(RepairCase{L"a/b:c", L"a_b_c"}, RepairCase{L" * ", L"_"},
                                         RepairCase{L"", L"_"},
                                         RepairCase{L"<>\\?|,=`;\"", L"__________"},
                                         RepairCase{L" ok ", L"ok"}, RepairCase{L"  a b", L"a b"},
                                         RepairCase{L"a b  ", L"a b"},
                                         RepairCase{L"\ta\t", L"\ta\t"}, RepairCase{L"; ", L"_"}));

TEST(LayerNameCheck, TrimsAndShowsOnlyWhenAsked) {
    platform::Interaction::instance().Reset();
    CString name(L"  A  ");
    // The check edits its argument: the name is trimmed in place even when no message is wanted.
    EXPECT_TRUE(isValidLayerName(name, false));
    EXPECT_STREQ(name.GetString(), L"A");
    CString blanks(L"   ");
    EXPECT_FALSE(isValidLayerName(blanks, false));
    CString bad(L"a;b");
    EXPECT_FALSE(isValidLayerName(bad, false));
    EXPECT_TRUE(platform::Interaction::instance().ShownMessages().empty());
    EXPECT_FALSE(isValidLayerName(bad, true));
    EXPECT_FALSE(isValidLayerName(blanks, true));
    const auto shown = platform::Interaction::instance().ShownMessages();
    // Only the two calls with true have added a message, in call order: first the list of
    // characters, then the one for an empty name.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text,
              L"Некорректное имя слоя.\n\nНедопустимыми являются символы:\n <>/\\:?*|,=`;\" ");
    EXPECT_EQ(shown[1].text,
              L"Некорректное имя слоя.\n\nИмя слоя должно содержать хотя бы один символ.");
}

// Every character, ASCII or not, at either end or in the middle of a name: refused exactly
// when it is one the layer message lists; the name checks and the repair agree with that.
TEST(ForbiddenNameChar, ExactlyTheListedCharactersAnywhereInTheName) {
    constexpr wchar_t listed[] = L"<>/\\:?*|,=`;\"";
    int refused = 0;
    // Starts at 1 because wcschr also finds the terminating null, so 0 would count as listed.
    for (wchar_t c = 1; c < 0x3000; ++c) {
        const bool forbidden = std::wcschr(listed, c) != nullptr;
        // The character stands in the middle of the full name, first in substr(1) and last in
        // substr(0, 2).
        const std::wstring name = std::wstring(L"a") + c + L"b";
        ASSERT_EQ(hasForbiddenNameChar(name), forbidden) << static_cast<int>(c);
        ASSERT_EQ(hasForbiddenNameChar(name.substr(1)), forbidden) << static_cast<int>(c);
        ASSERT_EQ(hasForbiddenNameChar(name.substr(0, 2)), forbidden) << static_cast<int>(c);
        ASSERT_EQ(isValidName(CString(name.c_str())), !forbidden) << static_cast<int>(c);
        CString layer(name.c_str());
        ASSERT_EQ(isValidLayerName(layer, false), !forbidden) << static_cast<int>(c);
        getValidLayerName(layer);
        // A space also stays unchanged here, because between two letters it is never at an end to
        // be trimmed.
        ASSERT_EQ(layer.str(), forbidden ? std::wstring(L"a_b") : name) << static_cast<int>(c);
        refused += forbidden ? 1 : 0;
    }
    // Ties the sweep to the length of the list: all 13 listed characters must have come up as
    // refused.
    EXPECT_EQ(refused, 13);
    // Values above the sweep's range. The low 16 bits of 0x10003C are 0x3C, which is '<', so a
    // check that narrowed the character would refuse it wrongly.
    for (const wchar_t c : {static_cast<wchar_t>(0xFF1F), static_cast<wchar_t>(0x1F600),
                            static_cast<wchar_t>(0x10003C), static_cast<wchar_t>(-1)})
        EXPECT_FALSE(hasForbiddenNameChar(std::wstring(1, c))) << static_cast<long>(c);
    EXPECT_FALSE(hasForbiddenNameChar(L""));
}

class NetName : public testing::TestWithParam<NameCase> {};

TEST_P(NetName, AllowsLatinDigitsAndCyrillic) {
    platform::Interaction::instance().Reset();
    EXPECT_EQ(isValidNetName(GetParam().name, false), GetParam().valid);
    // A refused name gives one message even though the second argument is false, unlike
    // isValidLayerName, which stays silent then.
    EXPECT_EQ(platform::Interaction::instance().ShownMessages().size(), GetParam().valid ? 0u : 1u);
}

// Ё lies outside the Unicode run from А to я and is refused, as are the hyphen and the space.
INSTANTIATE_TEST_SUITE_P(Numbers, NetName,
                         testing::Values(NameCase{L"ТК-1", false}, NameCase{L"ТК1", true},
                                         NameCase{L"Ё1", false}, NameCase{L"", true},
                                         NameCase{L"Az09яА", true}, NameCase{L"a b", false}));

TEST(SqlFilter, RefusesBracketsAndQuotes) {
    EXPECT_TRUE(isValidInSQLFilter(L"plain text"));
    // Each character is refused even as the whole text, and "a]" shows that the position does not
    // matter.
    for (const wchar_t* bad : {L"a]", L"[", L"}", L"{", L"^", L"\"", L"'"})
        EXPECT_FALSE(isValidInSQLFilter(bad)) << bad;
}

struct SortCase {
    const wchar_t* a;
    const wchar_t* b;
    bool before;
};

void PrintTo(const SortCase& c, std::ostream* out) {
    *out << '"' << platform::WideToUtf8(c.a) << '"' << " and " << '"' << platform::WideToUtf8(c.b)
         << '"';
}

class SortByNumber : public testing::TestWithParam<SortCase> {};

TEST_P(SortByNumber, ShorterFirstThenOrdinal) {
    EXPECT_EQ(sortStrByNumb(GetParam().a, GetParam().b), GetParam().before);
}

// "9" comes before "10" because it is shorter, though plain ordinal order would put "10" first.
// Equal strings give false, as a strict ordering for std::sort must. "B" precedes "a" because
// character codes are compared without folding case.
INSTANTIATE_TEST_SUITE_P(Pairs, SortByNumber,
                         testing::Values(SortCase{L"9", L"10", true}, SortCase{L"10", L"9", false},
                                         SortCase{L"12", L"12", false},
                                         SortCase{L"12", L"13", true}, SortCase{L"B", L"a", true}));

}  // namespace
