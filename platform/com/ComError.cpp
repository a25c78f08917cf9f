#include "platform/com/ComError.h"

#include "platform/base/WinFormat.h"
#include "platform/com/SystemMessages.h"

namespace {

// Result codes that carry a dispatch error code.
constexpr DWORD kDispatchFirst = 0x80040200;
constexpr DWORD kDispatchLast = 0x8004FFFF;

std::wstring BuildMessage(HRESULT hr, WORD wCode) {
    if (const wchar_t* system = platform::FindResultCodeMessage(hr)) {
        std::wstring text = system;
        while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r')) text.pop_back();
        return text;
    }
    if (wCode != 0) return platform::FormatWin(L"IDispatch error #%d", static_cast<int>(wCode));
    return platform::FormatWin(L"Unknown error 0x%0lX", static_cast<DWORD>(hr));
}

}  // namespace

_com_error::_com_error(HRESULT hr) : m_hresult(hr) {}
_com_error::_com_error(const _com_error& other) = default;
_com_error& _com_error::operator=(const _com_error& other) = default;
_com_error::~_com_error() = default;

HRESULT _com_error::Error() const { return m_hresult; }

WORD _com_error::WCode() const { return HRESULTToWCode(m_hresult); }

const TCHAR* _com_error::ErrorMessage() const {
    if (m_message.empty()) m_message = BuildMessage(m_hresult, WCode());
    return m_message.c_str();
}

HRESULT _com_error::WCodeToHRESULT(WORD wCode) {
    constexpr WORD kLastCode = static_cast<WORD>(kDispatchLast - kDispatchFirst);
    return MakeHResult(kDispatchFirst + (wCode < kLastCode ? wCode : kLastCode));
}

WORD _com_error::HRESULTToWCode(HRESULT hr) {
    const auto code = static_cast<DWORD>(hr);
    return code >= kDispatchFirst && code <= kDispatchLast
               ? static_cast<WORD>(code - kDispatchFirst)
               : 0;
}

void _com_issue_error(HRESULT hr) { throw _com_error(hr); }
