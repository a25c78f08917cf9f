/*
 * Carries a result code and an optional error object from the failing call to the handler. The
 * exception owns one reference to that object: copies add their own, the destructor gives it back,
 * and ErrorInfo hands out an extra one. Message text is worked out from the code alone, while
 * Description and Source are read from the error object at each call. _com_issue_errorex collects
 * the thread's error object before throwing.
 */
#include "platform/com/ComError.h"

#include "platform/base/strings/WinFormat.h"
#include "platform/com/SystemMessages.h"

namespace {

// Result codes that carry a dispatch error code.
constexpr DWORD kDispatchFirst = 0x80040200;
constexpr DWORD kDispatchLast = 0x8004FFFF;

// Tries the system text first, then the dispatch number, then the bare code: without a system
// text, 0x80040205 reads as dispatch error 5.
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

_com_error::_com_error(HRESULT hr, IErrorInfo* info, bool addRef) : m_hresult(hr), m_info(info) {
    if (m_info != nullptr && addRef) m_info->AddRef();
}

_com_error::_com_error(const _com_error& other)
    : m_hresult(other.m_hresult), m_info(other.m_info), m_message(other.m_message) {
    if (m_info != nullptr) m_info->AddRef();
}

_com_error& _com_error::operator=(const _com_error& other) {
    if (this != &other) {
        // The new reference is taken before the old one is given back, as both exceptions may hold
        // the same object and the release could otherwise delete it.
        if (other.m_info != nullptr) other.m_info->AddRef();
        if (m_info != nullptr) m_info->Release();
        m_hresult = other.m_hresult;
        m_info = other.m_info;
        m_message = other.m_message;
    }
    return *this;
}

_com_error::~_com_error() {
    if (m_info != nullptr) m_info->Release();
}

IErrorInfo* _com_error::ErrorInfo() const {
    if (m_info != nullptr) m_info->AddRef();
    return m_info;
}

namespace {

CString ReadText(IErrorInfo* info, HRESULT (IErrorInfo::*read)(BSTR*)) {
    if (info == nullptr) return CString();
    BSTR text = nullptr;
    if (FAILED((info->*read)(&text))) return CString();
    // The length comes from the string's prefix, so embedded NULs do not cut the text short.
    CString result(text, static_cast<int>(SysStringLen(text)));
    SysFreeString(text);
    return result;
}

}  // namespace

CString _com_error::Description() const { return ReadText(m_info, &IErrorInfo::GetDescription); }

CString _com_error::Source() const { return ReadText(m_info, &IErrorInfo::GetSource); }

::GUID _com_error::GUID() const {
    ::GUID guid{};
    if (m_info != nullptr) m_info->GetGUID(&guid);
    return guid;
}

HRESULT _com_error::Error() const { return m_hresult; }

WORD _com_error::WCode() const { return HRESULTToWCode(m_hresult); }

const TCHAR* _com_error::ErrorMessage() const {
    if (m_message.empty()) m_message = BuildMessage(m_hresult, WCode());
    return m_message.c_str();
}

HRESULT _com_error::WCodeToHRESULT(WORD wCode) {
    // The range holds 0xFDFF codes above its first, so a larger number is clamped: 0xFFFF becomes
    // 0x8004FFFF instead of running past the range.
    constexpr WORD kLastCode = static_cast<WORD>(kDispatchLast - kDispatchFirst);
    return MakeHResult(kDispatchFirst + (wCode < kLastCode ? wCode : kLastCode));
}

// Undoes WCodeToHRESULT inside the range: 0x80040205 gives 5. The first code, 0x80040200, gives 0,
// the same answer as a code outside the range.
WORD _com_error::HRESULTToWCode(HRESULT hr) {
    const auto code = static_cast<DWORD>(hr);
    return code >= kDispatchFirst && code <= kDispatchLast
               ? static_cast<WORD>(code - kDispatchFirst)
               : 0;
}

void _com_issue_error(HRESULT hr) { throw _com_error(hr); }

void _com_issue_errorex(HRESULT hr, IUnknown* object, REFIID iid) {
    IErrorInfo* info = nullptr;
    ISupportErrorInfo* support = nullptr;
    if (object != nullptr && SUCCEEDED(object->QueryInterface(
                                 IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)))) {
        // GetErrorInfo empties the thread's slot, so it is asked only when the object vouches for
        // this interface; otherwise the slot keeps its content.
        if (support->InterfaceSupportsErrorInfo(iid) == S_OK && GetErrorInfo(0, &info) != S_OK)
            info = nullptr;
        support->Release();
    }
    // The reference received from GetErrorInfo passes to the exception, so nothing is released
    // here.
    throw _com_error(hr, info);
}
