/*
 * Builds each line in place: Room gives the spot, the text is written there, and EndLine advances
 * the used count and flushes a full buffer. Finish must come last, or the remaining bytes stay in
 * memory.
 */
#include "converters/start/IniWriter.h"

// EndLine leaves fewer than kBufferBytes in use, so with twice that room a line of up to
// kBufferBytes fits without MakeRoom.
CIniWriter::CIniWriter(Write write) : m_write(std::move(write)), m_buffer(2 * kBufferBytes, '\0') {}

void CIniWriter::Header(const std::wstring& name) {
    // Brackets, CR and LF take the four extra bytes: "ab" needs 6.
    char* at = Room(name.size() + 4);
    *at++ = '[';
    at = start::WriteAnsiLineText(at, name);
    *at++ = ']';
    EndLine(at);
}

void CIniWriter::Add(const std::wstring& name, const std::wstring& value) {
    char* at = Room(name.size() + value.size() + 3);
    at = start::WriteAnsiLineText(at, name);
    *at++ = '=';
    at = start::WriteAnsiLineText(at, value);
    EndLine(at);
}

bool CIniWriter::Finish() {
    Flush();
    return !m_failed;
}

void CIniWriter::MakeRoom(std::size_t bytes) {
    Flush();
    if (bytes > m_buffer.size()) m_buffer.resize(bytes);
}

void CIniWriter::Flush() {
    // After a failed piece nothing more is written; Finish tells.
    if (!m_failed && m_used > 0 && !m_write(std::string_view(m_buffer.data(), m_used)))
        m_failed = true;
    m_used = 0;
}
