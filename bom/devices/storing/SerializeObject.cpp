/*
 * Makes a device from a view and parameters and writes it onto a block reference that already
 * exists.
 */
#include "bom/construction/NewDeviceNotify.h"
#include "bom/construction/device/Armature.h"
#include "bom/devices/storing/DeviceStoring.h"
#include "platform/ed/CommandLine.h"

bool SerializeObject(const AcDbObjectId& block, const AcDbObjectId& parent, const cdView& view,
                     const ParamMap& parameters, const CString& blockName,
                     const AcArray<AcGePoint3d>& anchors) {
    CArmature device(parameters, view, blockName, false);
    // The one map goes in twice, through the constructor and as the device's own parameters.
    device.SetParamMap(parameters);
    device.SetAnchors(anchors);
    if (GetNewDeviceNotify() == nullptr) return false;
    // Registration comes first, so a refused device is not written to the reference.
    if (!device.IsExemptFromRegistration() && !device.RegisterInDrawing()) return false;
    if (!device.SaveToBlockReference(block, parent)) {
        acutPrintf(L"\nНе удалось сохранить данные в объект.");
        return false;
    }
    return true;
}
