#pragma once
// MFC's edit box with a browse button at its right edge. The button lies in the box's
// frame; a press on it calls OnBrowse, which in file mode asks for a file and puts its path
// in the box.

#include "platform/ui/controls/Edit.h"

class CMFCEditBrowseCtrl : public CEdit {
    DECLARE_DYNAMIC(CMFCEditBrowseCtrl)

public:
    void EnableBrowseButton(BOOL enable = TRUE, LPCWSTR label = L"...");
    // The button opens a file dialog with the filter ("Name|*.ext||") and the extension
    // added to a name typed without one.
    void EnableFileBrowseButton(LPCWSTR defaultExtension = nullptr, LPCWSTR filter = nullptr);
    BOOL IsBrowseButtonEnabled() const { return m_bBrowseButton; }
    const CString& GetBrowseButtonLabel() const { return m_strLabel; }
    // The button in screen coordinates; empty while it is not shown.
    CRect GetBrowseButtonRect() const;
    virtual void OnBrowse();

protected:
    afx_msg void OnNcLButtonDown(UINT hitTest, CPoint point);
    DECLARE_MESSAGE_MAP()

    BOOL m_bBrowseButton = FALSE;
    bool m_fileMode = false;
    CString m_strLabel;
    CString m_defaultExtension;
    CString m_filter;
    int m_nBrowseButtonWidth = 20;
};

namespace platform::ui {

// A press on the browse button of the box, as a user makes it.
void ClickBrowseButton(CMFCEditBrowseCtrl& edit);

}  // namespace platform::ui
