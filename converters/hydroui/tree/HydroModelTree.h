#pragma once
// The network tree of the calculation dialog. Each item owns the object in its item data and
// destroys it with the item; a selection change and a double click are told to the parent
// window, which edits the objects.

#include "converters/zulu/ZuluObject.h"
#include "platform/ui/controls/TreeCtrl.h"
#include "platform/ui/windows/ImageList.h"

namespace wl::zulu {

inline constexpr UINT WM_TREE_SELECTION_CHANGED = WM_USER + 1;
inline constexpr UINT WM_TREE_DOUBLE_CLICK = WM_USER + 2;

class CHydroModelTree : public CTreeCtrl {
public:
    CHydroModelTree() = default;
    ~CHydroModelTree() override;
    CHydroModelTree(const CHydroModelTree&) = delete;
    CHydroModelTree& operator=(const CHydroModelTree&) = delete;

    static zuluRunner::CZuluObject* ObjectOf(const CTreeCtrl& tree, HTREEITEM item);
    zuluRunner::CZuluObject* ObjectOf(HTREEITEM item) const { return ObjectOf(*this, item); }
    // Destroys the objects of the item and its descendants, then removes them.
    void DeleteSubtree(HTREEITEM item);
    void SetItemImages(HTREEITEM item, int image);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnDestroy();
    afx_msg void OnSelectionChanged(NMHDR* notice, LRESULT* result);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void DestroyObjects(HTREEITEM item);

    CImageList m_images;
};

}  // namespace wl::zulu
