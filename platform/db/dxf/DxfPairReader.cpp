#include "platform/db/dxf/DxfPairReader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/db/dxf/imp/CodePageText.h"

namespace platform::db {

namespace {

constexpr std::string_view kBinaryDxfSentinel = "AutoCAD Binary DXF";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Large enough that the file is read in few calls, small beside any drawing worth streaming.
constexpr size_t kChunkBytes = 1 << 20;

}  // namespace

DxfPairReader::DxfPairReader(std::string_view text) : m_text(text) {}

DxfPairReader::DxfPairReader(platform::ChunkedFileReader& file) : m_file(&file) {}

bool DxfPairReader::readMore() {
    if (m_file == nullptr) return false;
    // The unread rest moves to the front; the buffer grows only for a line longer than it.
    const size_t left = m_text.size() - m_position;
    if (left > 0) std::memmove(m_buffer.data(), m_text.data() + m_position, left);
    if (m_buffer.size() < left + kChunkBytes) m_buffer.resize(left + kChunkBytes);
    m_position = 0;
    size_t got = 0;
    const bool read = m_file->ReadSome(m_buffer.data() + left, kChunkBytes, got, m_error);
    m_text = std::string_view(m_buffer.data(), left + got);
    return read && got != 0;
}

bool DxfPairReader::atEnd() { return m_position >= m_text.size() && !readMore(); }

bool DxfPairReader::start() {
    m_started = true;
    while (m_text.size() < kBinaryDxfSentinel.size() + kByteOrderMark.size() && readMore()) {
    }
    // A UTF-8 byte-order mark at the start is not part of the first line.
    if (m_text.starts_with(kByteOrderMark)) m_position = kByteOrderMark.size();
    if (m_text.substr(m_position).starts_with(kBinaryDxfSentinel)) {
        m_error = L"the file is a binary DXF file, which is not read; save it as ASCII DXF";
        return false;
    }
    return m_error.empty();
}

namespace {

// Where the next line end lies from `from`; npos when none. Lines are a few characters long,
// shorter than a library search takes to start, so eight bytes are looked at a step.
size_t LineEnd(std::string_view text, size_t from) {
    const char* const begin = text.data();
    const char* at = begin + from;
    const char* const end = begin + text.size();
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
        for (; end - at >= 8; at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, at, sizeof word);
            // A zero byte where the line feed was; the lowest one found is exact.
            const std::uint64_t x = word ^ (kOnes * '\n');
            const std::uint64_t feeds = (x - kOnes) & ~x & kHighs;
            if (feeds != 0)
                return static_cast<size_t>(at - begin) +
                       static_cast<size_t>(std::countr_zero(feeds) / 8);
        }
    }
    const char* const found = std::find(at, end, '\n');
    return found == end ? std::string_view::npos : static_cast<size_t>(found - begin);
}

}  // namespace

bool DxfPairReader::lineEndReadingMore(size_t& end) {
    do {
        const size_t searched = m_text.size() - m_position;
        if (!readMore()) break;
        end = LineEnd(m_text, m_position + searched);
    } while (end == std::string_view::npos);
    if (end == std::string_view::npos) {
        if (m_position >= m_text.size()) return false;
        end = m_text.size();
    }
    return true;
}

bool DxfPairReader::nextLine(std::string_view& line, bool value) {
    size_t end = LineEnd(m_text, m_position);
    if (end == std::string_view::npos && !lineEndReadingMore(end)) return false;
    line = std::string_view(m_text.data() + m_position, end - m_position);
    const bool crLf = !line.empty() && line.back() == '\r';
    if (m_line == 0) m_crLf = crLf;
    if (crLf && (!value || m_crLf)) line.remove_suffix(1);
    // The last line may lack its end.
    m_position = end < m_text.size() ? end + 1 : end;
    ++m_line;
    return true;
}

bool DxfPairReader::next(DxfPair& pair) {
    if (!m_started && !start()) m_finished = true;
    if (m_finished) return false;
    m_finished = true;
    std::string_view codeLine;
    if (!nextLine(codeLine, false)) return false;
    const unsigned line = m_line;
    long long code = 0;
    if (!ParseInteger(codeLine, code)) {
        if (codeLine.find_first_not_of(" \t") == std::string_view::npos && atEnd()) return false;
        if (m_error.empty())
            m_error = L"line " + std::to_wstring(line) + L": a group code was expected";
        return false;
    }
    std::string_view value;
    if (!nextLine(value, true)) {
        if (m_error.empty())
            m_error = L"line " + std::to_wstring(line) + L": the group has no value";
        return false;
    }
    if (code < 0 || code > 1071) {
        m_error =
            L"line " + std::to_wstring(line) + L": " + std::to_wstring(code) + L" is no group code";
        return false;
    }
    pair.code = static_cast<int>(code);
    pair.text.assign(value);
    if (m_codePageEscapes && value.find('\\') != std::string_view::npos)
        DecodeCodePageEscapes(pair.text);
    if (code == 0) {
        // Types and section marks are told apart as the drawing writes them back: in capitals,
        // and ending before any control character (a NUL ends every text, a CR a line).
        pair.text.erase(std::find_if(pair.text.begin(), pair.text.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
                        pair.text.end());
        for (char& c : pair.text)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    pair.line = line;
    m_finished = code == 0 && pair.text == "EOF";
    return true;
}

}  // namespace platform::db
