#pragma once
// The device operations the plug-in's device commands and dialogs call: inserting devices
// chosen from the catalogue or given whole, adding a view to a placed device, joining new
// devices to the anchors of placed ones, the construction file editor and the device
// choice on its own. Messages go to the command line.

#include <vector>

#include "bom/shared/ParamMap.h"
#include "options/layers/LayerOptConfig.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Matrix3d.h"
#include "platform/ge/Point3d.h"

class CCatalogue;
class CDeviceConstructHolder;
class CDeviceOpt;
struct cdView;

namespace tracing {
class CSystemRulesHolder;
}

// Inserts devices chosen from the catalogue, one after the other, until the user cancels
// or an insertion fails.
void InsertDeviceCmd(CCatalogue& catalogue, CDeviceConstructHolder& constructions,
                     const std::vector<double>& scales, CDeviceOpt& options, CLayerOptMap& layers);
// Inserts one device of the view at the point, turned by the matrix, without asking the
// user; the block receives the new block reference. False, silently, without the host's
// sink or when the sink gives no key; otherwise with the message why.
bool InsertDeviceCmd(AcDbObjectId& block, const ParamMap& parameters,
                     const ParamMap& computedParameters, const cdView& view,
                     const CString& blockName, const AcGePoint3d& point, const AcGeMatrix3d& matrix,
                     const CDeviceOpt& options, bool addAttributes);
// Adds further views to picked devices until the user cancels; nothing without a sink.
void InsertDeviceViewCmd(const CDeviceConstructHolder& constructions,
                         const std::vector<double>& scales, CDeviceOpt& options,
                         CLayerOptMap& layers);
// Joins new devices, of what the rules allow, to the anchor of a picked device nearest to
// the pick, while the placings succeed; nothing without a sink.
void AssemblyCmd(CCatalogue& catalogue, const CDeviceConstructHolder& constructions,
                 const tracing::CSystemRulesHolder& rules, const std::vector<double>& scales,
                 CDeviceOpt& options, CLayerOptMap& layers);
// The construction file editor; the file is saved when it closes with OK, and a save that
// fails is told.
void DevDebugCmd(CCatalogue& catalogue, CDeviceConstructHolder& constructions,
                 const CString& snippetsPath, CDeviceOpt& options);
// The device choice; on OK the device's name and parameters, else false with both kept.
bool ShowDeviceSelectDlg(CCatalogue& catalogue, CString& name, ParamMap& parameters);
