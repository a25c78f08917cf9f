/*
 * Loads the group icons when the window is created, then inserts items with the image their caller
 * looked up by group name. Selection changes and double clicks go to the parent window as messages
 * numbered by the tree's kind. A flag held during clearing suppresses the selection message.
 */
#include "warmline/profile-sync/dialog/SyncObjTree.h"

#include "platform/base/modules/BinaryResources.h"
#include "platform/base/modules/Resources.h"
#include "platform/ui/windows/IconResource.h"
#include "platform/ui/windows/MessageMap.h"
#include "warmline/navigator/DraftTree.h"
#include "warmline/profile-sync/dialog/SyncGroups.h"

namespace wl {

BEGIN_MESSAGE_MAP(CSyncObjTree, CTreeCtrl)
ON_WM_CREATE()
ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

int CSyncObjTree::OnCreate(LPCREATESTRUCT create) {
    if (CTreeCtrl::OnCreate(create) == -1) return -1;
    if (m_images.Create(16, 16, ILC_COLOR32, 0, 4) == FALSE) return -1;
    const HINSTANCE module = AfxGetResourceHandle();
    // An icon that fails to load gives -1 for its kind and does not stop the window's creation.
    m_groupImages = MapKindImages(SyncGroupIcons(), [&](const ItemKind& kind) {
        const HICON icon = LoadIconImage(module, MAKEINTRESOURCEW(kind.icon), 16, 16);
        if (icon == nullptr) return -1;
        const int index = m_images.Add(icon);
        // The image list keeps its own copy of the picture, so the handle is released here.
        DestroyIcon(icon);
        return index;
    });
    SetImageList(&m_images, TVSIL_NORMAL);
    return 0;
}

BOOL CSyncObjTree::DeleteAllItems() {
    // The control can report a selection change from inside the deletion, so the flag must be set
    // before the call and dropped after it.
    m_clearing = true;
    const BOOL deleted = CTreeCtrl::DeleteAllItems();
    m_clearing = false;
    return deleted;
}

int CSyncObjTree::GetGroupImage(const CString& group) const {
    const auto found = m_groupImages.find(group);
    return found == m_groupImages.end() ? -1 : found->second;
}

HTREEITEM CSyncObjTree::InsertGroupItem(const CString& text, int image, HTREEITEM parent) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    // The structure wants a writable pointer, but an insertion only reads the text.
    insert.item.pszText = const_cast<LPWSTR>(text.GetString());
    insert.item.iImage = image;
    insert.item.iSelectedImage = image;
    return InsertItem(&insert);
}

void CSyncObjTree::OnSelChanged(NMHDR*, LRESULT* result) {
    CWnd* parent = GetParent();
    // The profile tree, kind 1, sends WM_USER + 101.
    if (!m_clearing && parent != nullptr) parent->SendMessage(kSyncTreeSelectionMessage + m_kind);
    *result = 0;
}

void CSyncObjTree::OnLButtonDblClk(UINT, CPoint) {
    if (CWnd* parent = GetParent()) parent->SendMessage(kSyncTreeDoubleClickMessage + m_kind);
}

}  // namespace wl
