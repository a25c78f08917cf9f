/*
 * Pins the text forms of reals and of id lists. RealToText and IdListToText write into a CString
 * the caller supplies, and ReadIdList fills a vector from the current element of a CMarkup
 * document. Single examples sit in parameterised tables, so a new case is one more entry, and the
 * last test chains writer and reader to show that they agree up to the LONG limits.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "model/base/ValueTexts.h"
#include "platform/testing/WideText.h"

using namespace wl::BaseModel;
using kest::testing::Narrow;

namespace {

struct RealCase {
    double value;
    const wchar_t* text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RealCase.
void PrintTo(const RealCase& c, std::ostream* out) { *out << c.value; }

class RealTexts : public testing::TestWithParam<RealCase> {};

TEST_P(RealTexts, AreFixedWithoutTrailingZeros) {
    // The old content must be replaced, not appended to.
    CString text = L"old";
    RealToText(GetParam().value, text);
    EXPECT_EQ(text, GetParam().text);
}

// Only zeros after the point are trimmed, so 100 and 150 keep theirs. 0.000001 survives while 1e-7
// becomes 0, and -1e-7 keeps its sign as -0.
INSTANTIATE_TEST_SUITE_P(Examples, RealTexts,
                         testing::Values(RealCase{12.5, L"12.5"}, RealCase{3, L"3"},
                                         RealCase{0.000001, L"0.000001"}, RealCase{1e-7, L"0"},
                                         RealCase{-2.25, L"-2.25"}, RealCase{100, L"100"},
                                         RealCase{1.6, L"1.6"}, RealCase{150, L"150"},
                                         RealCase{0.25, L"0.25"}, RealCase{0, L"0"},
                                         RealCase{-1e-7, L"-0"}, RealCase{-5, L"-5"},
                                         RealCase{1234567.125, L"1234567.125"}));

TEST(RealText, OfAHugeValueIsWhole) {
    CString text;
    RealToText(1e300, text);
    // 1e300 in fixed notation is a 1 followed by 300 digits.
    EXPECT_EQ(text.GetLength(), 301);
    EXPECT_EQ(text.Left(2), L"10");
    EXPECT_EQ(text.Find(L'.'), -1);
}

TEST(IdListText, PutsABarAroundEveryId) {
    CString text;
    IdListToText({3, 7, 12}, text);
    EXPECT_EQ(text, L"|3|7|12|");
    IdListToText({-1, 0}, text);
    EXPECT_EQ(text, L"|-1|0|");
}

TEST(IdListText, OfAnEmptyListLeavesTheText) {
    CString text = L"kept";
    // An empty list writes nothing, not even a bar, so a caller that reuses a text keeps its old
    // content.
    IdListToText({}, text);
    EXPECT_EQ(text, L"kept");
}

struct IdListCase {
    const wchar_t* text;
    std::vector<LONG> ids;
};

void PrintTo(const IdListCase& c, std::ostream* out) { *out << '"' << Narrow(c.text) << '"'; }

class IdLists : public testing::TestWithParam<IdListCase> {};

TEST_P(IdLists, ReadAsTheTextSpellsThem) {
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc((CString(L"<nets>") + GetParam().text + L"</nets>").GetString()));
    ASSERT_TRUE(xml.FindElem(L"nets"));
    // The leftover 99 shows that the reader replaces the ids, even when the text holds none.
    std::vector<LONG> ids{99};
    EXPECT_TRUE(ReadIdList(xml, ids));
    EXPECT_EQ(ids, GetParam().ids);
}

// A minus sign starts a new id, so 5-3 gives 5 and -3, while a lone minus gives none. An id beyond
// the range of LONG is dropped and reading goes on with the next one.
INSTANTIATE_TEST_SUITE_P(
    Texts, IdLists,
    testing::Values(IdListCase{L"|3|7|12|", {3, 7, 12}}, IdListCase{L"|1|2|", {1, 2}},
                    IdListCase{L"", {}}, IdListCase{L" ", {}},
                    // The last id needs no closing bar, and a minus sign is kept:
                    // -1 must not come back as the id 1.
                    IdListCase{L"1|2", {1, 2}}, IdListCase{L"3,7", {3, 7}},
                    IdListCase{L"|-4|", {-4}}, IdListCase{L"5-3", {5, -3}},
                    IdListCase{L"|-|a|", {}},
                    IdListCase{L"|2147483647|-2147483648|", {2147483647, -2147483648}},
                    IdListCase{L"|99999999999|5|", {5}}));

TEST(IdList, WrittenAndReadGivesTheSameIds) {
    const std::vector<LONG> ids{0, -1, 42, std::numeric_limits<LONG>::max(),
                                std::numeric_limits<LONG>::min()};
    CString text = L" ";
    IdListToText(ids, text);
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc((L"<s>" + text + L"</s>").GetString()));
    ASSERT_TRUE(xml.FindElem());
    std::vector<LONG> read;
    ReadIdList(xml, read);
    EXPECT_EQ(read, ids);
}

}  // namespace
