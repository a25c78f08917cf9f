/*
 * Offers two ways to insert a device: a loop in which the user chooses and places one after
 * another, and a single insertion for a caller that already has the view, the point and the
 * matrix.
 */
#include "bom/construction/NewDeviceNotify.h"
#include "bom/construction/device/Armature.h"
#include "bom/devices/commands/ChooseAndPlace.h"
#include "bom/devices/commands/DeviceCommands.h"
#include "bom/devices/commands/DevicePlacing.h"
#include "options/records/DeviceOpt.h"

void InsertDeviceCmd(CCatalogue& catalogue, CDeviceConstructHolder& constructions,
                     const std::vector<double>& scales, CDeviceOpt& options, CLayerOptMap& layers) {
    const CArmature nothingJoined;
    for (;;) {
        AcDbObjectId block;
        // Each turn starts with a null block and joins to nothing, so a device does not depend on
        // the one before it. The first false ends the command.
        if (!spec::devices::ChooseAndPlaceDevice(
                nullptr, nothingJoined, catalogue, constructions, block, AcDbObjectId::kNull,
                AcArray<AcGePoint3d>(), AcGeMatrix3d::kIdentity, options, layers, scales, true)) {
            return;
        }
    }
}

bool InsertDeviceCmd(AcDbObjectId& block, const ParamMap& parameters,
                     const ParamMap& computedParameters, const cdView& view,
                     const CString& blockName, const AcGePoint3d& point, const AcGeMatrix3d& matrix,
                     const CDeviceOpt& options, bool addAttributes) {
    CArmature device(parameters, view, blockName, addAttributes);
    device.SetParamMap(computedParameters);
    // Registration comes before building, so a device that is refused leaves nothing drawn.
    if (GetNewDeviceNotify() == nullptr || !spec::devices::RegisterUnlessSelfStored(device))
        return false;
    // The build works on this copy, and the caller's options stay as they were.
    CDeviceOpt settings = options;
    CInstructionContext context = spec::devices::PlacingContext(device);
    const bool built = device.BuildAtPoint(block, point, matrix, settings, context);
    return spec::devices::PlacingSucceeded(built, context);
}
