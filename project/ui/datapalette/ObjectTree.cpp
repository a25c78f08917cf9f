/*
 * Passes the tree's selection, mouse and key events to the window two levels up. Selection changes
 * and right clicks go by SendMessage, so the palette has finished with them before the handler
 * returns. Keys go through the palette's KeyDown when the parents have the expected types, and
 * DefaultKeyDown leads back to the control's own handling.
 */
#include "project/ui/datapalette/ObjectTree.h"

#include "platform/ui/acad/AdUiCoupledGroupCtrl.h"
#include "platform/ui/windows/MessageMap.h"
#include "project/ui/datapalette/DataPalette.h"

namespace kest::project {

BEGIN_MESSAGE_MAP(CObjectTree, CTreeCtrl)
ON_WM_CREATE()
ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
ON_WM_RBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

int CObjectTree::OnCreate(LPCREATESTRUCT create) {
    if (CTreeCtrl::OnCreate(create) == -1) return -1;
    if (!m_images.Create(16, 16, ILC_COLOR32, 0, 4)) return -1;
    SetImageList(&m_images, TVSIL_NORMAL);
    return 0;
}

void CObjectTree::DeleteAllNodes() {
    // Deleting items can move the selection; while the flag is set OnSelChanged stays silent about
    // nodes that are going away.
    m_deleting = true;
    DeleteAllItems();
    m_deleting = false;
}

void CObjectTree::DefaultKeyDown(UINT key, UINT repeat, UINT flags) {
    // Rebuilds the message's second parameter, repeat count in the low word and flags in the high
    // word. Going straight to the window procedure bypasses the message map, so OnKeyDown is not
    // entered again.
    DefWindowProc(WM_KEYDOWN, key, MAKELPARAM(repeat, flags));
}

CWnd* CObjectTree::Palette() const {
    CWnd* group = GetParent();
    return group != nullptr ? group->GetParent() : nullptr;
}

void CObjectTree::TellPalette(UINT message) const {
    if (CWnd* palette = Palette()) palette->SendMessage(message);
}

void CObjectTree::OnSelChanged(NMHDR* /*notice*/, LRESULT* result) {
    *result = 0;
    if (!m_deleting) TellPalette(kTreeSelChangedMessage);
}

void CObjectTree::OnRButtonDown(UINT /*flags*/, CPoint point) {
    // Selecting first means the palette hears of the new selection before the right click. A click
    // on empty space keeps the old selection and is still reported.
    if (HTREEITEM item = HitTest(point); item != nullptr) SelectItem(item);
    TellPalette(kTreeRButtonDownMessage);
}

void CObjectTree::OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {
    if (CWnd* palette = Palette())
        ::SendNotifyMessageW(palette->m_hWnd, kTreeDblClickMessage, 0, 0);
}

void CObjectTree::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    auto* palette = dynamic_cast<CAdUiCoupledGroupCtrl*>(GetParent()) != nullptr
                        ? dynamic_cast<CDataPalette*>(Palette())
                        : nullptr;
    if (palette != nullptr)
        palette->KeyDown(key, repeat, flags);
    else
        DefaultKeyDown(key, repeat, flags);
}

}  // namespace kest::project
