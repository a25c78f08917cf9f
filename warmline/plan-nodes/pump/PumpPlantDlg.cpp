/*
 * Shows a station's name and its two heads and writes them back to the caller's record together on
 * OK. The heads pass through number boxes bound by DoDataExchange, while the name is read and
 * written through its window.
 */
#include "warmline/plan-nodes/pump/PumpPlantDlg.h"

#include "plinth/dialogs/DrawingView.h"
#include "warmline/plan-nodes/pump/PumpPlantIds.h"

namespace wl::plan {

namespace {

constexpr int kNameLength = 128;
constexpr double kMaxHead = 10000.0;

void ShowHead(kest::controls::CNumberEdit& box, double head) {
    box.NumberOnly(true);
    box.SetRange(0.0, kMaxHead);
    box.SetPrecision(2);
    box.SetValue(head);
}

}  // namespace

BEGIN_MESSAGE_MAP(CPumpPlantDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_PUMP_VIEW, OnView)
END_MESSAGE_MAP()

CPumpPlantDlg::CPumpPlantDlg(PumpPlantInfo& info, CWnd* parent)
    : CAcUiDialog(IDD_PUMP_PLANT_PROP, parent), m_info(info) {}

void CPumpPlantDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_NumEdit(exchange, IDC_PUMP_SUPPLY, m_supply, true);
    DDX_NumEdit(exchange, IDC_PUMP_RETURN, m_return, true);
    DDX_Control(exchange, IDC_PUMP_VIEW, m_view);
}

BOOL CPumpPlantDlg::OnInitDialog() {
    SetDialogName(L"WL_PumpPropDlg");
    // The base call runs the data exchange that binds m_supply, m_return and m_view, so it has to
    // precede their use below.
    CAcUiDialog::OnInitDialog();
    m_view.AutoLoad();
    CWnd* name = GetDlgItem(IDC_PUMP_NAME);
    name->SendMessage(EM_SETLIMITTEXT, kNameLength);
    name->SetWindowText(m_info.GetName());
    ShowHead(m_supply, m_info.GetPodPress());
    ShowHead(m_return, m_info.GetObrPress());
    return TRUE;
}

void CPumpPlantDlg::OnView() { ShowDrawing(*this); }

void CPumpPlantDlg::OnOK() {
    // A failed exchange leaves the dialog open. The name is checked next, and the record is
    // written after both checks, so it cannot end up half changed by a refused OK.
    if (!UpdateData(TRUE)) return;
    CString name;
    GetDlgItem(IDC_PUMP_NAME)->GetWindowText(name);
    name.Trim();
    if (name.IsEmpty()) {
        MessageBox(L"Введите название насосной станции!", L"Свойства насосной станции",
                   MB_ICONWARNING);
        GetDlgItem(IDC_PUMP_NAME)->SetFocus();
        return;
    }
    m_info.SetName(name);
    m_info.SetPodPress(m_supply.GetValue());
    m_info.SetObrPress(m_return.GetValue());
    EndDialog(IDOK);
}

}  // namespace wl::plan
