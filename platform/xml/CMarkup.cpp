#include "platform/xml/CMarkup.h"

#include <bit>
#include <cstring>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/WholeFile.h"
#include "platform/base/strings/Utf8.h"
#include "platform/xml/MarkupParser.h"
#include "platform/xml/MarkupTree.h"
#include "platform/xml/XmlEncoding.h"
#include "platform/xml/XmlText.h"

using platform::xml::MarkupTree;
using pugi::xml_node;
using namespace std::string_view_literals;

namespace {

constexpr const char* kLineEnd = "\r\n";

std::wstring Text(LPCTSTR text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

std::wstring Quoted(const std::wstring& text) { return L"'" + text + L"'"; }

// A name a caller asks for, in the document's UTF-8; short ASCII names, the usual ones,
// without an allocation.
class Utf8Name {
public:
    explicit Utf8Name(LPCTSTR name) {
        std::size_t i = 0;
        for (; name != nullptr && name[i] != 0; ++i) {
            if (i + 1 == sizeof m_short || name[i] > 0x7F) {
                m_long = platform::WideToUtf8(name);
                m_text = m_long.c_str();
                return;
            }
            m_short[i] = static_cast<char>(name[i]);
        }
        m_short[i] = 0;
    }
    Utf8Name(const Utf8Name&) = delete;
    Utf8Name& operator=(const Utf8Name&) = delete;

    const char* c_str() const { return m_text; }
    bool empty() const { return *m_text == 0; }

private:
    char m_short[64];
    std::string m_long;
    const char* m_text = m_short;
};

// Whether a name of the document is the one a caller asks for; ASCII is compared as it
// stands.
bool IsNamed(const char* utf8, LPCTSTR wanted) {
    if (wanted == nullptr) return *utf8 == 0;
    for (std::size_t i = 0;; ++i) {
        if (!platform::IsAsciiByte(utf8[i]) || wanted[i] > 0x7F)
            return std::strcmp(utf8 + i, Utf8Name(wanted + i).c_str()) == 0;
        if (utf8[i] != static_cast<char>(wanted[i])) return false;
        if (utf8[i] == 0) return true;
    }
}

// Text of the document as the caller gets it; short texts, most values, are decoded on the
// stack and the string made at its length.
CString Wide(std::string_view utf8) {
    wchar_t buffer[256];
    if (utf8.size() > std::size(buffer)) return CString(platform::Utf8ToWide(utf8));
    return CString(buffer, static_cast<int>(platform::DecodeUtf8(utf8, buffer)));
}

// A name or value of the tree; most are short.
CString Wide(const char* utf8) {
    wchar_t buffer[128];
    const std::size_t n = platform::DecodeShortUtf8(utf8, buffer, std::size(buffer));
    if (n == std::string_view::npos) return Wide(std::string_view(utf8));
    return CString(buffer, static_cast<int>(n));
}

// A value as the tree holds it: decoded already, or as written.
CString Resolved(const char* value, bool decoded) {
    if (decoded || std::strchr(value, '&') == nullptr) return Wide(value);
    return Wide(platform::xml::Unescape(value));
}

bool IsTopLevel(xml_node level) { return level.type() == pugi::node_document; }

// pugixml's handles hold nothing but the node or attribute: a walk steps with them without a
// call into the library to make or test one.
template <class Handle>
constexpr bool kBareHandle =
    sizeof(Handle) == sizeof(void*) && std::is_trivially_copyable_v<Handle>;
static_assert(kBareHandle<xml_node> && kBareHandle<pugi::xml_attribute>);
xml_node Handle(pugi::xml_node_struct* node) { return std::bit_cast<xml_node>(node); }
pugi::xml_attribute Handle(pugi::xml_attribute_struct* attribute) {
    return std::bit_cast<pugi::xml_attribute>(attribute);
}
template <class Handle>
auto PointerOf(Handle handle) {
    return std::bit_cast<decltype(handle.internal_object())>(handle);
}

// The first element from `it` on that `matches`, or null.
template <class Matches>
pugi::xml_node_struct* ElementFrom(xml_node it, Matches matches) {
    for (; PointerOf(it) != nullptr; it = it.next_sibling()) {
        if (it.type() == pugi::node_element && matches(it)) return PointerOf(it);
    }
    return nullptr;
}

xml_node Insert(xml_node level, xml_node where, pugi::xml_node_type type) {
    return where ? level.insert_child_before(type, where) : level.append_child(type);
}

void InsertText(xml_node level, xml_node where, const char* text) {
    Insert(level, where, pugi::node_pcdata).set_value(text);
}

// An added element starts a line of its own, except at the very start of the document
// and right after the declaration, where the root may follow on the same line.
bool NeedsLineBreakBefore(xml_node level, xml_node where) {
    if (where == level.first_child()) return !IsTopLevel(level);
    const xml_node before = where ? where.previous_sibling() : level.last_child();
    return !platform::xml::EndsWithLineFeed(before) && before.type() != pugi::node_declaration;
}

std::size_t LeadingLineBreak(std::string_view text) {
    if (text.starts_with("\r\n")) return 2;
    return text.starts_with("\n") ? 1 : 0;
}

// Where an element added after `main` goes: past the line break that ends main's line.
xml_node AfterLineOf(xml_node level, xml_node main) {
    xml_node next = main.next_sibling();
    if (!next || next.type() != pugi::node_pcdata) return next;
    const std::string text = next.value();
    const std::size_t lineBreak = LeadingLineBreak(text);
    if (lineBreak == 0) return next;
    if (lineBreak == text.size()) return next.next_sibling();
    InsertText(level, next, text.substr(0, lineBreak).c_str());
    next.set_value(text.c_str() + lineBreak);
    return next;
}

// Why a document is not one a file can hold; empty when it is.
std::wstring RootProblem(xml_node document) {
    int roots = 0;
    for (xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element) ++roots;
        const bool stray =
            node.type() == pugi::node_cdata ||
            (node.type() == pugi::node_pcdata &&
             std::string_view(node.value()).find_first_not_of(" \t\r\n") != std::string_view::npos);
        if (stray) return L"has text outside the root element";
    }
    if (roots == 0) return L"has no root element";
    if (roots > 1) return L"has " + std::to_wstring(roots) + L" root elements";
    return {};
}

xml_node OnlyElement(xml_node document) {
    if (!RootProblem(document).empty()) return {};
    return document.find_child([](xml_node node) { return node.type() == pugi::node_element; });
}

// Why a text or attribute value cannot be written; empty when it can. A character XML does
// not allow would make a file that no reader, this class included, accepts.
std::wstring CharacterProblem(const wchar_t* operation, const std::wstring& text) {
    const std::size_t bad = platform::xml::FindDisallowedChar(text);
    if (bad == std::wstring::npos) return {};
    return std::wstring(operation) + L": character " + platform::xml::CodePointName(text[bad]) +
           L" cannot be written in XML";
}

// Markup placed inside a document cannot bring a declaration along.
std::wstring PlacementProblem(const std::wstring& error, const MarkupTree& parsed) {
    if (!error.empty()) return L"the markup is not well-formed: " + error;
    if (parsed.document.first_child().type() == pugi::node_declaration)
        return L"the markup holds an XML declaration";
    return {};
}

}  // namespace

