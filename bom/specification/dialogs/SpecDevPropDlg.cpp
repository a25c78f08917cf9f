/*
 * Shows one specification row in a dialog and writes the user's changes back to it. Fill carries
 * the record to the controls, and OnOK carries the controls to the record. For a new row, OnChoose
 * and OnNetChanged change the record itself while the dialog is still open and then call Fill
 * again, so the controls follow the record. An existing row keeps its net and its product. Without
 * a record the dialog stays empty and OK merely closes it.
 */
#include "bom/specification/dialogs/SpecDevPropDlg.h"

#include <memory>

#include "bom/construction/NewDeviceNotify.h"
#include "bom/construction/device/Armature.h"
#include "bom/devices/commands/DeviceCommands.h"
#include "bom/dialogs/DrawingGlance.h"
#include "bom/resource.h"
#include "bom/specification/SpecDevicesHolder.h"
#include "bom/tracing/KeyWords.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "common/text/NumberText.h"
#include "platform/ui/dialogs/DataExchange.h"

namespace spec {

namespace {

constexpr double kMinCount = 0.001;
constexpr double kMaxCount = 100000;

double NumberOf(const CString& text) {
    return cmnCommonFuncs::string2double(cmnCommonFuncs::CorrectDataStr(text));
}

// SetCount and SetStockCount take texts, so the number from the edit control is passed on with two
// decimals.
CString CountText(double value) {
    CString text;
    text.Format(L"%.2f", value);
    return text;
}

// The parameters of a device as its information record keeps them.
ParamMap AsDeviceKeepsThem(const CString& name, const ParamMap& chosen) {
    // The parameters pass through an information object and are read back, so the result is what
    // that class keeps; a pipe has a class of its own.
    std::unique_ptr<tracing::CAbstructDevice> info;
    if (name == tracing::PipeInfo::s_DevName)
        info = std::make_unique<tracing::PipeInfo>();
    else
        info = std::make_unique<tracing::CAbstructDevice>();
    info->SetInfoMap(chosen);
    info->SetName(name);
    ParamMap kept;
    info->GetInfoMap(kept);
    return kept;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSpecDevPropDlg, CAcUiDialog)
ON_BN_CLICKED(IDC_ITEM_CHOOSE, OnChoose)
ON_BN_CLICKED(IDC_ITEM_DRAWING, OnLookAtDrawing)
ON_CONTROL(CBN_SELCHANGE, IDC_ITEM_NET, OnNetChanged)
ON_EN_KILLFOCUS(IDC_ITEM_POS, OnPositionLeft)
END_MESSAGE_MAP()

CSpecDevPropDlg::CSpecDevPropDlg(CCatalogue* catalogue, CSpecDevicesHolder& holder, CRecord* record,
                                 CString& groupName, bool newRecord, CWnd* parent)
    : CAcUiDialog(IDD_SPEC_ITEM_PROP, parent),
      m_catalogue(catalogue),
      m_holder(holder),
      m_record(record),
      m_groupName(groupName),
      m_newRecord(newRecord) {}

// Only the controls are bound here; their values travel through Fill and OnOK.
void CSpecDevPropDlg::DoDataExchange(CDataExchange* exchange) {
    CAcUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_ITEM_NET, m_nets);
    DDX_Control(exchange, IDC_ITEM_COUNT, m_count);
    DDX_Control(exchange, IDC_ITEM_STOCK_COUNT, m_stockCount);
    DDX_Control(exchange, IDC_ITEM_MASS, m_mass);
    DDX_Control(exchange, IDC_ITEM_CHOOSE, m_chooseButton);
    DDX_Control(exchange, IDC_ITEM_DRAWING, m_drawingButton);
}

BOOL CSpecDevPropDlg::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches the controls, so it must come before they
    // are used below.
    CAcUiDialog::OnInitDialog();
    if (m_record == nullptr) return TRUE;
    m_count.NumberOnly(true);
    m_count.SetRange(kMinCount, kMaxCount);
    m_mass.NumberOnly(true);
    m_stockCount.NumberOnly(true);
    m_stockCount.SetRange(0, kMaxCount);
    m_chooseButton.AutoLoad();
    if (!m_newRecord) m_chooseButton.EnableWindow(FALSE);
    for (const UINT id :
         {IDC_ITEM_NET_CODE, IDC_ITEM_TYPE, IDC_ITEM_UNIT, IDC_ITEM_MASS, IDC_ITEM_STOCK_UNIT})
        GetDlgItem(static_cast<int>(id))->SendMessage(EM_SETREADONLY, TRUE);
    // Only a row of the non-standard type may be renamed; OnOK then stores the text as the user's
    // name and leaves the row's own name, by which rows are told apart, unchanged.
    if (m_record->GetTypeStr() != tracing::TracingKeyWords::s_NonStandard) {
        GetDlgItem(IDC_ITEM_NAME)->SendMessage(EM_SETREADONLY, TRUE);
        m_nameEditable = false;
    }
    m_drawingButton.AutoLoad();
    Fill();
    return TRUE;
}

