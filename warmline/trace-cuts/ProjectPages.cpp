/*
 * Gives each tab page a property grid over data the page holds itself. The grid is handed a
 * pointer to the page's member before its window exists, and PlaceGrid ends in Init.
 */
#include "warmline/trace-cuts/ProjectPages.h"

#include "warmline/trace-cuts/TraceCutEditorIds.h"

namespace wl {

CProjectPageDlg::CProjectPageDlg(CWnd* parent) : CAcUiTabChildDialog(parent) {}

void CProjectPageDlg::PlaceGrid(CProjectGrid& grid) {
    CRect place;
    GetDlgItem(IDC_CUT_PAGE_GRID)->GetWindowRect(&place);
    ScreenToClient(&place);
    grid.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, place, this, static_cast<UINT>(-1));
    grid.SetEditorLook(false);
    grid.Init();
}

CProjectTableDlg::CProjectTableDlg(const CTraceCutTable& table, CWnd* parent)
    : CProjectPageDlg(parent), m_table(table) {
    m_grid.SetTable(&m_table);
}

void CProjectTableDlg::ShowTable(const CTraceCutTable& table) {
    m_table = table;
    // Before OnInitDialog the grid has no window, so only the copy changes here; Init fills the
    // rows from it later.
    if (m_grid.GetSafeHwnd()) m_grid.FillTable();
}

BOOL CProjectTableDlg::OnInitDialog() {
    CProjectPageDlg::OnInitDialog();
    PlaceGrid(m_grid);
    return TRUE;
}

CProjectDevicesDlg::CProjectDevicesDlg(CCatalogue& catalogue,
                                       const std::vector<TraceCutDevice>& devices, CWnd* parent)
    : CProjectPageDlg(parent), m_devices(devices), m_catalogue(&catalogue) {}

BOOL CProjectDevicesDlg::OnInitDialog() {
    CProjectPageDlg::OnInitDialog();
    // The list goes in before PlaceGrid, because that call already runs the grid's Init.
    m_grid.SetDevices(&m_devices);
    PlaceGrid(m_grid);
    return TRUE;
}

}  // namespace wl
