#pragma once
// A dialog's "Просмотр чертежа" button: the dialog hides until the user gives any point or
// presses a key in the drawing, then comes back as it was.

#include "platform/ui/acad/AcUiDialog.h"

void ShowDrawing(CAdUiBaseDialog& dialog);
