/*
 * Edits the table of grounds and their hatches on a working copy, so that the shared settings
 * change only on confirmation. Opening copies the settings into the map; adding, editing and
 * deleting change the map and then rebuild the whole list from it. The legend is drawn from the
 * same map and so shows edits not yet saved. Confirming hands the map to the settings holder and
 * writes the file, if the holder permits it.
 */
#include "warmline/profile-boreholes/GroundHatchCfgDlg.h"

#include <list>

#include "platform/ed/CommandLine.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/database/DocLocker.h"
#include "plinth/dialogs/DrawingView.h"
#include "plinth/entities/Texts.h"
#include "plinth/interact/PointPrompts.h"
#include "warmline/options/holders/GroundHatchHolder.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/profile-boreholes/GroundHatchDlg.h"
#include "warmline/profile-boreholes/GroundHatchIds.h"

namespace wl::profile {

// The bar's buttons report under the list's own id, each with its own notification code; a double
// click on the list leads to the same editing as the bar's edit button.
BEGIN_MESSAGE_MAP(CGroundHatchCfgDlg, CAcUiDialog)
ON_CONTROL(kest::controls::kBarNew, IDC_GROUND_HATCH_LIST, OnNewGround)
ON_CONTROL(kest::controls::kBarEdit, IDC_GROUND_HATCH_LIST, OnEditGround)
ON_CONTROL(kest::controls::kBarDelete, IDC_GROUND_HATCH_LIST, OnDeleteGround)
ON_NOTIFY(NM_DBLCLK, IDC_GROUND_HATCH_LIST, OnListDoubleClick)
ON_BN_CLICKED(IDC_GROUND_HATCH_LEGEND, OnLegend)
ON_BN_CLICKED(IDC_GROUND_HATCH_VIEW, OnViewDrawing)
END_MESSAGE_MAP()

CGroundHatchCfgDlg::CGroundHatchCfgDlg(CWnd* parent)
    : CAcUiDialog(IDD_GROUND_HATCH_CFG, parent), m_list(true) {}

void CGroundHatchCfgDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_GROUND_HATCH_LIST, m_list);
    DDX_Control(exchange, IDC_GROUND_HATCH_VIEW, m_view);
    DDX_Control(exchange, IDC_GROUND_HATCH_LEGEND, m_legend);
}

BOOL CGroundHatchCfgDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    // The buttons and the list have windows only after the base call has run the data exchange, so
    // they are set up from here on.
    m_view.AutoLoad();
    m_legend.AutoLoad();
    m_list.SetCaption(L"");
    m_list.Initialize();
    m_list.SetTips(L"Создать", L"Удалить", L"Редактировать");
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, L"Грунт", LVCFMT_LEFT, 145);
    m_list.InsertColumn(1, L"Штриховка", LVCFMT_LEFT, 75);
    const CGroundHatchHolder* settings = CGroundHatchHolder::Instance();
    // Without loaded settings the dialog still opens, with an empty table to which grounds can be
    // added.
    if (!settings->IsLoaded()) return TRUE;
    std::list<CString> names;
    settings->GetNames(names);
    // Indexing creates the entry before the lookup fills it, so each name gets a row whatever the
    // lookup returns.
    for (const CString& name : names) settings->Find(name, m_grounds[name]);
    FillList();
    return TRUE;
}

void CGroundHatchCfgDlg::FillList() {
    m_list.DeleteAllItems();
    for (const auto& [name, hatch] : m_grounds) {
        const int row = m_list.InsertItem(m_list.GetItemCount(), name);
        if (row >= 0) m_list.SetItemText(row, 1, hatch.patternName);
    }
}

GroundHatches::iterator CGroundHatchCfgDlg::GetSelectedGround() {
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) return m_grounds.end();
    // Column 0 holds the map's key, so the row's text leads back to its entry. A change to what
    // that column shows would break editing and deleting.
    return m_grounds.find(m_list.GetItemText(row, 0));
}

bool CGroundHatchCfgDlg::RunGroundDialog(CString& name, CHatchOptItem& hatch) {
    CGroundHatchDlg dialog(name, hatch, this);
    return dialog.DoModal() == IDOK;
}

void CGroundHatchCfgDlg::OnNewGround() {
    CString name;
    CHatchOptItem hatch;
    if (!RunGroundDialog(name, hatch)) return;
    // A name already in the table gets the new hatch instead of a second row.
    m_grounds[name] = hatch;
    FillList();
}

// A ground renamed like another takes that one's place.
void CGroundHatchCfgDlg::OnEditGround() {
    const auto selected = GetSelectedGround();
    if (selected == m_grounds.end()) return;
    // The dialog writes into these copies, so a cancel leaves the table as it was.
    CString name = selected->first;
    CHatchOptItem hatch = selected->second;
    if (!RunGroundDialog(name, hatch)) return;
    // Erasing comes first: with the name unchanged, the assignment would reach the same entry, and
    // a later erase would remove the edited ground.
    m_grounds.erase(selected);
    m_grounds[name] = hatch;
    FillList();
}

void CGroundHatchCfgDlg::OnDeleteGround() {
    const auto selected = GetSelectedGround();
    if (selected == m_grounds.end()) return;
    m_grounds.erase(selected);
    FillList();
}

void CGroundHatchCfgDlg::OnListDoubleClick(NMHDR*, LRESULT* result) {
    OnEditGround();
    if (result != nullptr) *result = 0;
}

void CGroundHatchCfgDlg::OnViewDrawing() { ShowDrawing(*this); }

void CGroundHatchCfgDlg::OnLegend() {
    const cmnAcadDB::CDocLocker lock;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return;
    // Puts the dialog aside so that a point can be picked in the drawing. Both outcomes of the
    // prompt run on to the completing call, which brings the dialog back; the exit for a null
    // database lies before the pair.
    BeginEditorCommand();
    AcGePoint3d start;
    if (cmnAcadDB::GetPointWcs(start, L"\nУкажите точку: ") != RTNORM)
        cmnAcadDB::PrintUserAbort();
    else
        DrawGroundLegend(m_grounds, start, database);
    CompleteEditorCommand();
}

void CGroundHatchCfgDlg::OnOK() {
    // A missing file is written anew; a damaged one is kept until it is mended by hand.
    CGroundHatchHolder* settings = CGroundHatchHolder::Instance();
    if (settings->MaySave()) {
        // Saving takes no table of its own, so the holder must get the map first. If writing
        // fails, the holder keeps the new grounds in memory, a message goes to the command line
        // and the dialog still closes.
        settings->Assign(m_grounds);
        if (!settings->Save()) acutPrintf(L"\nНе удалось сохранить файл настройки грунтов!");
    }
    EndDialog(IDOK);
}

INT_PTR ShowGroundHatchCfgDlg() {
    CGroundHatchCfgDlg dialog;
    return plan::ShowPlanDialog(dialog);
}

}  // namespace wl::profile
