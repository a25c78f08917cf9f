#include "bom/dialogs/DrawingGlance.h"

#include "plinth/interact/PointPrompts.h"

namespace spec::dialogs {

void GlanceAtDrawing(CAdUiBaseDialog& dialog) {
    dialog.BeginEditorCommand();
    cmnAcadDB::getAnyPoint();
    dialog.CompleteEditorCommand();
}

}  // namespace spec::dialogs