CMarkup::CMarkup() { Replace(nullptr, {}); }

CMarkup::CMarkup(LPCTSTR doc) : CMarkup() { SetDoc(doc); }

CMarkup::CMarkup(const CMarkup& other) { CopyFrom(other); }

CMarkup& CMarkup::operator=(const CMarkup& other) {
    if (this != &other) CopyFrom(other);
    return *this;
}

// A moved-from document is left empty rather than hollow.
CMarkup::CMarkup(CMarkup&& other) noexcept : CMarkup() { Swap(other); }

CMarkup& CMarkup::operator=(CMarkup&& other) noexcept {
    Swap(other);
    return *this;
}

CMarkup::~CMarkup() = default;

void CMarkup::Swap(CMarkup& other) noexcept {
    std::swap(m_tree, other.m_tree);
    std::swap(m_pos, other.m_pos);
    std::swap(m_savedPositions, other.m_savedPositions);
    std::swap(m_utf16, other.m_utf16);
    std::swap(m_docError, other.m_docError);
    std::swap(m_stepError, other.m_stepError);
    std::swap(m_stepFixed, other.m_stepFixed);
    std::swap(m_text, other.m_text);
    std::swap(m_attribute, other.m_attribute);
}

void CMarkup::CopyFrom(const CMarkup& other) {
    other.Full();
    auto tree = std::make_unique<MarkupTree>();
    tree->document.reset(other.m_tree->document);
    std::unordered_set<const pugi::xml_node_struct*> wanted{other.m_pos.parent, other.m_pos.main};
    for (const auto& [name, pos] : other.m_savedPositions) wanted.insert({pos.parent, pos.main});
    std::unordered_map<const pugi::xml_node_struct*, pugi::xml_node_struct*> same{
        {nullptr, nullptr}};
    platform::xml::ForEachPair(other.m_tree->document, tree->document,
                               [&](xml_node original, xml_node copy) {
                                   if (const auto* form = other.m_tree->FormOf(original))
                                       tree->forms[copy.internal_object()] = *form;
                                   if (wanted.contains(original.internal_object()))
                                       same[original.internal_object()] = copy.internal_object();
                               });
    m_tree = std::move(tree);
    m_pos = {same[other.m_pos.parent], same[other.m_pos.main]};
    m_savedPositions.clear();
    for (const auto& [name, pos] : other.m_savedPositions)
        m_savedPositions[name] = {same[pos.parent], same[pos.main]};
    m_utf16 = other.m_utf16;
    m_docError = other.m_docError;
    m_stepError = other.m_stepError;
    m_stepFixed = other.m_stepFixed;
    m_text = other.m_text;
    m_attribute = {};
}

