#include "converters/start/IniWriter.h"

#include "converters/start/AnsiText.h"

namespace {

// Large enough that a write costs little per byte, small enough to stay in the cache.
constexpr std::size_t kBufferBytes = 1 << 16;

}  // namespace

CIniWriter::CIniWriter(Write write) : m_write(std::move(write)) {
    m_buffer.reserve(2 * kBufferBytes);
}

void CIniWriter::Header(const std::wstring& name) {
    m_buffer += '[';
    start::AppendAnsiLineText(m_buffer, name);
    m_buffer += ']';
    EndLine();
}

void CIniWriter::Add(const std::wstring& name, const std::wstring& value) {
    start::AppendAnsiLineText(m_buffer, name);
    m_buffer += '=';
    start::AppendAnsiLineText(m_buffer, value);
    EndLine();
}

bool CIniWriter::Finish() {
    if (!m_failed && !m_buffer.empty() && !m_write(m_buffer)) m_failed = true;
    m_buffer.clear();
    return !m_failed;
}

void CIniWriter::EndLine() {
    m_buffer += "\r\n";
    if (m_buffer.size() < kBufferBytes) return;
    // After a failed piece nothing more is written; Finish tells.
    if (!m_failed && !m_write(m_buffer)) m_failed = true;
    m_buffer.clear();
}
