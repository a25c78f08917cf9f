#include "platform/xml/MarkupParser.h"

#include <algorithm>
#include <cstring>
#include <pugixml.hpp>
#include <regex>
#include <unordered_set>
#include <utility>

#include "platform/base/Utf8.h"
#include "platform/xml/XmlText.h"

namespace platform::xml {

namespace {

// Deeper nesting than any data file has; the tree is walked recursively.
constexpr int kMaxDepth = 1000;

// Raw values, source line ends and references are kept as written; the tree resolves
// references itself when it is asked for data.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_comments |
                                   pugi::parse_declaration | pugi::parse_doctype | pugi::parse_pi |
                                   pugi::parse_ws_pcdata | pugi::parse_fragment;

struct MarkupError {
    std::size_t offset;
    std::wstring what;
};

std::wstring Located(const std::string& source, std::size_t offset, const std::wstring& what) {
    offset = std::min(offset, source.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        const auto byte = static_cast<unsigned char>(source[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
    return L"line " + std::to_wstring(line) + L", column " + std::to_wstring(column) + L": " + what;
}

// The declaration as XML has it: a version 1.x, then an encoding name, then standalone yes or
// no, the last two optional, nothing else.
bool IsValidDeclaration(const pugi::xml_node& declaration) {
    static const std::wregex kVersion(L"1\\.[0-9]+");
    static const std::wregex kEncoding(L"[A-Za-z][A-Za-z0-9._-]*");
    static const std::wregex kStandalone(L"yes|no");
    const struct {
        const char* name;
        const std::wregex& value;
        bool required;
    } kPseudoAttributes[] = {
        {"version", kVersion, true},
        {"encoding", kEncoding, false},
        {"standalone", kStandalone, false},
    };
    pugi::xml_attribute attribute = declaration.first_attribute();
    for (const auto& pseudo : kPseudoAttributes) {
        if (attribute && std::strcmp(attribute.name(), pseudo.name) == 0) {
            if (!std::regex_match(Utf8ToWide(attribute.value()), pseudo.value)) return false;
            attribute = attribute.next_attribute();
        } else if (pseudo.required) {
            return false;
        }
    }
    return !attribute;
}

// The general entities a document type declares. An external subset or a parameter entity
// may declare any name, which only a validating reader would look up.
struct DeclaredEntities {
    bool any = false;
    std::unordered_set<std::wstring> names;
};

DeclaredEntities EntitiesOf(const pugi::xml_node& document) {
    DeclaredEntities declared;
    for (const pugi::xml_node& child : document.children()) {
        if (child.type() != pugi::node_doctype) continue;
        const std::wstring type = Utf8ToWide(child.value());
        static const std::wregex kExternal(L"\\s*\\S+\\s+(SYSTEM|PUBLIC)[\\s\\S]*");
        static const std::wregex kEntity(L"<!ENTITY\\s+([^\\s%]+)");
        declared.any = std::regex_match(type, kExternal) || type.find(L'%') != std::wstring::npos;
        for (std::wsregex_iterator it(type.begin(), type.end(), kEntity), end; it != end; ++it)
            declared.names.insert((*it)[1].str());
    }
    return declared;
}

class TreeBuilder {
public:
    TreeBuilder(const std::string& source, DeclaredEntities entities)
        : m_source(source), m_entities(std::move(entities)) {}

    void Build(const pugi::xml_node& from, MarkupNode& document) {
        std::size_t pos = 0;
        BuildChildren(from, document, pos, 0);
        AddGap(document, pos, m_source.size());
    }

private:
    std::wstring Slice(std::size_t begin, std::size_t end) const {
        return Utf8ToWide(std::string_view(m_source).substr(begin, end - begin));
    }

    void Expect(bool condition, std::size_t offset) const {
        if (!condition)
            throw MarkupError{offset, L"the parser's node positions do not match the text"};
    }

    std::size_t OffsetOf(const pugi::xml_node& node) const {
        const std::ptrdiff_t offset = node.offset_debug();
        Expect(offset >= 0, 0);
        return static_cast<std::size_t>(offset);
    }

    void AddGap(MarkupNode& parent, std::size_t begin, std::size_t end) {
        if (end > begin)
            Adopt(parent, parent.children.end(), CheckedText(Slice(begin, end), begin));
    }

    MarkupNode CheckedText(std::wstring raw, std::size_t offset) const {
        const auto at = [&](std::size_t index) {
            return offset + WideToUtf8(std::wstring_view(raw).substr(0, index)).size();
        };
        if (const std::size_t bad = FindBadReference(raw); bad != std::wstring::npos)
            throw MarkupError{at(bad), L"'&' does not start a character or entity reference"};
        if (const std::size_t bad = UndefinedEntity(raw); bad != std::wstring::npos)
            throw MarkupError{at(bad), L"the entity referred to is not declared"};
        if (const std::size_t bad = raw.find(L"]]>"); bad != std::wstring::npos)
            throw MarkupError{at(bad), L"']]>' is not allowed in text"};
        return MakeText(std::move(raw));
    }

    std::size_t UndefinedEntity(std::wstring_view raw) const {
        return m_entities.any ? std::wstring_view::npos
                              : FindUndefinedEntity(raw, m_entities.names);
    }

    void BuildChildren(const pugi::xml_node& from, MarkupNode& to, std::size_t& pos, int depth) {
        for (const pugi::xml_node& child : from.children()) {
            const std::size_t offset = OffsetOf(child);
            const std::size_t valueLength = std::strlen(child.value());
            switch (child.type()) {
                case pugi::node_element:
                    AddGap(to, pos, offset - 1);
                    BuildElement(child, to, offset - 1, pos, depth + 1);
                    break;
                case pugi::node_pcdata:
                    AddGap(to, pos, offset);
                    AddGap(to, offset, offset + valueLength);
                    pos = offset + valueLength;
                    break;
                case pugi::node_cdata:
                    AddWhole(to, pos, offset - 9, offset + valueLength + 3, MarkupKind::CData);
                    break;
                case pugi::node_comment:
                    if (std::strstr(child.value(), "--") != nullptr ||
                        (valueLength > 0 && child.value()[valueLength - 1] == '-'))
                        throw MarkupError{offset - 4, L"a comment may not hold '--'"};
                    AddWhole(to, pos, offset - 4, offset + valueLength + 3, MarkupKind::Other);
                    break;
                case pugi::node_declaration:
                    if (offset != 2)
                        throw MarkupError{offset - 2, L"the XML declaration must open the text"};
                    if (!IsValidDeclaration(child))
                        throw MarkupError{offset - 2,
                                          L"the XML declaration needs a version first and knows "
                                          L"only encoding and standalone beside it"};
                    AddWhole(to, pos, offset - 2, m_source.find("?>", offset) + 2,
                             MarkupKind::Other);
                    break;
                case pugi::node_pi:
                    AddWhole(to, pos, offset - 2, m_source.find("?>", offset) + 2,
                             MarkupKind::Other);
                    break;
                case pugi::node_doctype:
                    AddWhole(to, pos, m_source.rfind("<!", offset), offset + valueLength + 1,
                             MarkupKind::Other);
                    break;
                default:
                    Expect(false, offset);
            }
        }
    }

    void AddWhole(MarkupNode& to, std::size_t& pos, std::size_t begin, std::size_t end,
                  MarkupKind kind) {
        Expect(begin >= pos && begin < end && end <= m_source.size() && m_source[begin] == '<' &&
                   m_source[end - 1] == '>',
               pos);
        AddGap(to, pos, begin);
        MarkupNode node;
        node.kind = kind;
        node.text = Slice(begin, end);
        Adopt(to, to.children.end(), std::move(node));
        pos = end;
    }

    std::size_t EndOfStartTag(std::size_t begin) const {
        char quote = 0;
        for (std::size_t i = begin + 1; i < m_source.size(); ++i) {
            const char c = m_source[i];
            if (quote != 0) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                return i + 1;
            }
        }
        Expect(false, begin);
        return m_source.size();
    }

    void BuildElement(const pugi::xml_node& from, MarkupNode& to, std::size_t begin,
                      std::size_t& pos, int depth) {
        if (depth > kMaxDepth) {
            throw MarkupError{begin, L"elements are nested deeper than " +
                                         std::to_wstring(kMaxDepth) + L" levels"};
        }
        Expect(m_source[begin] == '<', begin);
        MarkupNode element = MakeElement(Utf8ToWide(from.name()));
        CheckName(element.name, begin);
        std::unordered_set<std::wstring> seen;
        for (const pugi::xml_attribute& attribute : from.attributes()) {
            std::wstring name = Utf8ToWide(attribute.name());
            CheckName(name, begin);
            if (!seen.insert(name).second)
                throw MarkupError{begin, L"attribute '" + name + L"' is repeated"};
            const std::wstring raw = Utf8ToWide(attribute.value());
            if (raw.find(L'<') != std::wstring::npos ||
                FindBadReference(raw) != std::wstring::npos) {
                throw MarkupError{
                    begin, L"the value of attribute '" + name + L"' holds '<' or a stray '&'"};
            }
            if (UndefinedEntity(raw) != std::wstring::npos) {
                throw MarkupError{begin, L"the value of attribute '" + name +
                                             L"' refers to an entity that is not declared"};
            }
            element.attributes.push_back({std::move(name), Unescape(raw)});
        }
        const std::size_t tagEnd = EndOfStartTag(begin);
        pos = tagEnd;
        MarkupNode& placed = *Adopt(to, to.children.end(), std::move(element));
        // The source tags go on last: children adopted by a self-closing tag would drop them.
        if (m_source[tagEnd - 2] != '/') {
            BuildChildren(from, placed, pos, depth);
            const std::size_t endTagEnd = m_source.find('>', pos);
            Expect(m_source.compare(pos, 2, "</") == 0 && endTagEnd != std::string::npos, pos);
            placed.sourceEndTag = Slice(pos, endTagEnd + 1);
            pos = endTagEnd + 1;
        }
        placed.sourceStartTag = Slice(begin, tagEnd);
    }

    static void CheckName(const std::wstring& name, std::size_t offset) {
        if (!IsXmlName(name)) throw MarkupError{offset, L"'" + name + L"' is not a valid XML name"};
    }

    const std::string& m_source;
    DeclaredEntities m_entities;
};

}  // namespace

ParsedMarkup ParseMarkup(std::wstring_view text) {
    ParsedMarkup result;
    result.document.kind = MarkupKind::Document;
    const std::string source = WideToUtf8(text);
    if (const std::size_t nul = text.find(L'\0'); nul != std::wstring_view::npos) {
        result.error = Located(source, WideToUtf8(text.substr(0, nul)).size(),
                               L"character U+0000 is not allowed");
        return result;
    }
    if (const std::size_t bad = FindDisallowedChar(text); bad != std::wstring_view::npos) {
        result.error = Located(source, WideToUtf8(text.substr(0, bad)).size(),
                               L"character " + CodePointName(text[bad]) + L" is not allowed");
        return result;
    }
    pugi::xml_document parsed;
    const pugi::xml_parse_result status =
        parsed.load_buffer(source.data(), source.size(), kParseOptions, pugi::encoding_utf8);
    if (!status) {
        result.error = Located(source, static_cast<std::size_t>(status.offset),
                               Utf8ToWide(status.description()));
        return result;
    }
    try {
        TreeBuilder(source, EntitiesOf(parsed)).Build(parsed, result.document);
    } catch (const MarkupError& error) {
        result.document.children.clear();
        result.error = Located(source, error.offset, error.what);
    }
    return result;
}

}  // namespace platform::xml
