#include "dezudi/dialogs/PartFreezerDlg.h"

#include "dezudi/cellar/Dezudi.h"
#include "dezudi/resource.h"
#include "platform/ui/dialogs/DataExchange.h"

CPartFreezerDlg::CPartFreezerDlg(CDezudi* cellar, CWnd* parent)
    : CAcUiDialog(IDD_PART_FREEZER, parent), m_cellar(cellar) {}

void CPartFreezerDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_FREEZE_TREE, m_tree);
}

BOOL CPartFreezerDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    m_tree.DeleteAllItems();
    for (CPart* part : m_cellar->GetParts()) {
        const HTREEITEM item = m_tree.InsertItem(part->GetHeadName(), TVI_ROOT, TVI_LAST);
        m_tree.SetCheck(item, part->IsFreezed() ? TRUE : FALSE);
        m_tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(part));
    }
    return TRUE;
}

void CPartFreezerDlg::OnOK() {
    for (HTREEITEM item = m_tree.GetRootItem(); item != nullptr;
         item = m_tree.GetNextItem(item, TVGN_NEXT)) {
        if (auto* part = reinterpret_cast<CPart*>(m_tree.GetItemData(item)))
            part->SetFreezed(m_tree.GetCheck(item) != FALSE);
    }
    CAcUiDialog::OnOK();
}
