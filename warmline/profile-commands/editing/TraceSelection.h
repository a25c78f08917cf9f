#pragma once
// The user's choice of profile traces among the drawing's lightweight polylines.

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"

namespace wl::profile {

// The polylines carrying the application's data, in selection order; false, with nothing
// added, when the user chose none or cancelled.
bool SelectTraces(const CString& prompt, const CString& application, AcDbObjectIdArray& ids);

}  // namespace wl::profile
