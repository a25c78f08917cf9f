/*
 * Checks the text helpers: stacking of marked fractions into MTEXT codes, cutting of long strings
 * into pieces for extended data, and conversions between string classes. The first two are driven
 * by tables of cases, with a PrintTo overload for each case type so that a failure names its
 * input. The cutting test also joins the pieces again and expects the original text.
 */
#include <gtest/gtest.h>

#include "platform/base/strings/Utf8.h"
#include "plinth/common/GostText.h"
#include "plinth/common/StringConversions.h"
#include "plinth/xdata/XDataChunks.h"

namespace {

using namespace cmnCommonFuncs;

struct GostCase {
    const wchar_t* text;
    const wchar_t* result;
};

void PrintTo(const GostCase& c, std::ostream* out) {
    *out << '"' << platform::WideToUtf8(c.text) << '"';
}

class Gost : public testing::TestWithParam<GostCase> {};

// Every result starts with the alignment code. A complete mark such as <др>1<#>2</др> becomes the
// stack 1/2, while a mark without its separator or its end is dropped with all that follows, so
// "x<др>12" leaves "x". A stray < in the numerator moves in front of the stack, and tags in
// capitals stay plain text.
TEST_P(Gost, StacksFractions) {
    EXPECT_STREQ(convertToStringWithGOST(GetParam().text).GetString(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Gost,
    testing::Values(GostCase{L"plain", L"\\A1;plain"}, GostCase{L"a<b", L"\\A1;a<b"},
                    GostCase{L"Ду<др>1<#>2</др>", L"\\A1;Ду{\\H1.0x;\\S1/2;}"},
                    GostCase{L"x<др>12", L"\\A1;x"}, GostCase{L"x<др>1<#>2", L"\\A1;x"},
                    GostCase{L"<др>1<x<#>2</др>", L"\\A1;<{\\H1.0x;\\S1x/2;}"},
                    GostCase{L"<ДР>1", L"\\A1;<ДР>1"}, GostCase{L"", L"\\A1;"}));

// The result is the size of the whole vector after the call, including the one piece that was
// there before: 300 units give three new pieces and the result 4.
struct PieceCase {
    int length;
    int result;
    std::vector<int> pieceLengths;
};

void PrintTo(const PieceCase& c, std::ostream* out) { *out << c.length << " units"; }

class Pieces : public testing::TestWithParam<PieceCase> {};

TEST_P(Pieces, CutAndJoinAgain) {
    const CString text(std::wstring(GetParam().length, L'x').c_str());
    std::vector<CString> pieces{L"earlier"};
    EXPECT_EQ(TrimToXDataString(text, pieces), GetParam().result);
    std::vector<int> lengths;
    for (std::size_t i = 1; i < pieces.size(); ++i) lengths.push_back(pieces[i].GetLength());
    EXPECT_EQ(lengths, GetParam().pieceLengths);
    // The earlier piece isn't part of the text and must go before joining.
    pieces.erase(pieces.begin());
    CString joined(L"stale");
    SplitXDataString(pieces, joined);
    EXPECT_EQ(joined, text);
}

// Pieces hold up to 127 units, and the last is always shorter. A text of exactly 127 or 254 units
// therefore ends with an empty piece.
INSTANTIATE_TEST_SUITE_P(Lengths, Pieces,
                         testing::Values(PieceCase{0, 2, {0}}, PieceCase{126, 2, {126}},
                                         PieceCase{127, 3, {127, 0}},
                                         PieceCase{254, 4, {127, 127, 0}},
                                         PieceCase{300, 4, {127, 127, 46}}));

TEST(StringConversions, KeepTheCharacters) {
    EXPECT_EQ(get_str(CString(L"тест")), L"тест");
    // The explicit length keeps the null inside the std string. The CString made from it ends at
    // that null.
    EXPECT_STREQ(get_str(std::wstring(L"ab\0cd", 5)).GetString(), L"ab");
    EXPECT_STREQ(std_string2CString(std::string("ab\0cd", 5)).GetString(), L"ab");
    EXPECT_EQ(CString2std_string(CString(L"abc")), "abc");
    EXPECT_EQ(std_string2CString(CString2std_string(CString(L"Ду 100"))), CString(L"Ду 100"));
}

}  // namespace