void CMarkup::Replace(std::unique_ptr<MarkupTree> tree, std::wstring error) {
    m_tree = tree ? std::move(tree) : std::make_unique<MarkupTree>();
    m_pos = {m_tree->document.internal_object(), nullptr};
    m_savedPositions.clear();
    m_utf16 = platform::xml::Utf16Order::None;
    m_docError = std::move(error);
    m_stepError.clear();
    m_stepFixed = {};
    Changed();
}

void CMarkup::Changed() {
    m_text.reset();
    m_attribute = {};
}

MarkupTree& CMarkup::Full() const {
    if (!m_tree->Materialized()) m_tree->Materialize();
    return *m_tree;
}

bool CMarkup::Fail(std::wstring_view why) {
    m_stepError.assign(why);
    m_stepFixed = {};
    return false;
}

bool CMarkup::FailFixed(std::wstring_view why) {
    m_stepError.clear();
    m_stepFixed = why;
    return false;
}

bool CMarkup::Succeed() {
    m_stepError.clear();
    m_stepFixed = {};
    return true;
}

bool CMarkup::NeedCurrent(const wchar_t* operation) {
    if (m_pos.main != nullptr) return true;
    return Fail(std::wstring(operation) + L": there is no current element");
}

bool CMarkup::SetDoc(LPCTSTR doc) {
    auto tree = std::make_unique<MarkupTree>();
    const std::wstring error =
        platform::xml::ParseMarkup(platform::WideToUtf8(Text(doc)), *tree, false, true);
    if (!error.empty()) {
        Replace(nullptr, L"the document is not well-formed: " + error);
        return false;
    }
    Replace(std::move(tree), {});
    return true;
}

const CString& CMarkup::GetDoc() const {
    if (!m_text) m_text = Wide(Full().MarkupOf(m_tree->document));
    return *m_text;
}

bool CMarkup::Load(LPCTSTR path) {
    const std::string diskPath = platform::DiskPath(Text(path));
    const std::wstring file = Quoted(platform::Utf8ToWide(diskPath));
    std::string bytes;
    std::wstring error;
    if (!platform::ReadWholeFile(diskPath, bytes, error)) {
        Replace(nullptr, error);
        return false;
    }
    platform::TextConversion<platform::xml::XmlText> decoded =
        platform::xml::DecodeXml(std::move(bytes));
    if (!decoded.ok()) {
        Replace(nullptr, file + L" cannot be decoded: " + decoded.error);
        return false;
    }
    auto tree = std::make_unique<MarkupTree>();
    if (error = platform::xml::ParseMarkup(std::move(decoded.value.text), *tree,
                                           decoded.value.clean, true);
        !error.empty()) {
        Replace(nullptr, file + L" is not well-formed: " + error);
        return false;
    }
    if (const std::wstring problem = RootProblem(tree->document); !problem.empty()) {
        Replace(nullptr, file + L" " + problem);
        return false;
    }
    Replace(std::move(tree), {});
    m_utf16 = decoded.value.utf16;
    return true;
}

