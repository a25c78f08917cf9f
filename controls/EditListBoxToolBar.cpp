#include "controls/EditListBoxToolBar.h"

#include "controls/ControlsModule.h"
#include "platform/base/modules/BinaryResources.h"

namespace kest::controls {

namespace {

constexpr int kButtonWidth = 22;
constexpr COLORREF kTransparent = RGB(255, 0, 255);
constexpr UINT kNewId = 102;
constexpr UINT kEditId = 101;

void AddBitmap(CImageList& images, UINT id) {
    CBitmap bitmap;
    bitmap.Attach(LoadImageW(ControlsModule(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0,
                             LR_CREATEDIBSECTION));
    images.Add(&bitmap, kTransparent);
}

// The library's own texts: other modules on the resource chain use the same ids.
CString Text(UINT id) {
    CString text;
    text.LoadString(ControlsModule(), id);
    return text;
}

}  // namespace

IMPLEMENT_DYNAMIC(CEditListBoxToolBar, CStatic)

BEGIN_MESSAGE_MAP(CEditListBoxToolBar, CStatic)
ON_BN_CLICKED(102, OnButtonNew)
ON_BN_CLICKED(103, OnButtonDelete)
ON_BN_CLICKED(104, OnButtonUp)
ON_BN_CLICKED(105, OnButtonDown)
ON_WM_WINDOWPOSCHANGED()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_ENABLE()
ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CEditListBoxToolBar::CEditListBoxToolBar() = default;

CEditListBoxToolBar::~CEditListBoxToolBar() {
    m_pFont.reset();
    m_toolTip.DestroyWindow();
    for (CMFCButton& button : m_buttons) button.DestroyWindow();
}

BOOL CEditListBoxToolBar::PreTranslateMessage(MSG* message) {
    m_toolTip.RelayEvent(message);
    return CStatic::PreTranslateMessage(message);
}

void CEditListBoxToolBar::StartInitialize(CImageList& images) {
    m_toolTip.Create(this);
    m_toolTip.Activate(TRUE);
    images.Create(14, 12, 0, 0, 1);
    AddBitmap(images, kBarBitmap);
}

void CEditListBoxToolBar::CreateButton(int slot, UINT id, CImageList& images, int image,
                                       const CString& tip) {
    CMFCButton& button = m_buttons[slot];
    if (!button.Create(L"", WS_CHILD | WS_VISIBLE | BS_ICON | BS_CENTER | BS_VCENTER, CRect(), this,
                       id))
        return;
    button.SetImage(images.ExtractIcon(image));
    m_toolTip.AddTool(&button, tip);
}

void CEditListBoxToolBar::FinishInitialize() {
    LOGFONTW description;
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
    m_pFont = std::make_unique<CFont>();
    m_pFont->CreateFontIndirect(&description);
    SetFont(m_pFont.get(), TRUE);
    MoveButtons();
}

void CEditListBoxToolBar::Initialize(bool) {
    CImageList images;
    StartInitialize(images);
    for (int slot = 0; slot < 4; ++slot) {
        const bool shown = slot < 2 ? m_bShowNewDelete : m_bShowUpDown;
        const UINT id = kNewId + static_cast<UINT>(slot);
        if (shown) CreateButton(slot, id, images, slot, Text(id));
    }
    FinishInitialize();
}

void CEditListBoxToolBar::MoveButtons() {
    if (m_hWnd == nullptr) return;
    CRect client;
    GetClientRect(&client);
    CRect slot(client.right - kButtonWidth, client.top, client.right, client.bottom);
    for (int index = 3; index >= 0; --index) {
        if (m_buttons[index].m_hWnd == nullptr) {
            m_rcButtons[index].SetRectEmpty();
            continue;
        }
        m_buttons[index].SetWindowPos(nullptr, slot.left, slot.top, slot.Width(), slot.Height(),
                                      SWP_NOZORDER);
        m_rcButtons[index] = slot;
        slot.OffsetRect(-kButtonWidth, 0);
    }
    Invalidate();
}

void CEditListBoxToolBar::SendCommand(UINT code) {
    if (!m_bEditEnabled) return;
    if (CWnd* owner = GetOwner())
        owner->SendMessage(WM_COMMAND,
                           MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), static_cast<WORD>(code)),
                           reinterpret_cast<LPARAM>(m_hWnd));
}

void CEditListBoxToolBar::OnWindowPosChanged(WINDOWPOS* position) {
    CStatic::OnWindowPosChanged(position);
    MoveButtons();
}

void CEditListBoxToolBar::OnPaint() {
    CPaintDC dc(this);
    for (const CRect& button : m_rcButtons) dc.ExcludeClipRect(button);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    DrawTextW(&dc, client);
}

void CEditListBoxToolBar::DrawTextW(CDC* dc, CRect& rect) {
    CString caption;
    GetWindowText(caption);
    if (caption.IsEmpty()) return;
    CRect text = rect;
    text.left += 1;
    dc->SetTextColor(IsWindowEnabled() ? RGB(0, 0, 0) : RGB(192, 192, 192));
    dc->SetBkMode(1);
    CFont* previous = dc->SelectObject(m_pFont.get());
    UINT format = DT_SINGLELINE | DT_VCENTER;
    if ((SendMessage(WM_QUERYUISTATE) & UISF_HIDEACCEL) != 0) format |= DT_HIDEPREFIX;
    dc->DrawText(caption, text, format);
    dc->SelectObject(previous);
}

void CEditListBoxToolBar::OnEnable(BOOL enable) {
    CStatic::OnEnable(enable);
    for (CMFCButton& button : m_buttons) {
        if (button.m_hWnd == nullptr) continue;
        button.EnableWindow(enable);
        button.Invalidate();
    }
    Invalidate();
}

void CEditListBoxToolBar::OnShowWindow(BOOL show, UINT status) {
    CStatic::OnShowWindow(show, status);
    for (CMFCButton& button : m_buttons)
        if (button.m_hWnd != nullptr) button.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

BEGIN_MESSAGE_MAP(CListEditToolBar, CEditListBoxToolBar)
ON_BN_CLICKED(101, OnButtonEdit)
END_MESSAGE_MAP()

void CListEditToolBar::Initialize(bool) {
    CImageList images;
    StartInitialize(images);
    // New and Delete of the common strip, then the Edit image.
    images.Remove(2);
    images.Remove(2);
    AddBitmap(images, kEditBitmap);
    if (m_bShowNewDelete) {
        CreateButton(0, kNewId, images, 0, Text(kNewId));
        CreateButton(1, kNewId + 1, images, 1, Text(kNewId + 1));
    }
    CreateButton(2, kEditId, images, 2, L"Редактировать");
    FinishInitialize();
}

void CListSelectToolBar::Initialize(bool unused) {
    m_bShowUpDown = false;
    CEditListBoxToolBar::Initialize(unused);
}

}  // namespace kest::controls
