#pragma once
// The data palette's tree: it makes its own picture list and tells the palette (its
// grandparent, past the group control) about selection, right clicks, double clicks and
// keys instead of acting on them itself.

#include "platform/ui/controls/TreeCtrl.h"

namespace kest::project {

// What the tree sends the palette; both parameters are 0.
inline constexpr UINT kTreeSelChangedMessage = 1124;
inline constexpr UINT kTreeRButtonDownMessage = 1125;
inline constexpr UINT kTreeDblClickMessage = 1126;

class CObjectTree : public CTreeCtrl {
public:
    // Removes every item without telling the palette of the selection changes on the way.
    void DeleteAllNodes();
    // The tree's own handling of a key: moving the selection, expanding and collapsing.
    void DefaultKeyDown(UINT key, UINT repeat, UINT flags);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnSelChanged(NMHDR* notice, LRESULT* result);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()

private:
    CWnd* Palette() const;
    void TellPalette(UINT message) const;

    CImageList m_images;
    bool m_deleting = false;
};

}  // namespace kest::project