bool CMarkup::Save(LPCTSTR path) {
    if (const std::wstring problem = RootProblem(m_tree->document); !problem.empty()) {
        return Fail(L"the document " + problem + L" and is not saved");
    }
    const std::string diskPath = platform::DiskPath(Text(path));
    const platform::TextConversion<std::string> bytes =
        platform::xml::EncodeXml(Full().MarkupOf(m_tree->document), m_utf16);
    if (!bytes.ok())
        return Fail(L"cannot save " + Quoted(platform::Utf8ToWide(diskPath)) + L": " + bytes.error);
    std::wstring error;
    if (!platform::ReplaceFile(diskPath, bytes.value, error)) return Fail(error);
    return Succeed();
}

bool CMarkup::WriteTextFile(LPCTSTR path, const CString& doc) {
    // A character XML does not allow would make a file no reader takes.
    if (platform::xml::FindDisallowedChar(doc.str()) != std::wstring::npos) return false;
    const platform::TextConversion<std::string> bytes =
        platform::xml::EncodeXml(platform::WideToUtf8(doc.str()), platform::xml::Utf16Order::None);
    std::wstring error;
    return bytes.ok() && platform::ReplaceFile(platform::DiskPath(Text(path)), bytes.value, error);
}

CString CMarkup::GetError() const {
    const std::wstring step = m_stepFixed.empty() ? m_stepError : std::wstring(m_stepFixed);
    if (m_docError.empty() || step.empty()) return CString(m_docError + step);
    return CString(m_docError + L"; " + step);
}

void CMarkup::ResetPos() { m_pos = {m_tree->document.internal_object(), nullptr}; }

void CMarkup::ResetMainPos() { m_pos.main = nullptr; }

bool CMarkup::FindElem(LPCTSTR name) {
    const xml_node first = m_pos.main != nullptr ? Handle(m_pos.main).next_sibling()
                                                 : Handle(m_pos.parent).first_child();
    if (name == nullptr || *name == 0) {
        // The end of every level a walk goes through: told without measuring the text.
        pugi::xml_node_struct* const found = ElementFrom(first, [](xml_node) { return true; });
        if (found == nullptr) return FailFixed(L"no further element at this level"sv);
        m_pos.main = found;
        return Succeed();
    }
    const Utf8Name wanted(name);
    pugi::xml_node_struct* const found = ElementFrom(
        first, [&](xml_node it) { return std::strcmp(it.name(), wanted.c_str()) == 0; });
    if (found != nullptr) {
        m_pos.main = found;
        return Succeed();
    }
    // Written into the room the last failure left, as loops over named elements end so.
    m_stepError.assign(L"no element <"sv).append(name).append(L"> follows at this level"sv);
    m_stepFixed = {};
    return false;
}

bool CMarkup::IntoElem() {
    if (!NeedCurrent(L"IntoElem")) return false;
    m_pos = {m_pos.main, nullptr};
    return Succeed();
}

bool CMarkup::OutOfElem() {
    const xml_node level = Handle(m_pos.parent);
    if (IsTopLevel(level)) return Fail(L"OutOfElem: already at the top level");
    m_pos = {PointerOf(level.parent()), m_pos.parent};
    return Succeed();
}

bool CMarkup::SavePos(LPCTSTR name) {
    m_savedPositions[Text(name)] = m_pos;
    return Succeed();
}

bool CMarkup::RestorePos(LPCTSTR name) {
    const auto saved = m_savedPositions.find(Text(name));
    if (saved == m_savedPositions.end())
        return Fail(L"no position is saved as " + Quoted(Text(name)));
    m_pos = saved->second;
    return Succeed();
}

CString CMarkup::GetTagName() const {
    return m_pos.main != nullptr ? Wide(xml_node(m_pos.main).name()) : CString();
}

CString CMarkup::GetAttrib(LPCTSTR name) const {
    if (m_pos.main == nullptr) return {};
    // Asked for by the name just read, as a walk over the attributes does.
    if (m_attribute.element == m_pos.main) {
        const pugi::xml_attribute last = Handle(m_attribute.attribute);
        if (IsNamed(last.name(), name)) return Resolved(last.value(), m_tree->decoded);
    }
    // A missing attribute's value is empty.
    return Resolved(Handle(m_pos.main).attribute(Utf8Name(name).c_str()).value(), m_tree->decoded);
}

