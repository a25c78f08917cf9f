#include "platform/xml/CMarkup.h"

#include <iterator>
#include <utility>

#include "platform/base/files/DiskPath.h"
#include "platform/base/files/WholeFile.h"
#include "platform/base/strings/Utf8.h"
#include "platform/xml/MarkupParser.h"
#include "platform/xml/MarkupTree.h"
#include "platform/xml/SpareRoom.h"
#include "platform/xml/XmlEncoding.h"
#include "platform/xml/XmlText.h"

using platform::xml::kDocumentNode;
using platform::xml::kNoNode;
using platform::xml::MarkupTree;
using platform::xml::NodeId;
using platform::xml::NodeKind;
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
bool IsNamed(std::string_view utf8, LPCTSTR wanted) {
    if (wanted == nullptr) return utf8.empty();
    std::size_t i = 0;
    // Character by character while both hold the same ASCII character.
    for (; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (static_cast<wchar_t>(byte) != wanted[i] || byte > 0x7F) break;
    }
    if (i == utf8.size()) return wanted[i] == 0;
    if (!platform::IsAsciiByte(utf8[i]) || wanted[i] > 0x7F)
        return utf8.substr(i) == Utf8Name(wanted + i).c_str();
    return false;
}

// Whether `wanted` is the `length` characters at `text`, none of them NUL.
bool IsText(LPCTSTR wanted, const wchar_t* text, std::size_t length) {
    if (wanted == nullptr) return length == 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (wanted[i] != text[i]) return false;
    }
    return wanted[length] == 0;
}

// Text of the document as the caller gets it: never more characters than bytes. A short text,
// as most are, is decoded on the stack and copied once into the string made for it.
template <class Decode>
CString Decoded(std::string_view utf8, Decode decode) {
    wchar_t room[128];
    if (utf8.size() <= std::size(room)) return CString(std::wstring_view(room, decode(utf8, room)));
    CString text;
    wchar_t* const buffer = text.GetBufferSetLength(static_cast<int>(utf8.size()));
    text.ReleaseBuffer(static_cast<int>(decode(utf8, buffer)));
    return text;
}

CString Wide(std::string_view utf8) { return Decoded(utf8, platform::DecodeUtf8); }

// A value as the tree holds it, as written: references are resolved as it is read.
CString Resolved(std::string_view value, bool referenced) {
    return referenced ? Decoded(value, platform::xml::DecodeUnescaped) : Wide(value);
}

// The first element from `it` on that `matches`, or kNoNode.
template <class Matches>
NodeId ElementFrom(const MarkupTree& tree, NodeId it, Matches matches) {
    for (; it != kNoNode; it = tree[it].next) {
        if (tree.Kind(it) == NodeKind::Element && matches(it)) return it;
    }
    return kNoNode;
}

void InsertText(MarkupTree& tree, NodeId level, NodeId where, std::string_view text) {
    tree.SetText(tree.Insert(level, where, NodeKind::Text), text);
}

// An added element starts a line of its own, except at the very start of the document
// and right after the declaration, where the root may follow on the same line.
bool NeedsLineBreakBefore(const MarkupTree& tree, NodeId level, NodeId where) {
    if (where == tree[level].first) return level != kDocumentNode;
    const NodeId before = where != kNoNode ? tree[where].previous : tree[level].last;
    return !tree.EndsWithLineFeed(before) && tree.Kind(before) != NodeKind::Declaration;
}

std::size_t LeadingLineBreak(std::string_view text) {
    if (text.starts_with("\r\n")) return 2;
    return text.starts_with("\n") ? 1 : 0;
}

// Where an element added after `main` goes: past the line break that ends main's line.
NodeId AfterLineOf(MarkupTree& tree, NodeId level, NodeId main) {
    const NodeId next = tree[main].next;
    if (next == kNoNode || tree.Kind(next) != NodeKind::Text) return next;
    const std::string text(tree.Text(next));
    const std::size_t lineBreak = LeadingLineBreak(text);
    if (lineBreak == 0) return next;
    if (lineBreak == text.size()) return tree[next].next;
    InsertText(tree, level, next, std::string_view(text).substr(0, lineBreak));
    tree.SetText(next, std::string_view(text).substr(lineBreak));
    return next;
}

