/*
 * Fills and edits a property grid for one net at a time, writing straight into the TraceCutNetProp
 * that ShowNet was given, so that net has to outlive its time in the grid. Init lays out the fixed
 * groups; ShowNet fills them and adds a group for each further device, or swaps everything for a
 * single support row. Typed values come back through OnPropertyChanged, button presses through two
 * static handlers that find the grid again through INetGridOwner. Rows and devices are matched by
 * text: a row's name is the device's purpose and its kind is the device's name.
 */
#include "warmline/trace-cuts/CutNetPropGrid.h"

#include <algorithm>

#include "bom/catalogue/Catalogue.h"
#include "common/text/NumberText.h"
#include "warmline/trace-cuts/DevicePicking.h"
#include "warmline/trace-cuts/TraceCutNumbers.h"

namespace wl {

namespace {

constexpr const wchar_t* kFirstMarking = L"T1";
constexpr const wchar_t* kTemperatureDescription = L"Температура теплоносителя, С°";
constexpr const wchar_t* kPressureDescription = L"Давление сети, МПа";
constexpr const wchar_t* kDistanceDescription = L"Расстояние от оси трубы, мм";

// The row belongs to the caller until AddSubItem or AddProperty hands it to a parent or the grid,
// which then deletes it.
CMFCPropertyGridProperty* TextRow(const wchar_t* name, const CString& value) {
    return new CMFCPropertyGridProperty(name, COleVariant(value));
}

// Null for a plain text row as well as for a null one, so callers can pass the result of FindRow
// unchecked.
CTraceCutEditorDlgPropGirdItem* AsDeviceRow(CMFCPropertyGridProperty* row) {
    return dynamic_cast<CTraceCutEditorDlgPropGirdItem*>(row);
}

// The original value moves along with the value, so a value loaded from the net does not count as
// modified by the user. Numbers arrive here as text because the rows were created with text and
// MFC expects SetValue to keep the variant type.
void SetText(CMFCPropertyGridProperty* row, const CString& value, const wchar_t* description) {
    row->SetValue(COleVariant(value));
    row->SetOriginalValue(COleVariant(value));
    row->SetDescription(description);
}

}  // namespace

// A second call on a live window changes nothing and still succeeds.
BOOL CCutNetPropGid::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (m_hWnd != nullptr) return TRUE;
    if (!CProjectGrid::Create(style, rect, parent, id)) return FALSE;
    SetEditorLook(true);
    return TRUE;
}

CTraceCutEditorDlgPropGirdItem* CCutNetPropGid::AddDeviceGroup(const CString& kind,
                                                               const CString& caption,
                                                               bool withClear) {
    auto* row = new CTraceCutEditorDlgPropGirdItem(kind, caption, m_owner);
    if (withClear) row->AddButton(kClearButton, kClearCaption, kClearWidth, &ClearNetDevice);
    row->AddButton(kPickButton, kPickCaption, kPickWidth, &PickNetDevice);
    AddProperty(row);
    return row;
}

// Does nothing before the window exists. The rows made here are the ones ShowNet later looks up by
// name, so a renamed or dropped row makes ShowNet give 0.
void CCutNetPropGid::Init() {
    if (m_hWnd == nullptr) return;
    CProjectGrid::Init();
    auto* net = new CTraceCutEditorDlgPropGirdItem(kNetPropertiesKind, CString(kNetPropertiesKind),
                                                   m_owner);
    auto* marking = TextRow(kMarkingRow, kFirstMarking);
    for (const CString& option : m_markings) marking->AddOption(option);
    // With typing off, the marking can only be picked from the options.
    marking->AllowEdit(FALSE);
    net->AddSubItem(marking);
    // These two stay hidden, yet ShowNetProperties fills them and fails without them. The second
    // FALSE skips the layout, as the row is in no grid yet.
    for (const wchar_t* hidden : {kTemperatureRow, kPressureRow}) {
        CMFCPropertyGridProperty* row = TextRow(hidden, L"");
        row->Show(FALSE, FALSE);
        net->AddSubItem(row);
    }
    net->AddSubItem(TextRow(kLeftRow, L""));
    net->AddSubItem(TextRow(kRightRow, L""));
    AddProperty(net);
    AddDeviceGroup(kPipePurpose, kPipePurpose, false);
    AddDeviceGroup(kInsulationPurpose, kInsulationPurpose, true);
}

