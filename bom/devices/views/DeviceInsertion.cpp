/*
 * Has a device chosen, placed and described in the caller's record. InsertInteractive is the step
 * shared by the catalogue loop here and by the joining loop of the same class; it leaves storing
 * to its caller, who passes the record to Keep. The second Insert asks nothing: it builds a device
 * from the record's parameters and a view, and stores the record itself.
 */
#include "bom/devices/commands/ChooseAndPlace.h"
#include "bom/devices/commands/DevicePlacing.h"
#include "bom/devices/storing/PlacedDevice.h"
#include "bom/devices/views/DeviceViewManager.h"
#include "platform/ed/CommandLine.h"

bool CDeviceViewManager::InsertInteractive(const Settings& settings, const CArmature* joined,
                                           DeviceInfo& record, const AcArray<AcGePoint3d>& pair,
                                           AcGeMatrix3d& transform, bool applyScale) {
    const CArmature nothingJoined;
    // The rules go along only with a joined device; without one the call gets null and an empty
    // device, even if the settings carry rules.
    std::optional<CArmature> device = spec::devices::ChooseCatalogueDevice(
        joined != nullptr ? settings.rules : nullptr, joined != nullptr ? *joined : nothingJoined,
        *settings.catalogue, settings.holder, settings.options, settings.layers, settings.scales,
        applyScale, transform);
    // Nothing has touched the record yet, so a cancelled choice leaves it as the caller passed it.
    if (!device || !spec::devices::RegisterUnlessSelfStored(*device)) return false;
    const CString& gost = device->GetViewGOST();
    if (!PlaceDevice(*device, gost, record.id, record.parentId, pair, transform, settings.options))
        return false;
    // Filled only after placing has succeeded, so the record never describes a device that was not
    // placed.
    device->CollectParams(record.params);
    device->GetKey(record.key);
    record.name = device->GetName();
    record.gost = gost;
    record.isView = device->IsView();
    return true;
}

bool CDeviceViewManager::Insert(DeviceInfo& record, CCatalogue& catalogue,
                                CDeviceConstructHolder& holder, const std::vector<double>& scales,
                                CDeviceOpt& options, CLayerOptMap& layers) {
    const Settings settings{&catalogue, holder, nullptr, scales, options, layers};
    for (;;) {
        // A new identity matrix each round, so that no placement starts from the previous one's
        // transform.
        AcGeMatrix3d transform;
        // A cancelled choice and a failed placement look the same here: both end the loop with
        // true, and devices kept earlier stay.
        if (!InsertInteractive(settings, nullptr, record, AcArray<AcGePoint3d>(), transform, true))
            return true;
        Keep(record);
    }
}

bool CDeviceViewManager::Insert(DeviceInfo& record, const cdView& view,
                                const CString& blockNameBase, const AcGePoint3d& point,
                                const AcGeMatrix3d& transform, CDeviceOpt& options) {
    CArmature device(record.params, view, blockNameBase, false);
    if (!spec::devices::RegisterUnlessSelfStored(device)) return false;
    CInstructionContext context = spec::devices::TaggedContext(view.product, view.gost, view.name);
    if (!spec::devices::PlacingSucceeded(
            device.BuildAtPoint(record.id, point, transform, options, context), context))
        return false;
    device.GetKey(record.key);
    record.name = device.GetName();
    // Stored as a device in its own right, although it is built from a view.
    record.isView = false;
    if (!record.SaveComplexData()) return false;
    (*m_devices)[record.name].push_back(record);
    return true;
}
