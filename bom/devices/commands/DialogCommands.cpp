/*
 * Runs two modal dialogs and passes on their outcome: the editor's changes are saved to the
 * constructions' file after OK, and the selected device is handed to the caller.
 */
#include "bom/devices/commands/DeviceCommands.h"
#include "bom/dialogs/DevSelDlg.h"
#include "bom/dialogs/XmlEditorDlg.h"
#include "bom/specification/SpecInstance.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/ModuleResourceOverride.h"

void DevDebugCmd(CCatalogue& catalogue, CDeviceConstructHolder& constructions,
                 const CString& snippetsPath, CDeviceOpt& options) {
    // Declared before the dialog, so the module's resources stay in force until the dialog is
    // destroyed.
    const CAcModuleResourceOverride resources(SpecInstance());
    CXmlEditorDlg dialog(catalogue, constructions, snippetsPath, options);
    // The edits stay in the holder; the user is told that the file did not take them.
    if (dialog.DoModal() == IDOK && !constructions.SaveDeviceConstruct())
        acutPrintf(L"\nНе удалось сохранить файл %s", constructions.GetPath().GetString());
}

bool ShowDeviceSelectDlg(CCatalogue& catalogue, CString& name, ParamMap& parameters) {
    const CAcModuleResourceOverride resources(SpecInstance());
    CDevSelDlg dialog(catalogue);
    // A cancel leaves the caller's name and parameters untouched.
    if (dialog.DoModal() != IDOK) return false;
    dialog.GetResult(name, parameters);
    return true;
}
