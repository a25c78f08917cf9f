#include "warmline/navigator/DraftTree.h"

#include "platform/base/modules/BinaryResources.h"
#include "platform/base/modules/Resources.h"
#include "platform/ui/windows/IconResource.h"
#include "platform/ui/windows/MessageMap.h"

namespace wl {

std::map<CString, int> MapKindImages(std::span<const ItemKind> kinds,
                                     const std::function<int(const ItemKind&)>& append) {
    std::map<CString, int> images;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int index = append(kinds[i]);
        const bool kept = i == 0 ? index == 0 : i == 1 ? index >= 0 : index > 0;
        if (kept) images[kinds[i].text] = index;
    }
    return images;
}

BEGIN_MESSAGE_MAP(CDraftTree, CXHtmlTree)
ON_WM_CREATE()
ON_NOTIFY_REFLECT_EX(TVN_SELCHANGED, OnSelectionChanged)
ON_WM_RBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

int CDraftTree::OnCreate(LPCREATESTRUCT create) {
    if (CXHtmlTree::OnCreate(create) == -1) return -1;
    if (m_images.Create(16, 16, ILC_COLOR32, 0, 4) == FALSE) return -1;
    const HINSTANCE module = AfxGetResourceHandle();
    m_kindImages = MapKindImages(IconKinds(), [&](const ItemKind& kind) {
        const HICON icon = LoadIconImage(module, MAKEINTRESOURCEW(kind.icon), 16, 16);
        if (icon == nullptr) return -1;
        const int index = m_images.Add(icon);
        DestroyIcon(icon);
        return index;
    });
    SetImageList(&m_images, TVSIL_NORMAL);
    return 0;
}

BOOL CDraftTree::DeleteAllItems() {
    m_clearing = true;
    const BOOL deleted = CXHtmlTree::DeleteAllItems();
    m_clearing = false;
    return deleted;
}

int CDraftTree::GetKindImage(const CString& kind) const {
    const auto found = m_kindImages.find(kind);
    return found == m_kindImages.end() ? -1 : found->second;
}

BOOL CDraftTree::OnSelectionChanged(NMHDR*, LRESULT* result) {
    if (m_clearing) return FALSE;
    SendToPalette(kTreeSelectionMessage);
    *result = 0;
    return TRUE;
}

void CDraftTree::OnRButtonDown(UINT, CPoint point) {
    UINT flags = 0;
    const HTREEITEM item = HitTest(point, &flags);
    if (item != nullptr && (flags & TVHT_ONITEM) != 0) SelectItem(item);
    SendToPalette(kTreeMenuMessage);
}

void CDraftTree::OnLButtonDblClk(UINT, CPoint) { SendToPalette(kTreeDoubleClickMessage); }

void CDraftTree::SendToPalette(UINT message) const {
    CWnd* group = GetParent();
    CWnd* palette = group != nullptr ? group->GetParent() : nullptr;
    if (palette != nullptr) palette->SendMessage(message);
}

}  // namespace wl
