#pragma once
// The MFC file: an unbuffered binary file over a Win32 handle. Failures throw
// CFileException* except Open, which answers FALSE and fills the report it is
// given. The file is closed when the object goes.

#include "platform/base/files/FileApi.h"
#include "platform/base/files/FileException.h"
#include "platform/base/strings/CString.h"

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
        osNoBuffer = 0x10000,
        osWriteThrough = 0x20000,
        osRandomAccess = 0x40000,
        osSequentialScan = 0x80000,
    };
    enum SeekPosition : UINT { begin = 0x0, current = 0x1, end = 0x2 };

    static inline const HANDLE hFileNull = INVALID_HANDLE_VALUE;

    CFile();
    // Wraps an open handle; the caller keeps closing it.
    explicit CFile(HANDLE file);
    // Opens the file or throws CFileException*.
    CFile(const wchar_t* fileName, UINT openFlags);
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    operator HANDLE() const { return m_hFile; }

    virtual BOOL Open(const wchar_t* fileName, UINT openFlags, CFileException* error = nullptr);
    // The number of bytes read: less than `count` only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    // Also moves the position to the new end.
    virtual void SetLength(ULONGLONG length);
    virtual void Flush();
    virtual void Close();
    // Closes without throwing.
    virtual void Abort();

    // The full path of the open file, as it was given when absolute.
    virtual CString GetFilePath() const { return m_strFileName; }
    // The part of the path after its last separator.
    virtual CString GetFileName() const;
    virtual void SetFilePath(const wchar_t* path) { m_strFileName = path; }

    static void Rename(const wchar_t* oldName, const wchar_t* newName);
    static void Remove(const wchar_t* fileName);

    HANDLE m_hFile;
    BOOL m_bCloseOnDelete;

protected:
    [[noreturn]] void ThrowLastError() const;

    CString m_strFileName;
};
