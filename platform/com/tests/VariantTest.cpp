/*
 * Checks the string and variant functions and the COleVariant class built on them: who owns a
 * string, how values convert between types and what a failed conversion leaves behind. Ownership
 * is checked by comparing the number of live strings before and after a block, so the variants
 * must be destroyed before the last comparison. Rounding is compared with Python's, which takes a
 * Python interpreter on the machine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "platform/com/OleVariant.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TableRow.h"

namespace {

using platform::com::LiveStringCount;

// Takes the stored length and not the first nul as the end. The variant must hold a string, as its
// type is not looked at.
std::wstring Text(const VARIANT& v) { return std::wstring(v.bstrVal, SysStringLen(v.bstrVal)); }

TEST(Bstr, NullIsEmptyAndLengthCountsNuls) {
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    SysFreeString(nullptr);
    const long before = LiveStringCount();
    BSTR text = SysAllocStringLen(L"a\0b", 3);
    EXPECT_EQ(SysStringLen(text), 3u);
    EXPECT_EQ(text[1], L'\0');
    // One character past the counted length: a terminator is added that SysStringLen does not
    // count.
    EXPECT_EQ(text[3], L'\0');
    // Without source text the requested length is still allocated, here filled with nuls.
    BSTR blank = SysAllocStringLen(nullptr, 2);
    EXPECT_EQ(std::wstring(blank, 2), std::wstring(2, L'\0'));
    EXPECT_EQ(LiveStringCount(), before + 2);
    SysFreeString(text);
    SysFreeString(blank);
    EXPECT_EQ(LiveStringCount(), before);
}

TEST(Variant, CopyOwnsItsStringAndClearFreesIt) {
    const long before = LiveStringCount();
    VARIANT source;
    VariantInit(&source);
    source.vt = VT_BSTR;
    source.bstrVal = SysAllocString(L"abc");
    VARIANT copy;
    VariantInit(&copy);
    ASSERT_EQ(VariantCopy(&copy, &source), S_OK);
    EXPECT_NE(copy.bstrVal, source.bstrVal);
    EXPECT_EQ(Text(copy), L"abc");
    EXPECT_EQ(VariantClear(&source), S_OK);
    EXPECT_EQ(source.vt, VT_EMPTY);
    // Read after the source was cleared, which shows that the copy does not share its buffer.
    EXPECT_EQ(Text(copy), L"abc");
    VariantClear(&copy);
    EXPECT_EQ(LiveStringCount(), before);
    VARIANT odd;
    VariantInit(&odd);
    // A type number that VariantClear does not know must be reported and not treated as a plain
    // value.
    odd.vt = 0x7777;
    EXPECT_EQ(VariantClear(&odd), DISP_E_BADVARTYPE);
}

struct Conversion {
    COleVariant source;
    VARTYPE type;
    HRESULT hr;
    // Compared only when `hr` is a success; rows that fail leave it empty.
    COleVariant expected;
    USHORT flags = 0;
};

TEST(Variant, ChangeTypeConvertsInTheCLocale) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, and the text 2.5 gives 2 as
    // well. Text needs a decimal point, so 12,5 is a mismatch, while blanks around a number are
    // accepted. True is stored as -1, which shows when it becomes a number or plain text. 40000
    // overflows VT_I2, whose largest value is 32767.
    const Conversion cases[] = {
        {COleVariant(2.5), VT_I4, S_OK, COleVariant(2L)},
        {COleVariant(3.5), VT_I4, S_OK, COleVariant(4L)},
        {COleVariant(-2.5), VT_INT, S_OK, COleVariant(-2L, VT_INT)},
        {COleVariant(-3.5), VT_INT, S_OK, COleVariant(-4L, VT_INT)},
        {COleVariant(2.4999), VT_I4, S_OK, COleVariant(2L)},
        {COleVariant(1e10), VT_I4, DISP_E_OVERFLOW, {}},
        {COleVariant(std::nan("")), VT_I4, DISP_E_OVERFLOW, {}},
        {COleVariant(L"abc"), VT_R8, DISP_E_TYPEMISMATCH, {}},
        {COleVariant(L""), VT_R8, DISP_E_TYPEMISMATCH, {}},
        {COleVariant(L"12,5"), VT_R8, DISP_E_TYPEMISMATCH, {}},
        {COleVariant(L" 12.5 "), VT_R8, S_OK, COleVariant(12.5)},
        {COleVariant(L"1e3"), VT_I4, S_OK, COleVariant(1000L)},
        {COleVariant(L"2.5"), VT_INT, S_OK, COleVariant(2L, VT_INT)},
        {COleVariant(L"true"), VT_BOOL, S_OK, COleVariant(1L, VT_BOOL)},
        {COleVariant(L"0"), VT_BOOL, S_OK, COleVariant(0L, VT_BOOL)},
        {COleVariant(1L, VT_BOOL), VT_I4, S_OK, COleVariant(-1L)},
        {COleVariant(0L), VT_BOOL, S_OK, COleVariant(0L, VT_BOOL)},
        {COleVariant(7L), VT_BSTR, S_OK, COleVariant(L"7")},
        {COleVariant(-7L, VT_INT), VT_R8, S_OK, COleVariant(-7.0)},
        {COleVariant(0.1), VT_BSTR, S_OK, COleVariant(L"0.1")},
        {COleVariant(-12.5), VT_BSTR, S_OK, COleVariant(L"-12.5")},
        {COleVariant(1e20), VT_BSTR, S_OK, COleVariant(L"1E+20")},
        {COleVariant(1L, VT_BOOL), VT_BSTR, S_OK, COleVariant(L"-1")},
        {COleVariant(1L, VT_BOOL), VT_BSTR, S_OK, COleVariant(L"True"), VARIANT_ALPHABOOL},
        {COleVariant(), VT_I4, S_OK, COleVariant(0L)},
        {COleVariant(), VT_BSTR, S_OK, COleVariant(L"")},
        {COleVariant(L"x"), VT_EMPTY, S_OK, COleVariant()},
        {COleVariant(40000L), VT_I2, DISP_E_OVERFLOW, {}},
        {COleVariant(5L), 0x7777, DISP_E_BADVARTYPE, {}},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        // Holds a recognisable string beforehand: a failed conversion must leave it alone, and a
        // successful one must replace it.
        COleVariant result(L"kept");
        EXPECT_EQ(VariantChangeType(&result, &c.source, c.flags, c.type), c.hr);
        if (SUCCEEDED(c.hr))
            EXPECT_TRUE(result == c.expected);
        else
            EXPECT_TRUE(result == COleVariant(L"kept"));
    }
}

TEST(Variant, ChangeTypeInPlaceFreesTheOldString) {
    const long before = LiveStringCount();
    {
        COleVariant value(L"42");
        // Source and destination are the same variant, so the text has to be read before it is
        // freed.
        EXPECT_EQ(value.ChangeType(VT_I4), S_OK);
        EXPECT_EQ(value.vt, VT_I4);
        EXPECT_EQ(value.lVal, 42);
    }
    EXPECT_EQ(LiveStringCount(), before);
}

// Python's round() halves to even, as the conversion of reals to integers must.
TEST(Variant, RealsRoundToIntegersAsPythonRounds) {
    std::vector<double> values;
    // Steps of an eighth from -10 to 10 are exact in binary, so every half in that range is a true
    // tie.
    for (int k = -80; k <= 80; ++k) values.push_back(k / 8.0);
    // The first value is the largest double below 0.5; adding 0.5 and cutting off the fraction
    // would wrongly give 1. 2147483647.4 rounds to the largest 32-bit integer and so must not
    // count as an overflow.
    for (double v : {0.49999999999999994, 1e9 + 0.5, -1e9 - 0.5, 2147483647.4, 1234567.5})
        values.push_back(v);
    std::ostringstream script;
    // 17 significant digits let Python read back exactly the same double.
    script.precision(17);
    script << "for v in [";
    for (double v : values) script << v << ",";
    script << "]: print(round(v))";
    const auto python = kest::testing::RunProgram({"/usr/bin/python3", "-c", script.str()});
    ASSERT_TRUE(python.ran);
    ASSERT_EQ(python.exitCode, 0) << python.errors;
    std::istringstream expected(python.output);
    for (double v : values) {
        SCOPED_TRACE(v);
        long long oracle = 0;
        // Fails if Python printed fewer lines than there are values.
        ASSERT_TRUE(expected >> oracle);
        COleVariant real(v);
        COleVariant integer;
        ASSERT_EQ(VariantChangeType(&integer, &real, 0, VT_INT), S_OK);
        EXPECT_EQ(integer.intVal, oracle);
    }
}

TEST(OleVariant, CopiesAndMovesKeepOneStringEach) {
    const long before = LiveStringCount();
    {
        COleVariant first(CString(L"текст"));
        COleVariant second = first;
        EXPECT_TRUE(first == second);
        EXPECT_NE(first.bstrVal, second.bstrVal);
        // The move hands over the string and leaves `second` empty, so no third string appears.
        COleVariant third = std::move(second);
        EXPECT_EQ(second.vt, VT_EMPTY);
        first = third;
        first = COleVariant(3.0);
        // Assigning the real freed the copy held by `first`, so the string in `third` is the only
        // one left.
        EXPECT_EQ(LiveStringCount(), before + 1);
        EXPECT_FALSE(first == third);
        // The values are compared as reals, and a NaN is not equal even to itself.
        EXPECT_FALSE(COleVariant(std::nan("")) == COleVariant(std::nan("")));
    }
    EXPECT_EQ(LiveStringCount(), before);
}

}  // namespace
