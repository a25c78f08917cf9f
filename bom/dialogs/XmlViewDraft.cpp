/*
 * Assembles a device from the view and the sample values, registers it with the host's sink and
 * only then builds it, so a refused registration leaves nothing drawn.
 */
#include "bom/dialogs/XmlViewDraft.h"

#include "bom/construction/NewDeviceNotify.h"
#include "bom/construction/device/Armature.h"
#include "bom/construction/device/InstructionContext.h"
#include "platform/ed/CommandLine.h"

namespace spec::dialogs {

namespace {

// Blocks of one view drawn with other values must not share a definition.
CString BlockNamePrefix(const cdView& view, const ParamMap& values) {
    // For GOST "G1", view "Front" and the values 50 and 100 the prefix is "G1Front50100".
    CString prefix = view.gost + view.name;
    for (const auto& [name, value] : values) prefix += value;
    return prefix;
}

bool Register(CArmature& device, INewDeviceNotify& sink) {
    // An exempt device passes without a key and never reaches the sink.
    if (device.IsExemptFromRegistration()) return true;
    const CString key = sink.GetDeviceKey(device.GetName(), device.GetGOST(), &device);
    if (key.IsEmpty()) return false;
    if (!sink.AddDevice(key, &device)) {
        acutPrintf(L"\nНе удалось добавить изделие - %s Гост - %s в чертеж",
                   device.GetName().GetString(), device.GetGOST().GetString());
        return false;
    }
    // The device takes the key only once the sink has accepted it.
    device.SetKey(key);
    return true;
}

}  // namespace

bool DraftView(const cdView& view, const ParamMap& values, const CDeviceOpt& options) {
    CArmature device(values, view, BlockNamePrefix(view, values), false);
    CInstructionContext context;
    // Pushed from the outside in, as the elements nest in the markup: product, GOST, view.
    for (const CString& tag : {view.product, view.gost, view.name}) context.PushTag(tag);
    INewDeviceNotify* sink = GetNewDeviceNotify();
    if (sink == nullptr || !Register(device, *sink)) return false;
    // Build works on its own copy, so the caller's options stay as they were.
    CDeviceOpt drawn = options;
    AcDbObjectId built;
    device.Build(built, AcDbObjectId::kNull, AcArray<AcGePoint3d>(), AcGeMatrix3d::kIdentity, drawn,
                 context);
    if (context.GetCode() != construct_error::kNone) acutPrintf(L"\n%s", context.text.GetString());
    return true;
}

}  // namespace spec::dialogs
