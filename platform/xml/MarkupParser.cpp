#include "platform/xml/MarkupParser.h"

#include <algorithm>
#include <cstring>
#include <pugixml.hpp>
#include <regex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/xml/LastingPattern.h"
#include "platform/xml/PlainMarkupReader.h"
#include "platform/xml/XmlText.h"

namespace platform::xml {

namespace {

// Deeper nesting than any data file has; the tree is written recursively.
constexpr int kMaxDepth = 1000;
// The tree counts its characters in 32 bits and stores names, values and tags read here beside
// the text; an element's attributes in 16.
constexpr std::size_t kMaxText = 0x3FFFFFFF;
constexpr std::size_t kMaxAttributes = 0xFFFF;

// Raw values, source line ends and references are kept as written; the tree resolves
// references itself when it is asked for data. Blanks between elements are nodes of their own
// here, kept with the nodes in the tree.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_comments |
                                   pugi::parse_declaration | pugi::parse_doctype | pugi::parse_pi |
                                   pugi::parse_fragment | pugi::parse_ws_pcdata;

// How each node of pugixml's tree was written, where the tree cannot tell.
struct ParsedForm {
    std::string start;
    std::string end;
};
using ParsedForms = std::unordered_map<const pugi::xml_node_struct*, ParsedForm>;

constexpr bool IsBlankChar(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

bool IsBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), IsBlankChar); }

// Where the blanks starting at `pos` end.
std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsBlankChar(text[pos])) ++pos;
    return pos;
}

// The length of a value as the parser keeps it, and whether it holds '<' or '&'.
std::size_t ScanValue(const char* value, bool& special) {
    std::size_t length = 0;
    for (; value[length] != 0; ++length) special |= value[length] == '<' || value[length] == '&';
    return length;
}

struct MarkupError {
    std::size_t offset;
    std::wstring what;
};

std::wstring Located(std::string_view source, std::size_t offset, const std::wstring& what) {
    const std::string_view before = source.substr(0, std::min(offset, source.size()));
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineFeed = before.rfind('\n');
    const std::size_t lineStart = lineFeed == std::string_view::npos ? 0 : lineFeed + 1;
    const std::size_t column = 1 + CountCodePoints(before.substr(lineStart));
    return L"line " + std::to_wstring(line) + L", column " + std::to_wstring(column) + L": " + what;
}

constexpr const wchar_t* kBadDeclaration =
    L"the XML declaration needs a version first and knows only encoding and standalone beside it";

