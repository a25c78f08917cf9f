#pragma once
// The dialog steps aside for a look at the drawing: it hides, a click anywhere (whatever the
// point) brings it back.

#include "platform/ui/acad/AcUiDialog.h"

namespace dtm {

void LookAtDrawing(CAdUiBaseDialog& dialog);

}  // namespace dtm
