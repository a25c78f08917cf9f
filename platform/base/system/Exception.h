#pragma once
// The MFC exception base classes. Thrown by pointer, as MFC does; the catcher
// calls Delete().

#include <cstddef>

#include "platform/base/system/MessageBoxStyles.h"
#include "platform/base/system/RuntimeClass.h"
#include "platform/base/system/Types.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)

public:
    // Delete() deletes an exception made by new unless autoDelete is FALSE;
    // a local or static one (such as the error report an open fills) never.
    explicit CException(BOOL autoDelete = TRUE);
    // A copy knows for itself whether it was made by new.
    CException(const CException& other);
    CException& operator=(const CException& other);
    virtual ~CException() = default;

    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;

    // Copies the message into `buffer` (at most maxLength - 1 characters and a
    // terminator). FALSE, with an empty buffer, when the class has none.
    virtual BOOL GetErrorMessage(wchar_t* buffer, UINT maxLength,
                                 UINT* helpContext = nullptr) const;
    // Shows the message in a message box, or text `messageId` when there is none.
    virtual int ReportError(UINT type = MB_OK, UINT messageId = 0) const;
    void Delete();

protected:
    static BOOL CopyMessage(const wchar_t* text, wchar_t* buffer, UINT maxLength);

private:
    BOOL m_bAutoDelete;
    bool m_madeByNew;
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)

public:
    using CException::CException;
    BOOL GetErrorMessage(wchar_t* buffer, UINT maxLength,
                         UINT* helpContext = nullptr) const override;
};

// Throws a new CMemoryException, as MFC's allocation failure handler does.
[[noreturn]] void AfxThrowMemoryException();
