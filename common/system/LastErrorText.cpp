#include "common/system/LastErrorText.h"

#include "platform/base/system/LastError.h"
#include "platform/base/system/SystemErrorTexts.h"
#include "platform/base/system/SystemMemory.h"

namespace cmnCommonFuncs {

CString GetLastErrorStr(DWORD error) {
    if (error == 0) return CString();
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER,
        nullptr, error, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPWSTR>(&text),
        0, nullptr);
    const CString message = length > 0 ? CString(text, static_cast<int>(length)) : CString();
    ::LocalFree(text);
    return message;
}

CString GetLastErrorStr() { return GetLastErrorStr(::GetLastError()); }

}  // namespace cmnCommonFuncs
