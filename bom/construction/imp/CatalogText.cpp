/*
 * Writes the device catalogue as XML text in two stages. WriteDeviceText gives one device's
 * element, or nothing if a character is not allowed; WriteCatalogText joins such finished elements
 * inside the root element without looking into them. A single missing element makes the whole
 * catalogue text missing, so a partial catalogue is never returned.
 */
#include "bom/construction/imp/CatalogText.h"

#include "platform/xml/XmlText.h"

namespace spec::catalog {

namespace {

constexpr std::wstring_view kDeclaration = L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";
constexpr std::wstring_view kLineEnd = L"\r\n";
constexpr std::wstring_view kDataOpen = L"<data>\r\n";
constexpr std::wstring_view kDataClose = L"</data>\r\n";

// Tested before escaping, because XML 1.0 has no way to write a disallowed control character, not
// even as a character reference.
bool Allowed(const CString& text) {
    return platform::xml::FindDisallowedChar(text.str()) == std::wstring_view::npos;
}

// `<tag name="value"` of an element.
bool OpenTag(std::wstring& out, std::wstring_view tag, std::wstring_view name,
             const CString& value) {
    if (!Allowed(value)) return false;
    out += L'<';
    out += tag;
    out += L' ';
    out += name;
    out += L"=\"";
    platform::xml::AppendEscapedAttribute(out, value.str());
    out += L'"';
    // The tag is left open on purpose: the caller adds "/>" for an element without content or ">"
    // before its content.
    return true;
}

}  // namespace

std::optional<std::wstring> WriteDeviceText(const CString& key, const ParamMap& properties) {
    std::wstring out;
    if (!OpenTag(out, L"device", L"dev_id", key)) return std::nullopt;
    if (properties.empty()) {
        out += L"/>";
        out += kLineEnd;
        return out;
    }
    out += L'>';
    out += kLineEnd;
    for (const auto& [name, value] : properties) {
        // Returning here drops everything gathered in the local text, so the caller never sees
        // half an element.
        if (!OpenTag(out, L"prop", L"prop_name", name) || !Allowed(value)) return std::nullopt;
        if (value.IsEmpty()) {
            out += L"/>";
        } else {
            out += L'>';
            platform::xml::AppendEscapedText(out, value.str());
            out += L"</prop>";
        }
        out += kLineEnd;
    }
    out += L"</device>";
    out += kLineEnd;
    return out;
}

std::optional<CString> WriteCatalogText(
    const std::map<CString, std::optional<std::wstring>>& devices) {
    std::wstring out;
    if (devices.empty()) {
        out += kDeclaration;
        out += L"<data/>";
        out += kLineEnd;
        return CString(std::move(out));
    }
    // Room for the whole text first, so that a large copy is written without regrowing.
    size_t length = kDeclaration.size() + kDataOpen.size() + kDataClose.size();
    // This pass also proves that every element is present, which lets the joining loop below
    // dereference without a test.
    for (const auto& [key, text] : devices) {
        if (!text) return std::nullopt;
        length += text->size();
    }
    out.reserve(length);
    out += kDeclaration;
    out += kDataOpen;
    for (const auto& [key, text] : devices) out += *text;
    out += kDataClose;
    return CString(std::move(out));
}

}  // namespace spec::catalog
