#include "platform/xml/MarkupParser.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/xml/PlainMarkupScan.h"
#include "platform/xml/XmlText.h"

namespace platform::xml {

namespace {

// Deeper nesting than any data file has; the tree is written recursively.
constexpr int kMaxDepth = 1000;

// Raw values, source line ends and references are kept as written; the tree resolves
// references itself when it is asked for data.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_comments |
                                   pugi::parse_declaration | pugi::parse_doctype | pugi::parse_pi |
                                   pugi::parse_fragment;
// Blanks between elements become gaps the reader keeps beside the tree, or nodes of their own;
// blanks that are an element's whole content are its data either way.
constexpr unsigned kLayoutAside = kParseOptions | pugi::parse_ws_pcdata_single;
constexpr unsigned kLayoutAsNodes = kParseOptions | pugi::parse_ws_pcdata;

// Gaps are kept by 31-bit offsets into the text.
constexpr std::size_t kMaxLayoutOffset = 0x7FFFFFFF;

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
    static const std::regex kVersion("1\\.[0-9]+");
    static const std::regex kEncoding("[A-Za-z][A-Za-z0-9._-]*");
    static const std::regex kStandalone("yes|no");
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
        static const std::regex kExternal("\\s*\\S+\\s+(SYSTEM|PUBLIC)[\\s\\S]*");
        static const std::regex kEntity("<!ENTITY\\s+([^\\s%]+)");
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
    FormReader(std::string_view source, const char* buffer, MarkupTree& tree, bool layoutAside)
        : m_source(source),
          m_buffer(buffer),
          m_tree(tree),
          m_entities(EntitiesOf(tree.document)),
          m_layoutAside(layoutAside) {}

    void Read() {
        if (m_layoutAside) m_tree.layoutText = m_buffer;
        std::size_t pos = 0;
        ReadChildren(m_tree.document, pos, 0);
        Gap(m_tree.document, pugi::xml_node(), pos, m_source.size(), AsideIn(m_tree.document));
    }

private:
    std::size_t OffsetOf(const char* text) const {
        return static_cast<std::size_t>(text - m_buffer);
    }

    void Expect(bool condition, std::size_t offset) const {
        if (!condition)
            throw MarkupError{offset, L"the parser's node positions do not match the text"};
    }

    // Blanks between the elements of a level are layout, kept beside the tree when asked.
    bool AsideIn(pugi::xml_node parent) const { return m_layoutAside && HasChildElements(parent); }

