/*
 * Keeps the objects of the network in the item data of a tree control. OnCreate fills the image
 * list in the order of KindIcons, DeleteSubtree and OnDestroy free the objects before the items
 * go, and the two input handlers pass events to the parent. Objects have to be allocated with new,
 * since DestroyObjects deletes them.
 */
#include "converters/hydroui/tree/HydroModelTree.h"

#include "converters/hydroui/module/HydroUiModule.h"
#include "converters/hydroui/tree/ObjectKinds.h"
#include "platform/base/modules/BinaryResources.h"
#include "platform/ui/windows/IconResource.h"
#include "platform/ui/windows/MessageMap.h"

namespace wl::zulu {

BEGIN_MESSAGE_MAP(CHydroModelTree, CTreeCtrl)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelectionChanged)
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CHydroModelTree::~CHydroModelTree() = default;

zuluRunner::CZuluObject* CHydroModelTree::ObjectOf(const CTreeCtrl& tree, HTREEITEM item) {
    return item != nullptr ? reinterpret_cast<zuluRunner::CZuluObject*>(tree.GetItemData(item))
                           : nullptr;
}

int CHydroModelTree::OnCreate(LPCREATESTRUCT create) {
    if (CTreeCtrl::OnCreate(create) == -1) return -1;
    if (!m_images.Create(16, 16, ILC_COLOR32, 0, 4)) return -1;
    int index = 0;
    for (const UINT icon : KindIcons()) {
        const HICON image = LoadIconImage(HydroUiModule(), MAKEINTRESOURCEW(icon), 16, 16);
        if (image == nullptr) return -1;
        const int added = m_images.Add(image);
        // The image list holds its own copy of the picture by now.
        DestroyIcon(image);
        // Items choose images by index, so an icon that lands elsewhere than its place in
        // KindIcons fails the creation: -1 from WM_CREATE stops the window from being made.
        if (added != index++) return -1;
    }
    SetImageList(&m_images, TVSIL_NORMAL);
    return 0;
}

void CHydroModelTree::OnDestroy() {
    for (HTREEITEM item = GetRootItem(); item != nullptr; item = GetNextSiblingItem(item))
        DestroyObjects(item);
    DeleteAllItems();
    CTreeCtrl::OnDestroy();
}

void CHydroModelTree::DestroyObjects(HTREEITEM item) {
    for (HTREEITEM child = GetChildItem(item); child != nullptr; child = GetNextSiblingItem(child))
        DestroyObjects(child);
    delete ObjectOf(item);
    // Until the item is removed, ObjectOf gives null for it instead of a deleted object.
    SetItemData(item, 0);
}

void CHydroModelTree::DeleteSubtree(HTREEITEM item) {
    DestroyObjects(item);
    DeleteItem(item);
}

void CHydroModelTree::SetItemImages(HTREEITEM item, int image) {
    TVITEMW change;
    change.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    change.hItem = item;
    change.iImage = image;
    // A selected item shows this second image, so an error mark set only above would vanish on
    // selection.
    change.iSelectedImage = image;
    SetItem(&change);
}

void CHydroModelTree::OnSelectionChanged(NMHDR*, LRESULT* result) {
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_TREE_SELECTION_CHANGED);
    *result = 0;
}

void CHydroModelTree::OnLButtonDblClk(UINT, CPoint) {
    // The base class is not called, so the control's own expanding and collapsing does not take
    // place.
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_TREE_DOUBLE_CLICK);
}

}  // namespace wl::zulu