CString CMarkup::GetAttribName(int index) const {
    if (m_pos.main == nullptr || index < 0) return {};
    // Names are read by rising index: each from the one read before.
    const bool onward = m_attribute.element == m_pos.main && m_attribute.index <= index;
    pugi::xml_attribute attribute =
        onward ? Handle(m_attribute.attribute) : Handle(m_pos.main).first_attribute();
    for (int i = onward ? m_attribute.index : 0; PointerOf(attribute) != nullptr && i < index; ++i)
        attribute = attribute.next_attribute();
    if (PointerOf(attribute) == nullptr) return {};
    m_attribute = {m_pos.main, index, PointerOf(attribute)};
    return Wide(attribute.name());
}

CString CMarkup::GetData() const {
    if (m_pos.main == nullptr) return {};
    const xml_node element = Handle(m_pos.main);
    // Most data is one run of text; most elements without it hold nothing or elements first.
    const xml_node first = element.first_child();
    if (PointerOf(first) == nullptr || first.type() == pugi::node_element) return {};
    if (first.type() == pugi::node_pcdata && PointerOf(first.next_sibling()) == nullptr)
        return Resolved(first.value(), m_tree->decoded);
    return Wide(platform::xml::DataOf(element, m_tree->decoded));
}

CString CMarkup::GetElemContent() const {
    return m_pos.main != nullptr ? Wide(Full().MarkupOfChildren(xml_node(m_pos.main))) : CString();
}

CString CMarkup::GetSubDoc() const {
    return m_pos.main != nullptr ? Wide(Full().MarkupOf(xml_node(m_pos.main))) : CString();
}

bool CMarkup::AddElem(LPCTSTR name, LPCTSTR data, int) {
    const std::wstring text = Text(data);
    if (const std::wstring problem = CharacterProblem(L"AddElem", text); !problem.empty())
        return Fail(problem);
    return PlaceElement(name, platform::xml::EscapeText(platform::WideToUtf8(text)));
}

bool CMarkup::AddElem(LPCTSTR name, int data, int) {
    return PlaceElement(name, std::to_string(data));
}

bool CMarkup::PlaceElement(LPCTSTR name, const std::string& rawContent) {
    const std::wstring tag = Text(name);
    if (!platform::xml::IsXmlName(tag))
        return Fail(L"AddElem: " + Quoted(tag) + L" is not a valid element name");
    Full();
    xml_node level(m_pos.parent);
    const xml_node where =
        m_pos.main != nullptr ? AfterLineOf(level, xml_node(m_pos.main)) : xml_node();
    const bool lineBreakBefore = NeedsLineBreakBefore(level, where);
    m_tree->WillHoldContent(level);
    if (lineBreakBefore) InsertText(level, where, kLineEnd);
    xml_node element = Insert(level, where, pugi::node_element);
    element.set_name(platform::WideToUtf8(tag).c_str());
    if (!rawContent.empty()) {
        m_tree->WillHoldContent(element);
        element.append_child(pugi::node_pcdata).set_value(rawContent.c_str());
    }
    InsertText(level, where, kLineEnd);
    m_pos.main = element.internal_object();
    Changed();
    return Succeed();
}

bool CMarkup::SetAttrib(LPCTSTR name, LPCTSTR value, int) {
    if (!NeedCurrent(L"SetAttrib")) return false;
    const std::wstring attributeName = Text(name);
    if (!platform::xml::IsXmlName(attributeName)) {
        return Fail(L"SetAttrib: " + Quoted(attributeName) + L" is not a valid attribute name");
    }
    if (const std::wstring problem = CharacterProblem(L"SetAttrib", Text(value)); !problem.empty())
        return Fail(problem);
    Full();
    xml_node element(m_pos.main);
    // The tag is written anew, every value in double quotes.
    m_tree->AttributesChanged(element);
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        if (std::strpbrk(attribute.value(), "&\"\t\r\n>") != nullptr) {
            attribute.set_value(
                platform::xml::EscapeAttribute(platform::xml::Unescape(attribute.value())).c_str());
        }
    }
    const std::string key = platform::WideToUtf8(attributeName);
    pugi::xml_attribute attribute = element.attribute(key.c_str());
    if (!attribute) attribute = element.append_attribute(key.c_str());
    attribute.set_value(platform::xml::EscapeAttribute(platform::WideToUtf8(Text(value))).c_str());
    Changed();
    return Succeed();
}

