#pragma once
// Choosing a device from the catalogue and one of its views, and placing it: freely, or
// joined to an anchor pair of a device already in the drawing.

#include <optional>
#include <vector>

#include "bom/construction/device/Armature.h"
#include "options/layers/LayerOptConfig.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"
#include "platform/ge/Matrix3d.h"
#include "platform/ge/Point3d.h"

class CCatalogue;
class CDeviceConstructHolder;
class CDeviceOpt;

namespace tracing {
class CSystemRulesHolder;
}

namespace spec::devices {

// The network data of the first device become the computed parameters of the second.
void TakeOverSpecData(const CArmature& from, CArmature& to);

// Shows the choice of a device (of what the rules allow to join the device when rules are
// given) and of its view, a view dialog cancelled offering the choice of a device again, and
// gives the device made of them, neither registered nor placed; with `chooseScale` the scale
// chosen in the view dialog replaces the matrix. None when the user cancels the device choice
// or the device has no view to draw, with the message why.
std::optional<CArmature> ChooseCatalogueDevice(const tracing::CSystemRulesHolder* rules,
                                               const CArmature& joined, CCatalogue& catalogue,
                                               const CDeviceConstructHolder& constructions,
                                               CDeviceOpt& options, CLayerOptMap& layers,
                                               const std::vector<double>& scales, bool chooseScale,
                                               AcGeMatrix3d& matrix);

// Chooses a device as above and places it under the parent at the anchor pair (free placing
// when empty) with the matrix, the joined device's network data its computed parameters.
// False when nothing was chosen, or the device cannot be drawn or placed, with the message
// why (none for a device the sink does not register).
bool ChooseAndPlaceDevice(const tracing::CSystemRulesHolder* rules, const CArmature& joined,
                          CCatalogue& catalogue, const CDeviceConstructHolder& constructions,
                          AcDbObjectId& block, const AcDbObjectId& parent,
                          const AcArray<AcGePoint3d>& pair, const AcGeMatrix3d& matrix,
                          CDeviceOpt& options, CLayerOptMap& layers,
                          const std::vector<double>& scales, bool chooseScale);

}  // namespace spec::devices
