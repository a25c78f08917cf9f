#include "project/ui/properties/ItemPropGrid.h"

#include "platform/ui/windows/MessageMap.h"

namespace kest::project {

namespace {

constexpr COLORREF kUnset = static_cast<COLORREF>(-1);

}  // namespace

BEGIN_MESSAGE_MAP(CItemPropGrid, CMFCPropertyGridCtrl)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

COLORREF CItemPropGrid::TextColor() const {
    return m_clrText != kUnset ? m_clrText : GetSysColor(COLOR_WINDOWTEXT);
}

COLORREF CItemPropGrid::GetReadOnlyTextColor() const {
    return m_readOnlyTextColor != kUnset ? m_readOnlyTextColor : TextColor();
}

int CItemPropGrid::GetSelectedRowIndex() const {
    const CMFCPropertyGridProperty* selected = GetCurSel();
    if (selected == nullptr || selected->GetParent() == nullptr) return -1;
    const CMFCPropertyGridProperty* group = selected->GetParent();
    for (int i = 0; i < group->GetSubItemsCount(); ++i)
        if (group->GetSubItem(i) == selected) return i;
    return -1;
}

void CItemPropGrid::SelectRow(int index) {
    const CMFCPropertyGridProperty* group = GetProperty(0);
    if (group == nullptr) return;
    if (CMFCPropertyGridProperty* row = group->GetSubItem(index)) SetCurSel(row);
}

int CItemPropGrid::OnDrawProperty(CDC* dc, CMFCPropertyGridProperty* row) const {
    const COLORREF color =
        row != nullptr && !row->IsAllowEdit() ? GetReadOnlyTextColor() : TextColor();
    const COLORREF before = dc->SetTextColor(color);
    const int drawn = CMFCPropertyGridCtrl::OnDrawProperty(dc, row);
    dc->SetTextColor(before);
    return drawn;
}

void CItemPropGrid::OnSetFocus(CWnd* oldWindow) {
    const bool hadFocus = oldWindow != nullptr && (oldWindow == this || IsChild(oldWindow));
    CMFCPropertyGridCtrl::OnSetFocus(oldWindow);
    if (hadFocus) return;
    if (CWnd* owner = GetOwner()) owner->PostMessage(kPaneFocusMessage);
}

}  // namespace kest::project
