#pragma once
// Storing a complete device on a block reference, and editing a placed device's parameters
// and view, which redraws it in place of the old block reference.

#include <vector>

#include "bom/construction/ConstructRecords.h"
#include "bom/dialogs/ExecudeButtonPush.h"
#include "options/layers/LayerOptConfig.h"
#include "options/records/DeviceOpt.h"
#include "platform/ge/Array.h"
#include "platform/ge/Point3d.h"

class CCatalogue;
class CWnd;

// Writes the device of the view and parameters, with the anchors, onto the existing block
// reference under the parent; a device that is not self-stored is registered first. False
// without the host's sink or when a step fails.
bool SerializeObject(const AcDbObjectId& block, const AcDbObjectId& parent, const cdView& view,
                     const ParamMap& parameters, const CString& blockName,
                     const AcArray<AcGePoint3d>& anchors);

// Lets the user change the device's parameters and view; a change builds the new device at
// the old one's anchor, erases the old block reference and gives the new one in `device`.
// True also when the user cancels or changes nothing.
bool ShowDevPropDlg(AcDbObjectId& device, CCatalogue& catalogue,
                    CDeviceConstructHolder& constructions, const std::vector<double>& scales,
                    CDeviceOpt& options, CLayerOptMap& layers);

// The property dialog for the callback's object; the callback's result of its button, 0 when
// the dialog cannot be shown.
int ShowDevPropDlgExecudeSellect(ExecudeButtonPush* push, CWnd* parent);
