#pragma once
// The XML document with a cursor. The cursor is a level (the children of the parent
// element, or the top level of the document) and the current element at that level;
// before the first element of a level there is no current element. Every operation that
// can fail returns false and leaves a description for GetError.
//
// The document keeps the text it was given: what is read and not changed is written back
// exactly. Added elements are written without indentation, each followed by CR LF, and
// an element without content as <name/>.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"
#include "platform/xml/XmlEncoding.h"

namespace platform::xml {
class MarkupTree;
}

class CMarkup {
public:
    CMarkup();
    // The document parsed from the text, as SetDoc does; a text that is refused leaves an
    // empty document whose GetError says why.
    explicit CMarkup(LPCTSTR doc);
    CMarkup(const CMarkup& other);
    CMarkup& operator=(const CMarkup& other);
    CMarkup(CMarkup&& other) noexcept;
    CMarkup& operator=(CMarkup&& other) noexcept;
    ~CMarkup();

    // Replaces the document by the text, which may hold any number of top-level elements
    // (or none). A text that is not well-formed leaves the document empty.
    bool SetDoc(LPCTSTR doc);
    const CString& GetDoc() const;

    // Reads a file decoded by its byte-order mark or declaration; it must be well-formed
    // with exactly one root element, else the document is left empty.
    bool Load(LPCTSTR path);
    // Writes the document in the encoding its declaration names (UTF-8 when none), to a
    // new file renamed over the old one. A document without exactly one root element is
    // not written: it could not be loaded again.
    bool Save(LPCTSTR path);
    // Writes a document text the same way, as it is.
    static bool WriteTextFile(LPCTSTR path, const CString& doc);

    CString GetError() const;

    void ResetPos();
    void ResetMainPos();
    // Moves to the next element after the current one at this level whose tag is `name`
    // (any element when `name` is null or empty); on failure nothing moves.
    bool FindElem(LPCTSTR name = nullptr);
    bool IntoElem();
    bool OutOfElem();
    bool SavePos(LPCTSTR name = _T(""));
    bool RestorePos(LPCTSTR name = _T(""));

    // Of the current element; empty when there is none.
    CString GetTagName() const;
    CString GetAttrib(LPCTSTR name) const;
    CString GetAttribName(int index) const;
    CString GetData() const;  // character data, references resolved; empty with child elements
    CString GetElemContent() const;  // the markup between the tags
    CString GetSubDoc() const;       // the markup of the element itself

    // Adds an element after the current one (at the end of the level when there is none)
    // and makes it current. `flags` is taken for the callers' spelling; none is defined.
    bool AddElem(LPCTSTR name, LPCTSTR data = nullptr, int flags = 0);
    bool AddElem(LPCTSTR name, int data, int flags = 0);
    // Sets an attribute of the current element; a new one goes after those already set.
    bool SetAttrib(LPCTSTR name, LPCTSTR value, int flags = 0);
    bool SetAttrib(LPCTSTR name, int value, int flags = 0);
    bool AddAttrib(LPCTSTR name, LPCTSTR value) { return SetAttrib(name, value); }
    bool AddAttrib(LPCTSTR name, int value) { return SetAttrib(name, value); }
    // Replaces the content of the current element by the text; refused when the element
    // has child elements, which it would silently drop.
    bool SetData(LPCTSTR text, int flags = 0);
    // Replaces the content of the current element by the markup, taken as written.
    bool SetElemContent(LPCTSTR markup);
    // Inserts markup holding one element before the current element (at the start of the
    // level when there is none) and makes that element current.
    bool InsertSubDoc(LPCTSTR markup);
    // Adds markup holding one element, taken as written, after the current element (at the
    // end of the level when there is none) and makes that element current.
    bool AddSubDoc(LPCTSTR markup);

private:
    // Nodes of the tree; `main` is kNoNode before the first element of the level.
    struct Position {
        std::uint32_t parent;
        std::uint32_t main;
    };

    void Replace(std::unique_ptr<platform::xml::MarkupTree> tree, std::wstring error);
    void Changed();
    // The tree with its layout as nodes, as every change needs it.
    platform::xml::MarkupTree& Full() const;
    bool Fail(std::wstring_view why);       // keeps the text's room for the next failure
    bool FailFixed(std::wstring_view why);  // a text that outlives the document
    bool Succeed();
    bool NeedCurrent(const wchar_t* operation);
    bool PlaceElement(LPCTSTR name, const std::string& rawContent);
    bool PlaceSubDoc(const wchar_t* operation, LPCTSTR markup, bool afterCurrent);
    void ForgetPositionsBelow(std::uint32_t element);
    void CopyFrom(const CMarkup& other);
    void Swap(CMarkup& other) noexcept;

    std::unique_ptr<platform::xml::MarkupTree> m_tree;
    Position m_pos{};
    std::map<std::wstring, Position> m_savedPositions;
    platform::xml::Utf16Order m_utf16 = platform::xml::Utf16Order::None;  // as the file was read
    std::wstring m_docError;        // why the last SetDoc or Load refused its text
    std::wstring m_stepError;       // why the last other operation failed
    std::wstring_view m_stepFixed;  // or so, when the reason is a fixed text
    mutable std::optional<CString> m_text;
    // The attribute whose name was read last, of the element, by its index, and that name as
    // it was handed out, when it is short, for the GetAttrib that a walk asks next.
    struct AttributeAt {
        std::uint32_t element = ~std::uint32_t{0};
        int index = 0;
        std::uint32_t length = kNoName;
        wchar_t name[32];
    };
    static constexpr std::uint32_t kNoName = ~std::uint32_t{0};
    mutable AttributeAt m_attribute;
};
