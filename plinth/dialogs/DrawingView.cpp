#include "plinth/dialogs/DrawingView.h"

#include "plinth/interact/PointPrompts.h"

void ShowDrawing(CAdUiBaseDialog& dialog) {
    dialog.BeginEditorCommand();
    cmnAcadDB::getAnyPoint();
    dialog.CompleteEditorCommand();
}
