/*
 * Edits a compensator record through one of two modal dialogs, chosen by the record's type. Each
 * dialog holds a reference to the caller's record, shows its values from OnInitDialog and writes
 * them back in OnOK, so Cancel leaves the record alone. The loop dialog also remembers the
 * confirmed sizes for later use. The bellows dialog works on its own copy of the network-to-device
 * map, which picking and double-clicking change and OK stores.
 */
#include "warmline/plan-nodes/compensator/CompensatorDialogs.h"

#include "bom/devices/commands/DeviceCommands.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "common/text/NumberText.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "plinth/dialogs/DrawingView.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-nodes/compensator/CompensatorIds.h"
#include "warmline/plan-nodes/compensator/SCompensatorSelector.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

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
// Sizes below this count as not yet entered; it lies well under kLeastSize, so a size within the
// dialog's range is not taken for unset.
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

constexpr const wchar_t* kBellowsCaption = L"Свойства сильфонного компенсатора";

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
    // The exchange gives the zero-based index of the checked button, -1 for none, and OnOK casts
    // it to a Side. The order of the buttons in the group must therefore follow the enum's values.
    DDX_Radio(exchange, IDC_PCOMP_LEFT, m_side);
    DDX_NumEdit(exchange, IDC_PCOMP_HEIGHT, m_height, true);
    DDX_NumEdit(exchange, IDC_PCOMP_WIDTH, m_width, true);
}

BOOL CCompensatorDlg::OnInitDialog() {
    // The base call runs the first data exchange, which attaches the controls; they cannot be used
    // before it.
    CAcUiDialog::OnInitDialog();
    m_name.SetLimitText(kMarkingLimit);
    m_name.SetWindowText(m_info.GetName());
    m_ordinate.SetLimitText(kOrdinateLimit);
    m_ordinate.SetWindowText(m_info.GetOrdinateText());
    double height = m_info.GetHeight();
    double width = m_info.GetWidth();
    // A new loop is offered the sizes last confirmed.
    if (height < kUnset && width < kUnset) {
        // Reached only when both sizes are unset: height 0 with width 2 is shown as it stands. A
        // key with nothing remembered leaves the record's own value.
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
    // The marking is checked before the record is touched, so a refused OK leaves it as it was,
    // with the dialog still open.
    const CString name = TextOf(m_name);
    if (name.IsEmpty())
        return Warn(*this, L"Введите маркировку П-образного компенсатора!",
                    L"Свойства П-образного компенсатора", m_name);
    m_info.SetName(name);
    m_info.SetOrdinateText(TextOf(m_ordinate));
    // A record of no known side shows no button checked; it keeps its side until one is.
    if (m_side >= 0) m_info.SetSide(static_cast<CompensatorInfoType::Side>(m_side));
    m_info.SetHeight(m_height.GetNumValue());
    m_info.SetWidth(m_width.GetNumValue());
    // Remembered turns this text back into a number for the next loop without sizes.
    SetDialogData(kHeightKey,
                  cmnCommonFuncs::double2string(m_info.GetHeight(), 12, 0, true, false));
    SetDialogData(kWidthKey, cmnCommonFuncs::double2string(m_info.GetWidth(), 12, 0, true, false));
    CAcUiDialog::OnOK();
}

BEGIN_MESSAGE_MAP(CSCompensatorDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_SCOMP_VIEW, OnView)
ON_BN_CLICKED(IDC_SCOMP_PICK, OnPick)
ON_NOTIFY(NM_DBLCLK, IDC_SCOMP_DEVICES, OnDeviceDblClk)
END_MESSAGE_MAP()

CSCompensatorDlg::CSCompensatorDlg(CompensatorInfo& info, CWnd* parent)
    : CAcUiDialog(IDD_SCOMPENSATOR_PROP, parent), m_info(info) {
    SetDialogName(kDialogName);
    for (const auto& [network, key] : info.GetAddDataMap())
        m_devices[network.c_str()] = key.c_str();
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

// Rebuilds the whole list from m_devices, so it must be called after each change to the map. The
// network name in column 0 is what OnDeviceDblClk later looks the row up by.
void CSCompensatorDlg::FillDevices() {
    m_list.DeleteAllItems();
    for (const auto& [network, key] : m_devices) {
        const int row = m_list.InsertItem(m_list.GetItemCount(), network);
        m_list.SetItemText(row, 1, DeviceKeyCaption(key));
    }
}

void CSCompensatorDlg::OnView() { ShowDrawing(*this); }

void CSCompensatorDlg::OnPick() {
    // A drawing without trace cuts has no networks to pick for.
    CPlanModel model;
    if (!plan::CollectPlanModel(model)) return;
    SelectorPipes pipes;
    // The networks are those at the compensator's position, so the record must have its position
    // before the dialog opens.
    if (!model.GetNetPipesAt(kest::cad::ToAcGe(m_info.GetPos()), pipes)) {
        MessageBox(L"В трассе не идентифицированы сети!", kBellowsCaption, MB_OK | MB_ICONWARNING);
        return;
    }
    // A successful pick replaces the map whole: networks without a fitting device drop out, and
    // devices chosen by hand are overwritten.
    if (!SelectReplacing(CSCompensatorSelector(&pipes), m_devices)) {
        MessageBox(L"Не удалось подобрать изделия!", kBellowsCaption, MB_OK | MB_ICONWARNING);
        return;
    }
    FillDevices();
}

void CSCompensatorDlg::OnDeviceDblClk(NMHDR*, LRESULT* result) {
    *result = 0;
    // GetNextItem gives -1 when no row is selected, and then there is no network to choose for.
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) return;
    const auto entry = m_devices.find(m_list.GetItemText(row, 0));
    CCatalogue* catalogue = DeviceCatalogue();
    if (entry == m_devices.end() || catalogue == nullptr) return;
    CString device = tracing::SCompensatorInfo::s_DevName;
    ParamMap parameters;
    if (!ShowDeviceSelectDlg(*catalogue, device, parameters)) return;
    CString key;
    // Only a key is made here and no pipes are searched, so the selector is given none. The chosen
    // device is not tested against the network's pipe.
    if (!CSCompensatorSelector(nullptr).GetDeviceKey(parameters, key)) {
        MessageBox(L"Не удалось получить ключ для выбранного изделия!", kBellowsCaption,
                   MB_OK | MB_ICONWARNING);
        return;
    }
    entry->second = key;
    FillDevices();
}

void CSCompensatorDlg::OnOK() {
    UpdateData(TRUE);
    const CString name = TextOf(m_name);
    if (name.IsEmpty())
        return Warn(*this, L"Введите маркировку сильфонного компенсатора!", kBellowsCaption,
                    m_name);
    m_info.SetName(name);
    m_info.SetOrdinateText(TextOf(m_ordinate));
    CompensatorInfo::AddDataMap& devices = m_info.GetAddDataMap4M();
    // Cleared first so that networks dropped by a new pick do not linger in the record.
    devices.clear();
    for (const auto& [network, key] : m_devices) devices[network.GetString()] = key.GetString();
    CAcUiDialog::OnOK();
}

// Any type but the U-shaped one opens the bellows dialog. Both dialogs live on the stack for the
// length of the call and refer to info directly.
bool ShowCompensatorDialog(CompensatorInfo& info) {
    if (info.GetType() != CompensatorInfoType::kUShaped) {
        CSCompensatorDlg bellows(info);
        return ShowPlanDialog(bellows) == IDOK;
    }
    CCompensatorDlg loop(info);
    return ShowPlanDialog(loop) == IDOK;
}

}  // namespace wl::plan
