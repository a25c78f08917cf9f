/*
 * The dialog works on the caller's record by reference. Opening it fills the list and preselects a
 * block, and OK with a block selected is the one path here that writes to the record, so
 * cancelling leaves the record as it came.
 */
#include "warmline/plan-nodes/slsupport/SLSupportDlg.h"

#include "platform/base/modules/Resources.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/dialogs/DrawingView.h"
#include "warmline/plan-nodes/slsupport/SLSupport.h"
#include "warmline/plan-nodes/slsupport/SLSupportDlgIds.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kCaption = L"Свойства опоры";
constexpr const wchar_t* kRememberedBlock = L"SLBlockName";

}  // namespace

BEGIN_MESSAGE_MAP(CSLSupportDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_SLSUPPORT_VIEW, OnView)
END_MESSAGE_MAP()

CSLSupportDlg::CSLSupportDlg(SLSupportInfo& info, CWnd* parent)
    : CAcUiDialog(IDD_SLSUPPORT, parent), m_info(info) {}

void CSLSupportDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_SLSUPPORT_BLOCKS, m_blocks);
    DDX_Control(exchange, IDC_SLSUPPORT_VIEW, m_view);
}

BOOL CSLSupportDlg::OnInitDialog() {
    // The name comes first because dialog data is stored under it, and the remembered block is
    // read further down.
    SetDialogName(L"WL_SLSuppPropDlg");
    if (!CAcUiDialog::OnInitDialog()) return FALSE;
    m_view.AutoLoad();
    m_blocks.Init();
    // The file the supports are copied from, not the option as typed.
    m_blocks.FillList(CSLSupport(m_info).GetTemplatePath());
    CString block = m_info.GetBlockName();
    if (block.IsEmpty()) GetDialogData(kRememberedBlock, block);
    m_blocks.SelectItem(block);
    return TRUE;
}

void CSLSupportDlg::OnView() { ShowDrawing(*this); }

void CSLSupportDlg::OnOK() {
    // Without a selection the base OnOK is not reached, so the dialog stays open and neither the
    // record nor the remembered block changes.
    const CString* chosen = m_blocks.GetSelection();
    if (chosen == nullptr) {
        MessageBox(L"Выберите блок опоры!", kCaption, MB_OK | MB_ICONWARNING);
        m_blocks.SetFocus();
        return;
    }
    m_info.SetBlockName(*chosen);
    SetDialogData(kRememberedBlock, *chosen);
    CAcUiDialog::OnOK();
}

bool ShowSLSupportDlg(CSLSupportCollection&, SLSupportInfo& info) {
    CSLSupportDlg dialog(info);
    // The scope must last through DoModal, which loads the dialog template; without a handle of
    // its own the dialog runs with whatever resources are current.
    const HINSTANCE resources = DialogResources();
    if (resources == nullptr) return dialog.DoModal() == IDOK;
    const platform::ResourceHandleScope scope(resources);
    return dialog.DoModal() == IDOK;
}

}  // namespace wl::plan
