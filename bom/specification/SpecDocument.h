/*
 * Holds the specification as a tree in which a document owns parts, parts own sub-parts and
 * sub-parts own records, each through shared pointers. Headings present themselves as a row with a
 * single filled column. Formatting is kept apart from the tree, in a map keyed by the item kind
 * that GetType returns. The classes are plain storage and do not check the paths, sizes or
 * pointers put into them.
 */
#pragma once
// The specification as a document: parts with their sub-parts and rows, the formatting of each
// kind of item, the template workbook and the workbook to write.

#include <map>
#include <memory>
#include <vector>

#include "bom/specification/SpecRecord.h"

namespace spec {

// A heading item: a name over the items it groups; its row shows the name only.
template <class Child, SpecType::Item Kind>
class CHeadingItem : public CSpecItem {
public:
    using Children = std::vector<std::shared_ptr<Child>>;

    CHeadingItem() = default;
    explicit CHeadingItem(const CString& name) : m_name(name) {}

    // The kind is fixed by the template argument, so sub-parts and parts differ in type without
    // overriding this again.
    SpecType::Item GetType() const override { return Kind; }
    bool GetRowMap(ColumnMap& columns) const override {
        // Clearing first keeps cells of a previous row out when the caller reuses one map.
        columns.clear();
        columns[SpecType::ColName] = m_name;
        return true;
    }
    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }

protected:
    CString m_name;
    Children m_children;
};

class CSubPart : public CHeadingItem<CRecord, SpecType::ItemSubPart> {
public:
    using CHeadingItem::CHeadingItem;
    // Returns a new vector whose pointers lead to the same records. Changing a record through it
    // affects the sub-part, but adding to it does not: three records stay three, while push_back
    // on GetRecords4M() makes four.
    Children GetRecords() const { return m_children; }
    Children& GetRecords4M() { return m_children; }
};

class CPart : public CHeadingItem<CSubPart, SpecType::ItemPart> {
public:
    using CHeadingItem::CHeadingItem;
    // Each call makes another vector, so begin() and end() must come from one stored result and
    // not from two calls.
    Children GetSubParts() const { return m_children; }
    Children& GetSubParts4M() { return m_children; }
};

class CRowOption {
public:
    const CString& GetFontName() const { return m_fontName; }
    void SetFontName(const CString& name) { m_fontName = name; }
    int GetFontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size; }
    int GetFontColor() const { return m_fontColor; }
    void SetFontColor(int color) { m_fontColor = color; }
    bool GetBold() const { return m_bold; }
    void SetBold(bool bold) { m_bold = bold; }
    bool GetItalic() const { return m_italic; }
    void SetItalic(bool italic) { m_italic = italic; }
    bool GetUnderline() const { return m_underline; }
    void SetUnderline(bool underline) { m_underline = underline; }
    // Whether the row's cells are merged.
    bool IsUnionCell() const { return m_unionCell; }
    void SetUnionCell(bool unionCell) { m_unionCell = unionCell; }

private:
    // These values format every item kind whose row option was not set.
    CString m_fontName = L"ISOCPEUR";
    int m_fontSize = 11;
    int m_fontColor = 0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_unionCell = false;
};

class CSpecOption {
public:
    const CRowOption& GetRowOpt() const { return m_row; }
    // The row option can only be replaced whole. To change one attribute, copy GetRowOpt(), edit
    // the copy and set it back.
    void SetRowOpt(const CRowOption& row) { m_row = row; }
    int GetUpOffset() const { return m_upOffset; }
    void SetUpOffset(int offset) { m_upOffset = offset; }
    int GetDownOffset() const { return m_downOffset; }
    void SetDownOffset(int offset) { m_downOffset = offset; }
    bool IsPageBreak() const { return m_pageBreak; }
    void SetPageBreak(bool pageBreak) { m_pageBreak = pageBreak; }

private:
    CRowOption m_row;
    int m_upOffset = 0;
    int m_downOffset = 0;
    bool m_pageBreak = false;
};

class CSpecDoc {
public:
    using Parts = std::vector<std::shared_ptr<CPart>>;
    using Options = std::map<SpecType::Item, CSpecOption>;

    const Parts& GetParts() const { return m_parts; }
    Parts& GetParts4M() { return m_parts; }
    const Options& GetSpecOpt() const { return m_options; }
    // Indexing this map with an absent kind inserts a default option. Readers that must not add
    // entries should use find on GetSpecOpt().
    Options& GetSpecOpt4M() { return m_options; }
    // CreateSpecFile uses this text as the path of the template to copy, not as a bare title.
    const CString& GetTemplateName() const { return m_templateName; }
    void SetTemplateName(const CString& name) { m_templateName = name; }
    const CString& GetOutputPath() const { return m_outputPath; }
    void SetOutputPath(const CString& path) { m_outputPath = path; }
    const CString& GetCommonList() const { return m_commonList; }
    void SetCommonList(const CString& list) { m_commonList = list; }
    const CString& GetTitleList() const { return m_titleList; }
    void SetTitleList(const CString& list) { m_titleList = list; }
    const CString& GetPageList() const { return m_pageList; }
    void SetPageList(const CString& list) { m_pageList = list; }
    const CString& GetListPref() const { return m_listPref; }
    void SetListPref(const CString& prefix) { m_listPref = prefix; }

private:
    // Copying a document copies this vector but shares the parts in it, so an edit to a part shows
    // in both documents. Options and texts are copied separately.
    Parts m_parts;
    Options m_options;
    CString m_templateName;
    CString m_outputPath;
    CString m_commonList;
    CString m_titleList;
    CString m_pageList;
    CString m_listPref;
};

}  // namespace spec
