#pragma once
// The exception of the component-object interface: a failed result code.

#include <string>

#include "platform/base/Types.h"
#include "platform/base/HResult.h"

class _com_error {
public:
    explicit _com_error(HRESULT hr);
    _com_error(const _com_error& other);
    _com_error& operator=(const _com_error& other);
    virtual ~_com_error();

    HRESULT Error() const;
    // The dispatch error code of a result in the dispatch range, else 0.
    WORD WCode() const;
    // The system's text for the code without its line break; failing that the
    // dispatch code or the code itself. Stays valid while the object lives.
    const TCHAR* ErrorMessage() const;

    static HRESULT WCodeToHRESULT(WORD wCode);
    static WORD HRESULTToWCode(HRESULT hr);

private:
    HRESULT m_hresult;
    mutable std::wstring m_message;  // built on first request
};

[[noreturn]] void _com_issue_error(HRESULT hr);
