/*
 * Exchanges a device with the drawing's catalogue through the host's sink, one method storing it
 * under a key and the other filling it by the key it already has.
 */
#include "bom/construction/NewDeviceNotify.h"
#include "bom/construction/device/Armature.h"
#include "platform/ed/CommandLine.h"

bool CArmature::RegisterInDrawing() {
    INewDeviceNotify* sink = GetNewDeviceNotify();
    if (sink == nullptr) return false;
    const CString key = sink->GetDeviceKey(GetName(), GetGOST(), this);
    if (key.IsEmpty()) return false;
    if (!sink->AddDevice(key, this)) {
        acutPrintf(L"\nНе удалось добавить изделие - %s Гост - %s в чертеж", GetName().GetString(),
                   GetGOST().GetString());
        return false;
    }
    // Taken over only after the sink has accepted the device, so this method does not replace the
    // earlier key on a refusal.
    m_key = key;
    return true;
}

bool CArmature::LoadFromDrawing() {
    INewDeviceNotify* sink = GetNewDeviceNotify();
    if (sink == nullptr) return false;
    // The sink may rewrite the key while it fills the device.
    const CString key = m_key;
    if (sink->GetDevice(key, this)) return true;
    acutPrintf(L"\nИзделие - %s Гост - %s не найдено в чертеже", GetName().GetString(),
               m_view.gost.GetString());
    return false;
}