// The declaration as XML has it: a version 1.x, then an encoding name, then standalone yes or
// no, the last two optional, nothing else.
bool IsValidDeclaration(pugi::xml_node declaration) {
    static const std::regex& kVersion = LastingPattern("1\\.[0-9]+");
    static const std::regex& kEncoding = LastingPattern("[A-Za-z][A-Za-z0-9._-]*");
    static const std::regex& kStandalone = LastingPattern("yes|no");
    const struct {
        const char* name;
        const std::regex& value;
        bool required;
    } kPseudoAttributes[] = {
        {"version", kVersion, true},
        {"encoding", kEncoding, false},
        {"standalone", kStandalone, false},
    };
    pugi::xml_attribute attribute = declaration.first_attribute();
    for (const auto& pseudo : kPseudoAttributes) {
        if (attribute && std::strcmp(attribute.name(), pseudo.name) == 0) {
            if (!std::regex_match(attribute.value(), pseudo.value)) return false;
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
    std::unordered_set<std::string> names;
};

DeclaredEntities EntitiesOf(pugi::xml_node document) {
    DeclaredEntities declared;
    for (pugi::xml_node child = document.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_doctype) continue;
        const std::string type = child.value();
        static const std::regex& kExternal = LastingPattern("\\s*\\S+\\s+(SYSTEM|PUBLIC)[\\s\\S]*");
        static const std::regex& kEntity = LastingPattern("<!ENTITY\\s+([^\\s%]+)");
        declared.any = std::regex_match(type, kExternal) || type.find('%') != std::string::npos;
        for (std::sregex_iterator it(type.begin(), type.end(), kEntity), end; it != end; ++it)
            declared.names.insert((*it)[1].str());
    }
    return declared;
}

// The name of an entity reference "&name;...", or empty.
std::string_view ReferencedName(std::string_view reference) {
    const std::size_t end = reference.find(';');
    return end == std::string_view::npos ? std::string_view() : reference.substr(1, end - 1);
}

// Walks the parsed nodes in the order of the text, keeping the position in the text
// reached so far: what pugixml does not check is checked here, and every node whose
// markup the tree cannot give back by itself gets its form.
class FormReader {
public:
    // Without a document type only the predefined entities can be referred to.
    FormReader(std::string_view source, const char* buffer, pugi::xml_document& document,
               ParsedForms& forms)
        : m_source(source),
          m_buffer(buffer),
          m_document(document),
          m_forms(forms),
          m_entities(EntitiesOf(document)) {}

    void Read() {
        std::size_t pos = 0;
        ReadChildren(m_document, pos, 0);
        Gap(m_document, pugi::xml_node(), pos, m_source.size());
    }

private:
    std::size_t OffsetOf(const char* text) const {
        return static_cast<std::size_t>(text - m_buffer);
    }

    void Expect(bool condition, std::size_t offset) const {
        if (!condition)
            throw MarkupError{offset, L"the parser's node positions do not match the text"};
    }

    // Text between nodes that the parser left out becomes character data of its own.
    void Gap(pugi::xml_node parent, pugi::xml_node before, std::size_t& pos, std::size_t end) {
        Expect(end >= pos && end <= m_source.size(), pos);
        if (end == pos) return;
        const std::string text(m_source.substr(pos, end - pos));
        CheckText(text.c_str(), pos);
        pugi::xml_node gap = before ? parent.insert_child_before(pugi::node_pcdata, before)
                                    : parent.append_child(pugi::node_pcdata);
        gap.set_value(text.c_str());
        pos = end;
    }

    // Checks character data (NUL-terminated, at `offset` in the text); returns its length.
    std::size_t CheckText(const char* text, std::size_t offset) const {
        const std::string_view data(text);
        for (const char* at = std::strpbrk(text, "&]"); at != nullptr;
             at = std::strpbrk(at + 1, "&]")) {
            const auto i = static_cast<std::size_t>(at - text);
            if (data[i] == '&') {
                const ReferenceKind kind = KindAllowed(data.substr(i));
                if (kind == ReferenceKind::Bad)
                    throw MarkupError{offset + i,
                                      L"'&' does not start a character or entity reference"};
                if (kind == ReferenceKind::Undefined)
                    throw MarkupError{offset + i, L"the entity referred to is not declared"};
            } else if (data.compare(i, 3, "]]>") == 0) {
                throw MarkupError{offset + i, L"']]>' is not allowed in text"};
            }
        }
        return data.size();
    }

    // Undefined only where the document type declares no such entity.
    ReferenceKind KindAllowed(std::string_view reference) const {
        const ReferenceKind kind = KindOfReference(reference);
        const bool declared =
            m_entities.any || m_entities.names.count(std::string(ReferencedName(reference))) != 0;
        return kind == ReferenceKind::Undefined && declared ? ReferenceKind::Resolved : kind;
    }

    const wchar_t* ValueProblem(std::string_view value) const {
        if (value.find('<') != std::string_view::npos) return L"holds '<' or a stray '&'";
        for (std::size_t amp = value.find('&'); amp != std::string_view::npos;
             amp = value.find('&', amp + 1)) {
            switch (KindAllowed(value.substr(amp))) {
                case ReferenceKind::Bad:
                    return L"holds '<' or a stray '&'";
                case ReferenceKind::Undefined:
                    return L"refers to an entity that is not declared";
                case ReferenceKind::Resolved:
                    break;
            }
        }
        return nullptr;
    }

    void ReadChildren(pugi::xml_node parent, std::size_t& pos, int depth) {
        for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
            switch (child.type()) {
                case pugi::node_element: {
                    const std::size_t begin = OffsetOf(child.name()) - 1;
                    Gap(parent, child, pos, begin);
                    ReadElement(child, begin, pos, depth + 1);
                    break;
                }
                case pugi::node_pcdata: {
                    const std::size_t offset = OffsetOf(child.value());
                    Gap(parent, child, pos, offset);
                    pos = offset + CheckText(child.value(), offset);
                    break;
                }
                case pugi::node_cdata: {
                    const std::size_t offset = OffsetOf(child.value());
                    Whole(parent, child, pos, offset - 9, offset + std::strlen(child.value()) + 3);
                    break;
                }
                case pugi::node_comment: {
                    const std::size_t offset = OffsetOf(child.value());
                    const std::size_t length = std::strlen(child.value());
                    if (std::strstr(child.value(), "--") != nullptr ||
                        (length > 0 && child.value()[length - 1] == '-'))
                        throw MarkupError{offset - 4, L"a comment may not hold '--'"};
                    Whole(parent, child, pos, offset - 4, offset + length + 3);
                    break;
                }
                case pugi::node_declaration: {
                    const std::size_t offset = OffsetOf(child.name());
                    if (offset != 2)
                        throw MarkupError{offset - 2, L"the XML declaration must open the text"};
                    if (!IsValidDeclaration(child)) throw MarkupError{offset - 2, kBadDeclaration};
                    Kept(parent, child, pos, offset - 2, m_source.find("?>", offset) + 2);
                    break;
                }
                case pugi::node_pi: {
                    const std::size_t offset = OffsetOf(child.name());
                    Kept(parent, child, pos, offset - 2, m_source.find("?>", offset) + 2);
                    break;
                }
                case pugi::node_doctype: {
                    const std::size_t offset = OffsetOf(child.value());
                    Kept(parent, child, pos, m_source.rfind("<!", offset),
                         offset + std::strlen(child.value()) + 1);
                    break;
                }
                default:
                    Expect(false, pos);
            }
        }
    }

    // A node written whole between `begin` and `end`, which the tree gives back as it is.
    void Whole(pugi::xml_node parent, pugi::xml_node node, std::size_t& pos, std::size_t begin,
               std::size_t end) {
        Expect(begin >= pos && begin < end && end <= m_source.size() && m_source[begin] == '<' &&
                   m_source[end - 1] == '>',
               pos);
        Gap(parent, node, pos, begin);
        pos = end;
    }

    // A node written whole that the tree keeps as read.
    void Kept(pugi::xml_node parent, pugi::xml_node node, std::size_t& pos, std::size_t begin,
              std::size_t end) {
        Whole(parent, node, pos, begin, end);
        m_forms[node.internal_object()].start = m_source.substr(begin, end - begin);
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

    void CheckName(const char* name, std::size_t length, std::size_t offset) const {
        // pugixml takes only XML's own ASCII name characters; the rest it lets through.
        const std::string_view text(name, length);
        if (HasNonAscii(text) && !IsXmlName(text))
            throw MarkupError{offset, L"'" + Utf8ToWide(text) + L"' is not a valid XML name"};
    }

    // Notes the element's next attribute name; false when it is repeated. Most elements have
    // a few, told apart in a row; many are looked up in a set, which a text cannot slow down.
    bool NoteName(std::string_view name) const {
        constexpr std::size_t kFew = 16;
        if (m_names.size() < kFew) {
            if (std::find(m_names.begin(), m_names.end(), name) != m_names.end()) return false;
            m_names.push_back(name);
            return true;
        }
        if (m_manyNames.empty()) m_manyNames.insert(m_names.begin(), m_names.end());
        return m_manyNames.insert(name).second;
    }

    // Checks the attributes; returns the end of the last one's value when the start tag is
    // written as the tree writes one (one blank before each attribute, no blanks around
    // =, double quotes), else npos.
    std::size_t ReadAttributes(pugi::xml_node element, std::size_t begin,
                               std::size_t nameEnd) const {
        std::size_t at = nameEnd;
        m_names.clear();
        m_manyNames.clear();
        std::size_t count = 0;
        for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            const char* name = attribute.name();
            const std::size_t nameLength = std::strlen(name);
            const std::string_view nameText(name, nameLength);
            CheckName(name, nameLength, begin);
            if (!NoteName(nameText))
                throw MarkupError{begin, L"attribute '" + Utf8ToWide(name) + L"' is repeated"};
            if (++count > kMaxAttributes) {
                throw MarkupError{begin, L"an element has more than " +
                                             std::to_wstring(kMaxAttributes) + L" attributes"};
            }
            bool special = false;
            const char* valueText = attribute.value();
            const std::string_view value(valueText, ScanValue(valueText, special));
            if (const wchar_t* problem = special ? ValueProblem(value) : nullptr) {
                throw MarkupError{begin,
                                  L"the value of attribute '" + Utf8ToWide(name) + L"' " + problem};
            }
            const std::size_t nameAt = OffsetOf(name);
            const std::size_t valueAt = OffsetOf(value.data());
            if (at == std::string_view::npos || nameAt != at + 1 || m_source[at] != ' ' ||
                valueAt != nameAt + nameLength + 2 || m_source[nameAt + nameLength] != '=' ||
                m_source[valueAt - 1] != '"') {
                at = std::string_view::npos;
            } else {
                at = valueAt + value.size() + 1;
            }
        }
        return at;
    }

    void ReadElement(pugi::xml_node element, std::size_t begin, std::size_t& pos, int depth) {
        if (depth > kMaxDepth) {
            throw MarkupError{begin, L"elements are nested deeper than " +
                                         std::to_wstring(kMaxDepth) + L" levels"};
        }
        Expect(begin >= pos && m_source[begin] == '<', begin);
        const char* name = element.name();
        const std::size_t nameLength = std::strlen(name);
        CheckName(name, nameLength, begin);
        const std::size_t attributesEnd = ReadAttributes(element, begin, begin + 1 + nameLength);
        bool asWritten =
            attributesEnd != std::string_view::npos && attributesEnd < m_source.size() &&
            (m_source[attributesEnd] == '>' || m_source.compare(attributesEnd, 2, "/>") == 0);
        const std::size_t tagEnd = asWritten
                                       ? attributesEnd + (m_source[attributesEnd] == '>' ? 1 : 2)
                                       : EndOfStartTag(begin);
        pos = tagEnd;
        if (m_source[tagEnd - 2] == '/') {
            if (!asWritten)
                m_forms[element.internal_object()].start = m_source.substr(begin, tagEnd - begin);
            return;
        }
        ReadChildren(element, pos, depth);
        // Blanks before the end tag that the parser left out.
        Gap(element, pugi::xml_node(), pos, SkipBlanks(m_source, pos));
        const std::size_t endTagEnd = m_source.find('>', pos);
        Expect(m_source.compare(pos, 2, "</") == 0 && endTagEnd != std::string_view::npos, pos);
        asWritten = asWritten && element.first_child() && endTagEnd == pos + 2 + nameLength;
        if (!asWritten) {
            ParsedForm& form = m_forms[element.internal_object()];
            form.start = m_source.substr(begin, tagEnd - begin);
            form.end = m_source.substr(pos, endTagEnd + 1 - pos);
        }
        pos = endTagEnd + 1;
    }

    std::string_view m_source;
    const char* m_buffer;  // where pugixml's copy of the text starts
    pugi::xml_document& m_document;
    ParsedForms& m_forms;
    DeclaredEntities m_entities;
    // The names of the element's attributes read so far; a set once they are many.
    mutable std::vector<std::string_view> m_names;
    mutable std::unordered_set<std::string_view> m_manyNames;
};

