#include "warmline/plan-nodes/compensator/CompensatorDialogs.h"

#include <vector>

#include "common/text/NumberText.h"
#include "common/text/Tokens.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "warmline/plan-nodes/compensator/CompensatorIds.h"
#include "warmline/plan-traces/pattern/DrawingView.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"

namespace wl::plan {

namespace {

constexpr const wchar_t* kDialogName = L"WL_CmpPropDlg";
constexpr const wchar_t* kHeightKey = L"last-h";
constexpr const wchar_t* kWidthKey = L"last-w";
constexpr int kMarkingLimit = 10;
constexpr int kOrdinateLimit = 128;
constexpr int kNumberLimit = 10;
constexpr double kLeastSize = 0.01;
constexpr double kGreatestSize = 100.0;
constexpr double kUnset = 1e-6;

CString TextOf(const CEdit& edit) {
    CString text;
    edit.GetWindowText(text);
    return text;
}

void Warn(CDialog& dialog, const wchar_t* text, const wchar_t* caption, CWnd& focus) {
    dialog.MessageBox(text, caption, MB_OK | MB_ICONWARNING);
    focus.SetFocus();
}

// The key's third field, which names the device; empty for a key of fewer fields.
CString DeviceName(const std::wstring& key) {
    const std::vector<CString> fields = cmnCommonFuncs::TokenString(CString(key.c_str()), L";");
    return fields.size() >= 3 ? fields[2] : CString();
}

}  // namespace

BEGIN_MESSAGE_MAP(CCompensatorDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_PCOMP_VIEW, OnView)
END_MESSAGE_MAP()

CCompensatorDlg::CCompensatorDlg(CompensatorInfo& info, CWnd* parent)
    : CAcUiDialog(IDD_PCOMPENSATOR_PROP, parent), m_info(info), m_side(info.GetSide()) {
    SetDialogName(kDialogName);
}

void CCompensatorDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PCOMP_NAME, m_name);
    DDX_Control(exchange, IDC_PCOMP_ORDINATE, m_ordinate);
    DDX_Radio(exchange, IDC_PCOMP_LEFT, m_side);
    DDX_NumEdit(exchange, IDC_PCOMP_HEIGHT, m_height, true);
    DDX_NumEdit(exchange, IDC_PCOMP_WIDTH, m_width, true);
}

BOOL CCompensatorDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    m_name.SetLimitText(kMarkingLimit);
    m_name.SetWindowText(m_info.GetName());
    m_ordinate.SetLimitText(kOrdinateLimit);
    m_ordinate.SetWindowText(m_info.GetOrdinateText());
    double height = m_info.GetHeight();
    double width = m_info.GetWidth();
    // A new loop is offered the sizes last confirmed.
    if (height < kUnset && width < kUnset) {
        height = Remembered(kHeightKey, height);
        width = Remembered(kWidthKey, width);
    }
    for (kest::controls::CNumberEdit* box : {&m_height, &m_width}) {
        box->NumberOnly(true);
        box->SetPrecision(1);
        box->SetLimitText(kNumberLimit);
        box->SetRange(kLeastSize, kGreatestSize);
    }
    m_height.SetValue(height);
    m_width.SetValue(width);
    return TRUE;
}

double CCompensatorDlg::Remembered(const wchar_t* key, double value) {
    CString text;
    return GetDialogData(key, text) ? cmnCommonFuncs::string2double(text) : value;
}

void CCompensatorDlg::OnView() { ShowDrawing(*this); }

void CCompensatorDlg::OnOK() {
    // A size out of range is told by the exchange.
    if (!UpdateData(TRUE)) return;
    const CString name = TextOf(m_name);
    if (name.IsEmpty())
        return Warn(*this, L"Введите маркировку П-образного компенсатора!",
                    L"Свойства П-образного компенсатора", m_name);
    m_info.SetName(name);
    m_info.SetOrdinateText(TextOf(m_ordinate));
    m_info.SetSide(static_cast<CompensatorInfoType::Side>(m_side));
    m_info.SetHeight(m_height.GetNumValue());
    m_info.SetWidth(m_width.GetNumValue());
    SetDialogData(kHeightKey,
                  cmnCommonFuncs::double2string(m_info.GetHeight(), 12, 0, true, false));
    SetDialogData(kWidthKey, cmnCommonFuncs::double2string(m_info.GetWidth(), 12, 0, true, false));
    CAcUiDialog::OnOK();
}

BEGIN_MESSAGE_MAP(CSCompensatorDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_SCOMP_VIEW, OnView)
END_MESSAGE_MAP()

CSCompensatorDlg::CSCompensatorDlg(CompensatorInfo& info, CWnd* parent)
    : CAcUiDialog(IDD_SCOMPENSATOR_PROP, parent), m_info(info), m_devices(info.GetAddDataMap()) {
    SetDialogName(kDialogName);
}

void CSCompensatorDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_SCOMP_NAME, m_name);
    DDX_Control(exchange, IDC_SCOMP_ORDINATE, m_ordinate);
    DDX_Control(exchange, IDC_SCOMP_DEVICES, m_list);
}

BOOL CSCompensatorDlg::OnInitDialog() {
    CAcUiDialog::OnInitDialog();
    m_name.SetLimitText(kMarkingLimit);
    m_name.SetWindowText(m_info.GetName());
    m_ordinate.SetLimitText(kOrdinateLimit);
    m_ordinate.SetWindowText(m_info.GetOrdinateText());
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.SetMinColumnWidth(20);
    m_list.InsertColumn(0, L"Сеть", LVCFMT_LEFT, 80);
    m_list.InsertColumn(1, L"Компенсатор", LVCFMT_LEFT, 125);
    FillDevices();
    return TRUE;
}

void CSCompensatorDlg::FillDevices() {
    m_list.DeleteAllItems();
    for (const auto& [network, key] : m_devices) {
        const int row = m_list.InsertItem(m_list.GetItemCount(), network.c_str());
        m_list.SetItemText(row, 1, DeviceName(key));
    }
}

void CSCompensatorDlg::OnView() { ShowDrawing(*this); }

void CSCompensatorDlg::OnOK() {
    UpdateData(TRUE);
    const CString name = TextOf(m_name);
    if (name.IsEmpty())
        return Warn(*this, L"Введите маркировку сильфонного компенсатора!",
                    L"Свойства сильфонного компенсатора", m_name);
    m_info.SetName(name);
    m_info.SetOrdinateText(TextOf(m_ordinate));
    m_info.GetAddDataMap4M() = m_devices;
    CAcUiDialog::OnOK();
}

bool ShowCompensatorDialog(CompensatorInfo& info) {
    if (info.GetType() != CompensatorInfoType::kUShaped) {
        CSCompensatorDlg bellows(info);
        return ShowPlanDialog(bellows) == IDOK;
    }
    CCompensatorDlg loop(info);
    return ShowPlanDialog(loop) == IDOK;
}

}  // namespace wl::plan
