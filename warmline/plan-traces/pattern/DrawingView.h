#pragma once
// The "Просмотр чертежа" button of the plan dialogs: the dialog hides until the user gives
// any point or presses a key in the drawing, then comes back as it was.

#include "platform/ui/acad/AcUiDialog.h"

namespace wl::plan {

void ShowDrawing(CAdUiBaseDialog& dialog);

}  // namespace wl::plan
