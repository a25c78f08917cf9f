/*
 * Adds line and text handling to CFile over a read-ahead buffer. Buffer fills m_readAhead in
 * blocks, TakeLine cuts a line's stored units from it, and Decode turns them into wide text for
 * both ReadString forms. The file handle thus stands Unread() bytes past the caller's position, so
 * Write, Seek and SetLength first move it back through DropReadAhead, while Read drains the buffer
 * before it turns to the file.
 */
#include "platform/base/files/StdioFile.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/base/strings/AnsiCodePage.h"
#include "platform/base/strings/Utf8.h"

namespace {

constexpr std::size_t kReadBlock = 4096;

std::string ToUtf16LittleEndian(std::wstring_view text) {
    std::string bytes;
    for (const char16_t unit : platform::WideToUtf16(text)) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// Bytes 10 04 give 0x0410. The unsigned casts keep a byte of 0x80 or more from spreading its sign
// over the other half; an odd last byte is dropped.
std::u16string FromUtf16LittleEndian(const std::string& bytes) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                       static_cast<unsigned char>(bytes[i + 1]) << 8);
    }
    return units;
}

}  // namespace

CStdioFile::CStdioFile(const wchar_t* fileName, UINT openFlags) {
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

BOOL CStdioFile::Open(const wchar_t* fileName, UINT openFlags, CFileException* error) {
    if (!CFile::Open(fileName, openFlags, error)) return FALSE;
    m_textMode = (openFlags & typeBinary) == 0;
    m_readAhead.clear();
    m_readPos = 0;
    return TRUE;
}

// May shift the unread bytes to the front and reset m_readPos, so callers index afresh afterwards.
// At the end of the file it gives false but keeps what was read.
bool CStdioFile::Buffer(std::size_t bytes) {
    if (Unread() >= bytes) return true;
    m_readAhead.erase(0, m_readPos);
    m_readPos = 0;
    while (m_readAhead.size() < bytes) {
        const std::size_t had = m_readAhead.size();
        m_readAhead.resize(had + kReadBlock);
        const UINT read = CFile::Read(m_readAhead.data() + had, kReadBlock);
        m_readAhead.resize(had + read);
        if (read == 0) return false;
    }
    return true;
}

void CStdioFile::DropReadAhead() {
    const std::size_t unread = Unread();
    m_readAhead.clear();
    m_readPos = 0;
    // After a block of 4096 bytes with 10 consumed, the handle goes back 4086, to offset 10.
    if (unread > 0) CFile::Seek(-static_cast<LONGLONG>(unread), current);
}

std::string CStdioFile::TakeLine(std::size_t maxUnits) {
    const std::size_t unit = UnitSize();
    std::string line;
    for (std::size_t units = 0; units < maxUnits && Buffer(unit); ++units) {
        // Only a CR directly before LF is skipped; a lone CR, even as the file's last byte, stays
        // in the line. The pair counts as one unit, so a limit of 3 takes "ab\r\n" whole as
        // "ab\n".
        if (m_textMode && m_readAhead[m_readPos] == '\r' && Buffer(2) &&
            m_readAhead[m_readPos + 1] == '\n')
            ++m_readPos;
        line.append(m_readAhead, m_readPos, unit);
        m_readPos += unit;
        // In binary mode the unit must be the bytes 0A 00; a 0A that is half of another character
        // ends no line.
        const bool lineEnd =
            line.back() == (m_textMode ? '\n' : '\0') && line[line.size() - unit] == '\n';
        if (lineEnd) break;
    }
    return line;
}

std::wstring CStdioFile::Decode(const std::string& bytes) const {
    return m_textMode ? platform::AnsiToWide(bytes)
                      : platform::Utf16ToWide(FromUtf16LittleEndian(bytes));
}

BOOL CStdioFile::ReadString(CString& line) {
    std::wstring text = Decode(TakeLine(std::numeric_limits<std::size_t>::max()));
    // Tested while the "\n" is still there: a blank line holds it and gives TRUE, so empty text
    // means the end of the file.
    if (text.empty()) {
        line.Empty();
        return FALSE;
    }
    if (text.back() == L'\n') text.pop_back();
    line = CString(std::move(text));
    return TRUE;
}

wchar_t* CStdioFile::ReadString(wchar_t* buffer, UINT maxLength) {
    if (buffer == nullptr || maxLength == 0) return nullptr;
    const std::wstring text = Decode(TakeLine(maxLength - 1));
    std::wmemcpy(buffer, text.data(), text.size());
    buffer[text.size()] = 0;
    return text.empty() ? nullptr : buffer;
}

void CStdioFile::WriteString(const wchar_t* text) {
    if (text == nullptr) {
        AfxThrowFileException(CFileException::genericException,
                              static_cast<LONG>(ERROR_INVALID_PARAMETER), m_strFileName);
    }
    std::string bytes;
    if (m_textMode) {
        std::wstring lines;
        for (const wchar_t* ch = text; *ch != 0; ++ch) {
            if (*ch == L'\n') lines += L'\r';
            lines += *ch;
        }
        bytes = platform::WideToAnsi(lines);
    } else {
        bytes = ToUtf16LittleEndian(text);
    }
    for (std::size_t done = 0; done < bytes.size();) {
        // Write counts in UINT, so longer text goes out in pieces of at most 1 GiB.
        const UINT chunk = static_cast<UINT>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        Write(bytes.data() + done, chunk);
        done += chunk;
    }
}

UINT CStdioFile::Read(void* buffer, UINT count) {
    const std::size_t buffered = std::min<std::size_t>(Unread(), count);
    std::memcpy(buffer, m_readAhead.data() + m_readPos, buffered);
    m_readPos += buffered;
    if (buffered == count) return count;
    // The buffer is used up here, so the handle stands exactly where the caller is.
    return static_cast<UINT>(buffered) +
           CFile::Read(static_cast<char*>(buffer) + buffered, count - static_cast<UINT>(buffered));
}

void CStdioFile::Write(const void* buffer, UINT count) {
    DropReadAhead();
    CFile::Write(buffer, count);
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from) {
    DropReadAhead();
    return CFile::Seek(offset, from);
}

ULONGLONG CStdioFile::GetPosition() const { return CFile::GetPosition() - Unread(); }

void CStdioFile::SetLength(ULONGLONG length) {
    DropReadAhead();
    CFile::SetLength(length);
}

void CStdioFile::Close() {
    // Dropped without seeking back, as the handle is going away; stale bytes must not outlive it.
    m_readAhead.clear();
    m_readPos = 0;
    CFile::Close();
}

void CStdioFile::Abort() {
    m_readAhead.clear();
    m_readPos = 0;
    CFile::Abort();
}
