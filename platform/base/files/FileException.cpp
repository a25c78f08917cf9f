/*
 * Sorts file errors into MFC causes, throws them as CFileException and puts them into words. An
 * errno is first translated to a Win32 code, which the table below maps to a cause; the exception
 * then carries cause, code and file name together. GetErrorMessage later uses the cause as an
 * index into the texts, so the order of those texts must follow the enum in the header.
 */
#include "platform/base/files/FileException.h"

#include <iterator>

#include "platform/base/system/LastError.h"

namespace {

// By cause; every text but the first names the file.
constexpr const wchar_t* kCauseTexts[] = {
    L"No error occurred.",
    L"An unknown error occurred while accessing %s.",
    L"%s was not found.",
    L"%s contains an incorrect path.",
    L"Could not open %s because there are too many open files.",
    L"Access to %s was denied.",
    L"An incorrect file handle was associated with %s.",
    L"Could not remove %s because it is the current directory.",
    L"Could not create %s because the directory is full.",
    L"Seek failed on %s.",
    L"Encountered a hardware I/O error while accessing %s.",
    L"Encountered a sharing violation while accessing %s.",
    L"Encountered a locking violation while accessing %s.",
    L"Disk full while accessing %s.",
    L"Attempted to access %s past its end.",
};

// Pairs one Win32 code with the cause it is reported as.
struct OsErrorCause {
    DWORD osError;
    int cause;
};

// Several codes may share a cause, but a code should appear once, as the search stops at the first
// match. A file that already exists is reported as accessDenied, the enum having no cause of its
// own for it. Codes not listed become genericException.
constexpr OsErrorCause kOsErrorCauses[] = {
    {ERROR_SUCCESS, CFileException::none},
    {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
    {ERROR_PATH_NOT_FOUND, CFileException::badPath},
    {ERROR_INVALID_DRIVE, CFileException::badPath},
    {ERROR_INVALID_NAME, CFileException::badPath},
    {ERROR_BAD_PATHNAME, CFileException::badPath},
    {ERROR_FILENAME_EXCED_RANGE, CFileException::badPath},
    {ERROR_DIRECTORY, CFileException::badPath},
    {ERROR_CANT_RESOLVE_FILENAME, CFileException::badPath},
    {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
    {ERROR_SHARING_BUFFER_EXCEEDED, CFileException::tooManyOpenFiles},
    {ERROR_ACCESS_DENIED, CFileException::accessDenied},
    {ERROR_WRITE_PROTECT, CFileException::accessDenied},
    {ERROR_FILE_EXISTS, CFileException::accessDenied},
    {ERROR_ALREADY_EXISTS, CFileException::accessDenied},
    {ERROR_INVALID_HANDLE, CFileException::invalidFile},
    {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
    {ERROR_CANNOT_MAKE, CFileException::directoryFull},
    {ERROR_NO_MORE_FILES, CFileException::directoryFull},
    {ERROR_SEEK, CFileException::badSeek},
    {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
    {ERROR_CRC, CFileException::hardIO},
    {ERROR_WRITE_FAULT, CFileException::hardIO},
    {ERROR_READ_FAULT, CFileException::hardIO},
    {ERROR_GEN_FAILURE, CFileException::hardIO},
    {ERROR_IO_DEVICE, CFileException::hardIO},
    {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
    {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
    {ERROR_DISK_FULL, CFileException::diskFull},
    {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
    {ERROR_FILE_TOO_LARGE, CFileException::diskFull},
    {ERROR_HANDLE_EOF, CFileException::endOfFile},
};

}  // namespace

// Defines the run-time class information that DECLARE_DYNAMIC declares in the class, with
// CException as its base.
IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG osError, const wchar_t* fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

// Picks the text by cause and puts the file name in. Cause fileNotFound with the name a.txt gives
// "a.txt was not found."
BOOL CFileException::GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* helpContext) const {
    if (helpContext != nullptr) *helpContext = 0;
    // m_cause is a public int that can hold any value, so it is checked before it is used as an
    // index. The 15 texts cover 0 to 14; a cause of 20 or -1 gets the text of genericException.
    const bool known = m_cause >= none && m_cause < static_cast<int>(std::size(kCauseTexts));
    const wchar_t* text = kCauseTexts[known ? m_cause : genericException];
    // This text has no %s, so it is copied without formatting.
    if (m_cause == none) return CopyMessage(text, buffer, maxLength);
    CString message;
    // An exception thrown without a file name still gives a whole sentence: "Access to an unnamed
    // file was denied."
    message.Format(text, m_strFileName.IsEmpty() ? L"an unnamed file" : m_strFileName.GetString());
    return CopyMessage(message, buffer, maxLength);
}

// Compares as LONG, the signed type in which exceptions hold the code. The constructor's default
// of -1 matches no entry and gives genericException. Both ERROR_SEEK and ERROR_NEGATIVE_SEEK give
// badSeek.
int CFileException::OsErrorToException(LONG osError) {
    for (const auto& entry : kOsErrorCauses) {
        if (static_cast<LONG>(entry.osError) == osError) return entry.cause;
    }
    return genericException;
}

// Goes through the Win32 code instead of a second table, so an errno and its translated code
// always give the same cause.
int CFileException::ErrnoToException(int error) {
    return OsErrorToException(static_cast<LONG>(platform::Win32ErrorFromErrno(error)));
}

// Returns normally when the code is 0, so callers may pass a result on without testing it, but
// must not count on this call ending their function.
void CFileException::ThrowOsError(LONG osError, const wchar_t* fileName) {
    if (osError != 0) AfxThrowFileException(OsErrorToException(osError), osError, fileName);
}

// The exception carries the Win32 code, as every other file error does.
void CFileException::ThrowErrno(int error, const wchar_t* fileName) {
    ThrowOsError(static_cast<LONG>(platform::Win32ErrorFromErrno(error)), fileName);
}

// Throws a pointer to a heap object, as MFC does. A handler must therefore catch CFileException*
// or a pointer to a base class; one that catches by reference would not match.
void AfxThrowFileException(int cause, LONG osError, const wchar_t* fileName) {
    throw new CFileException(cause, osError, fileName);
}
