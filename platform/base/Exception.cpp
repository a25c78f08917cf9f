/*
 * Gives the MFC exception classes their message text, message box and deletion, with CopyMessage
 * as the bounded copy for classes that have a text.
 */
#include "platform/base/Exception.h"

#include <algorithm>
#include <cwchar>

#include "platform/base/CString.h"

BOOL CException::CopyMessage(const wchar_t* text, wchar_t* buffer, UINT maxLength) {
    if (buffer == nullptr || maxLength == 0) return FALSE;
    // One place is kept for the terminator: with maxLength 5, "Out of memory." becomes "Out " and
    // a zero.
    const std::size_t count = std::min<std::size_t>(std::wcslen(text), maxLength - 1);
    std::wmemcpy(buffer, text, count);
    buffer[count] = 0;
    return TRUE;
}

BOOL CException::GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* helpContext) const {
    if (helpContext != nullptr) *helpContext = 0;
    if (buffer != nullptr && maxLength > 0) buffer[0] = 0;
    return FALSE;
}

int CException::ReportError(UINT type, UINT messageId) const {
    wchar_t message[512];
    if (GetErrorMessage(message, 512)) return AfxMessageBox(message, type);
    if (messageId == 0) messageId = 0xF108;  // MFC's "no error message is available"
    CString fallback;
    // The literal covers the case where the string with this id cannot be loaded.
    if (!fallback.LoadString(messageId)) fallback = L"No error message is available.";
    return AfxMessageBox(fallback.GetString(), type);
}

void CException::Delete() {
    // The object may be gone after this call, so the catcher must not touch it again.
    if (m_bAutoDelete) delete this;
}

BOOL CMemoryException::GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* helpContext) const {
    if (helpContext != nullptr) *helpContext = 0;
    return CopyMessage(L"Out of memory.", buffer, maxLength);
}

void AfxThrowMemoryException() { throw new CMemoryException(); }
