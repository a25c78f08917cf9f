/*
 * Edits a fixed support's marking and its device key per network in a modal dialog. The
 * constructor copies the record's support map into m_devices; the pick button and the double-click
 * change that copy, and FillList redraws the list from it. OnOK is the one place that writes the
 * marking and the copy back to the record, so leaving the dialog another way drops the choices
 * made in it.
 */
#include "warmline/plan-nodes/fixedsupport/FixedSupportPropDlg.h"

#include "bom/devices/commands/DeviceCommands.h"
#include "model/network/graph/TraceGraph.h"
#include "plinth/module/GeConversions.h"
#include "warmline/plan-model/PlanModel.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportIds.h"
#include "warmline/plan-nodes/fixedsupport/FixedSupportSelector.h"
#include "warmline/plan-traces/pattern/PlanDialog.h"
#include "warmline/plan-traces/pattern/PlanSession.h"

namespace wl::plan {

namespace {

const wchar_t kCaption[] = L"Свойства неподвижной опоры";
constexpr int kMarkingLimit = 32;
constexpr int kMinColumnWidth = 20;

}  // namespace

bool ShowFixedSupportPropDlg(CFixedSupportCollection&, FixedSupportInfo& info) {
    CFixedSupportPropDlg dialog(info);
    return ShowPlanDialog(dialog) == IDOK;
}

BEGIN_MESSAGE_MAP(CFixedSupportPropDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_FIXED_SUPPORT_PICK, OnPick)
ON_NOTIFY(NM_DBLCLK, IDC_FIXED_SUPPORT_DEVICES, OnDeviceDblClk)
END_MESSAGE_MAP()

CFixedSupportPropDlg::CFixedSupportPropDlg(FixedSupportInfo& info, CWnd* parent)
    : CAcUiDialog(IDD_FIXED_SUPPORT_PROP, parent), m_info(info) {
    for (const auto& [network, key] : info.GetSupportMap())
        m_devices[CString(network)] = CString(key);
}

void CFixedSupportPropDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_FIXED_SUPPORT_NAME, m_name);
    DDX_Control(exchange, IDC_FIXED_SUPPORT_DEVICES, m_list);
}

BOOL CFixedSupportPropDlg::OnInitDialog() {
    SetDialogName(L"WL_FsupPropDlg");
    CAcUiDialog::OnInitDialog();
    SetWindowText(kCaption);
    m_name.SetLimitText(kMarkingLimit);
    m_name.SetWindowText(m_info.GetName());
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.SetMinColumnWidth(kMinColumnWidth);
    m_list.InsertColumn(0, L"Сеть", LVCFMT_LEFT, 80);
    m_list.InsertColumn(1, L"Опора", LVCFMT_LEFT, 125);
    FillList();
    return TRUE;
}

void CFixedSupportPropDlg::FillList() {
    m_list.DeleteAllItems();
    for (const auto& [network, key] : m_devices) {
        // The row returned by InsertItem addresses the second column, because a list control that
        // sorts may put the item elsewhere than at the requested end.
        const int row = m_list.InsertItem(m_list.GetItemCount(), network);
        m_list.SetItemText(row, 1, DeviceKeyCaption(key));
    }
}

// Matches devices for all networks at the support's position. The trace supplies the pipes and the
// height, and the edge under the support supplies the laying that decides the workbook. Without a
// model, networks or an edge the method ends before m_devices is touched.
void CFixedSupportPropDlg::OnPick() {
    CPlanModel model;
    if (!CollectPlanModel(model)) return;
    SelectorPipes pipes;
    double height = 0.0;
    if (!model.GetNetPipesAt(kest::cad::ToAcGe(m_info.GetPos()), pipes, &height)) {
        MessageBox(L"В трассе не идентифицированы сети!", kCaption, MB_OK);
        return;
    }
    const CTraceGraph* graph = model.GetTraceGraph();
    const CEdge* edge =
        graph != nullptr ? graph->GetEdge(graph->FindEdge(m_info.GetPos())) : nullptr;
    if (edge == nullptr) return;
    const CFixedSupportSelector selector(&pipes, edge->GetSegment().GetLaying(), height);
    if (SelectReplacing(selector, m_devices))
        FillList();
    else
        MessageBox(L"Не удалось подобрать изделие!", kCaption, MB_OK);
}

void CFixedSupportPropDlg::OnDeviceDblClk(NMHDR*, LRESULT* result) {
    *result = 0;
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) return;
    // The network name shown in column 0 is also the key of m_devices, so the entry is found
    // whatever order the rows stand in.
    const auto entry = m_devices.find(m_list.GetItemText(row, 0));
    CCatalogue* catalogue = DeviceCatalogue();
    if (entry == m_devices.end() || catalogue == nullptr) return;
    CString name;
    ParamMap parameters;
    if (!ShowDeviceSelectDlg(*catalogue, name, parameters)) return;
    // A device that gives no key leaves the network's choice as it was.
    CString key;
    // Just the conversion of a row into a key is wanted here, so the selector gets no pipes and a
    // zero laying and height, which GetDeviceKey does not read itself.
    if (!CFixedSupportSelector(nullptr, 0, 0.0).GetDeviceKey(parameters, key)) return;
    entry->second = key;
    FillList();
}

void CFixedSupportPropDlg::OnOK() {
    CString marking;
    // Read straight from the control, since DoDataExchange binds controls and carries no values. A
    // marking of blanks trims to empty, and the dialog then stays open with the record untouched.
    m_name.GetWindowText(marking);
    marking.Trim();
    if (marking.IsEmpty()) {
        MessageBox(L"Введите маркировку неподвижной опоры!", kCaption, MB_OK | MB_ICONWARNING);
        m_name.SetFocus();
        return;
    }
    m_info.SetName(marking);
    FixedSupportInfo::SupportMap& map = m_info.GetSupportMap4M();
    // The map is rebuilt whole, so a network that is no longer in m_devices does not linger in the
    // record.
    map.clear();
    for (const auto& [network, key] : m_devices) map[network.str()] = key.str();
    EndDialog(IDOK);
}

}  // namespace wl::plan
