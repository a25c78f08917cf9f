/*
 * Hides a dialog so the drawing can be seen, and brings it back once the point prompt ends,
 * whatever the answer.
 */
#include "warmline/plan-traces/pattern/DrawingView.h"

#include "plinth/interact/PointPrompts.h"

namespace wl::plan {

void ShowDrawing(CAdUiBaseDialog& dialog) {
    dialog.BeginEditorCommand();
    cmnAcadDB::getAnyPoint();
    dialog.CompleteEditorCommand();
}

}  // namespace wl::plan
