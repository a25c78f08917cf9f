#pragma once
// The MFC text file. In text mode (the default) lines are stored in the ANSI
// code page, Windows-1251, and every "\n" is CR LF on disk; with typeBinary
// characters are stored as UTF-16 little-endian units, unchanged. Reading is
// buffered; Read, Write and Seek see the position the caller expects.

#include <string>

#include "platform/base/files/File.h"

class CStdioFile : public CFile {
public:
    CStdioFile() = default;
    // Opens the file or throws CFileException*.
    CStdioFile(const wchar_t* fileName, UINT openFlags);

    BOOL Open(const wchar_t* fileName, UINT openFlags, CFileException* error = nullptr) override;

    virtual void WriteString(const wchar_t* text);
    // The next line without its line end; FALSE at the end of the file.
    virtual BOOL ReadString(CString& line);
    // At most maxLength - 1 characters of the next line, its "\n" kept;
    // nullptr at the end of the file.
    virtual wchar_t* ReadString(wchar_t* buffer, UINT maxLength);

    // Bytes as they are stored, without translation.
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    void SetLength(ULONGLONG length) override;
    void Close() override;
    void Abort() override;

private:
    std::size_t UnitSize() const { return m_textMode ? 1 : 2; }
    std::size_t Unread() const { return m_readAhead.size() - m_readPos; }
    // True when at least `bytes` unread bytes are buffered.
    bool Buffer(std::size_t bytes);
    // Moves the handle back to where the caller is and empties the buffer.
    void DropReadAhead();
    // The stored units of the next line, up to `maxUnits` of them, its "\n"
    // included; CR LF comes back as LF in text mode.
    std::string TakeLine(std::size_t maxUnits);
    std::wstring Decode(const std::string& bytes) const;

    bool m_textMode = true;
    std::string m_readAhead;
    std::size_t m_readPos = 0;
};
