/*
 * Restores a placed device in two steps, from its block reference and then from the drawing's
 * catalogue, and builds a device with a context that gathers the run's errors.
 */
#include "bom/devices/storing/PlacedDevice.h"

#include "bom/devices/commands/DevicePlacing.h"
#include "options/records/DeviceOpt.h"
#include "platform/ed/CommandLine.h"

bool LoadPlacedDevice(const AcDbObjectId& reference, CArmature& device) {
    if (!device.LoadFromBlockReference(reference)) {
        acutPrintf(L"\nНе удалось загрузить данные с объекта.");
        return false;
    }
    return spec::devices::LoadUnlessSelfStored(device);
}

bool PlaceDevice(CArmature& device, const CString& gost, AcDbObjectId& built,
                 const AcDbObjectId& parent, const AcArray<AcGePoint3d>& pair,
                 const AcGeMatrix3d& transform, CDeviceOpt& options) {
    CInstructionContext context =
        spec::devices::TaggedContext(device.GetName(), gost, device.GetViewName());
    // The context is passed by reference, so the errors written during Build are seen when the run
    // is judged.
    return spec::devices::PlacingSucceeded(
        device.Build(built, parent, pair, transform, options, context), context);
}