// Also forgets the net, so a caller that goes on showing one has to set m_net again.
bool CCutNetPropGid::Reset() {
    m_net = nullptr;
    RemoveEveryRow();
    Init();
    return true;
}

// Unlike Reset, keeps m_net and leaves the grid empty; the next ShowNet finds the net group gone
// and rebuilds the rows.
bool CCutNetPropGid::ClearAll() {
    RemoveEveryRow();
    return true;
}

bool CCutNetPropGid::ShowNetProperties() {
    CMFCPropertyGridProperty* group = FindRow(kNetPropertiesKind);
    CMFCPropertyGridProperty* marking = FindSubRow(kMarkingRow, group);
    const BaseModel::CNet* net = m_net->GetNet();
    // Must come before the table below, whose initialisers already read from the base model's net.
    if (marking == nullptr || net == nullptr) return false;
    const struct {
        const wchar_t* name;
        CString value;
        const wchar_t* description;
    } shown[] = {
        {kTemperatureRow, Formatted(L"%.2f", net->GetProjectionTemperature()),
         kTemperatureDescription},
        {kPressureRow, Formatted(L"%.2f", net->GetProjectionPressure()), kPressureDescription},
        {kLeftRow, Formatted(L"%.2f", m_net->GetLeft()), kDistanceDescription},
        {kRightRow, Formatted(L"%.2f", m_net->GetRight()), kDistanceDescription},
    };
    SetText(marking, net->GetMarking().c_str(), marking->GetDescription());
    for (const auto& row : shown) {
        CMFCPropertyGridProperty* found = FindSubRow(row.name, group);
        if (found == nullptr) return false;
        SetText(found, row.value, row.description);
    }
    return true;
}

bool CCutNetPropGid::ShowDeviceRow(const wchar_t* purpose) {
    CMFCPropertyGridProperty* row = FindRow(purpose);
    // The pipe and the insulation carry the same word as purpose and as name, hence the doubled
    // argument.
    const TraceCutDevice* device = m_net->FindDevice(purpose, purpose);
    if (row == nullptr || device == nullptr) return false;
    row->RemoveAllOptions();
    AddDeviceColumns(m_owner->Catalogue(), row, *device);
    row->AllowEdit(FALSE);
    return true;
}

// A null net leaves the grid and the net shown before as they are. Otherwise m_net changes at
// once, even when a missing row or device later gives 0.
int CCutNetPropGid::ShowNet(TraceCutNetProp* net) {
    if (net == nullptr) return 0;
    m_net = net;
    if (!net->IsNotSupport()) {
        RemoveEveryRow();
        auto* support =
            new CTraceCutEditorDlgPropGirdItem(kSupportMarking, CString(kSupportMarking), m_owner);
        support->SetDescription(kSupportDescription);
        AddProperty(support);
        return 1;
    }
    // The net group is missing on first use, after ClearAll and after a support was shown. Reset
    // nulls m_net, so it is assigned again.
    if (FindRow(kNetPropertiesKind) == nullptr) {
        Reset();
        m_net = net;
    }
    if (!ShowNetProperties() || !ShowDeviceRow(kPipePurpose) || !ShowDeviceRow(kInsulationPurpose))
        return 0;
    // Not null here: ShowDeviceRow has just found this same device.
    const TraceCutDevice* pipe = net->FindDevice(kPipePurpose, kPipePurpose);
    const bool ownInsulation = pipe->parameters.contains(kOwnInsulationKey);
    // A pipe that has the own-insulation key needs no separate insulation, so that row's editing
    // and buttons are switched off; they come back on for a pipe without the key.
    if (auto* insulation = AsDeviceRow(FindRow(kInsulationPurpose))) {
        insulation->AllowEdit(ownInsulation ? FALSE : TRUE);
        for (auto& button : insulation->GetButtons()) button.button.EnableWindow(!ownInsulation);
    }
    // The pipe and insulation rows are already filled. A row found by purpose is reused, so
    // showing the same net twice does not double its groups.
    for (const TraceCutDevice& device : net->GetDevices()) {
        if (device.purpose == kPipePurpose || device.purpose == kInsulationPurpose) continue;
        CMFCPropertyGridProperty* row = FindRow(device.purpose);
        if (row != nullptr)
            row->RemoveAllOptions();
        else
            row = AddDeviceGroup(device.name, device.purpose, true);
        AddDeviceColumns(m_owner->Catalogue(), row, device);
    }
    ExpandAll();
    return 1;
}

