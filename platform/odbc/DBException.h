#pragma once
// The error a data source raises: the driver's own text, its state and native code.

#include <utility>

#include "platform/base/strings/CString.h"
#include "platform/base/system/Exception.h"
#include "platform/odbc/OdbcCalls.h"

class CDBException : public CException {
    DECLARE_DYNAMIC(CDBException)

public:
    CDBException(short retCode, CString error, CString stateNativeOrigin)
        : m_nRetCode(retCode),
          m_strError(std::move(error)),
          m_strStateNativeOrigin(std::move(stateNativeOrigin)) {}

    BOOL GetErrorMessage(wchar_t* buffer, UINT maxLength,
                         UINT* helpContext = nullptr) const override;

    short m_nRetCode;
    CString m_strError;              // every diagnostic record's text, one a line
    CString m_strStateNativeOrigin;  // "State:08001,Native:0,Origin:[...]" of the first record
};

namespace platform::odbc {

// Runs `call`, turning a driver failure into the CDBException MFC code catches.
template <typename Call>
decltype(auto) Guarded(Call call) {
    try {
        return call();
    } catch (const Failure& failure) {
        throw new CDBException(failure.code, CString(failure.what()),
                               CString(failure.state.c_str()));
    }
}

}  // namespace platform::odbc
