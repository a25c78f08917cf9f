/*
 * Lets the user pick one or more names from a list that opens with some already selected.
 * OnInitDialog fills the rows and marks the earlier choice, and OnOK copies the selected rows into
 * the result. A double click goes the same way as the OK button, and the view button only
 * interrupts the dialog for a look at the drawing.
 */
#include "terrain/dialogs/SelectListDlg.h"

#include <algorithm>

#include "platform/base/system/ButtonIds.h"
#include "platform/base/system/MessageBoxStyles.h"
#include "platform/ui/controls/CommonNotifications.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "terrain/dialogs/LookAtDrawing.h"
#include "terrain/language/DtmLanguage.h"
#include "terrain/resource.h"

namespace dtm {

IMPLEMENT_DYNAMIC(CSelectListDlg, CAcUiDialog)

BEGIN_MESSAGE_MAP(CSelectListDlg, CAcUiDialog)
ON_NOTIFY(NM_DBLCLK, IDC_LAYER_LIST, OnRowDoubleClick)
ON_BN_CLICKED(IDC_VIEW_DRAWING, OnViewDrawing)
END_MESSAGE_MAP()

CSelectListDlg::CSelectListDlg(const CString& caption, const std::vector<CString>& names,
                               const std::vector<CString>& preselected,
                               std::vector<CString>& result, CWnd* parent)
    : CAcUiDialog(IDD_SELECT_LIST, parent),
      m_caption(caption),
      m_names(names),
      m_preselected(preselected),
      m_result(result) {}

void CSelectListDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_LAYER_LIST, m_list);
    DDX_Control(exchange, IDC_VIEW_DRAWING, m_view);
}

BOOL CSelectListDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    SetWindowText(m_caption);
    GetDlgItem(IDC_LAYER_GROUP)->SetWindowText(languagePack::txtLayerList);
    GetDlgItem(IDCANCEL)->SetWindowText(languagePack::txtCancel);
    m_view.SetWindowText(languagePack::txtPreview);
    m_view.AutoLoad();
    CRect area;
    m_list.GetWindowRect(&area);
    m_list.InsertColumn(0, languagePack::txtLayerList, LVCFMT_LEFT, area.Width() - 24);
    for (const CString& name : m_names) {
        const int row = m_list.InsertItem(m_list.GetItemCount(), name);
        // Names must match exactly, including case. A preselected name that is not in the list is
        // passed over without notice.
        const bool picked = std::any_of(m_preselected.begin(), m_preselected.end(),
                                        [&name](const CString& each) { return each == name; });
        if (!picked) continue;
        m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        // Runs for each picked row in turn, so the last of them is the one sure to be in view.
        m_list.EnsureVisible(row, TRUE);
    }
    return TRUE;
}

void CSelectListDlg::OnOK() {
    // An empty choice is refused and the dialog stays open, so a result accepted with OK has at
    // least one name.
    if (m_list.GetSelectedCount() == 0) {
        MessageBox(languagePack::txtNoDtmLayer, m_caption, MB_ICONWARNING);
        m_list.SetFocus();
        return;
    }
    // Cleared only once the choice is valid, so Cancel or a refused OK leaves the result as it
    // was. Names are added in list order, not in the order of clicking.
    m_result.clear();
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = m_list.GetNextItem(row, LVNI_SELECTED))
        m_result.push_back(m_list.GetItemText(row, 0));
    EndDialog(IDOK);
}

void CSelectListDlg::OnRowDoubleClick(NMHDR*, LRESULT* result) {
    // A double click beside the rows can leave nothing selected; OnOK then shows its warning
    // instead of closing.
    OnOK();
    *result = 0;
}

void CSelectListDlg::OnViewDrawing() { LookAtDrawing(*this); }

}  // namespace dtm
