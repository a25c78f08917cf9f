#include "dezudi/dialogs/DialogEntries.h"

#include "dezudi/dialogs/PartFreezerDlg.h"
#include "platform/ui/acad/AcadFrame.h"

namespace dezudi {

bool FreezePartsDlg(CDezudi* cellar) {
    if (cellar == nullptr) return false;
    CPartFreezerDlg dialog(cellar, acedGetAcadFrame());
    return dialog.DoModal() == IDOK;
}

}  // namespace dezudi
