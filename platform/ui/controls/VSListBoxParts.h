#pragma once
// The inner windows of the editable list box: the list, which turns the user's clicks and
// keys into the box's actions, and the in-place editor laid over an entry.

#include "platform/ui/controls/EditBrowse.h"
#include "platform/ui/controls/VSListBox.h"

namespace platform::ui {

class VSListBoxList : public CListCtrl {
public:
    explicit VSListBoxList(CVSListBox& box) : m_box(box) {}

protected:
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()

private:
    // Runs the list's own handling and tells the box when the selection moved.
    void TrackSelection();

    CVSListBox& m_box;
};

class VSListBoxEditor : public CMFCEditBrowseCtrl {
public:
    explicit VSListBoxEditor(CVSListBox& box) : m_box(box) {}
    void OnBrowse() override;

protected:
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnKillFocus(CWnd* newWindow);
    afx_msg UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

private:
    CVSListBox& m_box;
};

}  // namespace platform::ui