// The start of pugixml's copy of the text, from a node that lies in it.
const char* BufferOf(pugi::xml_node document) {
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        const std::ptrdiff_t offset = node.offset_debug();
        if (offset < 0) continue;
        const bool named = node.type() == pugi::node_element ||
                           node.type() == pugi::node_declaration || node.type() == pugi::node_pi;
        return (named ? node.name() : node.value()) - offset;
    }
    return nullptr;
}

bool HasChildElements(pugi::xml_node node) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) return true;
    }
    return false;
}

// pugixml's nodes as the tree's, with their forms; blanks between the elements of a level are
// kept with the nodes, as the plain reader keeps them.
class TreeCopy {
public:
    TreeCopy(const ParsedForms& forms, MarkupTree& tree) : m_forms(forms), m_tree(tree) {}

    void Document(pugi::xml_node document) { Children(document, kDocumentNode); }

private:
    static NodeKind KindOf(pugi::xml_node_type type) {
        static constexpr std::pair<pugi::xml_node_type, NodeKind> kKinds[] = {
            {pugi::node_element, NodeKind::Element},
            {pugi::node_cdata, NodeKind::CData},
            {pugi::node_comment, NodeKind::Comment},
            {pugi::node_declaration, NodeKind::Declaration},
            {pugi::node_pi, NodeKind::Instruction},
            {pugi::node_doctype, NodeKind::DocumentType},
        };
        for (const auto& [from, to] : kKinds) {
            if (from == type) return to;
        }
        return NodeKind::Text;
    }

