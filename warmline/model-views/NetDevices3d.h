#pragma once
// The devices the fitting choice placed on the tracing graphs, queued for the device drawer
// in their 3D view, each with the texts of its network.

#include <vector>

#include "bom/devices/commands/DeviceToDraw.h"
#include "bom/tracing/devices/Placements.h"
#include "platform/base/strings/CString.h"

namespace wl {

class CTracingModel;

namespace BaseModel {
class CBaseModel;
}

inline constexpr const wchar_t* kNetsModelLayer = L"ВЛ_3М_МОДЕЛЬ";

struct NetTexts {
    CString system;
    CString network;
    CString branch;
    CString description;
};

// One record per device, anchored "D1" at its middle and "D2" at its end; a pipe also gets
// its length in millimetres from a plan at 1:scale.
void AddLineDevicesToDraw(const std::vector<tracing::LineDevice>& devices,
                          std::vector<DeviceToDraw>& out, const NetTexts& texts, int scale);
void AddPointDevicesToDraw(const std::vector<tracing::PointDevice>& devices,
                           std::vector<DeviceToDraw>& out, const NetTexts& texts);
// The system holding the network and the network's description; both left as they are
// when the base model does not know them.
void GetNetSystemAndDescription(const BaseModel::CBaseModel& model, const CString& network,
                                CString& system, CString& description);
// The node devices, then the line devices, of every graph on the model layer, with the
// current drawing's constructions and scale; false when either drawing fails.
bool DrawNets3d(const CTracingModel& tracing);

}  // namespace wl
