/*
 * Ties a device to the drawing's catalogue through the host's sink: registration earns it a key,
 * and a device read back is found again by that key. Both ways first ask whether the device is
 * exempt and whether there is a sink at all.
 */
#include "spec/devices/commands/DeviceRegistry.h"

#include "platform/ed/CommandLine.h"
#include "spec/construction/NewDeviceNotify.h"
#include "spec/construction/device/Armature.h"

namespace spec::devices {

bool RegisterDevice(CArmature& device) {
    if (device.IsExemptFromRegistration()) return true;
    INewDeviceNotify* sink = GetNewDeviceNotify();
    if (sink == nullptr) return false;
    const CString key = sink->GetDeviceKey(device.GetName(), device.GetGOST(), &device);
    if (key.IsEmpty()) return false;
    if (!sink->AddDevice(key, &device)) {
        acutPrintf(L"\nНе удалось добавить изделие - %s Гост - %s в чертеж",
                   device.GetName().GetString(), device.GetGOST().GetString());
        return false;
    }
    // Set only once the sink has accepted the device, so a refused one keeps whatever key it had.
    device.SetKey(key);
    return true;
}

bool FetchDevice(CArmature& device) {
    if (device.IsExemptFromRegistration()) return true;
    INewDeviceNotify* sink = GetNewDeviceNotify();
    if (sink == nullptr) return false;
    CString key;
    device.GetKey(key);
    if (sink->GetDevice(key, &device)) return true;
    acutPrintf(L"\nИзделие - %s Гост - %s не найдено в чертеже", device.GetName().GetString(),
               device.GetViewGOST().GetString());
    return false;
}

}  // namespace spec::devices