NodeId OnlyElement(const MarkupTree& tree) {
    if (!platform::xml::RootProblem(tree).empty()) return kNoNode;
    return ElementFrom(tree, tree[kDocumentNode].first, [](NodeId) { return true; });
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
    const NodeId first = parsed[kDocumentNode].first;
    if (first != kNoNode && parsed.Kind(first) == NodeKind::Declaration)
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
    // The copy's nodes are the original's, by the same ids.
    m_tree = std::make_unique<MarkupTree>(*other.m_tree);
    m_pos = other.m_pos;
    m_savedPositions = other.m_savedPositions;
    m_utf16 = other.m_utf16;
    m_docError = other.m_docError;
    m_stepError = other.m_stepError;
    m_stepFixed = other.m_stepFixed;
    m_text = other.m_text;
    m_attribute = {};
}

void CMarkup::Replace(std::unique_ptr<MarkupTree> tree, std::wstring error) {
    m_tree = tree ? std::move(tree) : std::make_unique<MarkupTree>();
    m_pos = {kDocumentNode, kNoNode};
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
    m_tree->Materialize();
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
    if (m_pos.main != kNoNode) return true;
    return Fail(std::wstring(operation) + L": there is no current element");
}

bool CMarkup::SetDoc(LPCTSTR doc) {
    auto tree = std::make_unique<MarkupTree>();
    const std::wstring error = platform::xml::ParseMarkup(platform::WideToUtf8(Text(doc)), *tree);
    if (!error.empty()) {
        Replace(nullptr, L"the document is not well-formed: " + error);
        return false;
    }
    Replace(std::move(tree), {});
    return true;
}

const CString& CMarkup::GetDoc() const {
    if (!m_text) m_text = Wide(m_tree->MarkupOf(kDocumentNode));
    return *m_text;
}

bool CMarkup::Load(LPCTSTR path) {
    const std::string diskPath = platform::DiskPath(Text(path));
    const std::wstring file = Quoted(platform::Utf8ToWide(diskPath));
    std::string bytes;
    platform::xml::TakeRoomToOverwrite(bytes);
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
    if (error =
            platform::xml::ParseMarkup(std::move(decoded.value.text), *tree, decoded.value.clean);
        !error.empty()) {
        Replace(nullptr, file + L" is not well-formed: " + error);
        return false;
    }
    if (const std::wstring problem = platform::xml::RootProblem(*tree); !problem.empty()) {
        Replace(nullptr, file + L" " + problem);
        return false;
    }
    Replace(std::move(tree), {});
    m_utf16 = decoded.value.utf16;
    return true;
}

