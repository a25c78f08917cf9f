/*
 * Implements the base node: identity, default behaviour for hosts to override, child lookup and
 * helpers that build property rows. Every constructor shown draws a fresh id from one shared
 * counter, while copying a node does not touch it. The integer and double helpers turn their value
 * into text and end in AddStringProp, so rows of all three kinds hold strings.
 */
#include "project/ui/datapalette/TreeItem.h"

#include <algorithm>
#include <memory>

#include "platform/ui/controls/PropertyGrid.h"
#include "plinth/view/Zoom.h"

namespace kest::project {

std::uint64_t CTreeItem::m_ItemsCount = 0;

// Incrementing before use makes the first id 1, so 0 is never handed out here.
CTreeItem::CTreeItem() : m_itemId(++m_ItemsCount) {}

CTreeItem::CTreeItem(int icon, CTreeItem* parent, const CString& name)
    : CTreeItem(icon, parent, name, CString()) {}

CTreeItem::CTreeItem(int icon, CTreeItem* parent, const CString& name, const CString& modelId)
    : m_icon(icon), m_name(name), m_parent(parent), m_modelId(modelId), m_itemId(++m_ItemsCount) {}

void CTreeItem::FillPropertyGrid(CMFCPropertyGridCtrl* /*grid*/) {}

bool CTreeItem::ZoomEntity() const {
    // The null test comes first, so a node without an entity returns false and no zoom is tried.
    // The stored id is read directly, not through the virtual GetObjectId.
    return !m_objectId.isNull() && cmnAcadDB::zoomEntity(m_objectId);
}

void CTreeItem::GetMenuExecutersPointers(std::vector<std::uint64_t>& /*commands*/) {}

bool CTreeItem::KeyDown(UINT /*key*/, UINT /*repeat*/, UINT /*flags*/) { return false; }

bool CTreeItem::AddChildAfter(CTreeItem* after, CTreeItem* child) {
    const auto at = std::find(m_children.begin(), m_children.end(), after);
    if (at == m_children.end()) return false;
    // When `after` is the last child, at + 1 is the end and the insert appends. The child's parent
    // pointer is left as it was; SetParent is a separate step.
    m_children.insert(at + 1, child);
    return true;
}

CTreeItem* CTreeItem::FindChieldItemByIconIndexFromBegin(int icon) const {
    const auto found = std::find_if(m_children.begin(), m_children.end(), [icon](CTreeItem* child) {
        // Null entries are skipped, and the virtual GetIcon is asked, so an overridden icon
        // counts.
        return child != nullptr && child->GetIcon() == icon;
    });
    return found != m_children.end() ? *found : nullptr;
}

CTreeItem* CTreeItem::FindChieldItemByIconIndexFromEnd(int icon) const {
    const auto found = std::find_if(
        m_children.rbegin(), m_children.rend(),
        [icon](CTreeItem* child) { return child != nullptr && child->GetIcon() == icon; });
    return found != m_children.rend() ? *found : nullptr;
}

CTreeItem* CTreeItem::FindChieldItemByIconIndex(int icon, bool fromEnd) const {
    return fromEnd ? FindChieldItemByIconIndexFromEnd(icon)
                   : FindChieldItemByIconIndexFromBegin(icon);
}

CMFCPropertyGridProperty* CTreeItem::AddStringProp(CMFCPropertyGridProperty* parent,
                                                   const CString& caption, const CString& value,
                                                   const CString& description, int allowEdit) {
    if (parent == nullptr) return nullptr;
    auto row = std::make_unique<CMFCPropertyGridProperty>(caption, COleVariant(value),
                                                          static_cast<LPCWSTR>(description));
    // The row is still owned here; ownership passes to the parent only once AddSubItem accepts it,
    // and a refused row is deleted on return.
    row->AllowEdit(allowEdit != 0);
    // Only a group row takes sub-rows.
    if (!parent->AddSubItem(row.get())) return nullptr;
    return row.release();
}

CMFCPropertyGridProperty* CTreeItem::AddIntProp(CMFCPropertyGridProperty* parent,
                                                const CString& caption, int value,
                                                const CString& description, int allowEdit) {
    CString text;
    text.Format(L"%d", value);
    return AddStringProp(parent, caption, text, description, allowEdit);
}

CMFCPropertyGridProperty* CTreeItem::AddDoubleProp(CMFCPropertyGridProperty* parent,
                                                   const CString& caption, double value,
                                                   const CString& description, unsigned precision,
                                                   int allowEdit) {
    CString format;
    // Two passes: the first writes the precision into a format, the second applies it. Precision 2
    // gives "%.2f", which shows 3.14159 as 3.14.
    format.Format(L"%%.%df", precision);
    CString text;
    text.Format(format, value);
    return AddStringProp(parent, caption, text, description, allowEdit);
}

}  // namespace kest::project
