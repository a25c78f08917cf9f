/*
 * Shows the page's building devices as property rows and writes a catalogue choice back into them.
 * Init builds the rows from the borrowed vector; a row's button calls PickBuildingDevice, which
 * reaches the grid through the owner, changes or adds the device and has ApplyPropertyChange
 * rebuild that row. A row is tied to its device by text alone: its name is matched with the
 * device's purpose and its kind with the device's name.
 */
#include "warmline/trace-cuts/DevicesGrid.h"

#include <algorithm>
#include <map>

#include "warmline/trace-cuts/DevicePicking.h"

namespace wl {

void CDevicesGrid::Init() {
    if (m_hWnd == nullptr) return;
    // The base clears the old rows before the null check below, so a grid without devices ends up
    // empty.
    CProjectGrid::Init();
    if (m_devices == nullptr) return;
    for (const TraceCutDevice& device : *m_devices) {
        auto* row = new CProjectDevicesDlgItem(device.name, device.purpose, m_owner);
        AddDeviceColumns(m_owner->Catalogue(), row, device);
        row->AddButton(kPickButton, kPickCaption, kPickWidth, &PickBuildingDevice);
        AddProperty(row);
    }
    ExpandAll();
}

// The pointer returned leads into the vector itself, so it must not be kept across a push_back.
TraceCutDevice* CDevicesGrid::FindDevice(const CString& purpose, const CString& name) const {
    if (m_devices == nullptr) return nullptr;
    const auto found = std::ranges::find_if(*m_devices, [&](const TraceCutDevice& device) {
        return device.purpose == purpose && device.name == name;
    });
    return found != m_devices->end() ? &*found : nullptr;
}

bool CDevicesGrid::ApplyPropertyChange(CMFCPropertyGridProperty* row) {
    auto* deviceRow = dynamic_cast<CProjectDevicesDlgItem*>(row);
    if (deviceRow == nullptr || m_devices == nullptr) return false;
    DeleteSubRows(row);
    const TraceCutDevice* device = FindDevice(deviceRow->GetName(), deviceRow->GetKind());
    if (device == nullptr) return false;
    AddDeviceColumns(m_owner->Catalogue(), row, *device);
    ExpandAll();
    return true;
}

void CDevicesGrid::PickBuildingDevice(IDevicePageOwner* owner, const wchar_t*, int,
                                      CMFCPropertyGridProperty* row) {
    auto* deviceRow = dynamic_cast<CProjectDevicesDlgItem*>(row);
    CDevicesGrid& grid = owner->DevicesGrid();
    if (deviceRow == nullptr || grid.m_devices == nullptr) return;
    const CString kind = deviceRow->GetKind();
    const CString caption = deviceRow->GetName();
    std::map<CString, CString> chosen;
    if (!ChooseCatalogueDevice(owner->Catalogue(), kind, chosen)) return;
    const auto gost = chosen.find(kGostKey);
    // A choice without a GOST entry leaves the devices as they were.
    if (gost == chosen.end()) return;
    if (TraceCutDevice* device = grid.FindDevice(caption, kind)) {
        device->parameters = chosen;
        device->gost = gost->second;
    } else {
        TraceCutDevice added(caption, kind, gost->second, L"", L"");
        added.parameters = chosen;
        grid.m_devices->push_back(added);
    }
    // Must follow the change of the vector, as the row is rebuilt from the device looked up there
    // anew.
    grid.ApplyPropertyChange(row);
}

}  // namespace wl
