/*
 * Maps a result code to fixed message text in two steps: a table of codes searched from the top,
 * then the system error texts for success and for codes that wrap a Win32 error. The table is
 * asked first, so its wording wins where a code would fit both steps. Nothing is allocated or
 * changed.
 */
#include "platform/com/SystemMessages.h"

#include "platform/base/system/HResult.h"
#include "platform/base/system/SystemErrorTexts.h"

namespace platform {

namespace {

struct ResultCodeMessage {
    HRESULT code;
    const wchar_t* text;
};

// E_ACCESSDENIED is 0x80070005, which also has the form of a wrapped Win32 code; being listed
// here, it is answered before the mask test below is reached.
constexpr ResultCodeMessage kMessages[] = {
    {S_FALSE, L"Incorrect function.\r\n"},
    {E_UNEXPECTED, L"Catastrophic failure\r\n"},
    {E_PENDING, L"The data necessary to complete this operation is not yet available.\r\n"},
    {E_NOTIMPL, L"Not implemented\r\n"},
    {E_NOINTERFACE, L"No such interface supported\r\n"},
    {E_POINTER, L"Invalid pointer\r\n"},
    {E_ABORT, L"Operation aborted\r\n"},
    {E_FAIL, L"Unspecified error\r\n"},
    {E_ACCESSDENIED, L"Access is denied.\r\n"},
    {E_HANDLE, L"The handle is invalid.\r\n"},
    {E_OUTOFMEMORY, L"Not enough memory resources are available to complete this operation.\r\n"},
    {E_INVALIDARG, L"The parameter is incorrect.\r\n"},
    {DISP_E_MEMBERNOTFOUND, L"Member not found.\r\n"},
    {DISP_E_PARAMNOTFOUND, L"Parameter not found.\r\n"},
    {DISP_E_TYPEMISMATCH, L"Type mismatch.\r\n"},
    {DISP_E_UNKNOWNNAME, L"Unknown name.\r\n"},
    {DISP_E_EXCEPTION, L"Exception occurred.\r\n"},
    {DISP_E_BADINDEX, L"Invalid index.\r\n"},
    {DISP_E_BADPARAMCOUNT, L"Invalid number of parameters.\r\n"},
    {CLASS_E_NOAGGREGATION, L"Class does not support aggregation (or class object is remote)\r\n"},
    {REGDB_E_CLASSNOTREG, L"Class not registered\r\n"},
    {CO_E_NOTINITIALIZED, L"CoInitialize has not been called.\r\n"},
    {CO_E_CLASSSTRING, L"Invalid class string\r\n"},
};

}  // namespace

const wchar_t* FindResultCodeMessage(HRESULT hr) {
    for (const auto& message : kMessages)
        if (message.code == hr) return message.text;
    // Success and wrapped Win32 codes read as the system's error texts.
    const auto code = static_cast<DWORD>(hr);
    if (code == 0) return FindSystemErrorText(0);
    // The upper half 0x8007 marks a failure from Win32, with the error number in the lower half:
    // 0x80070002 looks up error 2. Other unlisted codes end in nullptr, so callers must test for
    // it.
    if ((code & 0xFFFF0000u) == 0x80070000u) return FindSystemErrorText(code & 0xFFFFu);
    return nullptr;
}

}  // namespace platform
