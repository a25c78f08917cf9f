/*
 * Turns the bytes of an XML file into UTF-8 text and back. Reading settles the encoding from the
 * strongest sign down: a byte-order mark, then the zero bytes of a UTF-16 "<?", then the declared
 * name, then UTF-8. Writing goes by the name the text declares by then and falls back on the byte
 * order found in reading, so a UTF-16 file without a declared encoding stays UTF-16 only if that
 * order is passed to EncodeXml.
 */
#include "platform/xml/XmlEncoding.h"

#include <algorithm>
#include <cctype>

#include "platform/base/strings/Utf8.h"
#include "platform/xml/XmlText.h"

namespace platform::xml {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
// The length is given because a view made from the bare literal stops at the first NUL: this one
// would be "<" and match ordinary UTF-8 markup, the next would be empty and match everything.
constexpr std::string_view kUtf16LeStart{"<\0?\0", 4};
constexpr std::string_view kUtf16BeStart{"\0<\0?", 4};

// An encoding name in capitals without its dashes and underscores.
std::string Letters(std::string_view encoding) {
    std::string letters;
    for (const char c : encoding) {
        if (c != '-' && c != '_')
            letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return letters;
}

// "UTF-16" without a byte order, however it is spelled.
bool NamesUtf16(std::string_view encoding) { return Letters(encoding) == "UTF16"; }

bool NamesUtf8(std::string_view encoding) { return Letters(encoding) == "UTF8"; }

// The bytes after the byte-order mark, in their own room: a large file is not copied.
std::string Past(std::string bytes, std::string_view mark) {
    bytes.erase(0, mark.size());
    return bytes;
}

TextConversion<XmlText> Decoded(std::string bytes, const std::string& encoding,
                                Utf16Order order = Utf16Order::None) {
    TextConversion<XmlText> result;
    result.value.utf16 = order;
    if (NamesUtf8(encoding)) {
        // Well-formed UTF-8 is moved through without conversion. Malformed bytes are still in
        // `bytes` and go on to DecodeText, whose error is passed on.
        const Utf8Verdict verdict = CheckUtf8Text(bytes);
        if (verdict != Utf8Verdict::Malformed) {
            result.value.clean = verdict == Utf8Verdict::Clean;
            result.value.text = std::move(bytes);
            return result;
        }
    }
    TextConversion<std::wstring> text = DecodeText(bytes, encoding);
    result.error = std::move(text.error);
    if (result.ok()) result.value.text = WideToUtf8(text.value);
    return result;
}

}  // namespace

TextConversion<XmlText> DecodeXml(std::string bytes) {
    constexpr Utf16Order kLe = Utf16Order::LittleEndian;
    constexpr Utf16Order kBe = Utf16Order::BigEndian;
    if (bytes.starts_with(kUtf8Bom)) return Decoded(Past(std::move(bytes), kUtf8Bom), "UTF-8");
    if (bytes.starts_with(kUtf16LeBom))
        return Decoded(Past(std::move(bytes), kUtf16LeBom), "UTF-16LE", kLe);
    if (bytes.starts_with(kUtf16BeBom))
        return Decoded(Past(std::move(bytes), kUtf16BeBom), "UTF-16BE", kBe);
    if (bytes.starts_with(kUtf16LeStart)) return Decoded(std::move(bytes), "UTF-16LE", kLe);
    if (bytes.starts_with(kUtf16BeStart)) return Decoded(std::move(bytes), "UTF-16BE", kBe);
    // A declaration is plain ASCII and short.
    const std::string declared = DeclaredEncoding(std::string_view(bytes).substr(0, 512));
    // Reached only when neither a mark nor a UTF-16 "<?" was found, so the declaration was read as
    // single bytes and contradicts itself. "UTF-16LE" does not count here, as its letters are
    // "UTF16LE".
    if (NamesUtf16(declared)) {
        TextConversion<XmlText> result;
        result.error = L"the file is declared UTF-16 but its bytes are not";
        return result;
    }
    return Decoded(std::move(bytes), declared.empty() ? "UTF-8" : declared);
}

TextConversion<std::string> EncodeXml(std::string_view utf8, Utf16Order read) {
    const std::string declared = DeclaredEncoding(utf8);
    // A declared name outranks the order read: text read as UTF-16 that now declares ISO-8859-1 is
    // written as that. Declared UTF-16 with no order read becomes little-endian.
    const bool utf16 = NamesUtf16(declared) || (declared.empty() && read != Utf16Order::None);
    if (!utf16 && (declared.empty() || NamesUtf8(declared))) return {std::string(utf8), {}};
    const std::wstring text = Utf8ToWide(utf8);
    if (!utf16) return EncodeText(text, declared);
    const bool bigEndian = read == Utf16Order::BigEndian;
    TextConversion<std::string> result = EncodeText(text, bigEndian ? "UTF-16BE" : "UTF-16LE");
    // The mark lets DecodeXml tell the byte order again, whatever the text declares.
    if (result.ok())
        result.value = std::string(bigEndian ? kUtf16BeBom : kUtf16LeBom) + result.value;
    return result;
}

std::string DeclaredEncoding(std::string_view text) {
    // The size test guards text[5], which must end the name, so "<?xml-stylesheet" is no
    // declaration.
    if (!text.starts_with("<?xml") || text.size() < 6 || !(IsXmlSpace(text[5]) || text[5] == '?'))
        return {};
    const std::string_view declaration = text.substr(0, text.find("?>"));
    const std::size_t key = declaration.find("encoding");
    if (key == std::string_view::npos) return {};
    // In <?xml version="1.0" encoding="UTF-8"?> the key is at 20, so i starts at 28, on the '=';
    // the quotes are at 29 and 35, and the name is the 5 characters from 30.
    std::size_t i = key + 8;
    while (i < declaration.size() && IsXmlSpace(declaration[i])) ++i;
    if (i >= declaration.size() || declaration[i] != '=') return {};
    ++i;
    while (i < declaration.size() && IsXmlSpace(declaration[i])) ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\'')) return {};
    const std::size_t close = declaration.find(declaration[i], i + 1);
    if (close == std::string_view::npos) return {};
    const std::string_view name = declaration.substr(i + 1, close - i - 1);
    if (HasNonAscii(name)) return {};
    return std::string(name);
}

}  // namespace platform::xml
