#include "options/records/DeviceOpt.h"
#include "platform/ed/CommandLine.h"
#include "plinth/common/PointTransforms.h"
#include "plinth/view/EntityPicking.h"
#include "spec/construction/NewDeviceNotify.h"
#include "spec/construction/device/Armature.h"
#include "spec/devices/commands/AnchorPairs.h"
#include "spec/devices/commands/ChooseAndPlace.h"
#include "spec/devices/commands/DeviceCommands.h"
#include "spec/devices/commands/DevicePlacing.h"
#include "spec/devices/commands/DeviceTexts.h"

namespace {

namespace texts = spec::devices::texts;

// A device picked with the nearest point of the pick on it, in the world.
enum class Picked { kDevice, kAgain, kCancelled };

Picked PickDevice(CArmature& device, AcGePoint3d& point) {
    AcDbObjectId picked;
    const Acad::ErrorStatus status =
        cmnAcadDB::selectEntityNearest(texts::kPickDevicePrompt, picked, point);
    if (status == Acad::eUserBreak) {
        acutPrintf(texts::kCancelled);
        return Picked::kCancelled;
    }
    if (status != Acad::eOk) {
        acutPrintf(L"\nОшибка при вводе данных в комаде компоновки.");
        return Picked::kAgain;
    }
    if (!device.LoadFromBlockReference(picked)) {
        acutPrintf(L"\nУказанный объект не является изделием!");
        return Picked::kAgain;
    }
    if (!spec::devices::LoadUnlessSelfStored(device)) return Picked::kAgain;
    ParamMap params;
    device.CollectParams(params);
    if (params.find(texts::kGostParam) == params.end()) {
        acutPrintf(texts::kNoCatalogue);
        return Picked::kAgain;
    }
    point = cmnTransformFuncs::ucsToWcs(point);
    return Picked::kDevice;
}

}  // namespace

void AssemblyCmd(CCatalogue& catalogue, const CDeviceConstructHolder& constructions,
                 const tracing::CSystemRulesHolder& rules, const std::vector<double>& scales,
                 CDeviceOpt& options, CLayerOptMap& layers) {
    if (GetNewDeviceNotify() == nullptr) return;
    for (bool placed = true; placed;) {
        CArmature device;
        AcGePoint3d point;
        const Picked picked = PickDevice(device, point);
        if (picked == Picked::kCancelled) return;
        if (picked == Picked::kAgain) continue;
        AcArray<AcGePoint3d> pair;
        AcGeMatrix3d transform;
        spec::devices::GetNearestAnchorPair(device, point, pair, transform);
        AcDbObjectId block;
        placed = spec::devices::ChooseAndPlaceDevice(
            &rules, device, catalogue, constructions, block, AcDbObjectId::kNull, pair, transform,
            options, layers, spec::devices::ScalesWithDevicesFirst(scales, device), false);
    }
}
