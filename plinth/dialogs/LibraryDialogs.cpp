#include "plinth/dialogs/LibraryDialogs.h"

#include "platform/base/interaction/MessageBox.h"
#include "platform/ed/DocManager.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ProgressCtrl.h"
#include "plinth/common/ModuleInstance.h"

namespace cmnAcadDB {
namespace {

// Dialog units of the 8-point shell font, whose average character is 6 × 13 pixels.
RECT FromDialogUnits(int x, int y, int width, int height) {
    const int left = MulDiv(x, 6, 4);
    const int top = MulDiv(y, 13, 8);
    return RECT{left, top, left + MulDiv(width, 6, 4), top + MulDiv(height, 13, 8)};
}

void DefineTemplates(HINSTANCE module) {
    using platform::ui::DialogItem;
    platform::ui::DialogTemplate wait;
    wait.name = L"WAIT";
    wait.style = WS_POPUP | WS_BORDER;
    wait.rect = FromDialogUnits(0, 0, 296, 62);
    wait.items = {DialogItem{L"Static", L"Static", kWaitText,
                             WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE,
                             FromDialogUnits(15, 24, 264, 13)}};
    platform::ui::DefineDialog(module, kWaitDialog, wait);

    platform::ui::DialogTemplate progress;
    progress.name = L"PROGRESS";
    progress.caption = L"Dialog";
    progress.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    progress.rect = FromDialogUnits(0, 0, 282, 57);
    progress.items = {DialogItem{L"Button", L"OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP,
                                 FromDialogUnits(171, 36, 50, 14)},
                      DialogItem{L"Button", L"Прервать", IDCANCEL, WS_VISIBLE | WS_TABSTOP,
                                 FromDialogUnits(225, 36, 50, 14)},
                      DialogItem{PROGRESS_CLASSW, L"", kProgressBar, WS_VISIBLE | WS_BORDER,
                                 FromDialogUnits(7, 15, 268, 14)}};
    platform::ui::DefineDialog(module, kProgressDialog, progress);
}

}  // namespace

LibraryResources::LibraryResources() {
    // The templates belong to the library's resources from its first use on.
    static const bool defined = (DefineTemplates(PlinthInstance()), true);
    (void)defined;
    acDocManager->pushResourceHandle(PlinthInstance());
}

LibraryResources::~LibraryResources() { acDocManager->popResourceHandle(); }

}  // namespace cmnAcadDB
