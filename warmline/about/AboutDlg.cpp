/*
 * Shows the about box: the module's version is read once when the dialog opens, and each paint
 * draws the product name and that version over a bitmap in memory before copying it to the window.
 */
#include "warmline/about/AboutDlg.h"

#include "platform/base/modules/ModuleFile.h"
#include "platform/ed/ModuleResourceOverride.h"
#include "platform/ui/windows/Gdi.h"
#include "warmline/module/ModuleInstance.h"
#include "warmline/resource.h"
#include "warmline/shell/ModuleVersion.h"

namespace wl {

namespace {

// One line of bold Cambria in the rectangle.
void PaintLine(CDC& dc, const CString& text, int height, int width, BYTE family, CRect rect) {
    CFont font;
    font.CreateFont(height, width, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, family, L"Cambria");
    CFont* old = dc.SelectObject(&font);
    dc.DrawText(text, &rect, DT_SINGLELINE);
    // The font must leave the context before its destructor deletes it.
    dc.SelectObject(old);
}

}  // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CAcUiDialog)
ON_WM_PAINT()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CAcUiDialog(IDD_ABOUTBOX) {}

BOOL CAboutDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    wchar_t path[520] = {};
    // The returned length excludes the terminator and is 0 on failure, which gives an empty path.
    const DWORD length = GetModuleFileNameW(WarmlineInstance(), path, 520);
    ReadModuleVersion(CString(path, static_cast<int>(length)), m_version);
    return TRUE;
}

void CAboutDlg::OnPaint() {
    {
        // The inner block ends this paint before the base class handler starts its own.
        CPaintDC dc(this);
        CBitmap picture;
        // Loaded anew for each paint, so text never piles up on the picture.
        picture.LoadBitmap(IDB_ABOUT);
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap* old = memory.SelectObject(&picture);
        BITMAP size{};
        picture.GetBitmap(&size);
        memory.SetBkMode(TRANSPARENT);
        memory.SetTextColor(RGB(0, 0, 0));
        PaintLine(memory, L"Калорис 2.0", 30, 15, FF_ROMAN, CRect(10, 10, 550, 200));
        PaintLine(memory, m_version, 25, 10, DEFAULT_PITCH, CRect(10, 40, 550, 652));
        dc.BitBlt(0, 0, size.bmWidth, size.bmHeight, &memory, 0, 0, SRCCOPY);
        memory.SelectObject(old);
    }
    CAcUiDialog::OnPaint();
}

void ShowAboutBox() {
    // Must outlive DoModal, because the dialog template and the bitmap are both looked up while it
    // runs.
    CAcModuleResourceOverride resources(WarmlineInstance());
    CAboutDlg dialog;
    dialog.DoModal();
}

}  // namespace wl
