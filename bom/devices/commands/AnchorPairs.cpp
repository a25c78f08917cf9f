#include "bom/devices/commands/AnchorPairs.h"

#include "bom/construction/device/Armature.h"
#include "bom/construction/interpreter/InstructionInterpreter.h"
#include "options/records/DeviceOpt.h"

namespace spec::devices {

std::optional<int> NearestAttachment(const AcArray<AcGePoint3d>& anchors,
                                     const AcGePoint3d& point) {
    std::optional<int> nearest;
    double shortest = 0.0;
    for (int i = 0; i + 1 < anchors.length(); i += 2) {
        const double distance = anchors[i].distanceTo(point);
        if (!nearest || distance < shortest) {
            nearest = i;
            shortest = distance;
        }
    }
    return nearest;
}

namespace {

void AppendPair(const AcArray<AcGePoint3d>& from, int at, AcArray<AcGePoint3d>& to) {
    to.append(from[at]);
    to.append(from[at + 1]);
}

}  // namespace

void GetNearestAnchorPair(const CArmature& device, const AcGePoint3d& point,
                          AcArray<AcGePoint3d>& pair, AcGeMatrix3d& transform) {
    const AcArray<AcGePoint3d>& anchors = device.GetAnchors();
    if (anchors.isEmpty()) return;
    AcArray<AcGePoint3d> placed = anchors;
    for (AcGePoint3d& anchor : placed) anchor.transformBy(device.GetBlockTransform());
    if (const std::optional<int> nearest = NearestAttachment(placed, point))
        AppendPair(anchors, *nearest, pair);
    transform = device.GetBlockTransform();
}

}  // namespace spec::devices

bool GetNearestAnchor(const ParamMap& parameters, const CString& instruction,
                      const AcGePoint3d& point, AcArray<AcGePoint3d>& anchors) {
    const CDeviceOpt defaults;
    CInstructionInterpreter interpreter(&defaults, instruction);
    AcArray<AcGePoint3d> collected;
    if (!interpreter.CollectAnchors(parameters, collected)) return false;
    if (const std::optional<int> nearest = spec::devices::NearestAttachment(collected, point))
        spec::devices::AppendPair(collected, *nearest, anchors);
    return !anchors.isEmpty();
}
