/*
 * Gives an edit box a browse button that fills the rightmost strip of its window rectangle. One
 * method works out that strip in screen coordinates; the non-client press handler tests points
 * against it and the click helper aims at its centre, so both agree on where the button is. File
 * mode is a flag on top of the plain button.
 */
#include "platform/ui/controls/EditBrowse.h"

#include "platform/base/interaction/FileDialog.h"
#include "platform/ui/windows/Keyboard.h"

IMPLEMENT_DYNAMIC(CMFCEditBrowseCtrl, CEdit)

BEGIN_MESSAGE_MAP(CMFCEditBrowseCtrl, CEdit)
ON_WM_NCLBUTTONDOWN()
END_MESSAGE_MAP()

void CMFCEditBrowseCtrl::EnableBrowseButton(BOOL enable, LPCWSTR label) {
    m_bBrowseButton = enable;
    m_strLabel = label != nullptr ? label : L"";
    // Setting up the plain button clears file mode, so EnableFileBrowseButton must call this first
    // and raise the flag afterwards.
    m_fileMode = false;
    Invalidate();
}

void CMFCEditBrowseCtrl::EnableFileBrowseButton(LPCWSTR defaultExtension, LPCWSTR filter) {
    EnableBrowseButton();
    m_fileMode = true;
    m_defaultExtension = defaultExtension != nullptr ? defaultExtension : L"";
    m_filter = filter != nullptr ? filter : L"";
}

CRect CMFCEditBrowseCtrl::GetBrowseButtonRect() const {
    // An empty rectangle contains no point, so presses on a box without the button go on to CEdit.
    if (!m_bBrowseButton || m_hWnd == nullptr) return CRect();
    CRect window;
    GetWindowRect(&window);
    window.left = window.right - m_nBrowseButtonWidth;
    return window;
}

void CMFCEditBrowseCtrl::OnBrowse() {
    if (!m_fileMode) return;
    CString path;
    GetWindowText(path);
    CFileDialog dialog(TRUE,
                       m_defaultExtension.IsEmpty() ? nullptr : m_defaultExtension.GetString(),
                       path.IsEmpty() ? nullptr : path.GetString(), OFN_HIDEREADONLY,
                       m_filter.IsEmpty() ? nullptr : m_filter.GetString(), this);
    if (dialog.DoModal() != IDOK) return;
    SetWindowText(dialog.GetPathName());
    // Set after the text, so that a chosen path counts as an edit; a cancelled dialog has already
    // returned and leaves both alone.
    SetModify(TRUE);
}

void CMFCEditBrowseCtrl::OnNcLButtonDown(UINT hitTest, CPoint point) {
    if (GetBrowseButtonRect().PtInRect(point)) {
        OnBrowse();
        return;
    }
    CEdit::OnNcLButtonDown(hitTest, point);
}

namespace platform::ui {

void ClickBrowseButton(CMFCEditBrowseCtrl& edit) {
    const CRect button = edit.GetBrowseButtonRect();
    // With the width of 20, a box ending at x = 200 has its button from 180 and is pressed at 190.
    ClickNonClient(edit.m_hWnd,
                   POINT{button.left + button.Width() / 2, button.top + button.Height() / 2});
}

}  // namespace platform::ui
