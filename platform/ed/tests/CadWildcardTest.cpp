#include <gtest/gtest.h>

#include "platform/ed/CadWildcard.h"

namespace {

struct Case {
    const wchar_t* pattern;
    const wchar_t* name;
    bool matches;
};

const Case kCases[] = {
    {L"*", L"", true},
    {L"*", L"Трубы", true},
    {L"LINE", L"line", true},
    {L"труб*", L"ТРУБЫ_2", true},
    {L"LINE", L"LINES", false},
    {L"?INE", L"LINE", true},
    {L"?INE", L"INE", false},
    {L"T#", L"T7", true},
    {L"T#", L"TX", false},
    {L"@1", L"Ж1", true},
    {L"@1", L"71", false},
    {L"A.B", L"A-B", true},
    {L"A.B", L"A1B", false},
    {L"A`#", L"A#", true},
    {L"A`#", L"A5", false},
    {L"`@home", L"@home", true},
    {L"`@home", L"xhome", false},
    {L"A`*", L"A*", true},
    {L"A`*", L"AB", false},
    {L"LINE,CIRCLE", L"circle", true},
    {L"LINE,CIRCLE", L"ARC", false},
    {L"A`,B", L"A,B", true},
    {L"~LINE", L"ARC", true},
    {L"~LINE", L"LINE", false},
    {L"[AB]1", L"b1", true},
    {L"[AB]1", L"C1", false},
    {L"[~AB]1", L"C1", true},
    {L"[A-C]*", L"Bx", true},
    {L"[A-C]*", L"Dx", false},
    {L"*_ПТ", L"Сеть_пт", true},
    // Names without a pattern character: letter for letter, in either case, whole.
    {L"", L"", true},
    {L"", L"A", false},
    {L"A", L"", false},
    {L"PROFILE", L"Profile", true},
    {L"PROFILE", L"PROFILF", false},
    {L"DIMENSION", L"DIMENSIO", false},
    {L"DIMENSIO", L"DIMENSION", false},
    {L"ПРОФИЛЬ_Ж", L"профиль_ж", true},
    {L"ПРОФИЛЬ", L"ПРОФИЛЯ", false},
    {L"A-B]", L"a-b]", true},
    // Empty alternatives and a lone negation.
    {L"LINE,", L"", true},
    {L",LINE", L"line", true},
    {L",LINE", L"ARC", false},
    {L"~", L"ARC", true},
    {L"~", L"", false},
    {L"ARC,~LINE", L"LINE", false},
    {L"ARC,~LINE", L"arc", true},
};

TEST(CadWildcard, PatternsAgainstNames) {
    for (const Case& c : kCases)
        EXPECT_EQ(platform::ed::MatchesCadWildcard(c.name, c.pattern), c.matches)
            << "pattern " << testing::PrintToString(std::wstring(c.pattern)) << " name "
            << testing::PrintToString(std::wstring(c.name));
}

}  // namespace
