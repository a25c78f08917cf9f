// An exception reports itself in the application message box.
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/strings/CString.h"
#include "platform/base/system/Exception.h"

int CException::ReportError(UINT type, UINT messageId) const {
    wchar_t message[512];
    if (GetErrorMessage(message, 512)) return AfxMessageBox(message, type);
    if (messageId == 0) messageId = 0xF108;  // MFC's "no error message is available"
    CString fallback;
    if (!fallback.LoadString(messageId)) fallback = L"No error message is available.";
    return AfxMessageBox(fallback.GetString(), type);
}