    // Text between nodes that the parser left out becomes character data of its own, or a
    // gap beside the tree when it is layout.
    void Gap(pugi::xml_node parent, pugi::xml_node before, std::size_t& pos, std::size_t end,
             bool aside) {
        Expect(end >= pos && end <= m_source.size(), pos);
        if (end == pos) return;
        const std::string_view blank = m_source.substr(pos, end - pos);
        // The parser's copy is used only where it still holds the text unchanged.
        if (aside && end <= kMaxLayoutOffset && IsBlank(blank) &&
            std::equal(blank.begin(), blank.end(), m_buffer + pos)) {
            m_tree.layout.push_back({before ? before.internal_object() : parent.internal_object(),
                                     static_cast<std::uint32_t>(pos),
                                     static_cast<std::uint32_t>(blank.size()), !before});
            pos = end;
            return;
        }
        const std::string text(blank);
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

    // Returns whether the level's layout is kept beside the tree.
    bool ReadChildren(pugi::xml_node parent, std::size_t& pos, int depth) {
        const bool aside = AsideIn(parent);
        for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
            switch (child.type()) {
                case pugi::node_element: {
                    const std::size_t begin = OffsetOf(child.name()) - 1;
                    Gap(parent, child, pos, begin, aside);
                    ReadElement(child, begin, pos, depth + 1);
                    break;
                }
                case pugi::node_pcdata: {
                    const std::size_t offset = OffsetOf(child.value());
                    Gap(parent, child, pos, offset, aside);
                    pos = offset + CheckText(child.value(), offset);
                    break;
                }
                case pugi::node_cdata: {
                    const std::size_t offset = OffsetOf(child.value());
                    Whole(parent, child, pos, aside, offset - 9,
                          offset + std::strlen(child.value()) + 3);
                    break;
                }
                case pugi::node_comment: {
                    const std::size_t offset = OffsetOf(child.value());
                    const std::size_t length = std::strlen(child.value());
                    if (std::strstr(child.value(), "--") != nullptr ||
                        (length > 0 && child.value()[length - 1] == '-'))
                        throw MarkupError{offset - 4, L"a comment may not hold '--'"};
                    Whole(parent, child, pos, aside, offset - 4, offset + length + 3);
                    break;
                }
                case pugi::node_declaration: {
                    const std::size_t offset = OffsetOf(child.name());
                    if (offset != 2)
                        throw MarkupError{offset - 2, L"the XML declaration must open the text"};
                    if (!IsValidDeclaration(child)) throw MarkupError{offset - 2, kBadDeclaration};
                    Kept(parent, child, pos, aside, offset - 2, m_source.find("?>", offset) + 2);
                    break;
                }
                case pugi::node_pi: {
                    const std::size_t offset = OffsetOf(child.name());
                    Kept(parent, child, pos, aside, offset - 2, m_source.find("?>", offset) + 2);
                    break;
                }
                case pugi::node_doctype: {
                    const std::size_t offset = OffsetOf(child.value());
                    Kept(parent, child, pos, aside, m_source.rfind("<!", offset),
                         offset + std::strlen(child.value()) + 1);
                    break;
                }
                default:
                    Expect(false, pos);
            }
        }
        return aside;
    }

    // A node written whole between `begin` and `end`, which the tree gives back as it is.
    void Whole(pugi::xml_node parent, pugi::xml_node node, std::size_t& pos, bool aside,
               std::size_t begin, std::size_t end) {
        Expect(begin >= pos && begin < end && end <= m_source.size() && m_source[begin] == '<' &&
                   m_source[end - 1] == '>',
               pos);
        Gap(parent, node, pos, begin, aside);
        pos = end;
    }

    // A node written whole that the tree keeps as read.
    void Kept(pugi::xml_node parent, pugi::xml_node node, std::size_t& pos, bool aside,
              std::size_t begin, std::size_t end) {
        Whole(parent, node, pos, aside, begin, end);
        m_tree.forms[node.internal_object()].start = m_source.substr(begin, end - begin);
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

    // Checks the attributes; returns the end of the last one's value when the start tag is
    // written as the tree writes one (one blank before each attribute, no blanks around
    // =, double quotes), else npos.
    std::size_t ReadAttributes(pugi::xml_node element, std::size_t begin,
                               std::size_t nameEnd) const {
        std::size_t at = nameEnd;
        m_names.clear();
        for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            const char* name = attribute.name();
            const std::size_t nameLength = std::strlen(name);
            const std::string_view nameText(name, nameLength);
            CheckName(name, nameLength, begin);
            if (std::find(m_names.begin(), m_names.end(), nameText) != m_names.end())
                throw MarkupError{begin, L"attribute '" + Utf8ToWide(name) + L"' is repeated"};
            m_names.push_back(nameText);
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
                m_tree.forms[element.internal_object()].start =
                    m_source.substr(begin, tagEnd - begin);
            return;
        }
        const bool aside = ReadChildren(element, pos, depth);
        // Blanks before the end tag that the parser left out.
        Gap(element, pugi::xml_node(), pos, SkipBlanks(m_source, pos), aside);
        const std::size_t endTagEnd = m_source.find('>', pos);
        Expect(m_source.compare(pos, 2, "</") == 0 && endTagEnd != std::string_view::npos, pos);
        asWritten = asWritten && element.first_child() && endTagEnd == pos + 2 + nameLength;
        if (!asWritten) {
            NodeForm& form = m_tree.forms[element.internal_object()];
            form.start = m_source.substr(begin, tagEnd - begin);
            form.end = m_source.substr(pos, endTagEnd + 1 - pos);
        }
        pos = endTagEnd + 1;
    }

