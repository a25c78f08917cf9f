/*
 * Runs the export dialog: the user picks a network, a version and a target file, edits the model
 * in a tree with a property grid, and saves it on OK. The shown model is kept in one pointer whose
 * address the tree receives at construction, so changing the pointer also changes what the tree
 * works on. Edits must be closed or flushed before that pointer moves or the model is saved. Soil
 * layers go into the pipes of all networks, not just the shown one.
 */
#include "converters/startui/dialog/STARTExpDlg.h"

#include "converters/startui/dialog/StartVersions.h"
#include "converters/startui/module/ModuleState.h"
#include "converters/startui/resource.h"
#include "converters/startui/soil/GroundSimpleDlg.h"
#include "platform/base/interaction/FileDialog.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/windows/IconResource.h"
#include "platform/ui/windows/WindowStyles.h"

namespace start {

namespace {

constexpr const wchar_t* kCaption = L"Экспорт в СТАРТ";

}  // namespace

BEGIN_MESSAGE_MAP(CSTARTExpDlg, CDialog)
ON_WM_SIZE()
ON_WM_QUERYDRAGICON()
ON_WM_GETMINMAXINFO()
ON_BN_CLICKED(IDC_INI_BROWSE, OnBnClickedBrowse)
ON_BN_CLICKED(IDC_SOIL, OnBnClickedSoil)
ON_BN_CLICKED(IDOK, OnBnClickedOk)
ON_CONTROL(CBN_SELCHANGE, IDC_NETWORK, OnCbnSelchangeNetwork)
END_MESSAGE_MAP()

CSTARTExpDlg::CSTARTExpDlg()
    : CDialog(IDD_START_EXPORT),
      m_icon(LoadIconImage(StartUiModule(), MAKEINTRESOURCEW(IDI_ARMATURE), 16, 16)),
      m_tree(&m_shown) {}

CSTARTExpDlg::~CSTARTExpDlg() {
    // The handle is null when the icon could not be loaded, so it is checked before being
    // released.
    if (m_icon != nullptr) DestroyIcon(m_icon);
}

void CSTARTExpDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Text(exchange, IDC_INI_NAME, m_iniName);
}

// Looks the model up by the selected text, not by position, so the order in which the combo box
// keeps its items does not matter. With no selection, or an unknown name, the result is null.
CSTARTModel* CSTARTExpDlg::SelectedModel() {
    const int selected = m_networkList.GetCurSel();
    if (selected < 0) return nullptr;
    CString name;
    m_networkList.GetLBText(selected, name);
    const auto found = m_networks.find(name);
    return found != m_networks.end() ? found->second : nullptr;
}

BOOL CSTARTExpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_icon));
    m_networkList.SubclassDlgItem(IDC_NETWORK, this);
    m_versionList.SubclassDlgItem(IDC_VERSION, this);
    for (const wchar_t* version : RegisteredStartVersions()) {
        const int added = m_versionList.AddString(version);
        if (CString(version) == kDefaultStartVersion) m_versionList.SetCurSel(added);
    }
    CRect area;
    GetDlgItem(IDC_MODEL_AREA)->GetWindowRect(&area);
    // GetWindowRect returns screen coordinates, while child windows are created in the parent's
    // client coordinates.
    ScreenToClient(&area);
    for (const auto& network : m_networks) m_networkList.AddString(network.first);
    m_networkList.SetCurSel(0);
    // Selecting an item from code sends no CBN_SELCHANGE, so the handler does not run and the
    // pointer must be set here. With no networks it stays null.
    m_shown = SelectedModel();
    // The grid is created only if the tree was. If either fails, layout and filling are skipped,
    // but the dialog still opens.
    const bool windows =
        m_tree.CreateEx(WS_EX_NOPARENTNOTIFY, L"SysTreeView32", nullptr,
                        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS |
                            TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                        area, this, IDC_MODEL_TREE) &&
        [&] {
            LimitedWidthPropertyGrid& grid = m_tree.Grid();
            grid.MarkModifiedProperties(TRUE);
            grid.SetVSDotNetLook(TRUE);
            grid.EnableDescriptionArea(TRUE);
            grid.EnableHeaderCtrl(FALSE, L"Property", L"Value");
            return grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, area, this,
                               IDC_PROPERTY_GRID) != FALSE;
        }();
    if (windows) {
        m_tree.LayoutTreeAndGrid(area);
        m_tree.AttachPane();
        ShowSelectedNetwork();
    }
    // Layers supplied by the caller are written to the pipes as soon as the dialog opens, before
    // any button is pressed.
    ApplySoilLevels();
    return TRUE;
}

void CSTARTExpDlg::ShowSelectedNetwork() {
    if (m_shown == nullptr) return;
    m_tree.RebuildTree();
    m_tree.Expand(m_tree.GetRootItem(), TVE_EXPAND);
    // The grid may still list properties of an object from the previous model, so it is emptied
    // along with the tree rebuild.
    m_tree.Grid().RemoveAll();
}

