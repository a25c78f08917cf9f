#pragma once
// Drawing a view being edited into the drawing, to try it: the device is assembled from the
// view and sample parameter values, registered with the host and placed by the user.

#include "bom/construction/ConstructRecords.h"
#include "bom/shared/DeviceInterfaces.h"
#include "options/records/DeviceOpt.h"

namespace spec::dialogs {

// False, having drawn nothing, without the host's sink, when it gives no key or when the
// registration fails (printed); a failed run is printed and still gives true, as its
// result is there to be looked at.
bool DraftView(const cdView& view, const ParamMap& values, const CDeviceOpt& options);

}  // namespace spec::dialogs
