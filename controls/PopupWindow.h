#pragma once
// What the pop-ups of the angle and station boxes share: the invisible child window over
// the box, the font of its children and the size of a row.

#include <memory>

#include "platform/ui/controls/EditBrowse.h"

namespace kest::controls::popup {

// The pop-up's id in its parent, and of the notice it sends.
inline constexpr UINT kPopupId = 1;
inline constexpr UINT kLabelId = 0xFFFF;
inline constexpr DWORD kBoxStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_RIGHT;
inline constexpr DWORD kLabelStyle = WS_CHILD | WS_VISIBLE | SS_CENTER;

// An invisible child of the parent over its whole client area; FALSE for a null parent.
BOOL CreateChild(CWnd& popup, CWnd* parent);
// A copy of the pop-up's font, else of a stock font; null when there is none.
std::unique_ptr<CFont> CopyFont(CWnd& popup);
// The point size of the box's font; 0 when the layout cannot be computed.
int PointSize(CWnd& box);
// The height of the pop-up's row for the point size.
int RowHeight(int pointSize);

// Makes the box read-only with a browse button and gives it its pop-up, once.
template <class Popup>
void AttachPopup(CMFCEditBrowseCtrl& edit, Popup& popup) {
    if (popup.m_hWnd != nullptr) return;
    edit.SendMessage(EM_SETREADONLY, TRUE);
    edit.EnableBrowseButton(TRUE, L"...");
    popup.Create(&edit);
    popup.SetOwner(&edit);
    popup.RecalcSizes();
}

}  // namespace kest::controls::popup
