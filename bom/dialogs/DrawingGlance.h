#pragma once
// The "look at the drawing" buttons of the device dialogs: the dialog hides until the user
// clicks a point or ends the input.

#include "platform/ui/acad/AcUiDialog.h"

namespace spec::dialogs {

void GlanceAtDrawing(CAdUiBaseDialog& dialog);

}  // namespace spec::dialogs
