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
};

TEST(CadWildcard, PatternsAgainstNames) {
    for (const Case& c : kCases)
        EXPECT_EQ(platform::ed::MatchesCadWildcard(c.name, c.pattern), c.matches)
            << "pattern " << testing::PrintToString(std::wstring(c.pattern)) << " name "
            << testing::PrintToString(std::wstring(c.name));
}

}  // namespace
