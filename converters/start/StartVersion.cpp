#include "converters/start/StartVersion.h"

#include <cerrno>
#include <climits>
#include <cwchar>
#include <stdexcept>

namespace start {

namespace {

// std::stoi's reading, with its two errors; `position` moves past the number.
int ReadInt(const std::wstring& text, std::size_t& position) {
    const wchar_t* begin = text.c_str() + position;
    wchar_t* end = nullptr;
    errno = 0;
    const long value = std::wcstol(begin, &end, 10);
    if (end == begin) throw std::invalid_argument("invalid stoi argument");
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        throw std::out_of_range("stoi argument out of range");
    position += static_cast<std::size_t>(end - begin);
    return static_cast<int>(value);
}

// The release is never compared: anything after the minor number that is not a number after
// one separator reads as 0.
int ReadRelease(const std::wstring& text, std::size_t position) {
    if (text.size() < position + 2) return 0;
    const wchar_t* begin = text.c_str() + position + 1;
    wchar_t* end = nullptr;
    errno = 0;
    const long value = std::wcstol(begin, &end, 10);
    if (end == begin || errno == ERANGE || value < INT_MIN || value > INT_MAX) return 0;
    return static_cast<int>(value);
}

}  // namespace

CStartVersion::CStartVersion(const std::wstring& text) {
    if (text.empty()) return;
    std::size_t position = 0;
    const int major = ReadInt(text, position);
    int minor = 0;
    int release = 0;
    if (text.size() >= position + 2) {
        ++position;  // one separator of any kind
        minor = ReadInt(text, position);
        release = ReadRelease(text, position);
    }
    m_major = major;
    m_minor = minor;
    m_release = release;
}

}  // namespace start
