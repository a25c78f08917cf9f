#include "converters/start/IniWriter.h"

#include "converters/start/AnsiText.h"

namespace {

// Large enough that a write costs little per byte, small enough to stay in the cache.
constexpr std::size_t kBufferBytes = 1 << 16;

}  // namespace

CIniWriter::CIniWriter(Write write) : m_write(std::move(write)), m_buffer(2 * kBufferBytes, '\0') {}

void CIniWriter::Header(const std::wstring& name) {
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

char* CIniWriter::Room(std::size_t bytes) {
    if (m_used + bytes > m_buffer.size()) {
        Flush();
        if (bytes > m_buffer.size()) m_buffer.resize(bytes);
    }
    return m_buffer.data() + m_used;
}

void CIniWriter::EndLine(char* at) {
    *at++ = '\r';
    *at++ = '\n';
    m_used = static_cast<std::size_t>(at - m_buffer.data());
    if (m_used >= kBufferBytes) Flush();
}

void CIniWriter::Flush() {
    // After a failed piece nothing more is written; Finish tells.
    if (!m_failed && m_used > 0 && !m_write(std::string_view(m_buffer.data(), m_used)))
        m_failed = true;
    m_used = 0;
}
