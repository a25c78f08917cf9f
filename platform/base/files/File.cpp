#include "platform/base/files/File.h"

#include <filesystem>
#include <system_error>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/PathParts.h"
#include "platform/base/strings/Utf8.h"

namespace {

struct OpenArguments {
    DWORD access = 0;
    DWORD share = 0;
    DWORD disposition = 0;
};

bool Translate(UINT flags, OpenArguments& arguments) {
    switch (flags & 0x3) {
        case CFile::modeRead:
            arguments.access = GENERIC_READ;
            break;
        case CFile::modeWrite:
            arguments.access = GENERIC_WRITE;
            break;
        case CFile::modeReadWrite:
            arguments.access = GENERIC_READ | GENERIC_WRITE;
            break;
        default:
            return false;
    }
    switch (flags & 0x70) {
        case CFile::shareCompat:
        case CFile::shareExclusive:
            arguments.share = 0;
            break;
        case CFile::shareDenyWrite:
            arguments.share = FILE_SHARE_READ;
            break;
        case CFile::shareDenyRead:
            arguments.share = FILE_SHARE_WRITE;
            break;
        case CFile::shareDenyNone:
            arguments.share = FILE_SHARE_READ | FILE_SHARE_WRITE;
            break;
        default:
            return false;
    }
    if ((flags & CFile::modeCreate) == 0) {
        arguments.disposition = OPEN_EXISTING;
    } else {
        arguments.disposition = (flags & CFile::modeNoTruncate) != 0 ? OPEN_ALWAYS : CREATE_ALWAYS;
    }
    return true;
}

CString FullPath(const wchar_t* fileName) {
    if (platform::IsAbsolutePath(fileName)) return fileName;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) return fileName;
    return CString(platform::Utf8ToWide(folder.string())) + L"/" + fileName;
}

void Report(CFileException* error, DWORD osError, const wchar_t* fileName) {
    if (error == nullptr) return;
    error->m_lOsError = static_cast<LONG>(osError);
    error->m_cause = CFileException::OsErrorToException(error->m_lOsError);
    error->m_strFileName = fileName;
}

}  // namespace

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

CFile::CFile(HANDLE file) : m_hFile(file), m_bCloseOnDelete(FALSE) {}

CFile::CFile(const wchar_t* fileName, UINT openFlags) : CFile() {
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile() {
    if (m_hFile != hFileNull && m_bCloseOnDelete) Abort();
}

BOOL CFile::Open(const wchar_t* fileName, UINT openFlags, CFileException* error) {
    OpenArguments arguments;
    // One object holds one file: an open file is not silently replaced.
    const bool valid =
        m_hFile == hFileNull && fileName != nullptr && Translate(openFlags, arguments);
    if (!valid) {
        SetLastError(ERROR_INVALID_PARAMETER);
        Report(error, ERROR_INVALID_PARAMETER, fileName);
        return FALSE;
    }
    const HANDLE file = ::CreateFileW(fileName, arguments.access, arguments.share, nullptr,
                                      arguments.disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        Report(error, GetLastError(), fileName);
        return FALSE;
    }
    m_hFile = file;
    m_bCloseOnDelete = TRUE;
    m_strFileName = FullPath(fileName);
    return TRUE;
}

void CFile::ThrowLastError() const {
    const LONG osError = static_cast<LONG>(GetLastError());
    AfxThrowFileException(CFileException::OsErrorToException(osError), osError, m_strFileName);
}

UINT CFile::Read(void* buffer, UINT count) {
    if (count == 0) return 0;
    DWORD read = 0;
    if (!::ReadFile(m_hFile, buffer, count, &read, nullptr)) ThrowLastError();
    return read;
}

void CFile::Write(const void* buffer, UINT count) {
    if (count == 0) return;
    DWORD written = 0;
    if (!::WriteFile(m_hFile, buffer, count, &written, nullptr)) ThrowLastError();
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    LARGE_INTEGER distance{};
    distance.QuadPart = offset;
    LARGE_INTEGER position{};
    if (!::SetFilePointerEx(m_hFile, distance, &position, from)) ThrowLastError();
    return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetPosition() const {
    LARGE_INTEGER position{};
    if (!::SetFilePointerEx(m_hFile, LARGE_INTEGER{}, &position, FILE_CURRENT)) ThrowLastError();
    return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetLength() const {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(m_hFile, &size)) ThrowLastError();
    return static_cast<ULONGLONG>(size.QuadPart);
}

void CFile::SetLength(ULONGLONG length) {
    CFile::Seek(static_cast<LONGLONG>(length), begin);
    if (!::SetEndOfFile(m_hFile)) ThrowLastError();
}

void CFile::Flush() {
    if (m_hFile == hFileNull) return;
    if (!::FlushFileBuffers(m_hFile)) ThrowLastError();
}

void CFile::Close() {
    const CString name = m_strFileName;
    bool failed = false;
    if (m_hFile != hFileNull) failed = !::CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
    if (failed) {
        const LONG osError = static_cast<LONG>(GetLastError());
        AfxThrowFileException(CFileException::OsErrorToException(osError), osError, name);
    }
}

void CFile::Abort() {
    if (m_hFile != hFileNull) ::CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

CString CFile::GetFileName() const {
    return CString(platform::SplitPath(m_strFileName.str()).name);
}

void CFile::Rename(const wchar_t* oldName, const wchar_t* newName) {
    if (!::MoveFileW(oldName, newName)) CFileException::ThrowOsError(GetLastError(), oldName);
}

void CFile::Remove(const wchar_t* fileName) {
    if (!::DeleteFileW(fileName)) CFileException::ThrowOsError(GetLastError(), fileName);
}
