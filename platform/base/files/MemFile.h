#pragma once
// The MFC in-memory file: a byte buffer with a position, growing in steps of its
// growth size. A file with growth size 0 keeps the buffer it was given; writing past
// its end throws CMemoryException*, as MFC does.

#include <vector>

#include "platform/base/files/File.h"

class CMemFile : public CFile {
public:
    explicit CMemFile(UINT growBytes = 1024);
    // Takes the bytes as the file's buffer; its length is their count.
    CMemFile(std::vector<BYTE> bytes, UINT growBytes);
    ~CMemFile() override;

    // Replaces the buffer by the bytes, at position 0.
    void Attach(std::vector<BYTE> bytes, UINT growBytes = 0);
    // Hands the buffer out (cut to the file's length) and leaves the file empty.
    std::vector<BYTE> Detach();

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return m_position; }
    ULONGLONG GetLength() const override { return m_length; }
    void SetLength(ULONGLONG length) override;
    void Flush() override {}
    void Close() override;
    void Abort() override { Close(); }

    const BYTE* data() const { return m_buffer.data(); }

private:
    // Room for `length` bytes, or CMemoryException* when the buffer may not grow.
    void reserve(ULONGLONG length);

    std::vector<BYTE> m_buffer;
    UINT m_growBytes;
    ULONGLONG m_length = 0;
    ULONGLONG m_position = 0;
};
