#pragma once
// The MFC exception base classes. Thrown by pointer, as MFC does; the catcher
// calls Delete().

#include "platform/base/MessageBox.h"
#include "platform/base/Types.h"

class CException {
public:
    // Heap-allocated exceptions are deleted by Delete(); static ones are not.
    explicit CException(BOOL autoDelete = TRUE) : m_bAutoDelete(autoDelete) {}
    virtual ~CException() = default;

    // Copies the message into `buffer` (at most maxLength - 1 characters and a
    // terminator). FALSE, with an empty buffer, when the class has none.
    virtual BOOL GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* helpContext = nullptr) const;
    // Shows the message in a message box, or text `messageId` when there is none.
    virtual int ReportError(UINT type = MB_OK, UINT messageId = 0) const;
    void Delete();

protected:
    static BOOL CopyMessage(const wchar_t* text, wchar_t* buffer, UINT maxLength);

private:
    BOOL m_bAutoDelete;
};

class CMemoryException : public CException {
public:
    using CException::CException;
    BOOL GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* helpContext = nullptr) const override;
};

// Throws a new CMemoryException, as MFC's allocation failure handler does.
[[noreturn]] void AfxThrowMemoryException();