bool CMarkup::Save(LPCTSTR path) {
    if (const std::wstring problem = platform::xml::RootProblem(*m_tree); !problem.empty()) {
        return Fail(L"the document " + problem + L" and is not saved");
    }
    const std::string diskPath = platform::DiskPath(Text(path));
    const platform::TextConversion<std::string> bytes =
        platform::xml::EncodeXml(m_tree->MarkupOf(kDocumentNode), m_utf16);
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

void CMarkup::ResetPos() { m_pos = {kDocumentNode, kNoNode}; }

void CMarkup::ResetMainPos() { m_pos.main = kNoNode; }

bool CMarkup::FindElem(LPCTSTR name) {
    const MarkupTree& tree = *m_tree;
    const NodeId first = m_pos.main != kNoNode ? tree[m_pos.main].next : tree[m_pos.parent].first;
    if (name == nullptr || *name == 0) {
        // The end of every level a walk goes through: told without measuring the text.
        const NodeId found = ElementFrom(tree, first, [](NodeId) { return true; });
        if (found == kNoNode) return FailFixed(L"no further element at this level"sv);
        m_pos.main = found;
        return Succeed();
    }
    const Utf8Name wanted(name);
    const std::string_view wantedName(wanted.c_str());
    const NodeId found =
        ElementFrom(tree, first, [&](NodeId it) { return tree.Name(it) == wantedName; });
    if (found != kNoNode) {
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
    m_pos = {m_pos.main, kNoNode};
    return Succeed();
}

bool CMarkup::OutOfElem() {
    if (m_pos.parent == kDocumentNode) return Fail(L"OutOfElem: already at the top level");
    m_pos = {(*m_tree)[m_pos.parent].parent, m_pos.parent};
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
    return m_pos.main != kNoNode ? Wide(m_tree->Name(m_pos.main)) : CString();
}

CString CMarkup::GetAttrib(LPCTSTR name) const {
    if (m_pos.main == kNoNode) return {};
    const MarkupTree& tree = *m_tree;
    const platform::xml::MarkupAttribute* attributes = tree.Attributes(m_pos.main);
    // Asked for by the name just read, as a walk over the attributes does.
    if (m_attribute.element == m_pos.main) {
        const platform::xml::MarkupAttribute& last = attributes[m_attribute.index];
        if (m_attribute.length != kNoName ? IsText(name, m_attribute.name, m_attribute.length)
                                          : IsNamed(tree.View(last.name), name))
            return Resolved(tree.View(last.value), last.referenced);
    }
    // A missing attribute's value is empty.
    const platform::xml::MarkupAttribute* found =
        tree.FindAttribute(m_pos.main, Utf8Name(name).c_str());
    return found != nullptr ? Resolved(tree.View(found->value), found->referenced) : CString();
}

CString CMarkup::GetAttribName(int index) const {
    if (m_pos.main == kNoNode || index < 0 || index >= (*m_tree)[m_pos.main].attributeCount)
        return {};
    const std::string_view name = m_tree->View(m_tree->Attributes(m_pos.main)[index].name);
    m_attribute.element = m_pos.main;
    m_attribute.index = index;
    if (name.size() > std::size(m_attribute.name)) {
        m_attribute.length = kNoName;
        return Wide(name);
    }
    m_attribute.length = static_cast<std::uint32_t>(platform::DecodeUtf8(name, m_attribute.name));
    return CString(std::wstring_view(m_attribute.name, m_attribute.length));
}

CString CMarkup::GetData() const {
    if (m_pos.main == kNoNode) return {};
    const MarkupTree& tree = *m_tree;
    // Most data is one run of text; most elements without it hold nothing or elements first.
    const NodeId first = tree[m_pos.main].first;
    if (first == kNoNode || tree.Kind(first) == NodeKind::Element) return {};
    if (tree.Kind(first) == NodeKind::Text && tree[first].next == kNoNode)
        return Resolved(tree.Text(first), tree[first].referenced);
    return Wide(tree.DataOf(m_pos.main));
}

CString CMarkup::GetElemContent() const {
    return m_pos.main != kNoNode ? Wide(m_tree->MarkupOfChildren(m_pos.main)) : CString();
}

CString CMarkup::GetSubDoc() const {
    return m_pos.main != kNoNode ? Wide(m_tree->MarkupOf(m_pos.main)) : CString();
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
    MarkupTree& tree = Full();
    const NodeId level = m_pos.parent;
    const NodeId where = m_pos.main != kNoNode ? AfterLineOf(tree, level, m_pos.main) : kNoNode;
    const bool lineBreakBefore = NeedsLineBreakBefore(tree, level, where);
    tree.WillHoldContent(level);
    if (lineBreakBefore) InsertText(tree, level, where, kLineEnd);
    const NodeId element = tree.Insert(level, where, NodeKind::Element);
    tree[element].text = tree.Store(platform::WideToUtf8(tag));
    if (!rawContent.empty()) {
        tree.WillHoldContent(element);
        InsertText(tree, element, kNoNode, rawContent);
    }
    InsertText(tree, level, where, kLineEnd);
    m_pos.main = element;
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
    MarkupTree& tree = Full();
    const NodeId element = m_pos.main;
    // The tag is written anew, every value in double quotes.
    tree.AttributesChanged(element);
    for (std::size_t i = 0; i < tree[element].attributeCount; ++i) {
        const std::string written(tree.View(tree.Attributes(element)[i].value));
        if (written.find_first_of("&\"\t\r\n>") != std::string::npos) {
            tree.SetAttributeValue(
                element, i, platform::xml::EscapeAttribute(platform::xml::Unescape(written)));
        }
    }
    tree.SetAttribute(element, platform::WideToUtf8(attributeName),
                      platform::xml::EscapeAttribute(platform::WideToUtf8(Text(value))));
    Changed();
    return Succeed();
}

bool CMarkup::SetAttrib(LPCTSTR name, int value, int) {
    return SetAttrib(name, std::to_wstring(value).c_str());
}

bool CMarkup::SetData(LPCTSTR text, int) {
    if (!NeedCurrent(L"SetData")) return false;
    MarkupTree& tree = Full();
    const NodeId element = m_pos.main;
    if (tree.HasChildElements(element)) {
        return Fail(L"SetData: <" + Wide(tree.Name(element)).str() + L"> has child elements");
    }
    if (const std::wstring problem = CharacterProblem(L"SetData", Text(text)); !problem.empty())
        return Fail(problem);
    const std::string data = platform::WideToUtf8(Text(text));
    tree.WillReplaceContent(element, data.empty());
    tree.RemoveChildren(element);
    if (!data.empty()) InsertText(tree, element, kNoNode, platform::xml::EscapeText(data));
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
    parsed.Materialize();
    ForgetPositionsBelow(m_pos.main);
    MarkupTree& tree = Full();
    const NodeId element = m_pos.main;
    tree.WillReplaceContent(element, parsed[kDocumentNode].first == kNoNode);
    tree.RemoveChildren(element);
    for (NodeId child = parsed[kDocumentNode].first; child != kNoNode; child = parsed[child].next)
        tree.CopyIn(element, kNoNode, parsed, child);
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
    parsed.Materialize();
    const NodeId only = OnlyElement(parsed);
    if (only == kNoNode)
        return Fail(name + L": the markup must hold exactly one element and no text");
    MarkupTree& tree = Full();
    const NodeId level = m_pos.parent;
    NodeId where = m_pos.main != kNoNode ? m_pos.main : tree[level].first;
    if (afterCurrent)
        where = m_pos.main != kNoNode ? AfterLineOf(tree, level, m_pos.main) : kNoNode;
    const bool lineBreakBefore = NeedsLineBreakBefore(tree, level, where);
    const bool endsLine = parsed.EndsWithLineFeed(parsed[kDocumentNode].last);
    tree.WillHoldContent(level);
    if (lineBreakBefore) InsertText(tree, level, where, kLineEnd);
    NodeId placed = kNoNode;
    for (NodeId child = parsed[kDocumentNode].first; child != kNoNode; child = parsed[child].next) {
        const NodeId copy = tree.CopyIn(level, where, parsed, child);
        if (child == only) placed = copy;
    }
    if (!endsLine) InsertText(tree, level, where, kLineEnd);
    m_pos.main = placed;
    Changed();
    return Succeed();
}

void CMarkup::ForgetPositionsBelow(NodeId element) {
    const MarkupTree& tree = *m_tree;
    const auto below = [&](NodeId node) {
        if (node == kNoNode || node == element) return false;
        for (NodeId n = node; n != kNoNode; n = tree[n].parent) {
            if (n == element) return true;
        }
        return false;
    };
    std::erase_if(m_savedPositions, [&](const auto& saved) {
        return below(saved.second.parent) || below(saved.second.main);
    });
}
