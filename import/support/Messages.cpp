/*
 * Loads texts from the importer's string table and asks the system for its own; the error for a
 * missing text is built from both.
 */
#include "import/support/Messages.h"

#include "import/support/Errors.h"
#include "platform/base/system/LastError.h"
#include "platform/base/system/SystemErrorTexts.h"

namespace Support {

CString LoadMessage(UINT messageId) {
    CString text;
    if (!text.LoadString(MessageModule(), messageId)) {
        // Read at once, before the string work below can change it.
        const DWORD lastError = GetLastError();
        CString missing;
        missing.Format(
            L"VazizoVeru. The resource specified by identifier \"%d\" not found. The "
            L"last error of OS: \"%s\"",
            static_cast<int>(messageId),
            static_cast<const wchar_t*>(FormatSystemMessage(lastError)));
        throw CError(missing);
    }
    return text;
}

CString FormatSystemMessage(DWORD code) {
    wchar_t buffer[1024] = {};
    // Inserts are ignored because no arguments are passed for placeholders such as %1. On failure
    // the length is 0 and the result is empty.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                       MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), buffer, 1024, nullptr);
    return CString(buffer, static_cast<int>(length));
}

}  // namespace Support
