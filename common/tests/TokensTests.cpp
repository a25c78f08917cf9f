#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text/Tokens.h"

namespace {

using namespace cmnCommonFuncs;

std::vector<std::wstring> Texts(const std::vector<CString>& items) {
    std::vector<std::wstring> texts;
    for (const CString& item : items) texts.push_back(item.str());
    return texts;
}

struct TokenCase {
    const wchar_t* text;
    const wchar_t* delimiters;
    bool result;
    std::vector<std::wstring> tokens;
};

TEST(TokenString, CutsAtAnyDelimiterAndDropsEmptyTokens) {
    const TokenCase cases[] = {
        {L"a,,b,", L",", true, {L"a", L"b"}},
        {L",,,", L",", true, {}},
        {L"", L",", false, {}},
        {L"", L"", false, {}},
        {L"a b", L"", true, {L"a b"}},
        {L"a; b", L" ;", true, {L"a", L"b"}},
        {L"  12,50  3,00 ", L" ", true, {L"12,50", L"3,00"}},
        {L"\\dir\\sub\\", L"\\", true, {L"dir", L"sub"}},
        {L"abc", L"x", true, {L"abc"}},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        std::vector<CString> tokens{L"stale"};
        EXPECT_EQ(TokenString(tokens, c.text, c.delimiters), c.result);
        EXPECT_EQ(Texts(tokens), c.tokens);
        EXPECT_EQ(Texts(TokenString(c.text, c.delimiters)), c.tokens);
    }
}

TEST(TokenSubString, CutsAtWholeDelimiterAndKeepsEmptyPieces) {
    const TokenCase cases[] = {
        {L"a::b::", L"::", true, {L"a", L"b", L""}},
        {L"", L"::", true, {L""}},
        {L"abc", L"abc", true, {L"", L""}},
        {L"a::b", L"::", true, {L"a", L"b"}},
        {L"::a", L"::", true, {L"", L"a"}},
        {L"a::::b", L"::", true, {L"a", L"", L"b"}},
        {L"a:b", L"::", true, {L"a:b"}},
        {L"a:::b", L"::", true, {L"a", L":b"}},
        // An empty delimiter gives the whole text instead of looping for ever.
        {L"a,b", L"", true, {L"a,b"}},
        {L"", L"", true, {L""}},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        std::vector<CString> pieces{L"stale"};
        EXPECT_EQ(TokenSubString(pieces, c.text, c.delimiters), c.result);
        EXPECT_EQ(Texts(pieces), c.tokens);
        EXPECT_EQ(Texts(TokenSubString(c.text, c.delimiters)), c.tokens);
    }
}

TEST(SplitToString, JoinsAndStripsSeparatorCharactersAtTheEnd) {
    EXPECT_EQ(SplitToString({L"a", L"b"}, L", ").str(), L"a, b");
    EXPECT_EQ(SplitToString({L"x ", L"y "}, L" ").str(), L"x  y");
    EXPECT_EQ(SplitToString({}, L";").str(), L"");
    EXPECT_EQ(SplitToString({L"a", L"b"}, L"").str(), L"ab");
    EXPECT_EQ(SplitToString({L"a;", L""}, L";").str(), L"a");

    CString out = L"k;";
    SplitToString(out, {}, L";");
    EXPECT_EQ(out.str(), L"k");

    out = L"head:";
    SplitToString(out, {L"1", L"2"}, L":");
    EXPECT_EQ(out.str(), L"head:1:2");
}

}  // namespace