CString CSpecDevPropDlg::Text(UINT id) const {
    CString text;
    GetDlgItem(static_cast<int>(id))->GetWindowText(text);
    return text;
}

void CSpecDevPropDlg::SetText(UINT id, const CString& text) {
    GetDlgItem(static_cast<int>(id))->SetWindowText(text);
}

void CSpecDevPropDlg::FillNets() {
    m_nets.ResetContent();
    // An existing row is offered its own net alone, so it cannot be moved to another.
    if (!m_newRecord) {
        m_nets.SetCurSel(m_nets.AddString(m_groupName));
        return;
    }
    for (const auto& [name, records] : m_holder.GetDevices()) m_nets.AddString(name);
    int chosen = m_nets.FindStringExact(-1, m_groupName);
    // A group name not in the list is replaced by the first net, in m_groupName too, because
    // OnChoose and OnNetChanged look the net up by that name. With no nets at all the selection
    // stays at -1.
    if (chosen < 0 && m_nets.GetCount() > 0) {
        chosen = 0;
        m_nets.GetLBText(0, m_groupName);
    }
    m_nets.SetCurSel(chosen);
}

void CSpecDevPropDlg::Fill() {
    // This comes first because it may change m_groupName.
    FillNets();
    const CRecord& record = *m_record;
    CString netCode;
    netCode.Format(L"%s, %s", record.GetSystem().GetString(), record.GetNet().GetString());
    SetText(IDC_ITEM_NET_CODE, netCode);
    SetText(IDC_ITEM_POS, record.GetPos());
    SetText(IDC_ITEM_NAME, record.GetCurrentName());
    SetText(IDC_ITEM_TYPE, record.GetTypeStr());
    SetText(IDC_ITEM_CODE, record.GetCode());
    SetText(IDC_ITEM_PLANT, record.GetPlant());
    SetText(IDC_ITEM_UNIT, record.GetUnit());
    SetText(IDC_ITEM_STOCK_UNIT, record.GetSotckUnit());
    SetText(IDC_ITEM_COMMENT, record.GetComment());
    // A row chosen anew may count pieces where the empty one did not.
    const auto rounding = [](const CString& unit) {
        // Only pieces are rounded up; a length, or a stock in percent, may have a fraction.
        return unit == CRecord::s_PiceUnit ? CSpecNumberEdit::kRoundUp
                                           : CSpecNumberEdit::kNoRounding;
    };
    m_count.SetRoundMode(rounding(record.GetUnit()));
    m_stockCount.SetRoundMode(rounding(record.GetSotckUnit()));
    m_count.SetValue(NumberOf(record.GetCount()));
    m_mass.SetValue(NumberOf(record.GetMass()));
    m_stockCount.SetValue(NumberOf(record.GetStockCount()));
}

