#pragma once
// The registration of the device kinds that become catalog types.

#include <memory>
#include <vector>

#include "catalog/kinds/DeviceInfo.h"

namespace kest::devices {

using DeviceFactory = std::shared_ptr<CDeviceInfo> (*)();

struct _KEST_DEVICE_ENTRY {
    DeviceFactory factory;
};

// The process-wide kind list, in registration order. It is filled by the
// first register made and kept for the life of the process, so that any
// number of holders see every kind once.
struct DeviceRegister {
    DeviceRegister();
    DeviceRegister& operator=(const DeviceRegister&) { return *this; }

    static std::vector<DeviceFactory>& GetDeviceTypes();

private:
    static const _KEST_DEVICE_ENTRY* const* GetFirstEntry();
    static const _KEST_DEVICE_ENTRY* const* GetLastEntry();
};

}  // namespace kest::devices
