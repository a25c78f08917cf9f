#pragma once
// The user's choice of profile traces among the drawing's lightweight polylines.

#include "platform/base/strings/CString.h"
#include "platform/db/ids/ObjectId.h"
#include "platform/ge/Array.h"

namespace wl::profile {

class CProfTraceCollection;

// The traces of the polylines chosen, in selection order, each once: a trace's channel line
// stands for its trace, other polylines are left out. False, with nothing added, when the
// user chose no trace or cancelled.
bool SelectTraces(const CString& prompt, CProfTraceCollection& traces, AcDbObjectIdArray& ids);

}  // namespace wl::profile