void CSpecDevPropDlg::OnOK() {
    if (m_record == nullptr) {
        EndDialog(IDOK);
        return;
    }
    if (m_newRecord) {
        const int chosen = m_nets.GetCurSel();
        // With no net to put the new row in, the dialog closes and the record is left as it is.
        if (chosen < 0) {
            EndDialog(IDOK);
            return;
        }
        m_nets.GetLBText(chosen, m_groupName);
    }
    // The dialog stays open after the warning, and nothing has been written to the record yet.
    if (Text(IDC_ITEM_NAME).IsEmpty()) {
        MessageBox(L"Выберите изделие!", L"Свойства изделия", MB_OK | MB_ICONWARNING);
        return;
    }
    CRecord& record = *m_record;
    // SetPos numbers the row's devices as well, so it must precede both handing them to the holder
    // and SetCount, whose added devices are copies of the first one and take its number along.
    record.SetPos(Text(IDC_ITEM_POS));
    if (m_nameEditable) record.SetNameByUser(Text(IDC_ITEM_NAME));
    // The devices carry the position as their number, in the drawing too.
    if (m_positionTouched) m_holder.SetObjectsToModifikate(record.GetDevices());
    record.SetCode(Text(IDC_ITEM_CODE));
    record.SetPlant(Text(IDC_ITEM_PLANT));
    // Placed devices cannot be removed here: 3 typed for a row with 5 placed pieces leaves the
    // count at 5.
    record.SetCount(CountText(m_count.GetValue()));
    record.SetStockCount(CountText(m_stockCount.GetValue()));
    record.SetComment(Text(IDC_ITEM_COMMENT));
    EndDialog(IDOK);
}

void CSpecDevPropDlg::OnChoose() {
    if (!m_newRecord || m_catalogue == nullptr || m_record == nullptr) return;
    CString name;
    ParamMap chosen;
    if (!ShowDeviceSelectDlg(*m_catalogue, name, chosen)) return;
    *m_record = CRecord();
    const ParamMap params = AsDeviceKeepsThem(name, chosen);
    cdView view;
    view.product = name;
    CArmature device(params, view, name, false);
    INewDeviceNotify* sink = GetNewDeviceNotify();
    if (sink == nullptr) return;
    // The key is asked for once the device has its name and parameters, as the sink is given the
    // device itself.
    device.SetKey(sink->GetDeviceKey(device.GetName(), device.GetGOST(), &device));
    CSpecDevice added;
    added.SetDraftDevice(device);
    // A device chosen from the catalogue has no net of its own, so it takes the net's data from
    // the first row there; a net without rows cannot supply them.
    const CSpecDevicesHolder::Records& net = m_holder.GetNetDevices(m_groupName);
    if (net.empty()) return;
    added.SetNet(net.front().GetNet());
    added.SetSystem(net.front().GetSystem());
    added.SetNetDescription(net.front().GetNetDescription());
    added.SetSpecNum(net.front().GetPos());
    if (!m_holder.CreateGroup(added, *m_record)) return;
    // When the net already has a row of this name, its copy is taken with all its devices, so a
    // row of 4 pieces comes to 5 with the new one.
    if (const CRecord* same = m_holder.FindRecByName(m_groupName, m_record->GetName()))
        *m_record = *same;
    // The position is left blank for the user to type, and OnOK gives it to every device of the
    // row.
    m_record->SetPos(CString());
    m_record->AppendSpecDevice(added);
    // Appending does not recount, so this must follow it and come before Fill shows the count and
    // mass.
    m_record->CalcDevices();
    Fill();
}

void CSpecDevPropDlg::OnNetChanged() {
    const int chosen = m_nets.GetCurSel();
    if (!m_newRecord || chosen < 0 || m_record == nullptr) return;
    // Fill puts the record's position back into the field, so an earlier visit to it no longer
    // counts.
    m_positionTouched = false;
    m_nets.GetLBText(chosen, m_groupName);
    const CSpecDevicesHolder::Records& net = m_holder.GetNetDevices(m_groupName);
    if (net.empty()) {
        *m_record = CRecord();
    } else {
        // Only the net's data are replaced; the product already chosen stays in the record.
        m_record->SetNet(net.front().GetNet());
        m_record->SetSystem(net.front().GetSystem());
        m_record->SetNetDescription(net.front().GetNetDescription());
    }
    Fill();
}

// Leaving the field is enough to set the mark; the text is not compared with the old one.
void CSpecDevPropDlg::OnPositionLeft() { m_positionTouched = true; }

void CSpecDevPropDlg::OnLookAtDrawing() { dialogs::GlanceAtDrawing(*this); }

}  // namespace spec
