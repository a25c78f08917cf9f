#include "platform/xml/CMarkup.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/base/DiskPath.h"
#include "platform/base/Utf8.h"
#include "platform/base/WholeFile.h"
#include "platform/xml/MarkupNode.h"
#include "platform/xml/MarkupParser.h"
#include "platform/xml/XmlEncoding.h"
#include "platform/xml/XmlText.h"

using platform::xml::MarkupKind;
using platform::xml::MarkupNode;
using platform::xml::MarkupNodes;

namespace {

constexpr const wchar_t* kLineEnd = L"\r\n";

std::unique_ptr<MarkupNode> EmptyDocument() {
    auto document = std::make_unique<MarkupNode>();
    document->kind = MarkupKind::Document;
    return document;
}

std::wstring Text(LPCTSTR text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

std::wstring Quoted(const std::wstring& text) { return L"'" + text + L"'"; }

bool IsTopLevel(const MarkupNode& level) { return level.kind == MarkupKind::Document; }

// An added element starts a line of its own, except at the very start of the document
// and right after the declaration, where the root may follow on the same line.
bool NeedsLineBreakBefore(const MarkupNode& level, MarkupNodes::const_iterator where) {
    if (where == level.children.begin()) return !IsTopLevel(level);
    const MarkupNode& before = *std::prev(where);
    return !EndsWithLineFeed(before) && !IsDeclaration(before);
}

std::size_t LeadingLineBreak(const std::wstring& text) {
    if (text.starts_with(L"\r\n")) return 2;
    return text.starts_with(L"\n") ? 1 : 0;
}

// Where an element added after `main` goes: past the line break that ends main's line.
MarkupNodes::iterator AfterLineOf(MarkupNode& level, MarkupNode& main) {
    const MarkupNodes::iterator next = std::next(main.self);
    if (next == level.children.end() || next->kind != MarkupKind::Text) return next;
    const std::size_t lineBreak = LeadingLineBreak(next->text);
    if (lineBreak == 0) return next;
    if (lineBreak == next->text.size()) return std::next(next);
    platform::xml::Adopt(level, next, platform::xml::MakeText(next->text.substr(0, lineBreak)));
    next->text.erase(0, lineBreak);
    return next;
}

// Why a document is not one a file can hold; empty when it is.
std::wstring RootProblem(const MarkupNode& document) {
    int roots = 0;
    for (const MarkupNode& node : document.children) {
        if (node.IsElement()) ++roots;
        const bool stray = node.kind == MarkupKind::CData ||
                           (node.kind == MarkupKind::Text &&
                            node.text.find_first_not_of(L" \t\r\n") != std::wstring::npos);
        if (stray) return L"has text outside the root element";
    }
    if (roots == 0) return L"has no root element";
    if (roots > 1) return L"has " + std::to_wstring(roots) + L" root elements";
    return {};
}

MarkupNode* OnlyElement(MarkupNode& document) {
    if (!RootProblem(document).empty()) return nullptr;
    return &*std::find_if(document.children.begin(), document.children.end(),
                          [](const MarkupNode& node) { return node.IsElement(); });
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
std::wstring PlacementProblem(const platform::xml::ParsedMarkup& parsed) {
    if (!parsed.error.empty()) return L"the markup is not well-formed: " + parsed.error;
    if (!parsed.document.children.empty() && IsDeclaration(parsed.document.children.front())) {
        return L"the markup holds an XML declaration";
    }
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
    std::swap(m_document, other.m_document);
    std::swap(m_pos, other.m_pos);
    std::swap(m_savedPositions, other.m_savedPositions);
    std::swap(m_utf16, other.m_utf16);
    std::swap(m_docError, other.m_docError);
    std::swap(m_stepError, other.m_stepError);
    std::swap(m_text, other.m_text);
}

void CMarkup::CopyFrom(const CMarkup& other) {
    m_document = std::make_unique<MarkupNode>(platform::xml::Clone(*other.m_document));
    const auto same = [this](const MarkupNode* node) -> MarkupNode* {
        return node != nullptr ? platform::xml::NodeAt(*m_document, platform::xml::PathOf(*node))
                               : nullptr;
    };
    m_pos = {same(other.m_pos.parent), same(other.m_pos.main)};
    m_savedPositions.clear();
    for (const auto& [name, pos] : other.m_savedPositions)
        m_savedPositions[name] = {same(pos.parent), same(pos.main)};
    m_utf16 = other.m_utf16;
    m_docError = other.m_docError;
    m_stepError = other.m_stepError;
    m_text = other.m_text;
}

void CMarkup::Replace(std::unique_ptr<MarkupNode> document, std::wstring error) {
    m_document = document ? std::move(document) : EmptyDocument();
    m_pos = {m_document.get(), nullptr};
    m_savedPositions.clear();
    m_utf16 = platform::xml::Utf16Order::None;
    m_docError = std::move(error);
    m_stepError.clear();
    Changed();
}

void CMarkup::Changed() { m_text.reset(); }

bool CMarkup::Fail(std::wstring why) {
    m_stepError = std::move(why);
    return false;
}

bool CMarkup::Succeed() {
    m_stepError.clear();
    return true;
}

bool CMarkup::NeedCurrent(const wchar_t* operation) {
    if (m_pos.main != nullptr) return true;
    return Fail(std::wstring(operation) + L": there is no current element");
}

bool CMarkup::SetDoc(LPCTSTR doc) {
    platform::xml::ParsedMarkup parsed = platform::xml::ParseMarkup(Text(doc));
    if (!parsed.error.empty()) {
        Replace(nullptr, L"the document is not well-formed: " + parsed.error);
        return false;
    }
    Replace(std::make_unique<MarkupNode>(std::move(parsed.document)), {});
    return true;
}

const CString& CMarkup::GetDoc() const {
    if (!m_text) m_text = CString(platform::xml::MarkupOf(*m_document));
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
    platform::TextConversion<platform::xml::XmlText> decoded = platform::xml::DecodeXml(bytes);
    if (!decoded.ok()) {
        Replace(nullptr, file + L" cannot be decoded: " + decoded.error);
        return false;
    }
    platform::xml::ParsedMarkup parsed = platform::xml::ParseMarkup(decoded.value.text);
    if (!parsed.error.empty()) {
        Replace(nullptr, file + L" is not well-formed: " + parsed.error);
        return false;
    }
    if (const std::wstring problem = RootProblem(parsed.document); !problem.empty()) {
        Replace(nullptr, file + L" " + problem);
        return false;
    }
    Replace(std::make_unique<MarkupNode>(std::move(parsed.document)), {});
    m_utf16 = decoded.value.utf16;
    return true;
}

bool CMarkup::Save(LPCTSTR path) {
    if (const std::wstring problem = RootProblem(*m_document); !problem.empty()) {
        return Fail(L"the document " + problem + L" and is not saved");
    }
    const std::string diskPath = platform::DiskPath(Text(path));
    const platform::TextConversion<std::string> bytes =
        platform::xml::EncodeXml(GetDoc().str(), m_utf16);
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
        platform::xml::EncodeXml(doc.str(), platform::xml::Utf16Order::None);
    std::wstring error;
    return bytes.ok() && platform::ReplaceFile(platform::DiskPath(Text(path)), bytes.value, error);
}

CString CMarkup::GetError() const {
    if (m_docError.empty() || m_stepError.empty()) return CString(m_docError + m_stepError);
    return CString(m_docError + L"; " + m_stepError);
}

void CMarkup::ResetPos() { m_pos = {m_document.get(), nullptr}; }

void CMarkup::ResetMainPos() { m_pos.main = nullptr; }

bool CMarkup::FindElem(LPCTSTR name) {
    const std::wstring wanted = Text(name);
    MarkupNode& level = *m_pos.parent;
    for (auto it = m_pos.main != nullptr ? std::next(m_pos.main->self) : level.children.begin();
         it != level.children.end(); ++it) {
        if (it->IsElement() && (wanted.empty() || it->name == wanted)) {
            m_pos.main = &*it;
            return Succeed();
        }
    }
    return Fail(wanted.empty() ? L"no further element at this level"
                               : L"no element <" + wanted + L"> follows at this level");
}

bool CMarkup::IntoElem() {
    if (!NeedCurrent(L"IntoElem")) return false;
    m_pos = {m_pos.main, nullptr};
    return Succeed();
}

bool CMarkup::OutOfElem() {
    if (IsTopLevel(*m_pos.parent)) return Fail(L"OutOfElem: already at the top level");
    m_pos = {m_pos.parent->parent, m_pos.parent};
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
    return m_pos.main != nullptr ? CString(m_pos.main->name) : CString();
}

CString CMarkup::GetAttrib(LPCTSTR name) const {
    if (m_pos.main == nullptr) return {};
    const std::wstring wanted = Text(name);
    for (const platform::xml::MarkupAttribute& attribute : m_pos.main->attributes) {
        if (attribute.name == wanted) return CString(attribute.value);
    }
    return {};
}

CString CMarkup::GetAttribName(int index) const {
    if (m_pos.main == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= m_pos.main->attributes.size()) {
        return {};
    }
    return CString(m_pos.main->attributes[static_cast<std::size_t>(index)].name);
}

CString CMarkup::GetData() const {
    return m_pos.main != nullptr ? CString(platform::xml::DataOf(*m_pos.main)) : CString();
}

CString CMarkup::GetElemContent() const {
    return m_pos.main != nullptr ? CString(platform::xml::MarkupOfChildren(*m_pos.main))
                                 : CString();
}

CString CMarkup::GetSubDoc() const {
    return m_pos.main != nullptr ? CString(platform::xml::MarkupOf(*m_pos.main)) : CString();
}

bool CMarkup::AddElem(LPCTSTR name, LPCTSTR data, int) {
    const std::wstring text = Text(data);
    if (const std::wstring problem = CharacterProblem(L"AddElem", text); !problem.empty())
        return Fail(problem);
    return PlaceElement(name, platform::xml::EscapeText(text));
}

bool CMarkup::AddElem(LPCTSTR name, int data, int) {
    return PlaceElement(name, std::to_wstring(data));
}

bool CMarkup::PlaceElement(LPCTSTR name, const std::wstring& rawContent) {
    const std::wstring tag = Text(name);
    if (!platform::xml::IsXmlName(tag))
        return Fail(L"AddElem: " + Quoted(tag) + L" is not a valid element name");
    MarkupNode& level = *m_pos.parent;
    const MarkupNodes::iterator where =
        m_pos.main != nullptr ? AfterLineOf(level, *m_pos.main) : level.children.end();
    const bool lineBreakBefore = NeedsLineBreakBefore(level, where);
    MarkupNodes nodes;
    if (lineBreakBefore) nodes.push_back(platform::xml::MakeText(kLineEnd));
    MarkupNode element = platform::xml::MakeElement(tag);
    if (!rawContent.empty())
        platform::xml::Adopt(element, element.children.end(), platform::xml::MakeText(rawContent));
    nodes.push_back(std::move(element));
    nodes.push_back(platform::xml::MakeText(kLineEnd));
    const MarkupNodes::iterator first = platform::xml::Adopt(level, where, std::move(nodes));
    m_pos.main = &*(lineBreakBefore ? std::next(first) : first);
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
    std::vector<platform::xml::MarkupAttribute>& attributes = m_pos.main->attributes;
    const auto existing =
        std::find_if(attributes.begin(), attributes.end(),
                     [&](const auto& attribute) { return attribute.name == attributeName; });
    if (existing != attributes.end()) {
        existing->value = Text(value);
    } else {
        attributes.push_back({attributeName, Text(value)});
    }
    platform::xml::ForgetSourceTags(*m_pos.main);
    Changed();
    return Succeed();
}

bool CMarkup::SetAttrib(LPCTSTR name, int value, int) {
    return SetAttrib(name, std::to_wstring(value).c_str());
}

bool CMarkup::SetData(LPCTSTR text, int) {
    if (!NeedCurrent(L"SetData")) return false;
    if (platform::xml::HasChildElements(*m_pos.main)) {
        return Fail(L"SetData: <" + m_pos.main->name + L"> has child elements");
    }
    if (const std::wstring problem = CharacterProblem(L"SetData", Text(text)); !problem.empty())
        return Fail(problem);
    MarkupNodes content;
    if (const std::wstring data = Text(text); !data.empty()) {
        content.push_back(platform::xml::MakeText(platform::xml::EscapeText(data)));
    }
    platform::xml::ReplaceChildren(*m_pos.main, std::move(content));
    Changed();
    return Succeed();
}

bool CMarkup::SetElemContent(LPCTSTR markup) {
    if (!NeedCurrent(L"SetElemContent")) return false;
    platform::xml::ParsedMarkup parsed = platform::xml::ParseMarkup(Text(markup));
    if (const std::wstring problem = PlacementProblem(parsed); !problem.empty()) {
        return Fail(L"SetElemContent: " + problem);
    }
    ForgetPositionsBelow(*m_pos.main);
    platform::xml::ReplaceChildren(*m_pos.main, std::move(parsed.document.children));
    Changed();
    return Succeed();
}

bool CMarkup::InsertSubDoc(LPCTSTR markup) {
    platform::xml::ParsedMarkup parsed = platform::xml::ParseMarkup(Text(markup));
    if (const std::wstring problem = PlacementProblem(parsed); !problem.empty()) {
        return Fail(L"InsertSubDoc: " + problem);
    }
    MarkupNode* const element = OnlyElement(parsed.document);
    if (element == nullptr)
        return Fail(L"InsertSubDoc: the markup must hold exactly one element and no text");
    MarkupNode& level = *m_pos.parent;
    const MarkupNodes::iterator where =
        m_pos.main != nullptr ? m_pos.main->self : level.children.begin();
    MarkupNodes nodes;
    if (NeedsLineBreakBefore(level, where)) nodes.push_back(platform::xml::MakeText(kLineEnd));
    const bool endsLine = platform::xml::EndsWithLineFeed(parsed.document.children.back());
    nodes.splice(nodes.end(), parsed.document.children);
    if (!endsLine) nodes.push_back(platform::xml::MakeText(kLineEnd));
    platform::xml::Adopt(level, where, std::move(nodes));
    m_pos.main = element;
    Changed();
    return Succeed();
}

void CMarkup::ForgetPositionsBelow(const MarkupNode& element) {
    const auto below = [&element](const MarkupNode* node) {
        return node != nullptr && node != &element && platform::xml::IsWithin(node, element);
    };
    std::erase_if(m_savedPositions, [&](const auto& saved) {
        return below(saved.second.parent) || below(saved.second.main);
    });
}