// The device itself stays in the net with an empty parameter map, so a later pick finds it again
// instead of appending another.
bool CCutNetPropGid::ClearDeviceRow(CMFCPropertyGridProperty* row) {
    auto* deviceRow = AsDeviceRow(row);
    if (m_net == nullptr || deviceRow == nullptr) return false;
    TraceCutDevice* device = m_net->FindDevice(deviceRow->GetName(), deviceRow->GetKind());
    if (device == nullptr) return false;
    device->parameters.clear();
    DeleteSubRows(row);
    AdjustLayout();
    return true;
}

void CCutNetPropGid::ClearNetDevice(INetGridOwner* owner, const wchar_t*, int,
                                    CMFCPropertyGridProperty* row) {
    owner->NetGrid().ClearDeviceRow(row);
}

void CCutNetPropGid::PickNetDevice(INetGridOwner* owner, const wchar_t*, int,
                                   CMFCPropertyGridProperty* row) {
    auto* deviceRow = AsDeviceRow(row);
    CCutNetPropGid& grid = owner->NetGrid();
    if (deviceRow == nullptr) return;
    const CString kind = deviceRow->GetKind();
    const CString caption = deviceRow->GetName();
    std::map<CString, CString> chosen;
    // Nothing has been changed up to this point, so a cancelled choice leaves the net as it was.
    if (!ChooseCatalogueDevice(owner->Catalogue(), kind, chosen) || grid.m_net == nullptr) return;
    TraceCutNetProp& net = *grid.m_net;
    TraceCutDevice* device = net.FindDevice(caption, kind);
    if (device == nullptr) {
        TraceCutDevice added;
        added.purpose = caption;
        added.name = kind;
        net.AppendDevice(added);
        // Looked up again because the net holds the appended device, not the local one, which ends
        // with this block.
        device = net.FindDevice(caption, kind);
    }
    // Without a GOST entry the choice is not taken over, and neither parameters nor project are
    // updated.
    const auto gost = chosen.find(kGostKey);
    if (gost == chosen.end()) return;
    device->parameters = chosen;
    device->gost = gost->second;
    device->readOnly = 1;
    // A new pipe invalidates what was chosen to go with it, so the other devices lose their
    // parameters. ClearDeviceRow empties devices but removes none, which keeps this loop valid; a
    // device without a row is passed over.
    if (device->purpose == kPipePurpose)
        for (const TraceCutDevice& other : net.GetDevices())
            if (other.purpose != kPipePurpose) grid.ClearDeviceRow(grid.FindRow(other.purpose));
    // The list and the main table page are refreshed only after the project has accepted the
    // change, since they show its results.
    if (!owner->UpdateProject(net.GetNetNumber(), true)) return;
    owner->FillNetList(owner->SelectedNetRow());
    if (const CTraceCutTable* main = owner->EditedProject().GetMainTable())
        owner->RefreshTablePage(*main);
}

void CCutNetPropGid::OnPropertyChanged(CMFCPropertyGridProperty* row) const {
    CProjectGrid::OnPropertyChanged(row);
    // Only direct children of the net group are handled; sub-rows of devices and top-level rows
    // stop here.
    if (m_net == nullptr || row == nullptr || row->GetParent() == nullptr ||
        CString(row->GetParent()->GetName()) != kNetPropertiesKind)
        return;
    const CString name = row->GetName();
    const CString value = row->FormatProperty();
    if (name == kMarkingRow) {
        m_net->SetMarking(value);
    } else if (name == kLeftRow || name == kRightRow) {
        const double distance = ReadReal(cmnCommonFuncs::CorrectDataStr(value));
        if (name == kLeftRow)
            m_net->SetLeft(distance);
        else
            m_net->SetRight(distance);
    } else {
        return;
    }
    m_owner->AfterNetChange(name);
}

}  // namespace wl