    Span StoreOf(const char* text) { return *text != 0 ? m_tree.Store(text) : Span{}; }

    static bool Referenced(const char* text) { return std::strchr(text, '&') != nullptr; }

    void Children(pugi::xml_node from, NodeId to) {
        const bool layout = HasChildElements(from);
        std::string blanks;
        for (pugi::xml_node child = from.first_child(); child; child = child.next_sibling()) {
            if (layout && child.type() == pugi::node_pcdata && IsBlank(child.value())) {
                blanks += child.value();
                continue;
            }
            const NodeId id = Copy(child, to);
            if (!blanks.empty()) {
                m_tree[id].before = m_tree.Store(blanks);
                m_tree.KeepLayoutAside();
                blanks.clear();
            }
        }
        if (!blanks.empty()) {
            m_tree[to].trailing = m_tree.Store(blanks);
            m_tree.KeepLayoutAside();
        }
    }

    NodeId Copy(pugi::xml_node node, NodeId parent) {
        const NodeKind kind = KindOf(node.type());
        const bool named = kind == NodeKind::Element;
        const char* text = named ? node.name() : node.value();
        const NodeId id = m_tree.Append(parent, kind, StoreOf(text));
        m_tree[id].referenced = !named && Referenced(text);
        if (const auto found = m_forms.find(node.internal_object()); found != m_forms.end()) {
            const Span start = m_tree.Store(found->second.start);
            const Span end = m_tree.Store(found->second.end);
            m_tree.FormFor(id) = {start, end};
        }
        if (!named) return id;
        const std::size_t first = m_tree.AttributeStore().size();
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            const Span name = StoreOf(attribute.name());
            const Span value = StoreOf(attribute.value());
            m_tree.AttributeStore().push_back({name, value, Referenced(attribute.value())});
        }
        m_tree.AttributesFrom(id, first);
        Children(node, id);
        return id;
    }

    const ParsedForms& m_forms;
    MarkupTree& m_tree;
};

}  // namespace

