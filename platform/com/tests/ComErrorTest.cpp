/*
 * Checks how _com_error maps a result code to its message and to a dispatch code, and how long
 * that message stays readable. It then covers the throw made by _com_issue_error and the Win32
 * conversion macros. Each test builds its own errors, so the tests share no state and need no
 * order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/com/ComError.h"

namespace {

TEST(ComError, MessageFollowsTheCode) {
    const struct {
        DWORD code;
        // The dispatch code is the distance from 0x80040200: 0x80040201 gives 1 and 0x8004FFFF
        // gives 0xFDFF, which is 65023. Codes outside that range give 0.
        WORD wCode;
        const wchar_t* message;
    } cases[] = {
        {0x80004005, 0, L"Unspecified error"},
        {0x80070057, 0, L"The parameter is incorrect."},
        {0x8007000E, 0, L"Not enough memory resources are available to complete this operation."},
        {0x80004002, 0, L"No such interface supported"},
        {0x80040154, 0, L"Class not registered"},
        {0x80070002, 0, L"The system cannot find the file specified."},
        {0x00000000, 0, L"The operation completed successfully."},
        {0x80040200, 0, L"Unknown error 0x80040200"},
        {0x80040201, 1, L"IDispatch error #1"},
        {0x8004FFFF, 0xFDFF, L"IDispatch error #65023"},
        {0x80050000, 0, L"Unknown error 0x80050000"},
        {0x800401FF, 0, L"Unknown error 0x800401FF"},
        {0x00001234, 0, L"Unknown error 0x1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const _com_error error(MakeHResult(c.code));
        EXPECT_EQ(static_cast<DWORD>(error.Error()), c.code);
        EXPECT_EQ(error.WCode(), c.wCode);
        EXPECT_EQ(std::wstring(error.ErrorMessage()), c.message);
    }
}

TEST(ComError, MessageStaysValidAndCopies) {
    const _com_error error(E_POINTER);
    const wchar_t* first = error.ErrorMessage();
    // Pointer equality, not text equality: a second call must not replace the text a caller
    // already holds.
    EXPECT_EQ(error.ErrorMessage(), first);
    _com_error copy(E_FAIL);
    copy = error;
    EXPECT_EQ(copy.Error(), E_POINTER);
    EXPECT_EQ(std::wstring(copy.ErrorMessage()), L"Invalid pointer");
}

TEST(ComError, DispatchCodesMapBothWays) {
    EXPECT_EQ(_com_error::WCodeToHRESULT(0), MakeHResult(0x80040200));
    EXPECT_EQ(_com_error::WCodeToHRESULT(5), MakeHResult(0x80040205));
    // The result stops at the end of the range, since 0x80040200 + 0xFFFF would be 0x800501FF.
    // Only codes up to 0xFDFF survive the round trip below.
    EXPECT_EQ(_com_error::WCodeToHRESULT(0xFFFF), MakeHResult(0x8004FFFF));
    for (WORD wCode : {WORD(1), WORD(0x100), WORD(0xFDFF)})
        EXPECT_EQ(_com_error::HRESULTToWCode(_com_error::WCodeToHRESULT(wCode)), wCode);
}

TEST(ComError, IssueThrowsTheCode) {
    try {
        _com_issue_error(E_OUTOFMEMORY);
        FAIL();
    } catch (const _com_error& error) {
        EXPECT_EQ(error.Error(), E_OUTOFMEMORY);
    }
}

TEST(ComError, Win32CodesBecomeResultCodes) {
    EXPECT_EQ(HRESULT_FROM_WIN32(0), S_OK);
    EXPECT_EQ(HRESULT_FROM_WIN32(5), E_ACCESSDENIED);
    EXPECT_EQ(HRESULT_FROM_WIN32(87), E_INVALIDARG);
    EXPECT_TRUE(FAILED(E_FAIL));
    EXPECT_TRUE(SUCCEEDED(S_FALSE));
}

}  // namespace
