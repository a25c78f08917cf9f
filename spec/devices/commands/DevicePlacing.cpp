#include "spec/devices/commands/DevicePlacing.h"

#include "platform/ed/CommandLine.h"
#include "spec/construction/ConstructRecords.h"
#include "spec/construction/device/Armature.h"
#include "spec/devices/commands/DeviceTexts.h"

namespace spec::devices {

PickedDevice ReadPickedDevice(Acad::ErrorStatus status, const AcDbObjectId& picked,
                              const wchar_t* inputError, const wchar_t* notDevice,
                              CArmature& device) {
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
    return LoadUnlessSelfStored(device) ? PickedDevice::kDevice : PickedDevice::kAgain;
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

CInstructionContext PlacingContext(const CArmature& device) {
    CInstructionContext context;
    context.PushTag(device.GetView().product);
    context.PushTag(device.GetGOST());
    context.PushTag(device.GetViewName());
    return context;
}

bool PlacingSucceeded(bool built, const CInstructionContext& context) {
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
