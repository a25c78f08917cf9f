#pragma once
// The exception of the component-object interface: a failed result code, with the error
// information the failing object offered, if any.

#include <string>

#include "platform/base/strings/CString.h"
#include "platform/base/system/HResult.h"
#include "platform/base/system/Types.h"
#include "platform/com/Unknown.h"

class _com_error {
public:
    // Holds `info`, taking over the caller's reference unless `addRef`.
    explicit _com_error(HRESULT hr, IErrorInfo* info = nullptr, bool addRef = false);
    _com_error(const _com_error& other);
    _com_error& operator=(const _com_error& other);
    virtual ~_com_error();

    HRESULT Error() const;
    // The dispatch error code of a result in the dispatch range, else 0.
    WORD WCode() const;
    // The system's text for the code without its line break; failing that the
    // dispatch code or the code itself. Stays valid while the object lives.
    const TCHAR* ErrorMessage() const;

    // The error information with a new reference for the caller, or null.
    IErrorInfo* ErrorInfo() const;
    // From the error information; empty (the null GUID) without it.
    CString Description() const;
    CString Source() const;
    ::GUID GUID() const;

    static HRESULT WCodeToHRESULT(WORD wCode);
    static WORD HRESULTToWCode(HRESULT hr);

private:
    HRESULT m_hresult;
    IErrorInfo* m_info;
    mutable std::wstring m_message;  // built on first request
};

[[noreturn]] void _com_issue_error(HRESULT hr);
// Raises `hr` with the thread's error information when `object` says it sets such
// information for the interface `iid`.
[[noreturn]] void _com_issue_errorex(HRESULT hr, IUnknown* object, REFIID iid);
