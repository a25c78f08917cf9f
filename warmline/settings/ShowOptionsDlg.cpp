/*
 * Runs the options dialog modally; the override, declared first, outlives the dialog, so its whole
 * life uses the plug-in's resources.
 */
#include "warmline/settings/ShowOptionsDlg.h"

#include "platform/ed/ModuleResourceOverride.h"
#include "warmline/module/ModuleInstance.h"
#include "warmline/settings/OptionDlg.h"

namespace wl {

INT_PTR ShowOptionsDlg() {
    CAcModuleResourceOverride resources(WarmlineInstance());
    options::COptionDlg dialog;
    return dialog.DoModal();
}

}  // namespace wl
