#include "bom/devices/commands/DevicePlacing.h"

#include "bom/construction/ConstructRecords.h"
#include "bom/construction/device/Armature.h"
#include "bom/devices/commands/DeviceTexts.h"
#include "platform/ed/CommandLine.h"

namespace spec::devices {

PickedDevice ReadPickedDevice(Acad::ErrorStatus status, const AcDbObjectId& picked,
                              const wchar_t* inputError, const wchar_t* notDevice,
                              CArmature& device, const wchar_t* notRegistered) {
    if (status == Acad::eUserBreak) {
        acutPrintf(texts::kCancelled);
        return PickedDevice::kCancelled;
    }
    if (status != Acad::eOk) {
        acutPrintf(inputError);
        return PickedDevice::kAgain;
    }
    if (!device.LoadFromBlockReference(picked)) {
        acutPrintf(notDevice);
        return PickedDevice::kAgain;
    }
    if (LoadUnlessSelfStored(device)) return PickedDevice::kDevice;
    if (notRegistered != nullptr) acutPrintf(notRegistered);
    return PickedDevice::kAgain;
}

bool RegisterUnlessSelfStored(CArmature& device) {
    return device.IsExemptFromRegistration() || device.RegisterInDrawing();
}

bool LoadUnlessSelfStored(CArmature& device) {
    return device.IsExemptFromRegistration() || device.LoadFromDrawing();
}

const std::vector<cdView>& ViewsOf(const CDeviceConstructHolder& constructions, const CString& name,
                                   const CString& gost) {
    const std::vector<cdView>& views = constructions.GetDevice(name, gost);
    return views.empty()
               ? constructions.GetDevice(name, CDeviceConstructHolder::GetGenerulGostName())
               : views;
}

CInstructionContext TaggedContext(const CString& product, const CString& gost,
                                  const CString& viewName) {
    CInstructionContext context;
    context.PushTag(product);
    context.PushTag(gost);
    context.PushTag(viewName);
    return context;
}

CInstructionContext PlacingContext(const CArmature& device) {
    return TaggedContext(device.GetView().product, device.GetGOST(), device.GetViewName());
}

bool PlacingSucceeded(bool built, const CInstructionContext& context) {
    // A build may stop early with its run still counting as clean.
    if (built && context.GetCode() == construct_error::kNone) return true;
    acutPrintf(L"\n%s", context.text.GetString());
    return false;
}

std::vector<double> ScalesWithDevicesFirst(const std::vector<double>& scales,
                                           const CArmature& device) {
    std::vector<double> offered{device.GetBlockTransform().scale()};
    offered.insert(offered.end(), scales.begin(), scales.end());
    return offered;
}

}  // namespace spec::devices
