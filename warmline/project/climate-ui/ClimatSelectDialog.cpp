/*
 * Lists the names it is given, preselects the current one and keeps the chosen name as a string,
 * which can still be read once the list's window is gone.
 */
#include "warmline/project/climate-ui/ClimatSelectDialog.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "warmline/project/climate-ui/ClimatIds.h"

namespace wl {

// Both the names and the current name are held by reference, so the caller must keep them alive
// until the dialog is done with.
CClimatSelectDialog::CClimatSelectDialog(const std::vector<CString>& names, const CString& current,
                                         CWnd* parent)
    : CDialogEx(IDD_CLIMAT_SELECT, parent), m_names(names), m_current(current) {}

void CClimatSelectDialog::DoDataExchange(CDataExchange* exchange) {
    CDialogEx::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_CLIMAT_DOCUMENTS, m_list);
}

BOOL CClimatSelectDialog::OnInitDialog() {
    CDialogEx::OnInitDialog();
    m_list.ResetContent();
    for (const CString& name : m_names) m_list.AddString(name);
    // The search begins after the first item and comes round to it last.
    const int found = m_list.FindString(0, m_current);
    // A current name that is not found falls back to the first item.
    m_list.SetCurSel(found >= 0 ? found : 0);
    return TRUE;
}

void CClimatSelectDialog::OnOK() {
    const int selected = m_list.GetCurSel();
    if (selected >= 0)
        m_list.GetText(selected, m_chosen);
    else
        m_chosen = m_current;
    CDialogEx::OnOK();
}

}  // namespace wl
