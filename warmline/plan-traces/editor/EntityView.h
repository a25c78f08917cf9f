#pragma once
// What the plan editors do with the drawing while their dialog stands: pick trace segments,
// and show one object zoomed to, the dialog hidden until the user gives any point.

#include <vector>

#include "platform/db/ids/ObjectId.h"
#include "platform/ui/acad/AcUiDialog.h"
#include "plinth/interact/SelSet.h"

namespace wl::plan {

// The trace segments the user picks with the prompt; a rejected input asks again.
ArxDbgSelSet::SelSetStatus SelectTraceSegments(const wchar_t* prompt,
                                               std::vector<AcDbObjectId>& picked);

// The view zoomed to the entity, which stays highlighted while the dialog is hidden.
void ShowEntity(CAdUiBaseDialog& dialog, const AcDbObjectId& id);

}  // namespace wl::plan
