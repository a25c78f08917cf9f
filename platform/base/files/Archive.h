#pragma once
// The MFC archive: a buffered binary reader or writer over a CFile, in MFC's little-endian
// layout. A `long` is the Windows LONG, four bytes; strings use MFC's length-prefixed form
// with UTF-16 characters. Reading past the end throws CArchiveException* (endOfFile).

#include <vector>

#include "platform/base/files/File.h"
#include "platform/base/strings/CString.h"
#include "platform/base/system/Exception.h"

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)

public:
    enum {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
    };

    explicit CArchiveException(int cause = none, const wchar_t* fileName = nullptr);
    BOOL GetErrorMessage(wchar_t* buffer, UINT maxLength,
                         UINT* helpContext = nullptr) const override;

    int m_cause;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowArchiveException(int cause, const wchar_t* fileName = nullptr);

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    // The archive works on `file`, which the caller keeps.
    CArchive(CFile* file, UINT mode, int bufferSize = 4096);
    // Flushes a writer (unless bNoFlushOnDelete) and lets the file go.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_mode & load) != 0; }
    BOOL IsStoring() const { return !IsLoading(); }
    CFile* GetFile() const { return m_file; }

    // The number of bytes read: less than `count` only at the end; never throws for that.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    // A writer hands its buffered bytes to the file; a reader puts the file back at the
    // first byte it has not handed out.
    void Flush();
    // Flushes and lets the file go.
    void Close();
    // Lets the file go without flushing.
    void Abort();

    CArchive& operator<<(unsigned char value) { return put(value); }
    CArchive& operator<<(char value) { return put(value); }
    CArchive& operator<<(unsigned short value) { return put(value); }
    CArchive& operator<<(short value) { return put(value); }
    CArchive& operator<<(int value) { return put(value); }
    CArchive& operator<<(unsigned int value) { return put(value); }
    CArchive& operator<<(long value) { return put(static_cast<LONG>(value)); }
    CArchive& operator<<(unsigned long value) { return put(static_cast<DWORD>(value)); }
    CArchive& operator<<(long long value) { return put(value); }
    CArchive& operator<<(unsigned long long value) { return put(value); }
    CArchive& operator<<(float value) { return put(value); }
    CArchive& operator<<(double value) { return put(value); }
    CArchive& operator<<(const CString& text);

    CArchive& operator>>(unsigned char& value) { return get(value); }
    CArchive& operator>>(char& value) { return get(value); }
    CArchive& operator>>(unsigned short& value) { return get(value); }
    CArchive& operator>>(short& value) { return get(value); }
    CArchive& operator>>(int& value) { return get(value); }
    CArchive& operator>>(unsigned int& value) { return get(value); }
    CArchive& operator>>(long& value);
    CArchive& operator>>(unsigned long& value);
    CArchive& operator>>(long long& value) { return get(value); }
    CArchive& operator>>(unsigned long long& value) { return get(value); }
    CArchive& operator>>(float& value) { return get(value); }
    CArchive& operator>>(double& value) { return get(value); }
    // Takes the UTF-16 form and the older 8-bit form (Windows-1251 characters).
    CArchive& operator>>(CString& text);

private:
    template <class T>
    CArchive& put(T value) {
        Write(&value, sizeof value);
        return *this;
    }
    template <class T>
    CArchive& get(T& value) {
        readExactly(&value, sizeof value);
        return *this;
    }
    void readExactly(void* buffer, UINT count);
    void fillBuffer();
    void writeBuffer();
    void requireLoading() const;
    void requireStoring() const;

    CFile* m_file;
    UINT m_mode;
    std::vector<BYTE> m_buffer;
    // Loading: the bytes m_next..m_end of the buffer are not handed out yet.
    // Storing: m_end bytes wait in the buffer.
    size_t m_next = 0;
    size_t m_end = 0;
};
