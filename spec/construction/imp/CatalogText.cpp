#include "spec/construction/imp/CatalogText.h"

#include <string>

#include "platform/xml/XmlText.h"

namespace spec::catalog {

namespace {

constexpr std::wstring_view kDeclaration = L"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";
constexpr std::wstring_view kLineEnd = L"\r\n";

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
    return true;
}

// Room for the whole text but its escapes, so that a large copy is written without regrowing.
size_t ExpectedLength(const std::map<CString, ParamMap>& devices) {
    size_t length = kDeclaration.size() + 16;
    for (const auto& [key, properties] : devices) {
        length += 32 + key.GetLength();
        for (const auto& [name, value] : properties)
            length += 36 + name.GetLength() + value.GetLength();
    }
    return length;
}

}  // namespace

std::optional<CString> WriteCatalogText(const std::map<CString, ParamMap>& devices) {
    std::wstring out;
    out.reserve(ExpectedLength(devices));
    out += kDeclaration;
    if (devices.empty()) {
        out += L"<data/>";
        out += kLineEnd;
        return CString(std::move(out));
    }
    out += L"<data>";
    out += kLineEnd;
    for (const auto& [key, properties] : devices) {
        if (!OpenTag(out, L"device", L"dev_id", key)) return std::nullopt;
        if (properties.empty()) {
            out += L"/>";
            out += kLineEnd;
            continue;
        }
        out += L'>';
        out += kLineEnd;
        for (const auto& [name, value] : properties) {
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
    }
    out += L"</data>";
    out += kLineEnd;
    return CString(std::move(out));
}

}  // namespace spec::catalog
