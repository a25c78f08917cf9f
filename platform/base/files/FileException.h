#pragma once
// The MFC file exception: a cause code, the operating system's error code and
// the file's name.

#include "platform/base/strings/CString.h"
#include "platform/base/system/Exception.h"

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)

public:
    enum {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };

    explicit CFileException(int cause = none, LONG osError = -1, const wchar_t* fileName = nullptr);

    // The English text of the cause with the file's name.
    BOOL GetErrorMessage(wchar_t* buffer, UINT maxLength,
                         UINT* helpContext = nullptr) const override;

    // The cause for a Win32 error code, and for a C library errno.
    static int OsErrorToException(LONG osError);
    static int ErrnoToException(int error);
    // Throw a new CFileException for the error; an error of 0 throws nothing.
    static void ThrowOsError(LONG osError, const wchar_t* fileName = nullptr);
    static void ThrowErrno(int error, const wchar_t* fileName = nullptr);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1,
                                        const wchar_t* fileName = nullptr);
