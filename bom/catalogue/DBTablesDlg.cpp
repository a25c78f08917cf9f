/*
 * Lists the keys of a table description and keeps a copy of the entry the user picks. OnInitDialog
 * fills the list; the button and a double click both end in OnOK, which finds the entry again by
 * the text of the selected row.
 */
#include "bom/catalogue/DBTablesDlg.h"

#include "bom/resource.h"
#include "platform/ui/dialogs/DataExchange.h"

namespace database {

BEGIN_MESSAGE_MAP(CDBTablesDlg, CAcUiDialog)
ON_NOTIFY(NM_DBLCLK, IDC_DB_TABLE_LIST, OnListDoubleClick)
END_MESSAGE_MAP()

CDBTablesDlg::CDBTablesDlg(const TFormat* format, CWnd* parent)
    : CAcUiDialog(IDD_DB_TABLES, parent), m_format(format) {}

void CDBTablesDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_DB_TABLE_LIST, m_list);
}

BOOL CDBTablesDlg::OnInitDialog() {
    SetDialogName(L"");
    CAcUiDialog::OnInitDialog();
    if (m_format != nullptr)
        for (const auto& [key, table] : *m_format) m_list.InsertItem(m_list.GetItemCount(), key);
    return TRUE;
}

void CDBTablesDlg::OnOK() {
    const int item = m_list.GetNextItem(-1, LVNI_SELECTED);
    // With no selection or no description m_selection stays as it was, and the dialog still closes
    // as confirmed.
    if (item >= 0 && m_format != nullptr) {
        const auto chosen = m_format->find(m_list.GetItemText(item, 0));
        if (chosen != m_format->end()) m_selection = *chosen;
    }
    CAcUiDialog::OnOK();
}

void CDBTablesDlg::OnListDoubleClick(NMHDR*, LRESULT* result) {
    OnOK();
    *result = 0;
}

}  // namespace database
