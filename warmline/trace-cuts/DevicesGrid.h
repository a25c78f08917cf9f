#pragma once
// The grid of the building-device page: a group per building device with its catalogue
// parameters and the button "Указать", which picks the device from a catalogue workbook.

#include <vector>

#include "warmline/trace-cuts/ProjectGrid.h"
#include "warmline/trace-cuts/TraceCutButtonRows.h"

namespace wl {

class CDevicesGrid;

// What the device grid's rows need of the page that holds them.
class IDevicePageOwner {
public:
    virtual CCatalogue& Catalogue() = 0;
    virtual CDevicesGrid& DevicesGrid() = 0;

protected:
    ~IDevicePageOwner() = default;
};

class CDevicesGrid : public CProjectGrid {
public:
    explicit CDevicesGrid(IDevicePageOwner& owner) : m_owner(&owner) {}

    // The page's copy of the building devices; borrowed.
    void SetDevices(std::vector<TraceCutDevice>* devices) { m_devices = devices; }
    std::vector<TraceCutDevice>* GetDevices() const { return m_devices; }

    void Init() override;
    // Rebuilds a device row from its device; false for another row or a device not there.
    bool ApplyPropertyChange(CMFCPropertyGridProperty* row) override;

    static void PickBuildingDevice(IDevicePageOwner* owner, const wchar_t* caption, int id,
                                   CMFCPropertyGridProperty* row);

private:
    TraceCutDevice* FindDevice(const CString& purpose, const CString& name) const;

    IDevicePageOwner* m_owner;
    std::vector<TraceCutDevice>* m_devices = nullptr;
};

}  // namespace wl