    std::string_view m_source;
    const char* m_buffer;  // where pugixml's copy of the text starts
    MarkupTree& m_tree;
    DeclaredEntities m_entities;
    bool m_layoutAside;
    mutable std::vector<std::string_view> m_names;  // of the element's attributes read so far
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

// Drops what a parse in place left in the tree.
void ForgetInPlace(MarkupTree& tree) {
    tree.document.reset();
    tree.text.clear();
    tree.textUntied = false;
    tree.decoded = false;
    tree.raw = {};
}

// A plain text the scan has checked: pugixml parses it in place, references resolved, the tree
// keeping the text and the values as written that the parse decoded.
std::wstring ParseInPlace(std::string utf8, TextForms forms, RawValues raw, MarkupTree& tree) {
    tree.text = std::move(utf8);
    // With its terminating NUL, as pugixml's own copy has it: the parser overwrites the last
    // character of the buffer.
    const pugi::xml_parse_result status =
        tree.document.load_buffer_inplace(tree.text.data(), tree.text.size() + 1,
                                          kLayoutAside | pugi::parse_escapes, pugi::encoding_utf8);
    std::wstring error;
    if (!status) {
        error = Located(tree.text, static_cast<std::size_t>(status.offset),
                        Utf8ToWide(status.description()));
    } else if (const pugi::xml_node first = tree.document.first_child();
               first.type() == pugi::node_declaration && !IsValidDeclaration(first)) {
        error = Located(tree.text, 0, kBadDeclaration);
    } else {
        tree.textForms = std::move(forms);
        tree.raw = std::move(raw);
        tree.textUntied = true;
        tree.decoded = true;
        return {};
    }
    ForgetInPlace(tree);
    return error;
}

// The text parsed in place as a plain one, or nothing when it is not plain (valid UTF-8 of
// allowed characters, `clean` once known, and markup the scan takes); `utf8` is left as it
// was unless the tree takes it.
std::optional<std::wstring> ParsePlain(std::string& utf8, bool& clean, MarkupTree& tree) {
    if (!clean && CheckUtf8Text(utf8) != Utf8Verdict::Clean) return std::nullopt;
    clean = true;
    TextForms forms;
    RawValues raw;
    if (!ScanPlainMarkup(utf8, forms, raw)) return std::nullopt;
    return ParseInPlace(std::move(utf8), std::move(forms), std::move(raw), tree);
}

}  // namespace

std::wstring ParseMarkup(std::string utf8, MarkupTree& tree, bool clean, bool layoutAside) {
    tree.forms.clear();
    tree.layout.clear();
    tree.textForms.clear();
    tree.decoded = false;
    tree.raw = {};
    if (layoutAside) {
        if (std::optional<std::wstring> error = ParsePlain(utf8, clean, tree)) return *error;
    }
    char32_t found = 0;
    if (!clean && CheckUtf8Text(utf8) != Utf8Verdict::Clean) {
        tree.document.reset();
        const std::size_t bad = FindDisallowedChar(utf8, found);
        return Located(utf8, bad, L"character " + CodePointName(found) + L" is not allowed");
    }
    const pugi::xml_parse_result status = tree.document.load_buffer(
        utf8.data(), utf8.size(), layoutAside ? kLayoutAside : kLayoutAsNodes, pugi::encoding_utf8);
    if (!status) {
        tree.document.reset();
        return Located(utf8, static_cast<std::size_t>(status.offset),
                       Utf8ToWide(status.description()));
    }
    try {
        FormReader(utf8, BufferOf(tree.document), tree, layoutAside).Read();
    } catch (const MarkupError& error) {
        tree.document.reset();
        tree.forms.clear();
        tree.layout.clear();
        return Located(utf8, error.offset, error.what);
    }
    return {};
}

}  // namespace platform::xml