bool CMarkup::SetAttrib(LPCTSTR name, int value, int) {
    return SetAttrib(name, std::to_wstring(value).c_str());
}

bool CMarkup::SetData(LPCTSTR text, int) {
    if (!NeedCurrent(L"SetData")) return false;
    Full();
    xml_node element(m_pos.main);
    if (platform::xml::HasChildElements(element)) {
        return Fail(L"SetData: <" + Wide(element.name()).str() + L"> has child elements");
    }
    if (const std::wstring problem = CharacterProblem(L"SetData", Text(text)); !problem.empty())
        return Fail(problem);
    const std::string data = platform::WideToUtf8(Text(text));
    m_tree->WillReplaceContent(element, data.empty());
    m_tree->RemoveChildren(element);
    if (!data.empty())
        element.append_child(pugi::node_pcdata).set_value(platform::xml::EscapeText(data).c_str());
    Changed();
    return Succeed();
}

bool CMarkup::SetElemContent(LPCTSTR markup) {
    if (!NeedCurrent(L"SetElemContent")) return false;
    MarkupTree parsed;
    const std::wstring error =
        platform::xml::ParseMarkup(platform::WideToUtf8(Text(markup)), parsed);
    if (const std::wstring problem = PlacementProblem(error, parsed); !problem.empty()) {
        return Fail(L"SetElemContent: " + problem);
    }
    ForgetPositionsBelow(m_pos.main);
    Full();
    xml_node element(m_pos.main);
    m_tree->WillReplaceContent(element, !parsed.document.first_child());
    m_tree->RemoveChildren(element);
    for (xml_node child = parsed.document.first_child(); child; child = child.next_sibling())
        m_tree->CopyIn(element, xml_node(), child, parsed.forms);
    Changed();
    return Succeed();
}

bool CMarkup::InsertSubDoc(LPCTSTR markup) { return PlaceSubDoc(L"InsertSubDoc", markup, false); }

bool CMarkup::AddSubDoc(LPCTSTR markup) { return PlaceSubDoc(L"AddSubDoc", markup, true); }

bool CMarkup::PlaceSubDoc(const wchar_t* operation, LPCTSTR markup, bool afterCurrent) {
    const std::wstring name = operation;
    MarkupTree parsed;
    const std::wstring error =
        platform::xml::ParseMarkup(platform::WideToUtf8(Text(markup)), parsed);
    if (const std::wstring problem = PlacementProblem(error, parsed); !problem.empty()) {
        return Fail(name + L": " + problem);
    }
    const xml_node only = OnlyElement(parsed.document);
    if (!only) return Fail(name + L": the markup must hold exactly one element and no text");
    Full();
    xml_node level(m_pos.parent);
    xml_node where = m_pos.main != nullptr ? xml_node(m_pos.main) : level.first_child();
    if (afterCurrent)
        where = m_pos.main != nullptr ? AfterLineOf(level, xml_node(m_pos.main)) : xml_node();
    const bool lineBreakBefore = NeedsLineBreakBefore(level, where);
    const bool endsLine = platform::xml::EndsWithLineFeed(parsed.document.last_child());
    m_tree->WillHoldContent(level);
    if (lineBreakBefore) InsertText(level, where, kLineEnd);
    xml_node placed;
    for (xml_node child = parsed.document.first_child(); child; child = child.next_sibling()) {
        const xml_node copy = m_tree->CopyIn(level, where, child, parsed.forms);
        if (child == only) placed = copy;
    }
    if (!endsLine) InsertText(level, where, kLineEnd);
    m_pos.main = placed.internal_object();
    Changed();
    return Succeed();
}

void CMarkup::ForgetPositionsBelow(pugi::xml_node_struct* element) {
    const auto below = [element](pugi::xml_node_struct* node) {
        if (node == nullptr || node == element) return false;
        for (xml_node n(node); n; n = n.parent()) {
            if (n.internal_object() == element) return true;
        }
        return false;
    };
    std::erase_if(m_savedPositions, [&](const auto& saved) {
        return below(saved.second.parent) || below(saved.second.main);
    });
}
