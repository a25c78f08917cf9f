/*
 * Checks the bounded copies wcscpy_s and wcsncpy_s together with the invalid parameter handler
 * they report to. The fixture installs a handler that only counts, so a refused call returns its
 * error code and the test can compare code, errno, buffer and number of reports. The handler
 * belongs to the whole process, so the fixture puts the previous one back after each test.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/base/strings/SecureString.h"
#include "platform/base/system/InvalidParameter.h"

namespace {

int g_reports = 0;

// Returning normally lets the refused copy carry on and give its error code to the caller.
void CountingHandler(const wchar_t*, const wchar_t*, const wchar_t*, unsigned int, std::uintptr_t) {
    ++g_reports;
}

class SecureString : public testing::Test {
protected:
    void SetUp() override {
        g_reports = 0;
        m_previous = _set_invalid_parameter_handler(CountingHandler);
    }
    void TearDown() override { _set_invalid_parameter_handler(m_previous); }

private:
    _invalid_parameter_handler m_previous = nullptr;
};

struct Case {
    const char* name;
    bool wide;         // wcsncpy_s rather than wcscpy_s
    std::size_t size;  // 0 with `noDestination` passes no buffer at all
    bool noDestination;
    const wchar_t* source;
    std::size_t count;
    errno_t result;
    // Null skips the comparison, for rows that pass no buffer.
    const wchar_t* stored;  // the buffer afterwards
    bool reported;
};

// A refused copy leaves an empty string if it has a buffer with room, but with size 0 nothing may
// be written and #### stays. Three characters need size 4 for the terminator. _TRUNCATE with size
// 3 keeps ab and returns STRUNCATE, which is not reported as an error.
TEST_F(SecureString, ValidatesAsTheRunTimeDoes) {
    const Case cases[] = {
        {"copy fits", false, 8, false, L"abc", 0, 0, L"abc", false},
        {"exactly fits", false, 4, false, L"abc", 0, 0, L"abc", false},
        {"too long", false, 3, false, L"abc", 0, ERANGE, L"", true},
        {"no source", false, 8, false, nullptr, 0, EINVAL, L"", true},
        {"no room", false, 0, false, L"abc", 0, EINVAL, L"####", true},
        {"no destination", false, 8, true, L"abc", 0, EINVAL, nullptr, true},
        {"n: part", true, 8, false, L"abcdef", 3, 0, L"abc", false},
        {"n: shorter source", true, 8, false, L"ab", 5, 0, L"ab", false},
        {"n: nothing", true, 8, false, L"abc", 0, 0, L"", false},
        {"n: all empty", true, 0, true, nullptr, 0, 0, nullptr, false},
        {"n: too long", true, 3, false, L"abcdef", 4, ERANGE, L"", true},
        {"n: truncate", true, 3, false, L"abcdef", _TRUNCATE, STRUNCATE, L"ab", false},
        {"n: truncate fits", true, 8, false, L"abc", _TRUNCATE, 0, L"abc", false},
        {"n: no source", true, 8, false, nullptr, 2, EINVAL, L"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_reports = 0;
        errno = 0;
        // Fresh marks in each row show whether the call wrote to the buffer.
        wchar_t buffer[] = L"####";
        wchar_t* destination = c.noDestination ? nullptr : buffer;
        const errno_t result = c.wide ? wcsncpy_s(destination, c.size, c.source, c.count)
                                      : wcscpy_s(destination, c.size, c.source);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(g_reports, c.reported ? 1 : 0);
        if (c.reported) {
            EXPECT_EQ(errno, c.result);
        }
        if (c.stored != nullptr) {
            EXPECT_EQ(std::wstring(buffer), c.stored);
        }
    }
}

TEST_F(SecureString, ArrayFormTakesTheArraySize) {
    wchar_t small[3];
    // The size 3 comes from the array type, so abc with its terminator does not fit.
    EXPECT_EQ(wcscpy_s(small, L"abc"), ERANGE);
    EXPECT_EQ(g_reports, 1);
    EXPECT_EQ(wcsncpy_s(small, L"abc", _TRUNCATE), STRUNCATE);
    EXPECT_EQ(std::wstring(small), L"ab");
}

TEST_F(SecureString, HandlerIsProcessWideAndReplaceable) {
    EXPECT_EQ(_get_invalid_parameter_handler(), &CountingHandler);
    // Setting a handler returns the one it replaces, so the next line gets null back and leaves
    // the counting handler in place.
    EXPECT_EQ(_set_invalid_parameter_handler(nullptr), &CountingHandler);
    EXPECT_EQ(_set_invalid_parameter_handler(CountingHandler), nullptr);
}

// The statement runs in a child process, so removing the handler there does not touch the other
// tests. The null destination is the invalid argument.
TEST(SecureStringDeathTest, ReportWithoutHandlerEndsTheProcess) {
    EXPECT_DEATH(
        {
            _set_invalid_parameter_handler(nullptr);
            wcscpy_s(nullptr, 1, L"x");
        },
        "Invalid parameter");
}

}  // namespace
