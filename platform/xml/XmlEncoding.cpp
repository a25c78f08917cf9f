#include "platform/xml/XmlEncoding.h"

#include <algorithm>
#include <cctype>

#include "platform/xml/XmlText.h"

namespace platform::xml {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
constexpr std::string_view kUtf16LeStart{"<\0?\0", 4};
constexpr std::string_view kUtf16BeStart{"\0<\0?", 4};

// "UTF-16" without a byte order, however it is spelled.
bool NamesUtf16(std::string_view encoding) {
    std::string letters;
    for (const char c : encoding) {
        if (c != '-' && c != '_')
            letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return letters == "UTF16";
}

// A declaration is plain ASCII, so the first bytes read as Latin-1 are enough to find it.
std::wstring AsciiStart(std::string_view bytes) {
    const std::string_view start = bytes.substr(0, std::min<std::size_t>(bytes.size(), 512));
    std::wstring text;
    for (const char c : start) text += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return text;
}

TextConversion<XmlText> Decoded(std::string_view bytes, const std::string& encoding,
                                Utf16Order order = Utf16Order::None) {
    TextConversion<XmlText> result;
    TextConversion<std::wstring> text = DecodeText(bytes, encoding);
    result.error = std::move(text.error);
    result.value.text = std::move(text.value);
    result.value.utf16 = order;
    return result;
}

}  // namespace

TextConversion<XmlText> DecodeXml(std::string_view bytes) {
    constexpr Utf16Order kLe = Utf16Order::LittleEndian;
    constexpr Utf16Order kBe = Utf16Order::BigEndian;
    if (bytes.starts_with(kUtf8Bom)) return Decoded(bytes.substr(kUtf8Bom.size()), "UTF-8");
    if (bytes.starts_with(kUtf16LeBom))
        return Decoded(bytes.substr(kUtf16LeBom.size()), "UTF-16LE", kLe);
    if (bytes.starts_with(kUtf16BeBom))
        return Decoded(bytes.substr(kUtf16BeBom.size()), "UTF-16BE", kBe);
    if (bytes.starts_with(kUtf16LeStart)) return Decoded(bytes, "UTF-16LE", kLe);
    if (bytes.starts_with(kUtf16BeStart)) return Decoded(bytes, "UTF-16BE", kBe);
    const std::string declared = DeclaredEncoding(AsciiStart(bytes));
    if (NamesUtf16(declared)) {
        TextConversion<XmlText> result;
        result.error = L"the file is declared UTF-16 but its bytes are not";
        return result;
    }
    return Decoded(bytes, declared.empty() ? "UTF-8" : declared);
}

TextConversion<std::string> EncodeXml(std::wstring_view text, Utf16Order read) {
    const std::string declared = DeclaredEncoding(text);
    const bool utf16 = NamesUtf16(declared) || (declared.empty() && read != Utf16Order::None);
    if (!utf16) return EncodeText(text, declared.empty() ? "UTF-8" : declared);
    const bool bigEndian = read == Utf16Order::BigEndian;
    TextConversion<std::string> result = EncodeText(text, bigEndian ? "UTF-16BE" : "UTF-16LE");
    if (result.ok()) result.value.insert(0, bigEndian ? kUtf16BeBom : kUtf16LeBom);
    return result;
}

std::string DeclaredEncoding(std::wstring_view text) {
    if (!text.starts_with(L"<?xml") || text.size() < 6 || !(IsXmlSpace(text[5]) || text[5] == L'?'))
        return {};
    const std::wstring_view declaration = text.substr(0, text.find(L"?>"));
    const std::size_t key = declaration.find(L"encoding");
    if (key == std::wstring_view::npos) return {};
    std::size_t i = key + 8;
    while (i < declaration.size() && IsXmlSpace(declaration[i])) ++i;
    if (i >= declaration.size() || declaration[i] != L'=') return {};
    ++i;
    while (i < declaration.size() && IsXmlSpace(declaration[i])) ++i;
    if (i >= declaration.size() || (declaration[i] != L'"' && declaration[i] != L'\'')) return {};
    const std::size_t close = declaration.find(declaration[i], i + 1);
    if (close == std::wstring_view::npos) return {};
    std::string name;
    for (const wchar_t c : declaration.substr(i + 1, close - i - 1)) {
        if (c > 0x7F) return {};
        name += static_cast<char>(c);
    }
    return name;
}

}  // namespace platform::xml
