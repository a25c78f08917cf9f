#include "bom/construction/NewDeviceNotify.h"
#include "bom/construction/device/Armature.h"
#include "bom/devices/commands/AnchorPairs.h"
#include "bom/devices/commands/ChooseAndPlace.h"
#include "bom/devices/commands/DeviceCommands.h"
#include "bom/devices/commands/DevicePlacing.h"
#include "bom/devices/commands/DeviceTexts.h"
#include "options/records/DeviceOpt.h"
#include "platform/ed/CommandLine.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/view/EntityPicking.h"

namespace {

namespace texts = spec::devices::texts;

// A device picked with the nearest point of the pick on it, in the world.
spec::devices::PickedDevice PickDevice(CArmature& device, AcGePoint3d& point) {
    using spec::devices::PickedDevice;
    AcDbObjectId picked;
    const Acad::ErrorStatus status =
        cmnAcadDB::selectEntityNearest(texts::kPickDevicePrompt, picked, point);
    const PickedDevice read = spec::devices::ReadPickedDevice(
        status, picked, L"\nОшибка при вводе данных в комаде компоновки.",
        L"\nУказанный объект не является изделием!", device);
    if (read != PickedDevice::kDevice) return read;
    ParamMap params;
    device.CollectParams(params);
    if (params.find(texts::kGostParam) == params.end()) {
        acutPrintf(texts::kNoCatalogue);
        return PickedDevice::kAgain;
    }
    point = cmnTransformFuncs::ucsToWcs(point);
    return PickedDevice::kDevice;
}

}  // namespace

void AssemblyCmd(CCatalogue& catalogue, const CDeviceConstructHolder& constructions,
                 const tracing::CSystemRulesHolder& rules, const std::vector<double>& scales,
                 CDeviceOpt& options, CLayerOptMap& layers) {
    if (GetNewDeviceNotify() == nullptr) return;
    for (bool placed = true; placed;) {
        CArmature device;
        AcGePoint3d point;
        const spec::devices::PickedDevice picked = PickDevice(device, point);
        if (picked == spec::devices::PickedDevice::kCancelled) return;
        if (picked == spec::devices::PickedDevice::kAgain) continue;
        AcArray<AcGePoint3d> pair;
        AcGeMatrix3d transform;
        spec::devices::GetNearestAnchorPair(device, point, pair, transform);
        AcDbObjectId block;
        placed = spec::devices::ChooseAndPlaceDevice(
            &rules, device, catalogue, constructions, block, AcDbObjectId::kNull, pair, transform,
            options, layers, spec::devices::ScalesWithDevicesFirst(scales, device), false);
    }
}
