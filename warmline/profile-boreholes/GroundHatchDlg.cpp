/*
 * Lets the user edit a ground's name and hatch through references to the caller's own objects,
 * which must therefore outlive the dialog. The name travels by data exchange, the hatch by the
 * browse button's editor.
 */
#include "warmline/profile-boreholes/GroundHatchDlg.h"

#include "options/editors/PropEditors.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-boreholes/GroundHatchIds.h"

namespace wl::profile {

CGroundHatchDlg::CGroundHatchDlg(CString& name, CHatchOptItem& hatch, CWnd* parent)
    : CAcUiDialog(IDD_GROUND_HATCH, parent),
      m_name(name),
      m_hatch(hatch),
      m_pattern(*this, &CGroundHatchDlg::OnBrowseHatch) {}

void CGroundHatchDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Text(exchange, IDC_GROUND_HATCH_NAME, m_name);
    DDX_Control(exchange, IDC_GROUND_HATCH_PATTERN, m_pattern);
}

BOOL CGroundHatchDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    // The field only shows the pattern's name: nothing reads typed text back from it.
    m_pattern.SetWindowText(m_hatch.patternName);
    m_pattern.EnableBrowseButton(TRUE, L"...");
    return TRUE;
}

void CGroundHatchDlg::OnBrowseHatch() {
    // Stands in when there are no layer configurations, since the editor is given a map, not a
    // pointer.
    CLayerOptMap none;
    CLayerOptMap* layers = plan::LayerConfigs();
    if (ShowHatchPropEditor(m_hatch, layers != nullptr ? *layers : none, nullptr) == IDOK)
        m_pattern.SetWindowText(m_hatch.patternName);
}

void CGroundHatchDlg::OnOK() {
    // This writes the name into the caller's string before the check below.
    if (!UpdateData(TRUE)) return;
    if (m_name.IsEmpty()) {
        MessageBox(L"Не задано имя грунта!", nullptr, MB_OK | MB_ICONERROR);
        GetDlgItem(IDC_GROUND_HATCH_NAME)->SetFocus();
        return;
    }
    EndDialog(IDOK);
}

}  // namespace wl::profile
