#include "warmline/profile-objects/valve/ProfValveDlg.h"

#include "bom/devices/commands/DeviceCommands.h"
#include "bom/tracing/devices/DeviceKinds.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-traces/pattern/PlanSession.h"
#include "warmline/profile-objects/valve/ValveDlgIds.h"
#include "warmline/profile-objects/valve/ValveList.h"
#include "warmline/profile-objects/valve/ValveSelector.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace wl::profile {

namespace {

constexpr int kMinColumnWidth = 20;
// The boxes are titled as the dialog is.
constexpr const wchar_t* kCaption = L"Спускники/воздушники";
constexpr const wchar_t* kOptions = L"prof-valve";

// The main pipe of each net of the cross-section but the support, by marking, a later net
// of a marking replacing the earlier; false at a net without a readable pipe.
bool GatherPipes(const CTraceCutProject& cut, SelectorPipes& pipes) {
    for (const TraceCutNetProp& net : cut.GetNets()) {
        const CString marking = net.GetMarking();
        if (marking == kSupportMarking) continue;
        const TraceCutDevice* pipe = net.FindDevice(kPipePurpose, kPipePurpose);
        tracing::PipeInfo info;
        if (pipe == nullptr || !info.SetInfoMap(pipe->parameters)) return false;
        pipes[marking] = info;
    }
    return true;
}

}  // namespace

BEGIN_MESSAGE_MAP(CProfValveDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_VALVE_CHOOSE_ALL, OnChooseAll)
ON_BN_CLICKED(IDC_VALVE_CHOOSE_PIPE, OnChoosePipe)
ON_BN_CLICKED(IDC_VALVE_CHOOSE_VALVE, OnChooseValve)
END_MESSAGE_MAP()

CProfValveDlg::CProfValveDlg(ProfValveInfo* valve, const CString& sectionNumber, CWnd* parent)
    : CAcUiDialog(IDD_PROF_VALVE, parent), m_sectionNumber(sectionNumber), m_valve(valve) {}

void CProfValveDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_VALVE_LIST, m_list);
}

BOOL CProfValveDlg::OnInitDialog() {
    SetDialogName(L"WL_ValveDlg");
    CAcUiDialog::OnInitDialog();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.SetMinColumnWidth(kMinColumnWidth);
    m_list.InsertColumn(0, L"Сеть", LVCFMT_LEFT, 55);
    m_list.InsertColumn(1, L"Отвод", LVCFMT_LEFT, 140);
    m_list.InsertColumn(2, L"Вентиль", LVCFMT_LEFT, 100);
    if (m_valve != nullptr) m_valves = m_valve->GetValveMap();
    FillValveList(m_list, m_valves);
    return TRUE;
}

void CProfValveDlg::OnChooseAll() {
    CPlanModel model;
    if (!plan::CollectPlanModel(model)) return;
    const CTraceCutProject* cut = model.FindTraceCut(m_sectionNumber);
    if (cut == nullptr) {
        MessageBox(L"В трассе не идентифицированы сети!", kCaption, MB_OK);
        return;
    }
    SelectorPipes pipes;
    if (!GatherPipes(*cut, pipes)) return;
    SelectedDevices keys;
    const CString& valveCatalogue = OptionValue<CString>(kOptions, L"valve-catalog");
    if (!CValveSelector(&pipes, &tracing::ValveInfo::s_DevName, &valveCatalogue).Select(keys))
        MessageBox(L"Не удалось подобрать вентили!", kCaption, MB_OK);
    MergeValveKeys(m_valves, keys, false);
    const CString& pipeCatalogue = OptionValue<CString>(kOptions, L"pipe-catalog");
    if (!CValveSelector(&pipes, &tracing::PipeInfo::s_DevName, &pipeCatalogue).Select(keys))
        MessageBox(L"Не удалось подобрать трубы!", kCaption, MB_OK);
    MergeValveKeys(m_valves, keys, true);
    FillValveList(m_list, m_valves);
}

void CProfValveDlg::OnChoosePipe() { ChooseByHand(true); }

void CProfValveDlg::OnChooseValve() { ChooseByHand(false); }

void CProfValveDlg::ChooseByHand(bool pipe) {
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) return;
    const auto entry = m_valves.find(m_list.GetItemText(row, 0).GetString());
    CCatalogue* catalogue = plan::DeviceCatalogue();
    if (entry == m_valves.end() || catalogue == nullptr) return;
    CString name;
    ParamMap parameters;
    if (!ShowDeviceSelectDlg(*catalogue, name, parameters)) return;
    tracing::PipeInfo branch;
    tracing::ValveInfo valve;
    tracing::CAbstructDevice& device =
        pipe ? static_cast<tracing::CAbstructDevice&>(branch) : valve;
    if (!device.SetInfoMap(parameters)) return;
    CString key;
    if (!device.GetKey(key)) key.Empty();
    (pipe ? entry->second.pipe : entry->second.valve) = key.GetString();
    FillValveList(m_list, m_valves);
}

void CProfValveDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (m_valve != nullptr) m_valve->GetValveMap4M() = m_valves;
    EndDialog(IDOK);
}

}  // namespace wl::profile
