/*
 * Moves values and strings between memory and a CFile through one buffer. The typed operators end
 * in Write or readExactly, which work on the buffer and call writeBuffer or fillBuffer when it is
 * full or used up. Both directions share m_next and m_end, so an archive either loads or stores,
 * and Read or Write in the wrong direction throws. Stored bytes may wait in memory until Flush,
 * Close or the destructor hands them over.
 */
#include "platform/base/files/Archive.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/base/strings/AnsiCodePage.h"
#include "platform/base/strings/Utf8.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {

constexpr BYTE kByteEscape = 0xFF;
constexpr WORD kWideMarker = 0xFFFE;
constexpr WORD kWordEscape = 0xFFFF;
// A string's characters are read in pieces, so that a damaged length cannot ask for more
// memory than the data holds.
constexpr UINT kStringPiece = 65536;

// The cause is the index, so the order must follow the enum in CArchiveException; a value outside
// the table gets the general text.
const wchar_t* CauseText(int cause) {
    static const wchar_t* const kTexts[] = {
        L"An unexpected archive error occurred.",
        L"An unexpected archive error occurred.",
        L"Tried to write to an archive opened for loading.",
        L"Reached end of file while reading an object.",
        L"Tried to read from an archive opened for storing.",
        L"Invalid file format.",
        L"Tried to read an object into an object of the wrong type.",
        L"Tried to read an object with a different version of the class.",
    };
    return cause >= 0 && cause < static_cast<int>(std::size(kTexts)) ? kTexts[cause] : kTexts[0];
}

}  // namespace

CArchiveException::CArchiveException(int cause, const wchar_t* fileName)
    : m_cause(cause), m_strFileName(fileName) {}

BOOL CArchiveException::GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* helpContext) const {
    if (helpContext != nullptr) *helpContext = 0;
    return CopyMessage(CauseText(m_cause), buffer, maxLength);
}

void AfxThrowArchiveException(int cause, const wchar_t* fileName) {
    throw new CArchiveException(cause, fileName);
}

// A zero or negative size is raised to 16 bytes, because Write could never advance with an empty
// buffer.
CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : m_file(file), m_mode(mode), m_buffer(static_cast<size_t>(std::max(bufferSize, 16))) {}

CArchive::~CArchive() {
    if (m_file != nullptr && (m_mode & bNoFlushOnDelete) == 0 && IsStoring()) writeBuffer();
    m_file = nullptr;
}

void CArchive::requireLoading() const {
    if (!IsLoading()) AfxThrowArchiveException(CArchiveException::writeOnly);
}

void CArchive::requireStoring() const {
    if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly);
}

void CArchive::fillBuffer() {
    m_next = 0;
    m_end = m_file->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
}

void CArchive::writeBuffer() {
    if (m_end == 0) return;
    const auto count = static_cast<UINT>(m_end);
    // Reset before the write, so that if it throws the same bytes are not written again later.
    m_end = 0;
    m_file->Write(m_buffer.data(), count);
}

UINT CArchive::Read(void* buffer, UINT count) {
    requireLoading();
    auto* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        if (m_next == m_end) {
            fillBuffer();
            if (m_end == 0) break;
        }
        const size_t taken = std::min<size_t>(count - done, m_end - m_next);
        std::memcpy(out + done, m_buffer.data() + m_next, taken);
        m_next += taken;
        done += static_cast<UINT>(taken);
    }
    return done;
}

void CArchive::readExactly(void* buffer, UINT count) {
    if (Read(buffer, count) != count) AfxThrowArchiveException(CArchiveException::endOfFile);
}

// The buffer is emptied only when more must go into a full one. With 10 of 16 bytes used, a Write
// of 20 copies 6, writes out 16 and leaves 14 waiting.
void CArchive::Write(const void* buffer, UINT count) {
    requireStoring();
    const auto* in = static_cast<const BYTE*>(buffer);
    while (count > 0) {
        if (m_end == m_buffer.size()) writeBuffer();
        const size_t taken = std::min<size_t>(count, m_buffer.size() - m_end);
        std::memcpy(m_buffer.data() + m_end, in, taken);
        m_end += taken;
        in += taken;
        count -= static_cast<UINT>(taken);
    }
}

void CArchive::Flush() {
    if (m_file == nullptr) return;
    if (IsStoring()) {
        writeBuffer();
        m_file->Flush();
        return;
    }
    // The file is ahead of the reader by the unread bytes: with 4096 buffered and 100 handed out,
    // it moves back 3996. The cast comes before the minus because size_t would wrap.
    if (m_end > m_next) m_file->Seek(-static_cast<LONGLONG>(m_end - m_next), CFile::current);
    m_next = m_end = 0;
}

void CArchive::Close() {
    Flush();
    m_file = nullptr;
}

void CArchive::Abort() {
    m_next = m_end = 0;
    m_file = nullptr;
}

// long may be eight bytes here, so four are read as LONG and then widened with their sign.
CArchive& CArchive::operator>>(long& value) {
    LONG stored = 0;
    get(stored);
    value = stored;
    return *this;
}

CArchive& CArchive::operator>>(unsigned long& value) {
    DWORD stored = 0;
    get(stored);
    value = stored;
    return *this;
}

// Writes the marker FF FE FF, the length in UTF-16 units, then the units: "AB" becomes FF FE FF 02
// 41 00 42 00. Lengths from 255 take FF and a WORD, so 300 is FF 2C 01; from 0xFFFE on they take
// FF FF FF and a DWORD, because the two highest WORD values are reserved.
CArchive& CArchive::operator<<(const CString& text) {
    const std::u16string units = platform::WideToUtf16(text.str());
    const size_t length = units.size();
    *this << kByteEscape << kWideMarker;
    if (length < kByteEscape) {
        *this << static_cast<BYTE>(length);
    } else if (length < kWideMarker) {
        *this << kByteEscape << static_cast<WORD>(length);
    } else {
        *this << kByteEscape << kWordEscape << static_cast<DWORD>(length);
    }
    for (char16_t unit : units) *this << static_cast<WORD>(unit);
    return *this;
}

// The length may follow the wide marker, so the first loop runs at most twice. Without the marker,
// 03 61 62 63 is the 8-bit string "abc". `text` is assigned last, so a read that throws leaves it
// unchanged.
CArchive& CArchive::operator>>(CString& text) {
    bool wide = false;
    DWORD length = 0;
    for (;;) {
        BYTE small = 0;
        *this >> small;
        if (small < kByteEscape) {
            length = small;
            break;
        }
        WORD middle = 0;
        *this >> middle;
        if (middle == kWideMarker && !wide) {
            wide = true;
            continue;
        }
        if (middle < kWordEscape) {
            length = middle;
        } else {
            *this >> length;
        }
        break;
    }
    const size_t unitSize = wide ? 2 : 1;
    std::string bytes;
    // Widened before multiplying, as twice a DWORD length may not fit in a DWORD.
    for (size_t left = static_cast<size_t>(length) * unitSize; left > 0;) {
        const auto piece = static_cast<UINT>(std::min<size_t>(left, kStringPiece));
        const size_t at = bytes.size();
        bytes.resize(at + piece);
        readExactly(bytes.data() + at, piece);
        left -= piece;
    }
    if (!wide) {
        text = CString(platform::AnsiToWide(bytes));
        return *this;
    }
    std::u16string units(length, u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<BYTE>(bytes[2 * i]) |
                                         static_cast<BYTE>(bytes[2 * i + 1]) << 8);
    text = CString(platform::Utf16ToWide(units));
    return *this;
}