void CSTARTExpDlg::OnCbnSelchangeNetwork() {
    // What the grid holds belongs to the model shown so far.
    if (m_tree.m_hWnd != nullptr) m_tree.CloseShownObject();
    // Must follow the closing of the shown object, because the tree reads the model through this
    // same variable.
    m_shown = SelectedModel();
    if (m_tree.m_hWnd != nullptr) ShowSelectedNetwork();
    Invalidate();
    UpdateWindow();
}

void CSTARTExpDlg::OnBnClickedBrowse() {
    CFileDialog dialog(FALSE, L"ini", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       L"INI Files (*.ini)|*.ini|All Files (*.*)|*.*||", nullptr, 0, TRUE);
    if (dialog.DoModal() != IDOK) return;
    m_iniName = dialog.GetPathName();
    // Puts the chosen path into the edit box; otherwise OK would read the old text back over it.
    UpdateData(FALSE);
}

void CSTARTExpDlg::OnBnClickedSoil() {
    const CModuleStateScope resources;
    CSTARTGroundSimpleDlg soils(&m_levels, m_connection, m_table);
    // The soil dialog works on the layer list through a pointer; the pipes receive the codes only
    // when it is confirmed.
    if (soils.DoModal() == IDOK) ApplySoilLevels();
}

void CSTARTExpDlg::OnBnClickedOk() {
    if (!UpdateData(TRUE)) return;
    if (m_iniName.IsEmpty()) {
        MessageBoxW(m_hWnd, L"Необходимо указать имя файла открытого формата!", kCaption,
                    MB_OK | MB_ICONWARNING);
        GetDlgItem(IDC_INI_NAME)->SetFocus();
        return;
    }
    // Comes before saving so that a value still being edited in the grid reaches the model first.
    if (m_tree.m_hWnd != nullptr) m_tree.FlushPendingEdits();
    CString version;
    m_versionList.GetLBText(m_versionList.GetCurSel(), version);
    // The checks stop at the first failure: nothing is saved without a model or after a refused
    // version. The dialog then stays open for another try.
    if (m_shown == nullptr || !m_shown->SetVersion(version.str()) ||
        !m_shown->Save(m_iniName.str())) {
        MessageBoxW(m_hWnd, L"Не удалось записать файл открытого формата!", kCaption,
                    MB_OK | MB_ICONWARNING);
        return;
    }
    EndDialog(IDOK);
}

// Walks the layers from last to first, so the earliest layer of each purpose is written last and
// wins. With base A, fill B and base C, the pipe ends with A below and B above. An empty list
// leaves the existing codes alone.
void CSTARTExpDlg::ApplySoilLevels() {
    if (m_levels.empty()) return;
    for (const auto& network : m_networks)
        for (CPipeLot& pipe : network.second->GetPipeLot4M().GetList4M())
            for (auto layer = m_levels.rbegin(); layer != m_levels.rend(); ++layer) {
                if (layer->GetPurpose() == kBasePurpose)
                    pipe.SetGbottom(layer->GetCode().str());
                else if (layer->GetPurpose() == kFillPurpose)
                    pipe.SetGup(layer->GetCode().str());
            }
    Invalidate();
    UpdateWindow();
}

void CSTARTExpDlg::OnSize(UINT, int cx, int cy) {
    CWnd* area = GetDlgItem(IDC_MODEL_AREA);
    // WM_SIZE can arrive before the controls exist, and then there is nothing to lay out.
    if (area == nullptr) return;
    CRect rect;
    area->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // The left margin is reused on the right and at the bottom. For a 600 by 500 client area with
    // the frame at 10, 50, the size is 580 by 440. MoveWindow takes that size, while the rectangle
    // below takes the edges 590 and 490.
    area->MoveWindow(rect.left, rect.top, cx - 2 * rect.left, cy - rect.left - rect.top);
    if (m_tree.m_hWnd != nullptr)
        m_tree.LayoutTreeAndGrid(CRect(rect.left, rect.top, cx - rect.left, cy - rect.left));
}

HCURSOR CSTARTExpDlg::OnQueryDragIcon() { return m_icon; }

void CSTARTExpDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
    // These are limits for the whole window, frame and caption included, not for the client area.
    info->ptMinTrackSize.x = 500;
    info->ptMinTrackSize.y = 400;
}

bool ShowSTARTExpDlg(NetworkModels* models, SoilLevels& levels, const CString& connection,
                     const CString& table) {
    const CModuleStateScope resources;
    CSTARTExpDlg dialog;
    // The map is copied but holds model pointers, so edits reach the caller's models directly. The
    // models argument must not be null.
    dialog.m_networks = *models;
    dialog.m_levels = levels;
    dialog.m_connection = connection;
    dialog.m_table = table;
    const bool confirmed = dialog.DoModal() == IDOK;
    // The caller's layers are replaced only on OK; a cancelled dialog leaves that list as it was.
    if (confirmed) levels = dialog.m_levels;
    return confirmed;
}

}  // namespace start
