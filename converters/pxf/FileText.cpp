#include "converters/pxf/FileText.h"

#include <algorithm>

#include "platform/base/strings/AnsiCodePage.h"
#include "platform/base/strings/TextEncoding.h"

namespace pxf {

namespace {

// Lines are encoded in chunks of about this many characters.
constexpr std::size_t kChunk = 1 << 15;

bool BreaksLine(const std::wstring& text) {
    return text.find_first_of(L"\r\n") != std::wstring::npos;
}

}  // namespace

bool FileText::Add(const Record& record) {
    const bool breaks = std::any_of(record.begin(), record.end(), [](const auto& pair) {
        return BreaksLine(pair.first) || BreaksLine(pair.second);
    });
    if (breaks) return false;
    for (const auto& [code, value] : record) {
        m_pending += code;
        m_pending += L' ';
        m_pending += value;
        m_pending += L"\r\n";
    }
    m_pending += L"\r\n";
    if (m_pending.size() >= kChunk) Encode();
    return true;
}

std::string FileText::TakeBytes() {
    Encode();
    return std::move(m_bytes);
}

void FileText::Encode() {
    const auto whole = platform::EncodeText(m_pending, "windows-1251");
    if (whole.ok()) {
        m_bytes += whole.value;
    } else {
        // Line by line, so that only the lines with a character the code page lacks are
        // converted character by character.
        std::wstring_view rest = m_pending;
        while (!rest.empty()) {
            const std::size_t end = std::min(rest.find(L'\n'), rest.size() - 1) + 1;
            m_bytes += platform::WideToAnsi(rest.substr(0, end));
            rest.remove_prefix(end);
        }
    }
    m_pending.clear();
}

}  // namespace pxf
