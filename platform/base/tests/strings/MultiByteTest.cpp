// 8-bit text to wide text as Win32 converts it: the length asked first, then the text.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/strings/MultiByte.h"
#include "platform/base/system/LastError.h"

namespace {

// Calls twice, first with no buffer to learn the length, then with exactly that much room. The
// byte count is explicit, so no terminator is counted. A failed conversion gives 0 and so an empty
// string, which the caller's comparison catches.
std::wstring Convert(UINT codePage, DWORD flags, const std::string& bytes) {
    const int length = static_cast<int>(bytes.size());
    const int needed = MultiByteToWideChar(codePage, flags, bytes.data(), length, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(needed), L'\0');
    EXPECT_EQ(MultiByteToWideChar(codePage, flags, bytes.data(), length, text.data(), needed),
              needed);
    return text;
}

TEST(MultiByteTest, Utf8AndTheAnsiCodePageBecomeWideText) {
    EXPECT_EQ(Convert(CP_UTF8, MB_ERR_INVALID_CHARS, "труба \xE2\x82\xAC"), L"труба €");
    // The ANSI code page is expected to be Windows-1251: five bytes give five Cyrillic letters.
    EXPECT_EQ(Convert(CP_ACP, 0, "\xF2\xF0\xF3\xE1\xE0"), L"труба");
    // Without the strict flag a bad byte becomes U+FFFD and the call succeeds.
    EXPECT_EQ(Convert(CP_UTF8, 0, "a\xFFz"), L"a\xFFFDz");
}

TEST(MultiByteTest, ATerminatedTextCountsItsTerminator) {
    // Filled with x so that the text reads as ab only if the terminator was really written.
    wchar_t wide[4] = {L'x', L'x', L'x', L'x'};
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "ab", -1, wide, 4), 3);
    EXPECT_EQ(std::wstring(wide), L"ab");
}

struct Refusal {
    UINT codePage;
    DWORD flags;
    std::string bytes;
    // 0 also makes the test pass a null buffer, which asks for the length only.
    int wideLength;
    DWORD error;
};

TEST(MultiByteTest, FailuresSayWhyInTheLastError) {
    const Refusal refusals[] = {
        {CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFFz", 0, ERROR_NO_UNICODE_TRANSLATION},
        {CP_UTF8, MB_ERR_INVALID_CHARS, "\xD1", 0, ERROR_NO_UNICODE_TRANSLATION},
        {CP_UTF8, 0, "abc", 2, ERROR_INSUFFICIENT_BUFFER},
        {1252, 0, "abc", 0, ERROR_INVALID_PARAMETER},
        {CP_UTF8, 0, "", 0, ERROR_INVALID_PARAMETER},
    };
    for (const Refusal& r : refusals) {
        wchar_t wide[8] = {};
        // Cleared for each row, or a code left by the row before could pass for this one's.
        SetLastError(0);
        EXPECT_EQ(MultiByteToWideChar(r.codePage, r.flags, r.bytes.data(),
                                      static_cast<int>(r.bytes.size()),
                                      r.wideLength == 0 ? nullptr : wide, r.wideLength),
                  0)
            << r.bytes;
        EXPECT_EQ(GetLastError(), r.error) << r.bytes;
    }
}

}  // namespace
