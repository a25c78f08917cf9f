/*
 * Draws owner-drawn buttons in two steps: DrawItem paints the frame, then hands the inner face to
 * the virtual DrawContent, which paints a bitmap, a pick arrow or nothing. The bitmap button owns
 * a single bitmap handle, replaced by LoadBitmapResource and deleted with the button. AutoLoad
 * feeds that loader with the name found in the caption.
 */
#include "platform/ui/acad/AdUiButtons.h"

#include <algorithm>

#include "platform/base/modules/Resources.h"

namespace {

constexpr COLORREF kTransparentKey = RGB(255, 0, 255);

}  // namespace

IMPLEMENT_DYNAMIC(CAdUiOwnerDrawButton, CButton)
IMPLEMENT_DYNAMIC(CAdUiBitmapButton, CAdUiOwnerDrawButton)

void CAdUiOwnerDrawButton::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    // Button types are values within the mask, not separate flags, so the old type is cleared
    // before BS_OWNERDRAW goes in.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

void CAdUiOwnerDrawButton::DrawItem(LPDRAWITEMSTRUCT item) {
    if (item == nullptr || item->hDC == nullptr) return;
    CDC& dc = *static_cast<CDC*>(item->hDC);
    CRect face(item->rcItem);
    dc.FillSolidRect(&face, GetSysColor(COLOR_BTNFACE));
    const bool pressed = (item->itemState & ODS_SELECTED) != 0;
    dc.DrawEdge(&face, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    face.DeflateRect(2, 2);
    // Only the content and the focus rectangle move by a pixel; the frame is already drawn.
    if (pressed) face.OffsetRect(1, 1);
    DrawContent(dc, face, item->itemState);
    if ((item->itemState & ODS_FOCUS) != 0) dc.DrawFocusRect(&face);
}

void CAdUiOwnerDrawButton::DrawContent(CDC&, const CRect&, UINT) {}

CAdUiBitmapButton::~CAdUiBitmapButton() {
    if (m_bitmap != nullptr) DeleteObject(static_cast<KestGdiObject*>(m_bitmap));
}

BOOL CAdUiBitmapButton::LoadBitmapResource(LPCWSTR name, HINSTANCE module) {
    auto* loaded = static_cast<HBITMAP>(
        static_cast<KestGdiObject*>(LoadImageW(module, name, IMAGE_BITMAP, 0, 0, 0)));
    if (loaded == nullptr) return FALSE;
    // The buttons' pictures are drawn on magenta, which the button leaves out.
    std::replace(loaded->pixels.begin(), loaded->pixels.end(), kTransparentKey, CLR_INVALID);
    // The old bitmap goes only after the new one has loaded, so a failed load leaves the button's
    // picture as it was.
    if (m_bitmap != nullptr) DeleteObject(static_cast<KestGdiObject*>(m_bitmap));
    m_bitmap = loaded;
    if (m_hWnd != nullptr) Invalidate();
    return TRUE;
}

BOOL CAdUiBitmapButton::AutoLoad() {
    CString text;
    GetWindowText(text);
    // The caption "OPEN|Open a file" gives the name "OPEN" and the tooltip "Open a file"; without
    // a bar the whole caption is the name.
    const int bar = text.Find(L'|');
    const CString name = bar < 0 ? text : text.Left(bar);
    m_toolTip = bar < 0 ? CString() : text.Mid(bar + 1);
    if (name.IsEmpty()) return FALSE;
    for (HMODULE module : platform::ResourceSearchOrder())
        if (LoadBitmapResource(name, module)) return TRUE;
    return FALSE;
}

void CAdUiBitmapButton::DrawContent(CDC& dc, const CRect& face, UINT) {
    if (m_bitmap == nullptr) return;
    CBitmap bitmap;
    bitmap.Attach(static_cast<KestGdiObject*>(m_bitmap));
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&bitmap);
    // A bitmap 16 wide on a face 40 wide starts 12 from the face's left edge; one wider than the
    // face starts left of it.
    const int left = face.left + (face.Width() - m_bitmap->width) / 2;
    const int top = face.top + (face.Height() - m_bitmap->height) / 2;
    dc.BitBlt(left, top, m_bitmap->width, m_bitmap->height, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
    // Without the detach the local CBitmap would delete the button's own bitmap on return.
    bitmap.Detach();
}

IMPLEMENT_DYNAMIC(CAcUiBitmapButton, CAdUiBitmapButton)
IMPLEMENT_DYNAMIC(CAcUiPickButton, CAdUiBitmapButton)
IMPLEMENT_DYNAMIC(CAcUiSelectButton, CAcUiPickButton)

void CAcUiPickButton::DrawContent(CDC& dc, const CRect& face, UINT state) {
    if (GetBitmap() != nullptr) {
        CAdUiBitmapButton::DrawContent(dc, face, state);
        return;
    }
    // The arrow points up and left from the middle of the face.
    const int x = face.left + face.Width() / 2 - 3;
    const int y = face.top + face.Height() / 2 - 5;
    // On a 20 by 20 face at the origin the tip is at (7, 5) and the left edge runs down to (7,
    // 15).
    const POINT arrow[] = {{x, y}, {x, y + 10}, {x + 3, y + 7}, {x + 7, y + 7}};
    dc.Polygon(arrow, static_cast<int>(std::size(arrow)));
}
