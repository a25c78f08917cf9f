/*
 * Loads a device from its block reference, and builds one while turning the run's outcome into a
 * bool plus a message. TaggedContext starts the context, the build fills it, and RanWell judges it
 * afterwards.
 */
#include "spec/devices/storing/PlacedDevice.h"

#include "options/records/DeviceOpt.h"
#include "platform/ed/CommandLine.h"

bool LoadPlacedDevice(const AcDbObjectId& reference, CArmature& device) {
    if (!device.LoadFromBlockReference(reference)) {
        acutPrintf(L"\nНе удалось загрузить данные с объекта.");
        return false;
    }
    // An exempt device is complete after the block reference; any other still needs its data from
    // the drawing, and a failure there prints nothing here.
    return device.IsExemptFromRegistration() || device.LoadFromDrawing();
}

CInstructionContext TaggedContext(const CString& product, const CString& gost,
                                  const CString& viewName) {
    CInstructionContext context;
    context.PushTag(product);
    context.PushTag(gost);
    context.PushTag(viewName);
    return context;
}

bool RanWell(bool built, const CInstructionContext& context) {
    // A build may stop early with its run still counting as clean.
    if (built && context.GetCode() == construct_error::kNone) return true;
    acutPrintf(L"\n%s", context.text.GetString());
    return false;
}

bool PlaceDevice(CArmature& device, const CString& gost, AcDbObjectId& built,
                 const AcDbObjectId& parent, const AcArray<AcGePoint3d>& pair,
                 const AcGeMatrix3d& transform, CDeviceOpt& options) {
    CInstructionContext context = TaggedContext(device.GetName(), gost, device.GetViewName());
    return RanWell(device.Build(built, parent, pair, transform, options, context), context);
}