std::wstring ParseMarkupFully(std::string utf8, MarkupTree& tree, bool clean) {
    tree.Restart();
    if (utf8.size() > kMaxText) return L"the text is larger than 1 GB";
    char32_t found = 0;
    if (!clean && CheckUtf8Text(utf8) != Utf8Verdict::Clean) {
        const std::size_t bad = FindDisallowedChar(utf8, found);
        return Located(utf8, bad, L"character " + CodePointName(found) + L" is not allowed");
    }
    pugi::xml_document document;
    const pugi::xml_parse_result status =
        document.load_buffer(utf8.data(), utf8.size(), kParseOptions, pugi::encoding_utf8);
    if (!status) {
        return Located(utf8, static_cast<std::size_t>(status.offset),
                       Utf8ToWide(status.description()));
    }
    ParsedForms forms;
    try {
        FormReader(utf8, BufferOf(document), document, forms).Read();
    } catch (const MarkupError& error) {
        return Located(utf8, error.offset, error.what);
    }
    TreeCopy(forms, tree).Document(document);
    return {};
}

std::wstring ParseMarkup(std::string utf8, MarkupTree& tree, bool clean) {
    if ((clean || CheckUtf8Text(utf8) == Utf8Verdict::Clean) && ReadPlainMarkup(utf8, tree))
        return {};
    return ParseMarkupFully(std::move(utf8), tree, clean);
}

}  // namespace platform::xml
