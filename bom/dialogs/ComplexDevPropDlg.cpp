/*
 * Asks for a complex device's name and description, limits the length of both, and copies them
 * into the caller's record only on OK. The record is held by pointer and must outlive the dialog;
 * with a null one the dialog still works but hands nothing back.
 */
#include "bom/dialogs/ComplexDevPropDlg.h"

#include "bom/dialogs/DrawingGlance.h"
#include "bom/resource.h"
#include "platform/ui/dialogs/DataExchange.h"

namespace {

constexpr int kNameLimit = 128;
constexpr int kDescriptionLimit = 512;

}  // namespace

BEGIN_MESSAGE_MAP(CComplexDevPropDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_COMPLEX_DRAWING, OnLookAtDrawing)
END_MESSAGE_MAP()

CComplexDevPropDlg::CComplexDevPropDlg(DeviceInfo* info, CWnd* parent)
    : CAcUiDialog(IDD_COMPLEX_PROP, parent), m_info(info) {}

void CComplexDevPropDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_COMPLEX_NAME, m_name);
    DDX_Control(exchange, IDC_COMPLEX_DESC, m_description);
    DDX_Control(exchange, IDC_COMPLEX_DRAWING, m_drawingButton);
}

BOOL CComplexDevPropDlg::OnInitDialog() {
    // Has to come first: the base call runs the data exchange that attaches the controls used
    // below.
    CAcUiDialog::OnInitDialog();
    m_drawingButton.AutoLoad();
    m_name.SetLimitText(kNameLimit);
    m_description.SetLimitText(kDescriptionLimit);
    return TRUE;
}

void CComplexDevPropDlg::OnOK() {
    if (m_info != nullptr) {
        // Empty text is accepted and replaces what the record held.
        m_name.GetWindowText(m_info->complexName);
        m_description.GetWindowText(m_info->complexDesc);
    }
    CAcUiDialog::OnOK();
}

void CComplexDevPropDlg::OnLookAtDrawing() { spec::dialogs::GlanceAtDrawing(*this); }
