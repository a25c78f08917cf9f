/*
 * Checks the CString class and the case helpers beside it against the behaviour that MFC code
 * expects. Most tests build a string, call one group of methods and compare both the return value
 * and the string left behind, since several methods edit in place. The tests share no state, but
 * the resource test depends on its order: load the library, link it into the chain, drop the link,
 * free the library.
 */
#include <gtest/gtest.h>
#include <locale.h>

#include <cwctype>

#include "platform/base/modules/LibraryLoader.h"
#include "platform/base/modules/Resources.h"
#include "platform/base/strings/CString.h"
#include "platform/testing/TableRow.h"

namespace {

// In a wide format %s and %c take wide arguments, while %hs, %S and %hc take narrow ones. The %S
// argument is not ASCII, so its bytes must be decoded as text, not widened one by one.
TEST(CStringFormat, WideConventionForStringsAndChars) {
    CString s;
    s.Format(L"%s|%hs|%S|%c|%hc", L"широкий", "narrow", "узкий", L'ж', 'z');
    EXPECT_EQ(s, L"широкий|narrow|узкий|ж|z");
}

// Format writes into its object, so each row fills a string in a lambda that is called on the
// spot. Width counts the sign (-42 under %05d gives -0042), a precision on %s cuts the text, %*d
// takes its width from the argument before the value, and %I64d is Microsoft's 64-bit form.
TEST(CStringFormat, NumbersInTheCLocale) {
    const struct {
        const wchar_t* expected;
        CString actual;
    } cases[] = {
        {L"3.14",
         [] {
             CString s;
             s.Format(L"%.2f", 3.14159);
             return s;
         }()},
        {L"-0042",
         [] {
             CString s;
             s.Format(L"%05d", -42);
             return s;
         }()},
        {L"c0000094",
         [] {
             CString s;
             s.Format(L"%x", 0xC0000094u);
             return s;
         }()},
        {L"1e+20",
         [] {
             CString s;
             s.Format(L"%g", 1e20);
             return s;
         }()},
        {L"12345678901",
         [] {
             CString s;
             s.Format(L"%I64d", 12345678901LL);
             return s;
         }()},
        {L"[  ab]",
         [] {
             CString s;
             s.Format(L"[%4s]", L"ab");
             return s;
         }()},
        {L"[ab  ]",
         [] {
             CString s;
             s.Format(L"[%-4s]", L"ab");
             return s;
         }()},
        {L"[abc]",
         [] {
             CString s;
             s.Format(L"[%.3s]", L"abcdef");
             return s;
         }()},
        {L"100%",
         [] {
             CString s;
             s.Format(L"%d%%", 100);
             return s;
         }()},
        {L"  7",
         [] {
             CString s;
             s.Format(L"%*d", 3, 7);
             return s;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kest::testing::RowOf(cases, c));
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(CStringSearch, FindsAsMfcDoes) {
    const CString s(L"a.b.c");
    EXPECT_EQ(s.Find(L'.'), 1);
    // A start offset limits the search, but the result still counts from the beginning of the
    // string.
    EXPECT_EQ(s.Find(L'.', 2), 3);
    EXPECT_EQ(s.Find(L"b.c"), 2);
    EXPECT_EQ(s.Find(L'x'), -1);
    EXPECT_EQ(s.Find(L'.', 99), -1);
    EXPECT_EQ(s.ReverseFind(L'.'), 3);
    // The earliest position wins, not the order of the set: b stands at 2 and c at 4, so the
    // answer is 2 although c is listed first.
    EXPECT_EQ(s.FindOneOf(L"cb"), 2);
}

TEST(CStringPieces, ClampOutOfRangeArguments) {
    const CString s(L"abcdef");
    EXPECT_EQ(s.Mid(2), L"cdef");
    EXPECT_EQ(s.Mid(2, 2), L"cd");
    // A negative start becomes 0 and the count stays 2, so two characters come back, not one.
    EXPECT_EQ(s.Mid(-1, 2), L"ab");
    EXPECT_EQ(s.Mid(5, 10), L"f");
    EXPECT_EQ(s.Mid(10), L"");
    EXPECT_EQ(s.Left(10), L"abcdef");
    EXPECT_EQ(s.Right(2), L"ef");
    EXPECT_EQ(s.Right(-2), L"");
}

TEST(CStringEdits, ReplaceTrimCase) {
    CString s(L"  aXbXc  ");
    // The steps build on each other, as each call changes s. Two X become four hyphens, which is
    // why the next Replace and the Remove both report 4.
    EXPECT_EQ(s.Replace(L"X", L"--"), 2);
    EXPECT_EQ(s.Trim(), L"a--b--c");
    EXPECT_EQ(s.Replace(L'-', L'+'), 4);
    EXPECT_EQ(s, L"a++b++c");
    EXPECT_EQ(s.Remove(L'+'), 4);
    EXPECT_EQ(s, L"abc");
    CString ru(L"Труба dn100");
    EXPECT_EQ(ru.MakeUpper(), L"ТРУБА DN100");
    EXPECT_EQ(ru.MakeLower(), L"труба dn100");
    EXPECT_EQ(CString(L"ТРУБА").CompareNoCase(L"труба"), 0);
    EXPECT_LT(CString(L"a").Compare(L"b"), 0);
    CString t(L"xxhixx");
    EXPECT_EQ(t.Trim(L'x'), L"hi");
}

// The quick way for ASCII gives what the Unicode tables give.
TEST(CStringEdits, CaseOfEveryAsciiCharacterIsTheUnicodeTablesCase) {
    // A locale object of its own keeps the expected values independent of the locale the process
    // runs in.
    const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    ASSERT_NE(unicode, nullptr);
    // The range goes past ASCII to 0xFF, where a case partner can lie outside the range: the
    // capital of U+00FF is U+0178.
    for (wchar_t ch = 0; ch < 0x100; ++ch) {
        EXPECT_EQ(KestToUpper(ch), static_cast<wchar_t>(towupper_l(ch, unicode))) << int(ch);
        EXPECT_EQ(KestToLower(ch), static_cast<wchar_t>(towlower_l(ch, unicode))) << int(ch);
    }
    freelocale(unicode);
}

TEST(CStringTokenize, SkipsEmptyTokens) {
    const CString s(L";a;;b;");
    int pos = 0;
    std::vector<CString> tokens;
    // The loop ends on pos, not on an empty token. The first call skips the leading separator and
    // gives a, the second skips two and gives b, and the third finds only a separator and sets pos
    // to -1.
    for (CString t = s.Tokenize(L";", pos); pos != -1; t = s.Tokenize(L";", pos))
        tokens.push_back(t);
    EXPECT_EQ(tokens, (std::vector<CString>{L"a", L"b"}));
}

TEST(CStringBuffer, ReleaseBufferEndsAtTerminator) {
    CString s(L"abc");
    wchar_t* buffer = s.GetBuffer(10);
    EXPECT_EQ(std::wstring(buffer), L"abc");
    // This overwrites the terminator, so a new one must follow before ReleaseBuffer, which without
    // an argument takes the length up to the first null.
    buffer[3] = L'd';
    buffer[4] = 0;
    s.ReleaseBuffer();
    EXPECT_EQ(s, L"abcd");
    s.GetBuffer(5);
    s.ReleaseBuffer(2);
    EXPECT_EQ(s, L"ab");
}

TEST(CStringResources, LoadsFromModuleAndChain) {
    // The test library's string table holds 7001; the program's own does not.
    HINSTANCE module = LoadLibraryW(L"KestTestLibrary.dll");
    ASSERT_NE(module, nullptr);
    CString s;
    EXPECT_TRUE(s.LoadString(module, 7001));
    EXPECT_EQ(s, L"семь");
    EXPECT_FALSE(s.LoadString(module, 7002));
    // Without a module the search goes through the chain, which the library has not joined yet.
    EXPECT_FALSE(s.LoadString(7001));
    AFX_EXTENSION_MODULE ext;
    ASSERT_TRUE(AfxInitExtensionModule(ext, module));
    {
        // The library is in the chain only while this object lives. The inner scope ends it before
        // the lookup is tried again and before the module is freed.
        CDynLinkLibrary link(ext);
        CString chained;
        EXPECT_TRUE(chained.LoadString(7001));
        EXPECT_EQ(chained, L"семь");
    }
    EXPECT_FALSE(s.LoadString(7001));
    EXPECT_TRUE(FreeLibrary(module));
}

}  // namespace

namespace {

TEST(CStringFormat, LongIsThirtyTwoBits) {
    CString s;
    // The l prefix must read 32 bits even where the compiler's own long has 64. 4000000000 is
    // above the signed limit 2147483647, so %lu must also not turn it negative.
    s.Format(L"%ld|%lu|%08lX|%I64X", static_cast<LONG>(-5), static_cast<DWORD>(4000000000u),
             static_cast<DWORD>(0x8004ABCDu), 0x123456789ABCULL);
    EXPECT_EQ(s, L"-5|4000000000|8004ABCD|123456789ABC");
}

}  // namespace
