/*
 * Lists the collisions found by the last search, zooms the drawing to the selected one, and starts
 * a new search or the rule-set settings. The result vector is the shared state: the search and the
 * settings dialog both write into it, and FillList has to run afterwards, because every row stores
 * an index into that vector. Showing a collision goes back through this index to the stored point.
 */
#include "warmline/collisions/CollisionResultDlg.h"

#include "common/text/NumberText.h"
#include "platform/ed/CurrentView.h"
#include "platform/ui/answers/ModelessAnswers.h"
#include "platform/ui/controls/CommonNotifications.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/view/Zoom.h"
#include "warmline/collisions/CollisionIds.h"
#include "warmline/collisions/CollisionSearch.h"
#include "warmline/collisions/CollisionSettings.h"
#include "warmline/session/SessionHost.h"
#include "warmline/session/WLDraft.h"

namespace wl::plan {

namespace {

constexpr wchar_t kDialogName[] = L"ВЛ_РЕЗУЛЬТАТЫ_КОЛЛИЗИЙ";

CString Distance(double metres) {
    return cmnCommonFuncs::double2string(metres, 2, 0.0, true, false);
}

}  // namespace

BEGIN_MESSAGE_MAP(CCollisionResultDlg, CAcUiDialog)
ON_MESSAGE(kKeepFocusMessage, OnKeepFocus)
ON_BN_CLICKED(IDC_COLLISION_SHOW, OnShow)
ON_NOTIFY(NM_DBLCLK, IDC_COLLISION_RESULT_LIST, OnListDoubleClick)
ON_BN_CLICKED(IDC_COLLISION_SETTINGS, OnSettings)
ON_BN_CLICKED(IDC_COLLISION_REFRESH, OnRefresh)
END_MESSAGE_MAP()

CCollisionResultDlg::CCollisionResultDlg(std::vector<CollisionRuleSet>* ruleSets,
                                         MinDistanceTable* table, CWnd* owner)
    : CAcUiDialog(IDD_COLLISION_RESULTS, owner), m_ruleSets(ruleSets), m_table(table) {}

void CCollisionResultDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_COLLISION_RESULT_LIST, m_list);
    DDX_Control(exchange, IDC_COLLISION_SHOW, m_show);
    DDX_Control(exchange, IDC_COLLISION_SETTINGS, m_settings);
    DDX_Control(exchange, IDC_COLLISION_REFRESH, m_refresh);
}

BOOL CCollisionResultDlg::OnInitDialog() {
    SetDialogName(kDialogName);
    // The base handler runs DoDataExchange, which binds the list and the buttons to their windows,
    // so they can be set up only after it.
    CAcUiDialog::OnInitDialog();
    SetWindowText(L"Горизонтальные коллизии");
    m_show.AutoLoad();
    m_settings.AutoLoad();
    m_refresh.AutoLoad();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT |
                            LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES);
    m_list.SetMinColumnWidth(20);
    CRect area;
    m_list.GetWindowRect(&area);
    // The columns share twelve units, 1 + 2 + 3 + 3 + 3, with 24 pixels held back: a list 624
    // pixels wide gives a unit of 50 and columns of 50, 100, 150, 150 and 150.
    const int unit = (area.Width() - 24) / 12;
    m_list.InsertColumn(0, L"Наличие канала", LVCFMT_LEFT, unit);
    m_list.InsertColumn(1, L"Имя набора", LVCFMT_LEFT, 2 * unit);
    m_list.InsertColumn(2, L"Тип объекта", LVCFMT_LEFT, 3 * unit);
    m_list.InsertColumn(3, L"Предельное расстояние, м", LVCFMT_LEFT, 3 * unit);
    m_list.InsertColumn(4, L"Реальное расстояние, м", LVCFMT_LEFT, 3 * unit);
    // Scripts name the standing window as users know it.
    platform::ui::ModelessDialogOpened(m_hWnd, kDialogName);
    return TRUE;
}

// The base handler is not called, so the window lives on with its rows and results and can be
// shown again.
void CCollisionResultDlg::OnCancel() { ShowWindow(SW_HIDE); }

LRESULT CCollisionResultDlg::OnKeepFocus(WPARAM, LPARAM) { return TRUE; }

void CCollisionResultDlg::FillList() {
    if (!m_list.DeleteAllItems()) return;
    for (std::size_t i = 0; i < m_results.size(); ++i) {
        const CollisionResult& found = m_results[i];
        // A sorted list may place an item elsewhere than asked, so the other cells go to the row
        // InsertItem returns.
        const int row = m_list.InsertItem(static_cast<int>(i), found.channel ? L"Да" : L"Нет");
        m_list.SetItemText(row, 1, found.ruleSetName.GetString());
        m_list.SetItemText(row, 2, found.objectType.GetString());
        m_list.SetItemText(row, 3, Distance(found.limitDistance).GetString());
        m_list.SetItemText(row, 4, Distance(found.realDistance).GetString());
        // The row keeps its result through the list's own sorting.
        m_list.SetItemData(row, i);
    }
    m_list.SetFocus();
}

void CCollisionResultDlg::Refresh() {
    SearchCollisions(*this, *m_ruleSets, m_results);
    FillList();
}

void CCollisionResultDlg::OnRefresh() { Refresh(); }

void CCollisionResultDlg::OnShow() {
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) {
        MessageBox(L"Укажите коллизию для отображения!", nullptr, MB_OK);
        return;
    }
    // After sorting, row 0 may show result 5; its item data is still 5 and picks the right
    // element.
    const CollisionResult& found = m_results[m_list.GetItemData(row)];
    // The result is in world coordinates and the zoom box in user coordinates. The box reaches 2
    // units to each side: (100, 50) gives (98, 48) to (102, 52).
    const AcGePoint3d at = cmnTransformFuncs::wcsToUcs(AcGePoint3d(found.x, found.y, 0.0));
    const AcDbExtents box(AcGePoint3d(at.x - 2.0, at.y - 2.0, 0.0),
                          AcGePoint3d(at.x + 2.0, at.y + 2.0, 0.0));
    cmnAcadDB::zoomBestSize(box, 70.0, 1, false);
    acedUpdateDisplay();
}

// Acts on the selected row, not on the one in the notice; with nothing selected the user gets
// OnShow's message.
void CCollisionResultDlg::OnListDoubleClick(NMHDR*, LRESULT* result) {
    OnShow();
    *result = 0;
}

void CCollisionResultDlg::OnSettings() {
    ISessionHost* host = GetSessionHost();
    CWLDraft* draft = host != nullptr ? host->FindCurrentDraft() : nullptr;
    // On OK the settings dialog has already put its results into m_results, so only the rows are
    // rebuilt; after a cancel they stay.
    if (draft != nullptr && EditCollisionSettings(*draft, *m_table, m_results)) FillList();
}

}  // namespace wl::plan
