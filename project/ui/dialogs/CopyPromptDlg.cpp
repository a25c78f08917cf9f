/*
 * Shows one check box and turns its state into the dialog's result when OK is pressed.
 */
#include "project/ui/dialogs/CopyPromptDlg.h"

#include "platform/base/system/ButtonIds.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "project/model/ProjectTexts.h"
#include "project/ui/resource.h"

namespace kest::project {

CProjCopyPromptDlg::CProjCopyPromptDlg(CWnd* parent)
    : CAcUiDialog(static_cast<UINT>(ui::CopyPromptDialogId), parent) {}

void CProjCopyPromptDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_COPY_TO_PROJECT, m_copy);
}

BOOL CProjCopyPromptDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    // The base call above runs the data exchange that attaches m_copy to its window; SetCheck
    // needs that window.
    m_copy.SetCheck(BST_CHECKED);
    return TRUE;
}

// Ends the dialog itself instead of calling the base, whose result would be IDOK.
void CProjCopyPromptDlg::OnOK() { EndDialog(m_copy.GetCheck() == BST_CHECKED ? IDYES : IDNO); }

}  // namespace kest::project
