/*
 * Checks whether a path exists and reports the last system error to the user.
 */
#include "bom/specification/SystemFailure.h"

#include "platform/base/files/FileAttributes.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/system/LastError.h"
#include "platform/base/system/SystemErrorTexts.h"

namespace spec {

bool EntryExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool ShowLastSystemError() {
    // Call this straight after the failing step, as later system calls may replace the error code.
    const wchar_t* text = platform::FindSystemErrorText(GetLastError());
    AfxMessageBox(text != nullptr ? text : L"", MB_OK | MB_ICONERROR);
    return false;
}

}  // namespace spec
