#include "controls/PopupWindow.h"

namespace kest::controls::popup {

BOOL CreateChild(CWnd& popup, CWnd* parent) {
    if (parent == nullptr) return FALSE;
    LPCWSTR windowClass = AfxRegisterWndClass(CS_SAVEBITS | CS_CLASSDC | CS_HREDRAW | CS_VREDRAW,
                                              nullptr, GetSysColorBrush(COLOR_BTNFACE), nullptr);
    CRect client;
    parent->GetClientRect(&client);
    return popup.CreateEx(0, windowClass, L"", WS_CHILD, client, parent, kPopupId);
}

std::unique_ptr<CFont> CopyFont(CWnd& popup) {
    CFont* font = popup.GetFont();
    if (font == nullptr)
        font = CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    if (font == nullptr)
        font = CFont::FromHandle(static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT)));
    if (font == nullptr) return nullptr;
    LOGFONTW description;
    font->GetLogFont(&description);
    auto copy = std::make_unique<CFont>();
    if (!copy->CreateFontIndirect(&description)) return nullptr;
    return copy;
}

int PointSize(CWnd& box) {
    CFont* font = box.GetFont();
    LOGFONTW description;
    if (font == nullptr || font->GetLogFont(&description) == 0 || description.lfHeight >= 0)
        return 0;
    CClientDC dc(&box);
    const int points = -description.lfHeight * 72 / dc.GetDeviceCaps(LOGPIXELSY);
    return points < 1 ? 0 : points;
}

int RowHeight(int pointSize) { return 2 * (GetSystemMetrics(SM_CYFOCUSBORDER) + pointSize); }

}  // namespace kest::controls::popup
