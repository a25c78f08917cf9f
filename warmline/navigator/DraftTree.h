#pragma once
// The navigator's tree: items with the icon of their kind, and the user's selection, right
// click and double click told to the palette (the tree's grand-parent, above the group
// control that holds it) by the palette's own messages.

#include <functional>
#include <map>

#include "platform/ui/controls/XHtmlTree.h"
#include "platform/ui/windows/ImageList.h"
#include "warmline/navigator/ItemKinds.h"

namespace wl {

inline constexpr UINT kTreeSelectionMessage = WM_USER + 100;
inline constexpr UINT kTreeMenuMessage = WM_USER + 101;
inline constexpr UINT kTreeDoubleClickMessage = WM_USER + 102;

// The image index of each kind whose icon made it into the list: the first only at index 0,
// the second at any index, every later one above 0. `append` adds a kind's icon and gives its
// index, negative when it could not.
std::map<CString, int> MapKindImages(std::span<const ItemKind> kinds,
                                     const std::function<int(const ItemKind&)>& append);

class CDraftTree : public CXHtmlTree {
public:
    // No selection notice reaches the palette meanwhile.
    BOOL DeleteAllItems();
    // -1 for a kind without an icon.
    int GetKindImage(const CString& kind) const;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg BOOL OnSelectionChanged(NMHDR* notice, LRESULT* result);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void SendToPalette(UINT message) const;

    CImageList m_images;
    std::map<CString, int> m_kindImages;
    bool m_clearing = false;
};

}  // namespace wl
