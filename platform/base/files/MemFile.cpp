/*
 * Keeps a file's contents in a vector whose size is the room available, while m_length tells how
 * many of those bytes belong to the file. Writing and lengthening go through reserve, which is the
 * one place the buffer grows. The position may lie beyond the length after a Seek.
 */
#include "platform/base/files/MemFile.h"

#include <algorithm>
#include <cstring>

#include "platform/base/system/Exception.h"

CMemFile::CMemFile(UINT growBytes) : m_growBytes(growBytes) {}

CMemFile::CMemFile(std::vector<BYTE> bytes, UINT growBytes) : m_growBytes(growBytes) {
    Attach(std::move(bytes), growBytes);
}

CMemFile::~CMemFile() { Close(); }

void CMemFile::Attach(std::vector<BYTE> bytes, UINT growBytes) {
    // The count is taken before the move empties `bytes`.
    m_length = bytes.size();
    m_buffer = std::move(bytes);
    m_growBytes = growBytes;
    m_position = 0;
}

std::vector<BYTE> CMemFile::Detach() {
    std::vector<BYTE> bytes = std::move(m_buffer);
    // Cuts off the spare room that growing in steps leaves behind the file's end.
    bytes.resize(static_cast<size_t>(m_length));
    m_buffer.clear();
    m_length = 0;
    m_position = 0;
    return bytes;
}

UINT CMemFile::Read(void* buffer, UINT count) {
    // This also covers a position beyond the end, where the subtraction below would wrap around.
    if (m_position >= m_length) return 0;
    const auto taken = static_cast<UINT>(std::min<ULONGLONG>(count, m_length - m_position));
    std::memcpy(buffer, m_buffer.data() + m_position, taken);
    m_position += taken;
    return taken;
}

void CMemFile::Write(const void* buffer, UINT count) {
    if (count == 0) return;
    // Makes room first: if this throws, contents, length and position are unchanged.
    reserve(m_position + count);
    std::memcpy(m_buffer.data() + m_position, buffer, count);
    m_position += count;
    // Overwriting bytes inside the file leaves its length alone.
    m_length = std::max(m_length, m_position);
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
    const LONGLONG base = from == begin     ? 0
                          : from == current ? static_cast<LONGLONG>(m_position)
                                            : static_cast<LONGLONG>(m_length);
    if (base + offset < 0) AfxThrowFileException(CFileException::badSeek);
    m_position = static_cast<ULONGLONG>(base + offset);
    return m_position;
}

void CMemFile::SetLength(ULONGLONG length) {
    reserve(length);
    // Shortening keeps the old bytes in the buffer, so lengthening again must clear them.
    if (length > m_length) std::fill(m_buffer.begin() + m_length, m_buffer.begin() + length, 0);
    m_length = length;
    m_position = std::min(m_position, m_length);
}

void CMemFile::Close() {
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    m_length = 0;
    m_position = 0;
}

void CMemFile::reserve(ULONGLONG length) {
    if (length <= m_buffer.size()) return;
    if (m_growBytes == 0) AfxThrowMemoryException();
    // Rounds up to whole steps: length 1500 with growth 1024 gives 2 steps, 2048 bytes. The check
    // above also keeps zero out of this division.
    const ULONGLONG steps = (length + m_growBytes - 1) / m_growBytes;
    m_buffer.resize(static_cast<size_t>(steps * m_growBytes));
}
