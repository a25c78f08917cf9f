#include "catalog/kinds/DeviceRegister.h"

#include <iterator>

#include "catalog/kinds/AdapterInfo.h"
#include "catalog/kinds/CasingKinds.h"
#include "catalog/kinds/PipeKinds.h"
#include "catalog/kinds/SupportInfo.h"
#include "catalog/kinds/WeightKinds.h"

namespace kest::devices {

namespace {

constexpr _KEST_DEVICE_ENTRY kPipe{&CPipeInfo::GetDevicePtr};
constexpr _KEST_DEVICE_ENTRY kFilledWeight{&CFilledWeightInfo::GetDevicePtr};
constexpr _KEST_DEVICE_ENTRY kTaps{&CTapsInfo::GetDevicePtr};
constexpr _KEST_DEVICE_ENTRY kRingWeight{&CRingWeightInfo::GetDevicePtr};
constexpr _KEST_DEVICE_ENTRY kAdapter{&CAdapterInfo::GetDevicePtr};
constexpr _KEST_DEVICE_ENTRY kSaddleWeight{&CSaddleWeightInfo::GetDevicePtr};
constexpr _KEST_DEVICE_ENTRY kCaseInsulator{&CCaseInsulatorInfo::GetDevicePtr};
constexpr _KEST_DEVICE_ENTRY kCaseProtector{&CCaseIntertrumpeProtectorInfo::GetDevicePtr};
constexpr _KEST_DEVICE_ENTRY kSupport{&CSupportInfo::GetDevicePtr};
constexpr _KEST_DEVICE_ENTRY kAnchor{&CAnchorInfo::GetDevicePtr};
constexpr _KEST_DEVICE_ENTRY kCoveregeWeight{&CCoveregeWeightInfo::GetDevicePtr};

// The registration order is the order of the catalog's types and of the
// device types in its file.
constexpr const _KEST_DEVICE_ENTRY* kEntries[] = {
    &kPipe,          &kFilledWeight,  &kTaps,    &kRingWeight, &kAdapter,        &kSaddleWeight,
    &kCaseInsulator, &kCaseProtector, &kSupport, &kAnchor,     &kCoveregeWeight,
};

}  // namespace

DeviceRegister::DeviceRegister() {
    std::vector<DeviceFactory>& kinds = GetDeviceTypes();
    if (!kinds.empty()) return;
    for (auto entry = GetFirstEntry(); entry != GetLastEntry(); ++entry)
        if (*entry != nullptr) kinds.push_back((*entry)->factory);
}

std::vector<DeviceFactory>& DeviceRegister::GetDeviceTypes() {
    static std::vector<DeviceFactory> kinds;
    return kinds;
}

const _KEST_DEVICE_ENTRY* const* DeviceRegister::GetFirstEntry() { return std::begin(kEntries); }

const _KEST_DEVICE_ENTRY* const* DeviceRegister::GetLastEntry() { return std::end(kEntries); }

}  // namespace kest::devices
