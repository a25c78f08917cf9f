#pragma once
// A tree of the synchronisation dialog: items with their group's icon, and the user's
// selection and double click told to the dialog as WM_USER + 100 + kind and WM_USER + 110 +
// kind (kind 0 the model tree, 1 the profile tree).

#include <map>

#include "platform/ui/controls/TreeCtrl.h"
#include "platform/ui/windows/ImageList.h"

namespace wl {

inline constexpr UINT kSyncTreeSelectionMessage = WM_USER + 100;
inline constexpr UINT kSyncTreeDoubleClickMessage = WM_USER + 110;

class CSyncObjTree : public CTreeCtrl {
public:
    enum Kind { kModelTree = 0, kProfileTree = 1 };

    explicit CSyncObjTree(int kind) : m_kind(kind) {}

    // No selection notice reaches the dialog meanwhile: the items' records may be gone.
    BOOL DeleteAllItems();
    // -1 for a name without an image.
    int GetGroupImage(const CString& group) const;
    // Appended last under the parent, the same image selected or not.
    HTREEITEM InsertGroupItem(const CString& text, int image, HTREEITEM parent = TVI_ROOT);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSelChanged(NMHDR* notice, LRESULT* result);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CImageList m_images;
    std::map<CString, int> m_groupImages;
    int m_kind;
    bool m_clearing = false;
};

}  // namespace wl
