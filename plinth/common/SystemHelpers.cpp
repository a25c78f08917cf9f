#include "plinth/common/SystemHelpers.h"

#include "platform/base/FileDialog.h"
#include "platform/base/LastError.h"
#include "platform/base/SystemErrorTexts.h"
#include "platform/base/SystemMemory.h"

namespace cmnCommonFuncs {

CString LastError() {
    wchar_t* buffer = nullptr;
    FormatMessageW(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER,
        nullptr, GetLastError(), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
        reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    CString text(buffer);
    LocalFree(buffer);
    return text;
}

bool GetFilePath(const wchar_t* title, const wchar_t* filter, CString& path, CString& name) {
    CFileDialog dialog(TRUE, L"", path, OFN_HIDEREADONLY | OFN_EXPLORER, filter, nullptr, 0, TRUE);
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK) return false;
    path = dialog.GetPathName();
    name = dialog.GetFileName();
    return true;
}

}  // namespace cmnCommonFuncs
