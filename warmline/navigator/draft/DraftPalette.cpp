#include "warmline/navigator/draft/DraftPalette.h"

#include "platform/ui/acad/AdUiButtons.h"
#include "platform/ui/acad/AdUiCoupledGroupCtrl.h"
#include "platform/ui/acad/AdUiTheme.h"
#include "platform/ui/controls/MfcButton.h"
#include "platform/ui/controls/PropertyGrid.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/windows/MessageMap.h"
#include "platform/ui/windows/Mouse.h"
#include "platform/ui/windows/WindowStyles.h"
#include "warmline/navigator/DraftTree.h"
#include "warmline/navigator/draft/DraftPaletteHolder.h"

namespace wl {

namespace {

// The strip of buttons above the panes.
constexpr int kButtonStrip = 32;
constexpr double kTreeShare = 0.7;
// The theme's colour the navigator sets white.
constexpr AdUiThemeElement kPaneBackground = 8;

struct PaletteButton {
    const wchar_t* bitmap;
    int left;
    UINT id;
    const wchar_t* tip;
};

constexpr PaletteButton kButtons[] = {
    {L"IDB_SHOW_BMP", 2, kShowObjectCommand, L"Показать объект на чертеже"},
    {L"IDB_FIND_BMP", 27, kFindObjectCommand, L"Найти объект чертежа в дереве"},
    {L"IDB_PROP_BMP", 52, kObjectPropertiesCommand, L"Показать диалог свойств объекта"},
};

}  // namespace

struct DraftPaletteParts {
    CAdUiCoupledGroupCtrl group;
    CDraftTree tree;
    CMFCPropertyGridCtrl grid;
    CMenu menu;
    CAdUiBitmapButton buttons[std::size(kButtons)];
    CToolTipCtrl tips;
};

IMPLEMENT_DYNCREATE(CDraftPalette, CAdUiPalette)

BEGIN_MESSAGE_MAP(CDraftPalette, CAdUiPalette)
ON_WM_SIZE()
ON_MESSAGE(kTreeSelectionMessage, OnTreeSelection)
ON_MESSAGE(kTreeMenuMessage, OnTreeMenu)
ON_MESSAGE(kTreeDoubleClickMessage, OnTreeDoubleClick)
ON_COMMAND(kFindObjectCommand, OnFindObject)
ON_COMMAND(kShowObjectCommand, OnShowObject)
ON_COMMAND(kObjectPropertiesCommand, OnObjectProperties)
END_MESSAGE_MAP()

CDraftPalette::CDraftPalette() : m_parts(std::make_unique<DraftPaletteParts>()) {}

CDraftPalette::~CDraftPalette() {
    // The children go before the palette's window.
    if (GetSafeHwnd() != nullptr) DestroyWindow();
}

CDraftTree* CDraftPalette::GetTree() const { return &m_parts->tree; }

CMFCPropertyGridCtrl* CDraftPalette::GetGrid() const { return &m_parts->grid; }

const CToolTipCtrl& CDraftPalette::GetToolTips() const { return m_parts->tips; }

int CDraftPalette::Create(CAdUiPaletteSet* paletteSet) {
    if (CAdUiPalette::Create(paletteSet) == 0) return 0;
    CreateButtons();
    CMenu& menu = m_parts->menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, kShowObjectCommand, L"Показать объект\tDblClk");
    menu.AppendMenu(MF_STRING, kFindObjectCommand, L"Найти объект\tCtrl+F");
    menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
    menu.AppendMenu(MF_STRING, kObjectPropertiesCommand, L"Свойства объекта\tAlt+Enter");
    CreatePanes();
    if (m_holder != nullptr) m_holder->Refresh();
    return 1;
}

void CDraftPalette::CreateButtons() {
    CToolTipCtrl& tips = m_parts->tips;
    tips.Create(this, TTS_ALWAYSTIP);
    tips.SetMaxTipWidth(300);
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        const PaletteButton& kind = kButtons[i];
        CAdUiBitmapButton& button = m_parts->buttons[i];
        button.Create(kind.bitmap, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW,
                      CRect(kind.left, 2, kind.left + 16, 18), this, kind.id);
        button.AutoLoad();
        tips.AddTool(&button, kind.tip);
    }
    tips.Activate(TRUE);
    EnableToolTips(TRUE);
}

void CDraftPalette::CreatePanes() {
    CRect area;
    GetClientRect(&area);
    area.top = kButtonStrip;
    CAdUiCoupledGroupCtrl& group = m_parts->group;
    group.Create(WS_CHILD | WS_VISIBLE, area, this, kNavigatorGroupId);
    if (CAdUiThemeManager* themes = AdUiGetThemeManager())
        if (CAdUiTheme* theme = themes->GetTheme(L"PropertyPalette")) {
            theme->SetColor(kPaneBackground, 0xFFFFFF);
            group.SetTheme(theme);
        }
    const CRect pane(0, 0, area.Width(), area.Height());
    CMFCPropertyGridCtrl& grid = m_parts->grid;
    grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, pane, &group, kNavigatorGridId);
    grid.EnableHeaderCtrl(FALSE, L"Property", L"Value");
    grid.EnableDescriptionArea(TRUE);
    grid.SetVSDotNetLook(TRUE);
    grid.MarkModifiedProperties(TRUE);
    grid.SetAlphabeticMode(FALSE);
    grid.SetGroupNameFullWidth(TRUE);
    CDraftTree& tree = m_parts->tree;
    tree.SetBkColor(0xFFFFFF);
    tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_SHOWSELALWAYS |
                    TVS_DISABLEDRAGDROP | TVS_LINESATROOT | TVS_HASLINES | TVS_HASBUTTONS,
                pane, &group, kNavigatorTreeId);
    tree.SetRedraw(TRUE);
    group.SetPanes(&tree, &grid, kTreeShare);
    group.SetKeepShareOnResize(true);
}

BOOL CDraftPalette::OnSetActive() {
    if (m_holder != nullptr) m_holder->Refresh();
    m_parts->grid.RemoveAll();
    return CAdUiPalette::OnSetActive();
}

BOOL CDraftPalette::PreTranslateMessage(MSG* message) {
    if (m_parts->tips.GetSafeHwnd() != nullptr) m_parts->tips.RelayEvent(message);
    return CAdUiPalette::PreTranslateMessage(message);
}

void CDraftPalette::OnSize(UINT, int cx, int cy) {
    Default();
    if (m_parts->group.GetSafeHwnd() != nullptr)
        m_parts->group.MoveWindow(0, kButtonStrip, cx, cy - kButtonStrip, TRUE);
}

LRESULT CDraftPalette::OnTreeSelection(WPARAM, LPARAM) {
    if (m_holder != nullptr) m_holder->FillGrid(&m_parts->grid);
    return 0;
}

LRESULT CDraftPalette::OnTreeMenu(WPARAM, LPARAM) {
    POINT at{};
    GetCursorPos(&at);
    m_parts->menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, at.x, at.y, this);
    return 0;
}

LRESULT CDraftPalette::OnTreeDoubleClick(WPARAM, LPARAM) {
    OnShowObject();
    return 0;
}

void CDraftPalette::OnFindObject() {
    if (m_holder != nullptr) m_holder->FindObject();
}

void CDraftPalette::OnShowObject() {
    if (m_holder != nullptr) m_holder->ShowObject();
}

void CDraftPalette::OnObjectProperties() {
    if (m_holder != nullptr) m_holder->ShowProperties();
}

}  // namespace wl
