/*
 * Wraps a point prompt between the dialog's begin and complete calls, so callers go on only after
 * the look.
 */
#include "terrain/dialogs/LookAtDrawing.h"

#include "plinth/interact/PointPrompts.h"

namespace dtm {

void LookAtDrawing(CAdUiBaseDialog& dialog) {
    dialog.BeginEditorCommand();
    cmnAcadDB::getAnyPoint();
    dialog.CompleteEditorCommand(TRUE);
}

}  // namespace dtm
