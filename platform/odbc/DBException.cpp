/*
 * Gives the stored driver text as the message and sets a requested help context to 0.
 */
#include "platform/odbc/DBException.h"

IMPLEMENT_DYNAMIC(CDBException, CException)

BOOL CDBException::GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* helpContext) const {
    if (helpContext != nullptr) *helpContext = 0;
    return CopyMessage(m_strError.GetString(), buffer, maxLength);
}
