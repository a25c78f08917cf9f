#pragma once
// Shows a plan kind's dialog modally with the module's resources the session host names
// current for its time, so that it finds its template whichever module asked for it.

#include "platform/ui/dialogs/Dialog.h"

namespace wl::plan {

INT_PTR ShowPlanDialog(CDialog& dialog);

}  // namespace wl::plan
