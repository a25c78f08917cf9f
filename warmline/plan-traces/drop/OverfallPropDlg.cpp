/*
 * Shows a drop's height and direction and writes them back to the caller's record on OK.
 * OnInitDialog loads the controls from the record, and OnOK checks the height before it changes
 * anything, so a refused value leaves both fields as they were.
 */
#include "warmline/plan-traces/drop/OverfallPropDlg.h"

#include "platform/ui/controls/RadioButtons.h"
#include "plinth/dialogs/DrawingView.h"
#include "warmline/plan-traces/drop/OverfallIds.h"

namespace wl::plan {

BEGIN_MESSAGE_MAP(COverfallPropDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_OVERFALL_VIEW, OnView)
END_MESSAGE_MAP()

COverfallPropDlg::COverfallPropDlg(OverfallInfo& info, CWnd* parent)
    : CAcUiDialog(IDD_OVERFALL_PROP, parent), m_info(info) {}

void COverfallPropDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    // The height's range has a message of its own, given on OK.
    DDX_Control(exchange, IDC_OVERFALL_HEIGHT, m_height);
    DDX_Control(exchange, IDC_OVERFALL_VIEW, m_view);
}

BOOL COverfallPropDlg::OnInitDialog() {
    // The name is set before the base call, which uses it to find the dialog's saved place.
    SetDialogName(L"ВЛ_Свойства перепада");
    // The base call runs DoDataExchange, which attaches m_view and m_height to their windows; the
    // calls on them below need that.
    CAcUiDialog::OnInitDialog();
    m_view.AutoLoad();
    ::CheckRadioButton(GetSafeHwnd(), IDC_OVERFALL_UP, IDC_OVERFALL_DOWN,
                       m_info.GetDirection() ? IDC_OVERFALL_UP : IDC_OVERFALL_DOWN);
    m_height.SetRange(0.01, 10000.0);
    m_height.SetPrecision(2);
    m_height.SetValue(m_info.GetHeight());
    return TRUE;
}

void COverfallPropDlg::OnView() { ShowDrawing(*this); }

void COverfallPropDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    // Any nonzero result keeps the dialog open, with the focus put back on the height after the
    // message.
    if (m_height.IsValid(1) != 0) {
        MessageBox(L"Введите значение высоты от 0.01 до 10000!", L"Свойства перепада",
                   MB_ICONWARNING);
        m_height.SetFocus();
        return;
    }
    m_info.SetHeight(m_height.GetValue());
    m_info.SetDirection(GetCheckedRadioButton(GetSafeHwnd(), IDC_OVERFALL_UP, IDC_OVERFALL_DOWN) ==
                        IDC_OVERFALL_UP);
    EndDialog(IDOK);
}

}  // namespace wl::plan
