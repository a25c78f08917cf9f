#include "platform/db/dxf/imp/CodePageText.h"

#include <cstdio>

#include "platform/base/strings/TextEncoding.h"
#include "platform/base/strings/Utf8.h"

namespace platform::db {

CodePageText::CodePageText(std::string_view codePage) {
    const size_t digits = codePage.find_first_of("0123456789");
    if (digits != std::string_view::npos) m_encoding = "CP" + std::string(codePage.substr(digits));
    if (!platform::IsKnownEncoding(m_encoding)) m_encoding.clear();
}

const std::string& CodePageText::bytesOf(wchar_t character) {
    auto [at, added] = m_converted.try_emplace(character);
    if (!added) return at->second;
    const auto encoded = m_encoding.empty()
                             ? platform::TextConversion<std::string>{{}, L"no code page"}
                             : platform::EncodeText(std::wstring(1, character), m_encoding);
    if (encoded.ok()) {
        at->second = encoded.value;
    } else {
        char escaped[16];
        std::snprintf(escaped, sizeof escaped, "\\U+%04X", static_cast<unsigned>(character));
        at->second = escaped;
    }
    return at->second;
}

void CodePageText::append(std::string_view utf8, std::string& out) {
    size_t at = 0;
    while (at < utf8.size()) {
        size_t plain = at;
        while (plain < utf8.size() && platform::IsAsciiByte(utf8[plain])) ++plain;
        out.append(utf8, at, plain - at);
        size_t wide = plain;
        while (wide < utf8.size() && !platform::IsAsciiByte(utf8[wide])) ++wide;
        if (wide > plain)
            for (const wchar_t character : platform::Utf8ToWide(utf8.substr(plain, wide - plain)))
                out += bytesOf(character);
        at = wide;
    }
}

}  // namespace platform::db
